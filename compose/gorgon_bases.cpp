// The gorgon on the five special bases (v; the loipa neumes ending in A0 and
// in 9E; - and J; A and _). On them a sign turns into another glyph, and
// pressing the same button again turns it back; the toggles are the tables
// below, one row per rule.
#include "gorgon_rules.h"

#include "gorgon_actions.h"

#include "core/session.h"

namespace qz {

namespace {

using namespace Qt::StringLiterals;
using R = FontRole;

constexpr char16_t kGrave = 0x0060;

QString ch(char16_t code) { return QString(QChar(code)); }

// ---- Group V: the neume v -------------------------------------------------------------

struct VRow {
    const char* rule;
    char16_t last;
    char16_t sign;
    R chosen;         // SF must be of this role
    char16_t glyph;
    bool inNormal;    // typed in normal; otherwise in SF
    double kP, kN;
};
constexpr VRow kVRows[] = {
    {"V1", 0xF0D8, u'e', R::Normal, u'e', false, -0.55, 0.55},
    {"V2", 0xF065, u'e', R::Normal, 0xF0D8, false, 0.0, 0.0},
    {"V3", 0xF0E4, u'2', R::Loipa, u'2', false, -0.55, 0.55},
    {"V4", 0xF032, u'2', R::Loipa, 0xF0E4, true, 0.0, 0.0},
};

// V6, V7: the first "e" or "2" on v is its joined glyph in normal.
struct VJoinedRow {
    const char* rule;
    char16_t sign;
    char16_t glyph;
};
constexpr VJoinedRow kVJoined[] = {{"V6", u'e', 0xF0D8}, {"V7", u'2', 0xF0E4}};

void groupV(GorgonPress& p)
{
    for (const VRow& row : kVRows) {
        if (!p.lastIs(row.last) || !p.signIs(row.sign) || !p.chosenFontIs(row.chosen))
            continue;
        const QString& font = row.inNormal ? p.fontOf(R::Normal) : p.SF;
        return follow(p, row.rule, 12,
                      [&] { replaceKernedBefore(p, ch(row.glyph), font, row.kP, row.kN, std::nullopt); });
    }
    if (p.lastIsSign(p.S))
        return follow(p, "V5", 12, [&] { replaceKernedBefore(p, p.S, p.SF, -0.55, 0.55, std::nullopt); });
    for (const VJoinedRow& row : kVJoined)
        if (p.signIs(row.sign))
            return follow(p, row.rule, kUndoAsTyped, [&] { appendSign(p, ch(row.glyph), p.fontOf(R::Normal)); });
    if (p.signIs(u'E'))
        return follow(p, "V8", kUndoAsTyped, [&] { appendSign(p, p.S, p.SF); });
    follow(p, "V9", 10, [&] { positionedAppend(p, p.points(0.1363)); });
}

// ---- Group A0: the loipa neumes whose code ends in A0 ---------------------------------

struct ARow {
    const char* rule;
    char16_t last;
    bool byLowByte;   // L matched by the low byte of its code only
    char16_t sign;
    R role;           // SF must be of this role, and the glyph is typed in it
    char16_t glyph;
    bool lowered;     // the glyph goes to Round(-0.15 x size)
    int undo;
};
constexpr ARow kARows[] = {
    {"A1", 0xF0D0, false, u'r', R::Normal, u'e', false, 9},
    {"A2", 0xF065, false, u'r', R::Normal, 0xF0D0, false, 9},
    {"A3", 0xF0A5, false, u'@', R::Loipa, u'2', false, 9},
    {"A4", 0xF032, false, u'@', R::Loipa, 0xF0A5, false, 9},
    {"A5", 0xF0A8, false, u'^', R::Loipa, u'6', false, 9},
    {"A6", 0xF036, false, u'^', R::Loipa, 0xF0A8, false, 9},
    {"A7", 0xAA, true, u'~', R::Loipa, kGrave, false, 9},
    {"A8", 0x60, true, u'~', R::Loipa, 0xF0AA, false, 9},
    {"A9", 0xF0A7, false, u'#', R::Loipa, u'3', false, 9},
    {"A10", 0xF033, false, u'#', R::Loipa, 0xF0A7, false, 9},
    {"A11", 0xF0A6, false, u'&', R::Loipa, u'7', false, 9},
    {"A12", 0xF037, false, u'&', R::Loipa, 0xF0A6, false, 9},
    {"A13", 0xF0AC, false, u'!', R::Loipa, u'1', false, 9},
    {"A14", 0xF031, false, u'!', R::Loipa, 0xF0AC, false, 9},
    {"A15", 0xF052, false, u'R', R::Normal, u'E', true, 12},
    {"A16", 0xF045, false, u'R', R::Normal, 0xF052, true, 12},
};

void groupA0(GorgonPress& p)
{
    for (const ARow& row : kARows) {
        const bool last = row.byLowByte ? p.lastHasLowByte(row.last) : p.lastIs(row.last);
        if (!last || !p.signIs(row.sign) || !p.chosenFontIs(row.role))
            continue;
        const std::optional<int> position = row.lowered ? std::optional(p.points(-0.15)) : std::nullopt;
        return follow(p, row.rule, row.undo, [&] { replaceLast(p, ch(row.glyph), p.fontOf(row.role), position); });
    }
    if (p.lastIsSign(p.S) && p.lastFont().name == p.SF)
        return follow(p, "A17", 13, [&] { replaceKernedBefore(p, p.S, p.SF, -0.5, 0.5, p.points(-0.15)); });
    if (p.signIs(u'R'))
        return follow(p, "A18", kUndoAsTyped, [&] { appendSign(p, p.S, p.SF); });
    if (p.signIs(u'r'))
        return follow(p, "A19", kUndoAsTyped, [&] { appendSign(p, ch(0xF0D0), p.fontOf(R::Normal)); });
    if (const auto glyph = joinedGlyph(p.S))
        return follow(p, "A20", kUndoAsTyped, [&] { appendSign(p, ch(*glyph), p.fontOf(R::Loipa)); });
    follow(p, "A21", 12, [&] { kernedAppend(p, p.S, p.SF, 0.1818, -p.points(0.1818)); });
}

// ---- Group 9E: the loipa neumes whose code ends in 9E ---------------------------------

// Each pair toggles a glyph with its partner: the first row draws the partner in towards
// the neume and lowers it, the second puts the sign back.
struct NRow {
    const char* rule;
    char16_t last;
    char16_t sign;
    char16_t glyph;
    R role;          // SF must be of this role, and the glyph is typed in it
    bool first;      // first row of its pair
    int undo;
};
constexpr NRow kNRows[] = {
    {"N1", 0xF065, u'e', 0xF072, R::Normal, true, 13},  {"N2", 0xF072, u'e', 0xF065, R::Normal, false, 13},
    {"N3", 0xF031, u'1', u'!', R::Loipa, true, 12},     {"N4", 0xF021, u'1', u'1', R::Loipa, false, 12},
    {"N5", 0xF032, u'2', 0xF040, R::Loipa, true, 12},   {"N6", 0xF040, u'2', 0xF032, R::Loipa, false, 12},
    {"N7", 0xF033, u'3', u'#', R::Loipa, true, 12},     {"N8", 0xF023, u'3', u'3', R::Loipa, false, 12},
    {"N9", 0xF034, u'4', u'$', R::Loipa, true, 12},     {"N10", 0xF024, u'4', u'4', R::Loipa, false, 12},
    {"N11", 0xF035, u'5', u'%', R::Loipa, true, 12},    {"N12", 0xF025, u'5', u'5', R::Loipa, false, 12},
    {"N13", 0xF036, u'6', 0xF05E, R::Loipa, true, 12},  {"N14", 0xF05E, u'6', u'6', R::Loipa, false, 12},
    {"N15", 0xF037, u'7', u'&', R::Loipa, true, 12},    {"N16", 0xF026, u'7', u'7', R::Loipa, false, 12},
    {"N17", 0xF038, u'8', u'*', R::Loipa, true, 12},    {"N18", 0xF02A, u'8', u'8', R::Loipa, false, 12},
    {"N19", 0xF039, u'9', u'(', R::Loipa, true, 12},    {"N20", 0xF028, u'9', u'9', R::Loipa, false, 12},
    {"N21", 0xF060, kGrave, 0xF07E, R::Loipa, true, 12}, {"N22", 0xF07E, kGrave, 0xF060, R::Loipa, false, 12},
};

void group9E(GorgonPress& p)
{
    for (const NRow& row : kNRows) {
        if (!p.lastIs(row.last) || !p.signIs(row.sign) || !p.chosenFontIs(row.role))
            continue;
        const double kP = row.first ? 0.2 : -0.2;
        const int position = row.first ? p.points(-0.15) : 0;
        return follow(p, row.rule, row.undo,
                      [&] { replaceKernedAfter(p, ch(row.glyph), p.fontOf(row.role), kP, -kP, position); });
    }
    if (p.lastIsSign(p.S))
        return follow(p, "N23", 12, [&] { kernAroundLast(p, 0.2, -0.2); });
    if (!p.signIs(u'E'))
        return follow(p, "N24", 12, [&] { kernedAppend(p, p.S, p.SF, -0.2, std::nullopt); });
    follow(p, "N25", kUndoAsTyped, [&] { appendSign(p, p.S, p.SF); });
}

// ---- Groups I (- and J) and J (A and _) -----------------------------------------------

struct SwapRow {
    const char* ruleI;
    const char* ruleJ;
    char16_t last;
    char16_t sign;
    R chosen;          // SF must be of this role
    char16_t glyph;
    R typedIn;
    double kP, kN;
    double positionI;  // group I: the glyph goes to Round(positionI x size)
    int undoI, undoJ;
};
constexpr SwapRow kSwapRows[] = {
    {"I1", "J1", 0xF072, u'r', R::Normal, 0xF0AB, R::Loipa, -0.18, 0.18, 0.15, 13, 12},
    {"I2", "J2", 0xF0AB, u'r', R::Normal, 0xF072, R::Normal, -0.1, 0.1, 0.0, 13, 12},
    {"I3", "J3", 0xF040, u'@', R::Loipa, 0xF0A3, R::Loipa, -0.18, 0.18, 0.15, 12, 12},
    {"I4", "J4", 0xF0A3, u'@', R::Loipa, 0xF040, R::Loipa, -0.1, 0.1, 0.0, 12, 12},
    {"I5", "J5", 0xF05E, u'^', R::Loipa, 0xF0A2, R::Loipa, -0.18, 0.18, 0.15, 12, 12},
    {"I6", "J6", 0xF0A2, u'^', R::Loipa, 0xF05E, R::Loipa, -0.1, 0.1, 0.0, 12, 12},
    {"I7", "J7", 0xF07E, u'~', R::Loipa, 0xF0A1, R::Loipa, -0.18, 0.18, 0.15, 12, 12},
    {"I8", "J8", 0xF0A1, u'~', R::Loipa, 0xF07E, R::Loipa, -0.1, 0.1, 0.0, 12, 12},
};

// Group I places the glyphs it turns; group J leaves them where the insertion put them.
void groupIJ(GorgonPress& p, bool groupI)
{
    for (const SwapRow& row : kSwapRows) {
        if (!p.lastIs(row.last) || !p.signIs(row.sign) || !p.chosenFontIs(row.chosen))
            continue;
        const std::optional<int> position = groupI ? std::optional(p.points(row.positionI)) : std::nullopt;
        return follow(p, groupI ? row.ruleI : row.ruleJ, groupI ? row.undoI : row.undoJ, [&] {
            replaceKernedAfter(p, ch(row.glyph), p.fontOf(row.typedIn), row.kP, row.kN, position);
        });
    }
    if (p.lastIsSign(p.S)) {
        const std::optional<int> position = groupI ? std::optional(p.points(0.15)) : std::nullopt;
        return follow(p, groupI ? "I9" : "J9", 13,
                      [&] { replaceKernedBefore(p, p.S, p.SF, -0.7, 0.7, position); });
    }
    if (!p.signIs(u'E'))
        return follow(p, groupI ? "I10" : "J10", 12, [&] { relativeAppend(p, -0.1, 0.1, std::nullopt); });
    follow(p, groupI ? "I11" : "J11", kUndoAsTyped, [&] { appendSign(p, p.S, p.SF); });
}

// ---- Dispatch -------------------------------------------------------------------------

struct SpecialGroup {
    bool (*is)(const GorgonPress&);
    void (*apply)(GorgonPress&);
};
const SpecialGroup kGroups[] = {
    {[](const GorgonPress& p) { return p.baseIs(R::Normal, 0xF076) || p.baseIs(R::Palaia, 0xF076); }, groupV},
    {[](const GorgonPress& p) { return p.baseHasLowByte(R::Loipa, 0xA0); }, groupA0},
    {[](const GorgonPress& p) { return p.baseHasLowByte(R::Loipa, 0x9E); }, group9E},
    {[](const GorgonPress& p) { return p.baseIs(R::Normal, 0xF02D) || p.baseIs(R::Palaia, 0xF04A); },
     [](GorgonPress& p) { groupIJ(p, true); }},
    {[](const GorgonPress& p) { return p.baseIs(R::Palaia, 0xF041) || p.baseIs(R::Normal, 0xF05F); },
     [](GorgonPress& p) { groupIJ(p, false); }},
};

} // namespace

bool applySpecialGroup(GorgonPress& p)
{
    for (const SpecialGroup& group : kGroups) {
        if (group.is(p)) {
            group.apply(p);
            return true;
        }
    }
    return false;
}

QStringList specialRuleNames()
{
    QStringList names;
    for (const VRow& row : kVRows)
        names << QString::fromLatin1(row.rule);
    names << u"V5"_s;
    for (const VJoinedRow& row : kVJoined)
        names << QString::fromLatin1(row.rule);
    names << u"V8"_s << u"V9"_s;
    for (const ARow& row : kARows)
        names << QString::fromLatin1(row.rule);
    names << u"A17"_s << u"A18"_s << u"A19"_s << u"A20"_s << u"A21"_s;
    for (const NRow& row : kNRows)
        names << QString::fromLatin1(row.rule);
    names << u"N23"_s << u"N24"_s << u"N25"_s;
    for (const bool groupI : {true, false}) {
        for (const SwapRow& row : kSwapRows)
            names << QString::fromLatin1(groupI ? row.ruleI : row.ruleJ);
        names << (groupI ? QStringList{u"I9"_s, u"I10"_s, u"I11"_s} : QStringList{u"J9"_s, u"J10"_s, u"J11"_s});
    }
    return names;
}

} // namespace qz
