/*
 * Holds the shared machinery of the quality-sign commands. A Composer wraps one Session and keeps
 * its document port and a copy of its role fonts. It reads characters through readCharBefore and
 * edits by setting a document range, then typing, formatting or backspacing there. Two pieces of
 * state tie the calls together. lastEnd_ is written by last() and used by replaceLast(), so last()
 * (or cycle()) must come first. stated_ is written by steps() and re-applied after every later
 * type(). typeSign turns a Colours value into the settings colour and bold flag before the core
 * insertion, and addCommands registers commands, wrapping the guarded ones in runGuarded.
 */
#include "quality_support.h"

#include "core/guard.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/insertion.h"
#include "core/messages.h"
#include "core/nearest.h"
#include "core/session.h"
#include "core/typing.h"

#include "settings/number.h"

#include <algorithm>
#include <exception>

namespace qz::quality {

namespace {

// The colour setting and bold flag one Colours value selects, read from Settings.
struct ColourAndBold {
    int colour;
    bool bold;
};

// Each of the four enumerators reads its own pair of settings fields. The final return covers any
// other value, such as an integer cast to Colours, and falls back to the Normal pair.
ColourAndBold colourOf(const Settings& s, Colours colours)
{
    switch (colours) {
    case Colours::Normal: return {s.xnormal, s.bkanonika};
    case Colours::Palaia: return {s.xPalaia, s.Bpalaia};
    case Colours::Syndesmos: return {s.xsyndesmos, s.Bsyndesmos};
    case Colours::Gorgo: return {s.xgorgo, s.Bgorgo};
    }
    return {s.xnormal, s.bkanonika};
}

// A one-unit string, used both to compare document text and to type the sign.
QString text(char16_t code) { return QString(QChar(code)); }

} // namespace

// roles_ is a member held by value, so it is a copy of the role fonts taken here; a font change
// made later in the session is not seen by this Composer.
Composer::Composer(Session& session) : session_(session), doc_(session.document()), roles_(session.roleFonts()) {}

// Not cached: each call reads MMegethos again, so every rule sees the current setting.
int Composer::size() const { return requireInt(session_.settings().MMegethos); }

// For example, with size 20 and factor 0.3, 0.3 × 20 = 6.0 gives 6.
int Composer::round(double factor) const { return nearest(factor * size()); }

// Not rounded: with size 20, points(-0.3) is -6.0f, while points(0.33) keeps 6.6f.
float Composer::points(double factor) const { return static_cast<float>(factor * size()); }

// Matches only when the whole text is that one unit; a longer text never matches, even if it
// starts with code.
bool Composer::is(const DocChar& c, char16_t code, FontRole role) const
{
    return c.text == text(code) && isRoleFont(role, c.font, roles_);
}

bool Composer::isOneOf(const PreChar& b, std::span<const char16_t> codes, FontRole role) const
{
    return std::ranges::any_of(codes, [&](char16_t code) { return is(b, code, role); });
}

// Only the low 8 bits of the first unit are compared, so U+F041 and U+0041 count as the same
// letter, and any units after the first are ignored. An empty text returns false before it is
// indexed.
bool Composer::sameLetter(const DocChar& c, char16_t code, FontRole role, bool exactFont) const
{
    if (c.text.isEmpty() || (c.text[0].unicode() & 0xFF) != (code & 0xFF))
        return false;
    return exactFont ? c.font == roles_.of(role) : isRoleFont(role, c.font, roles_);
}

int Composer::category(const PreChar& b) const { return charCategory(b.Pr_char, b.Pr_font, roles_); }

// Stores the selection end so that replaceLast() later knows which character it read.
DocChar Composer::last()
{
    lastEnd_ = doc_.selectionEnd();
    return readCharBefore(doc_, lastEnd_);
}

// Rules are tried in order and the first match wins, so a more specific rule must come before a
// looser one. When no rule matches, nothing is replaced and false is returned.
bool Composer::cycle(std::span<const CycleRule> rules)
{
    const DocChar l = last();
    for (const CycleRule& rule : rules)
        if (sameLetter(l, rule.from, rule.role, rule.exactFont)) {
            replaceLast(rule.to);
            return true;
        }
    return false;
}

// Needs a prior last() or cycle(); otherwise lastEnd_ is still 0 and the range starts at -1. The
// backspace leaves the caret where the old character stood, so `to` is typed in its place.
void Composer::replaceLast(const Sign& to)
{
    doc_.setRange(lastEnd_ - 1, lastEnd_);
    doc_.typeBackspace();
    type(to);
}

void Composer::collapse(int p) { doc_.setRange(p, p); }

// A count given through steps() overrides whatever the core insertion set for this typing. The
// returned position assumes the caret ends right after the new character.
int Composer::type(const Sign& sign)
{
    typeSign(session_, sign);
    if (stated_)
        session_.setUndoSteps(*stated_);
    return doc_.selectionEnd() - 1;
}

int Composer::typeAt(int p, const Sign& sign)
{
    collapse(p);
    return type(sign);
}

// Pr_thesi_meta is the position just after the base, because the base itself sits at Pr_thesi_meta
// - 1. The caret is moved by however many characters the insertion added, not by a fixed 1. For
// example, with the base ending at 10, e = 14 and one character added, at is 10 and caret is 15.
Composer::Placed Composer::typeAfterBase(const PreChar& base, int e, const Sign& sign)
{
    const int before = doc_.charactersCount();
    const int at = typeAt(base.Pr_thesi_meta, sign);
    return {at, e + (doc_.charactersCount() - before)};
}

// Unlike formatOf, this moves the selection onto the character and leaves it there.
void Composer::format(int at, const Font& f)
{
    doc_.setRange(at, at + 1);
    doc_.setSelectionFont(f);
}

// Selects the character, then reads its position from the selection font; 0 when no position is
// set.
int Composer::positionAt(int at)
{
    doc_.setRange(at, at + 1);
    return doc_.selectionFont().position.value_or(0);
}

void Composer::formatOf(int at, const Font& f) { doc_.formatRange(at, at + 1, f); }

// Reads without touching the selection; 0 when the character has no spacing.
float Composer::spacingOf(int at) const { return doc_.readRange(at, at + 1).font.spacing.value_or(0.0f); }

int Composer::positionOf(int at) const { return doc_.readRange(at, at + 1).font.position.value_or(0); }

// Keeps the character count unchanged, so positions computed earlier stay valid.
void Composer::retype(int at, char16_t code)
{
    doc_.setRange(at, at + 1);
    typeKeepingFont(doc_, text(code));
}

// at is the character just before the base. For example, with the base at 5, Pr_thesi_meta is 6
// and at is 4. A negative at means the base opens the document, and anything other than a single
// space there is left alone.
bool Composer::keepOnLineBefore(const PreChar& base)
{
    const int at = base.Pr_thesi_meta - 2;
    if (at < 0 || readCharBefore(doc_, at + 1).text != u" ")
        return false;
    retype(at, u'.');
    Font mark;
    mark.name = roles_.qz;
    mark.size = 1.0f;
    mark.spacing = 0.0f;
    mark.color = kColorWhite;
    format(at, mark);
    return true;
}

// Looks only at characters after the base and before e. retype() keeps the count, so q and e stay
// valid as the loop goes on. Only the font name is set to Palaia; the other attributes are left as
// they were.
bool Composer::slashScan(const PreChar& base, int e)
{
    bool found = false;
    for (int q = base.Pr_thesi_meta; q < e; ++q) {
        if (!is(readCharBefore(doc_, q + 1), 0xF02F, FontRole::Normal))
            continue;
        retype(q, u'-');
        Font old;
        old.name = roles_.palaia;
        format(q, old);
        found = true;
    }
    return found;
}

// The base stands at Pr_thesi_meta - 1. retype() keeps its font, so only the character changes.
void Composer::baseMark(const PreChar& base) { retype(base.Pr_thesi_meta - 1, 0xF0CE); }

// Applies at once and is remembered, so every later type() reapplies the same count.
void Composer::steps(int n)
{
    stated_ = n;
    session_.setUndoSteps(n);
}

// The base's spacing is read before the sign is typed. Typing after the base leaves basePosition
// unchanged. Example: size 20, factor 0.3 and an old spacing of 2 give the base 6 and the sign -6
// + 2 = -4. The caret then returns to placed.caret.
Composer::Placed joinAfterBase(Composer& c, const PreChar& base, int e, const Sign& sign, double baseFactor,
                               bool keepSpacing)
{
    const int basePosition = base.Pr_thesi_meta - 1;
    const float before = keepSpacing ? c.spacingOf(basePosition) : 0.0f;
    const Composer::Placed placed = c.typeAfterBase(base, e, sign);
    Font onBase;
    onBase.spacing = c.points(baseFactor);
    c.formatOf(basePosition, onBase);
    Font onSign;
    onSign.spacing = c.points(-baseFactor) + before;
    c.formatOf(placed.at, onSign);
    c.collapse(placed.caret);
    return placed;
}

// The font is the role's current font; the colour and bold flag come from colourOf.
void typeSign(Session& session, const Sign& sign)
{
    const ColourAndBold look = colourOf(session.settings(), sign.colours);
    eisagogiOrStop(session, text(sign.ch), session.roleFonts().of(sign.role), look.colour, false, look.bold);
}

// The state of Alt is read only when altCounts is set; the old-sign mode alone decides otherwise.
Sign oldSignChoice(Session& session, char16_t ch, bool altCounts)
{
    const bool old = session.oldSignMode() || (altCounts && session.keys().altDown());
    return old ? Sign{ch, FontRole::Palaia, Colours::Palaia} : Sign{ch, FontRole::Normal, Colours::Normal};
}

// Unguarded commands are registered as given. For guarded ones, run is captured by value, so the
// registered callable does not depend on the vector outliving this call.
void addCommands(CommandRegistry& registry, const std::vector<NamedCommand>& commands)
{
    for (const NamedCommand& command : commands) {
        if (!command.guarded) {
            registry.add(command.name, command.run);
            continue;
        }
        registry.add(command.name,
                     [run = command.run](Session& session) { runGuarded(session, [&] { run(session); }); });
    }
}

} // namespace qz::quality
