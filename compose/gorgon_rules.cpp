// The rules for ordinary bases: the cycles of "~"/U+0060 and "!"/"1", the
// left/right toggle, and the placement of a new sign by the base it sits on.
#include "gorgon_rules.h"

#include "gorgon.h"
#include "gorgon_actions.h"

#include "core/session.h"

#include <algorithm>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// The backtick sign's code point, used in the cycle rows beside "~" and in the old-sign rows.
constexpr char16_t kGrave = 0x0060;

// Wraps one UTF-16 code unit in a QString so that table entries can be compared with signs and
// passed as glyph text to appendSign and replaceLast.
QString ch(char16_t code) { return QString(QChar(code)); }

// G1 to G8: a second press of "~", U+0060, "!" or "1" lowers the sign; a press on a sign
// lowered below -10 points turns it into its partner.
struct CycleRow {
    // Recorded in the session's GorgonTrace through follow, and listed by ordinaryRuleNames.
    const char* rule;
    // Both the last sign in the document and the pressed sign must equal this for the row to hold.
    char16_t sign;
    bool whenLowered;   // the rule needs L's position below -10 points
    char16_t partner;   // whenLowered: L is replaced by this sign
    double lowerBy;     // otherwise: L goes down to -Round(lowerBy x size)
};
// Each sign has two rows, and the whenLowered row comes first. applyOrdinaryRules takes the first
// row that holds, so a sign already below -10 points is swapped for its partner, and otherwise it
// is lowered. Example at size 20: G3 moves a "~" to about -20 points, which is below -10, so the
// next "~" press matches G1 and the sign becomes the backtick.
constexpr CycleRow kCycleRows[] = {
    {"G1", u'~', true, kGrave, 0.0},  {"G2", kGrave, true, u'~', 0.0},
    {"G3", u'~', false, 0, 0.99},     {"G4", kGrave, false, 0, 0.8},
    {"G5", u'!', true, u'1', 0.0},    {"G6", u'1', true, u'!', 0.0},
    {"G7", u'!', false, 0, 0.99},     {"G8", u'1', false, 0, 0.8},
};

// All three tests must pass: the last sign, the pressed sign and the chosen loipa font. A last
// character with no position counts as 0, so it fails the lowered test and is caught by the sign's
// lowering row instead.
bool holds(GorgonPress& p, const CycleRow& row)
{
    if (!p.lastIsSign(ch(row.sign)) || !p.signIs(row.sign) || !p.chosenFontIs(FontRole::Loipa))
        return false;
    return !row.whenLowered || p.lastFont().position.value_or(0) < -10;
}

// G11b: the gorgon typed after an old-sign neume (f5) takes the old forms.
struct OldSignRow {
    char16_t sign;
    char16_t glyph;     // typed plain in loipa; 0: the kerned sign below
    // The kerning factor: L is kerned by its negation and the new sign by the factor itself, both
    // taken from the music size.
    double kern;
    // The new sign's vertical position as a factor of the size, turned into points through
    // p.points.
    double position;
};
// Four signs are replaced outright by a loipa glyph, and "1" and U+00A9 are kerned with their own
// factors. Any sign that is not listed falls back to kOtherOldSign.
constexpr OldSignRow kOldSignRows[] = {
    {u'e', 0xF0AB, 0, 0}, {u'2', 0xF0A3, 0, 0},    {u'6', 0xF0A2, 0, 0},
    {kGrave, 0xF0A1, 0, 0}, {u'1', 0, 0.42, 0.19}, {0x00A9, 0, 0.32, 0.17},
};
// The fallback row: no glyph, so the pressed sign is kerned by 0.53 and raised by 0.17 of the
// size.
constexpr OldSignRow kOtherOldSign = {0, 0, 0.53, 0.17};

void oldSignGorgon(GorgonPress& p)
{
    // The flag is cleared before any branch, including the "E" one, so only the first gorgon after
    // the old-sign neume takes the old forms.
    p.session.composition().oldSignGorgon = false;
    if (p.signIs(u'E'))
        return appendSign(p, p.S, p.SF);
    // The first row whose sign matches the pressed one wins.
    const auto* found = std::find_if(std::begin(kOldSignRows), std::end(kOldSignRows),
                                     [&](const OldSignRow& r) { return p.signIs(r.sign); });
    const OldSignRow& row = found != std::end(kOldSignRows) ? *found : kOtherOldSign;
    const QString& loipa = p.fontOf(FontRole::Loipa);
    if (row.glyph)
        return appendSign(p, ch(row.glyph), loipa);
    // The kerned sign: L takes -k x size, the sign after it k x size.
    kernedAppend(p, p.S, loipa, -row.kern, p.points(row.position));
}

// Joined signs become their single loipa glyph and keep the undo count the insertion left. Any
// other sign is kerned by 0.1818 and lowered by 0.1818 of the size.
void onApostrophe(GorgonPress& p)
{
    if (const auto glyph = joinedGlyph(p.S))
        return appendSign(p, ch(*glyph), p.fontOf(FontRole::Loipa));
    kernedAppend(p, p.S, p.SF, 0.1818, -p.points(0.1818));
    // G11c names kUndoAsTyped, so follow leaves this count of 12 in place.
    p.session.setUndoSteps(12);
}

// "E" is typed plainly. Every other sign is lowered by 0.1363 of the size, with an undo count of
// 10 that G11d's kUndoAsTyped keeps.
void onF(GorgonPress& p)
{
    if (p.signIs(u'E'))
        return appendSign(p, p.S, p.SF);
    positionedAppend(p, -p.points(0.1363));
    p.session.setUndoSteps(10);
}

bool lastIsLoipaBackslash(GorgonPress& p)
{
    // A last character with no font name is tested as an empty name.
    return p.lastIs(0xF05C) && isLoipaFont(p.lastFont().name.value_or(QString()), p.roles);
}

bool oldSignBase(const GorgonPress& p)
{
    // The base alone is not enough: the session flag must also be set, and oldSignGorgon clears it
    // once the rule has run.
    return (p.baseIs(FontRole::Loipa, 0xF074) || p.baseIs(FontRole::Palaia, 0xF06F)) &&
           p.session.composition().oldSignGorgon;
}

struct OrdinaryRule {
    const char* rule;
    // Tested in table order; the first rule that returns true is the only one carried out.
    bool (*when)(GorgonPress&);
    void (*act)(GorgonPress&);
    // Set after act unless it is kUndoAsTyped, in which case whatever count act itself set, or the
    // insertion left, stays.
    int undo;
};

using R = FontRole;

// G9 onwards, in order.
const OrdinaryRule kOrdinaryRules[] = {
    {"G9", [](GorgonPress& p) { return p.lastIsSign(p.aristera_echar); },
     [](GorgonPress& p) { replaceLast(p, p.deksia_echar, p.deksia_efont); }, kUndoAsTyped},
    {"G10", [](GorgonPress& p) { return p.lastIsSign(p.deksia_echar); },
     [](GorgonPress& p) { replaceLast(p, p.aristera_echar, p.aristera_efont); }, kUndoAsTyped},
    {"G11a", lastIsLoipaBackslash,
     [](GorgonPress& p) {
         // Types "r" in the normal font whatever sign was pressed, and leaves it selected.
         kernedAppend(p, u"r"_s, p.fontOf(R::Normal), 0.2727, -p.points(0.1363), /*leaveSelected=*/true);
     },
     12},
    {"G11b", [](GorgonPress& p) { return oldSignBase(p); }, oldSignGorgon, kUndoAsTyped},
    {"G11c", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF027); }, onApostrophe, kUndoAsTyped},
    {"G11d",
     [](GorgonPress& p) {
         return p.baseIs(R::Normal, 0xF066) || p.baseIs(R::Normal, 0xF046) || p.baseIs(R::Palaia, 0xF066);
     },
     onF, kUndoAsTyped},
    {"G11e", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF06A) && p.signIn(kDigitSignsAndR); },
     [](GorgonPress& p) {
         const int position = -p.points(0.1363);
         keepLineStep(p);
         positionedAppend(p, position);
     },
     15},
    {"G11f", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF06A) && p.signIs(u'R'); },
     [](GorgonPress& p) {
         keepLineStep(p);
         appendSign(p, p.S, p.SF);
     },
     14},
    {"G11g",
     [](GorgonPress& p) {
         // "E" is excluded here, so an "E" on these bases falls through to the later rules and,
         // failing all of them, to G11q.
         return (p.baseIs(R::Loipa, 0xF061) || p.baseIs(R::Palaia, 0xF07A)) && !p.signIs(u'E');
     },
     [](GorgonPress& p) { afterBaseInsert(p, 0.1818, p.S, p.points(0.1818)); }, 12},
    {"G11h",
     [](GorgonPress& p) {
         return (p.baseIs(R::Loipa, 0xF041) || p.baseIs(R::Palaia, 0xF05A)) && !p.signIs(u'E');
     },
     [](GorgonPress& p) { kernedAppend(p, p.S, p.SF, 0.06, p.points(0.1818)); }, 12},
    {"G11i", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF06B) && p.signIs(u'E'); },
     [](GorgonPress& p) { positionedAppend(p, -p.points(0.05)); }, 10},
    {"G11j", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF078) && !p.signIs(u'R'); },
     [](GorgonPress& p) { positionedAppend(p, -p.points(0.1818)); }, 10},
    {"G11k", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF06C) && p.signIs(u'E'); },
     [](GorgonPress& p) { positionedAppend(p, -p.points(0.1363)); }, 10},
    {"G11l", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF03B) && (p.signIs(u'E') || p.signIs(u'R')); },
     [](GorgonPress& p) { afterBaseInsert(p, 0.1363, u"R"_s, p.points(0.09)); }, 12},
    {"G11m", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF03D) && p.signIn(kDigitSignsAndR); },
     [](GorgonPress& p) { relativeAppend(p, 0.15, -0.15, -p.points(0.5)); }, 13},
    {"G11n", [](GorgonPress& p) { return p.baseIs(R::Normal, 0xF02B) && p.signIn(kDigitSignsAndR); },
     [](GorgonPress& p) { relativeAppend(p, 0.5, -0.5, -p.points(0.5)); }, 13},
    {"G11o",
     [](GorgonPress& p) {
         // Seven bases in all, each kerned by -0.1 and 0.1 of the size with no position of its
         // own.
         return p.baseIs(R::Loipa, 0xF070) || p.baseIs(R::Loipa, 0xF05B) || p.baseIs(R::Loipa, 0xF07B) ||
                p.baseIs(R::Palaia, 0xF048) || p.baseIs(R::Palaia, 0xF04B) || p.baseIs(R::Palaia, 0xF04C) ||
                p.baseIs(R::Palaia, 0xF03B);
     },
     [](GorgonPress& p) { relativeAppend(p, -0.1, 0.1, std::nullopt); }, 12},
    {"G11p", [](GorgonPress& p) { return p.baseIs(R::Palaia, 0xF027); },
     [](GorgonPress& p) { positionedAppend(p, p.points(0.27)); }, 10},
    {"G11q", [](GorgonPress&) { return true; }, [](GorgonPress& p) { appendSign(p, p.S, p.SF); }, kUndoAsTyped},
};

// The loipa glyphs of the joined signs.
struct JoinedRow {
    char16_t sign;
    char16_t glyph;
};
// Looked up by joinedGlyph, both for the apostrophe rule and for the rules declared in the header.
constexpr JoinedRow kJoined[] = {
    {u'@', 0xF0A5}, {u'#', 0xF0A7}, {u'^', 0xF0A8}, {u'&', 0xF0A6}, {u'!', 0xF0AC}, {u'~', 0xF0AA},
};

} // namespace

// A linear scan in table order. Any sign that is not listed, including a string of more than one
// character, gives nullopt.
std::optional<char16_t> joinedGlyph(const QString& sign)
{
    for (const JoinedRow& row : kJoined)
        if (sign == ch(row.sign))
            return row.glyph;
    return std::nullopt;
}

void recordGorgonRule(GorgonPress& p, const char* rule)
{
    // Overwrites the previous value, so the trace only ever holds the most recent rule.
    p.session.state<GorgonTrace>().lastRule = QString::fromLatin1(rule);
}

void applyOrdinaryRules(GorgonPress& p)
{
    // The cycle rows are tested before every ordinary rule, so a repeated "~", backtick, "!" or
    // "1" on a loipa sign never reaches G9 and the rules after it.
    for (const CycleRow& row : kCycleRows) {
        if (!holds(p, row))
            continue;
        // Every cycle row sets an undo step count of 3.
        follow(p, row.rule, 3, [&] {
            if (row.whenLowered)
                replaceLast(p, ch(row.partner), p.fontOf(FontRole::Loipa));
            else
                moveLast(p, -p.points(row.lowerBy));
        });
        return;
    }
    // G11q always holds, so every press that reaches this loop carries out exactly one rule.
    for (const OrdinaryRule& rule : kOrdinaryRules) {
        if (!rule.when(p))
            continue;
        follow(p, rule.rule, rule.undo, [&] { rule.act(p); });
        return;
    }
}

// Names come out in the order the rules are tested: G1 to G8, then G9 to G11q.
QStringList ordinaryRuleNames()
{
    QStringList names;
    for (const CycleRow& row : kCycleRows)
        names << QString::fromLatin1(row.rule);
    for (const OrdinaryRule& rule : kOrdinaryRules)
        names << QString::fromLatin1(rule.rule);
    return names;
}

} // namespace qz
