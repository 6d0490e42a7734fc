/*
 * Runs the time-sign commands that sit on or beside a neume. Each handler wraps the session in a
 * Composer, reads the base before the caret with find_pre_char and chooses a placement from the
 * base's letter, font role and category: typed at the caret, joined after the base with
 * joinAfterBase, raised or lowered by a multiple of the size, or, for the dotted signs, grown as
 * bars after a backslash by dotRow. steps then sets the placement's undo step count. xr9 reuses
 * h5, h7 and h8, and timeSignCommands registers the handlers, the breath mark and one entry per
 * row of kTransferSigns.
 */
#include "breath_time.h"

#include "core/command_names.h"
#include "core/document_port.h"
#include "core/session.h"

#include <optional>

namespace qz::quality {

namespace {

using namespace Qt::StringLiterals;

constexpr FontRole Normal = FontRole::Normal;
constexpr FontRole Loipa = FontRole::Loipa;
constexpr FontRole Palaia = FontRole::Palaia;
constexpr Colours N = Colours::Normal;
constexpr Colours Y = Colours::Syndesmos;

constexpr char16_t kS = 0xF073;         // the base "s" whose follower decides where a sign goes
constexpr char16_t kApostrophe = 0xF027;
constexpr char16_t kLoipaA4 = 0xF0A4;
constexpr char16_t kEqualsPlus[] = {0xF03D, 0xF02B};

// A Font with only its position set, for formatOf to shift a single character up or down.
Font positioned(int position)
{
    Font f;
    f.position = position;
    return f;
}

// A row of dots grown on a backslash: the neume backslash becomes the Loipa one with
// dots - 1 bars after it; a Loipa backslash or bar gets `dots` more bars.
bool dotRow(Composer& c, int dots, Colours backslashColours)
{
    const int e = c.doc().selectionEnd();
    const DocChar l = c.last();
    // With dots = 3, a neume backslash becomes the Loipa backslash followed by 2 bars, while after
    // a Loipa backslash or bar 3 bars are appended; false leaves the document untouched so the
    // caller goes on to its base-driven placement.
    int bars = 0;
    if (c.sameLetter(l, u'\\', Normal)) {
        c.replaceLast({u'\\', Loipa, backslashColours});
        bars = dots - 1;
    } else if (c.sameLetter(l, u'\\', Loipa) || c.sameLetter(l, u'|', Loipa)) {
        c.collapse(e);
        bars = dots;
    } else {
        return false;
    }
    for (int i = 0; i < bars; ++i)
        c.type({u'|', Loipa, N});
    return true;
}

// After a base "s": joined to it when the character right after it is the connecting
// neume (U+F043 of the Byzantina font, U+F078 of the old signs for an old-sign base),
// else typed at the caret.
void afterSBase(Composer& c, const PreChar& base, int e, const Sign& sign, bool palaiaForm)
{
    // Pr_thesi_meta is the position just past the base, so reading before Pr_thesi_meta + 1 gets
    // the character right after it.
    const DocChar next = charBefore(c.doc(), base.Pr_thesi_meta + 1);
    const bool joined = palaiaForm ? c.is(next, 0xF078, Palaia) : c.is(next, 0xF043, Normal);
    if (!joined) {
        c.typeAt(e, sign);
        return;
    }
    // Joined, the caret goes where typeAfterBase leaves it and the placement counts 10 steps; not
    // joined, no step count is set.
    c.collapse(c.typeAfterBase(base, e, sign).caret);
    c.steps(10);
}

// Typed at the caret and raised to Round(factor × size).
void raisedAt(Composer& c, int e, const Sign& sign, double factor)
{
    // For a factor of 0.35 and a size of 20 the sign is raised by 7.
    const int at = c.typeAt(e, sign);
    c.formatOf(at, positioned(c.round(factor)));
    c.collapse(at + 1);
    c.steps(10);
}

// h5's bases whose "u" is raised, with the height in sizes.
struct RaiseRow {
    FontRole role;
    std::span<const char16_t> bases;
    double factor;
};
constexpr char16_t kH5ByzantinaLow[] = {0xF06B, 0xF06C, 0xF068};
constexpr char16_t kH5LoipaRaise[] = {0xF030, 0xF02B};
constexpr char16_t kH5PalaiaRaise[] = {0xF061, 0xF03B};
constexpr char16_t kH5ByzantinaMiddle[] = {0xF041, 0xF044, 0xF048, 0xF04A};
constexpr char16_t kH5ByzantinaHigh[] = {0xF04B, 0xF04C};
const RaiseRow kH5Raises[] = {
    {Normal, kH5ByzantinaLow, 0.05}, {Loipa, kH5LoipaRaise, 0.2},    {Palaia, kH5PalaiaRaise, 0.2},
    {Normal, kH5ByzantinaMiddle, 0.35}, {Normal, kH5ByzantinaHigh, 0.45},
};

void h5Click(Session& session)
{
    Composer c(session);
    const Sign u = oldSignChoice(session, u'u');
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    // The Loipa s and the Palaia 0xF053 are joined at once with factor 0.1 and 11 steps, ahead of
    // the raise table; the Normal and Palaia s go through afterSBase further down.
    if (c.is(base, kS, Loipa) || c.is(base, 0xF053, Palaia)) {
        joinAfterBase(c, base, e, u, 0.1, false);
        c.steps(11);
        return;
    }
    for (const RaiseRow& row : kH5Raises)
        if (c.isOneOf(base, row.bases, row.role)) {
            raisedAt(c, e, u, row.factor);
            return;
        }
    if (c.is(base, kS, Normal)) {
        afterSBase(c, base, e, u, false);
    } else if (c.is(base, 0xF0A2, Normal) || c.is(base, 0xF0A2, Palaia)) {
        joinAfterBase(c, base, e, u, -0.3, false);
        c.steps(11);
    } else if (c.is(base, kS, Palaia)) {
        afterSBase(c, base, e, u, true);
    } else {
        c.typeAt(e, u);
    }
}

void h6Click(Session& session)
{
    Composer c(session);
    // Old-sign mode or a held Alt makes both forms the Palaia "I", so the cycle then turns either
    // neume form into it.
    const bool old = session.oldSignMode() || session.keys().altDown();
    const Sign t1 = old ? Sign{u'I', Palaia, Colours::Palaia} : Sign{0xF091, Normal, N};
    const Sign t2 = old ? Sign{u'I', Palaia, Colours::Palaia} : Sign{u'I', Normal, N};
    const CycleRule cycle[] = {{u'I', Normal, t1}, {0xF091, Normal, t2}};
    if (c.cycle(cycle))
        return;
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    bool slash = false;
    // A 0xF02F anywhere from the base to the caret decides for t2 before any base test.
    for (const DocChar& ch : scanRange(c.doc(), base.Pr_thesi_meta, e))
        slash = slash || c.is(ch, 0xF02F, Normal);
    c.collapse(e);
    if (slash)
        c.typeAt(e, t2);
    else if (c.isOneOf(base, kByzantinaHoldBases, Normal) || c.isOneOf(base, kLoipaHoldBases, Loipa))
        c.typeAt(e, t1);
    else if (c.is(base, kS, Normal) || c.is(base, kS, Palaia))
        afterSBase(c, base, e, t2, !c.is(base, kS, Normal));
    else
        c.typeAt(e, t2);
}

void h7Click(Session& session)
{
    Composer c(session);
    find_pre_char(session);  // reads as the others do; the sign goes at the caret whatever the base
    c.type(oldSignChoice(session, u'i'));
}

constexpr char16_t kH8LoipaBases[] = {0xF029, 0xF02D, 0xF03D};
constexpr char16_t kH8PalaiaBases[] = {0xF06A, 0xF06B, 0xF06C, 0xF068};

void h8Click(Session& session)
{
    Composer c(session);
    const Sign sign = oldSignChoice(session, u'U');
    // Listed Loipa and Palaia bases get the sign raised by 0.4 of the size with 10 steps; any
    // other base gets it at the caret.
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    if (c.isOneOf(base, kH8LoipaBases, Loipa) || c.isOneOf(base, kH8PalaiaBases, Palaia))
        raisedAt(c, e, sign, 0.4);
    else
        c.typeAt(e, sign);
}

constexpr char16_t kH9ByzantinaBases[] = {0xF041, 0xF053, 0xF044, 0xF046, 0xF047, 0xF048,
                                          0xF04A, 0xF04B, 0xF04C, 0xF022, 0xF03B};

void h9Click(Session& session)
{
    Composer c(session);
    // With one dot, a neume backslash is swapped for the Loipa backslash in Syndesmos colours and
    // no bars follow, since dots - 1 is 0.
    if (dotRow(c, 1, Y))
        return;
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    const int category = c.category(base);
    // Masking keeps the low byte, so 0xF0A0 in a Loipa font gives 0xA0 and keeps that base out of
    // the category-1 join.
    const bool loipaA0 = isLoipaFont(base.Pr_font, session.roleFonts()) && !base.Pr_char.isEmpty() &&
                         (base.Pr_char[0].unicode() & 0xFF) == 0xA0;
    if (c.isOneOf(base, kH9ByzantinaBases, Normal) || c.isOneOf(base, kLoipaHoldBases, Loipa) ||
        (category == 1 && !loipaA0) || category == 5) {
        joinAfterBase(c, base, e, {u'*', Normal, N}, -0.3, false);
        c.steps(11);
    } else if (c.is(base, 0xF03F, Loipa)) {
        // The Loipa question mark with this sign is the neume "Z" instead.
        const int at = base.Pr_thesi_meta - 1;
        // at is the base's own index; it is retyped as "Z" in the Normal font, the caret goes back
        // to e, and 2 steps are counted.
        c.retype(at, u'Z');
        Font neume;
        neume.name = c.fontOf(Normal);
        c.format(at, neume);
        c.collapse(e);
        c.steps(2);
    } else if (c.is(base, kS, Normal)) {
        afterSBase(c, base, e, {u'8', Normal, N}, false);
    } else {
        c.typeAt(e, {u'8', Normal, N});
        c.steps(9);
    }
}

// h10, h12 and tr2: after an apostrophe-like base the sign takes over the base's spacing,
// after "=" or "+" it is also lowered.
struct TransferSign {
    QLatin1StringView command;
    char16_t sign;
    int dots;
    bool afterCategory3;          // a base of category 3 counts as an apostrophe
    // Empty when the fallback typed at the caret sets no step count, as for tr2.
    std::optional<int> otherwiseSteps;
};
const TransferSign kTransferSigns[] = {
    {cmd::h10Click, u'*', 1, false, 9},
    {cmd::h12Click, u'(', 2, true, 9},
    {cmd::tr2Click, u')', 3, true, std::nullopt},
};

void typeTransfer(Session& session, const TransferSign& t)
{
    Composer c(session);
    // dotRow runs first, so a backslash or bar right before the caret takes precedence over every
    // base test below.
    if (dotRow(c, t.dots, N))
        return;
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    const Sign sign{t.sign, Normal, N};
    if (c.is(base, kApostrophe, Normal) || c.is(base, kLoipaA4, Loipa) ||
        (t.afterCategory3 && c.category(base) == 3)) {
        joinAfterBase(c, base, e, sign, 0.0, true);
        c.steps(12);
    } else if (c.isOneOf(base, kEqualsPlus, Normal)) {
        const Composer::Placed placed = joinAfterBase(c, base, e, sign, 0.0, true);
        // After 0xF03D or 0xF02B the joined sign is lowered by round(0.35), the caret is restored
        // to placed.caret and 13 steps are counted.
        c.formatOf(placed.at, positioned(-c.round(0.35)));
        c.collapse(placed.caret);
        c.steps(13);
    } else {
        c.typeAt(e, sign);
        if (t.otherwiseSteps)
            c.steps(*t.otherwiseSteps);
    }
}

void h11Click(Session& session)
{
    Composer c(session);
    if (dotRow(c, 2, N))
        return;
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    const Sign nine{u'9', Normal, N};
    // A 0xF06C base gets "9" at the caret, lowered by round(0.09) with 10 steps; a 0xF03B base
    // gets "(" joined instead of "9".
    if (c.is(base, 0xF06C, Normal)) {
        const int at = c.typeAt(e, nine);
        c.formatOf(at, positioned(-c.round(0.09)));
        c.collapse(at + 1);
        c.steps(10);
    } else if (c.is(base, 0xF03B, Normal)) {
        joinAfterBase(c, base, e, {u'(', Normal, N}, -0.1818, true);
        c.steps(11);
    } else if (c.is(base, kS, Normal)) {
        afterSBase(c, base, e, nine, false);
    } else {
        c.typeAt(e, nine);
        c.steps(9);
    }
}

void tr1Click(Session& session)
{
    Composer c(session);
    if (dotRow(c, 3, N))
        return;
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    const Sign zero{u'0', Normal, N};
    // Only a category-1 base is joined, with factor 0.1 and 11 steps; the fallback sets no step
    // count.
    if (c.category(base) == 1) {
        joinAfterBase(c, base, e, zero, 0.1, true);
        c.steps(11);
    } else if (c.is(base, kS, Normal)) {
        afterSBase(c, base, e, zero, false);
    } else {
        c.typeAt(e, zero);
    }
}

// xr9: one button for "u", "i" and "U"; pressed again right after one of them it turns it
// into the next, otherwise it chooses by the base.
constexpr char16_t kXr9LoipaLow[] = {0xF078, 0xF063, 0xF076, 0xF053};
constexpr char16_t kXr9PalaiaHigh[] = {0xF06A, 0xF06B, 0xF06C, 0xF067, 0xF068};

void xr9Click(Session& session)
{
    Composer c(session);
    const DocChar l = c.last();
    struct Next {
        char16_t after;
        void (*run)(Session&);
    };
    // Pressed right after a Normal or Palaia u, i or U it deletes that character and runs the
    // handler of the next form: u goes to h7's i, i to h8's U and U to h5's u.
    for (const Next next : {Next{u'u', h7Click}, Next{u'i', h8Click}, Next{u'U', h5Click}})
        if (c.sameLetter(l, next.after, Normal) || c.sameLetter(l, next.after, Palaia)) {
            c.doc().typeBackspace();
            next.run(session);
            return;
        }
    // Otherwise the base picks the first form: these bases get i via h7, those get U via h8, and
    // all others u via h5.
    const PreChar base = find_pre_char(session);
    if (c.is(base, 0xF03B, Normal) || c.isOneOf(base, kXr9LoipaLow, Loipa) || c.category(base) == 3)
        h7Click(session);
    else if (c.isOneOf(base, kH8LoipaBases, Loipa) || c.is(base, 0xF067, Normal) ||
             c.isOneOf(base, kXr9PalaiaHigh, Palaia))
        h8Click(session);
    else
        h5Click(session);
}

} // namespace

std::vector<NamedCommand> timeSignCommands()
{
    std::vector<NamedCommand> out = {
        {cmd::h5Click, h5Click, false},  {cmd::h6Click, h6Click, true},   {cmd::h7Click, h7Click, false},
        {cmd::h8Click, h8Click, false},  {cmd::h9Click, h9Click, false},  {cmd::h11Click, h11Click, false},
        {cmd::tr1Click, tr1Click, false}, {cmd::xr9Click, xr9Click, true}, {cmd::xr24Click, breathMark, true},
    };
    // Each lambda holds a reference to its row of kTransferSigns, which has static storage and so
    // outlives every registered command.
    for (const TransferSign& t : kTransferSigns)
        out.push_back({t.command, [&t](Session& session) { typeTransfer(session, t); }, false});
    return out;
}

} // namespace qz::quality
