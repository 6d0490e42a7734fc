/*
 * Types the quality signs g1, g2, g4 to g8 and g18 against the base neume that find_pre_char finds
 * before the caret. Each handler wraps the session in a Composer and tests the base, or the base
 * before it, against kC, kD, the kern-base lists or the base's category. From that it picks a
 * sign, where it goes (at the caret or right after the base) and any change to it (lowered a
 * point, narrowed, raised). It also picks the undo-step count given to c.steps. g4, g7 and g8
 * first try a cycle table, so a repeated press turns the last typed form into the next.
 */
#include "quality_placement.h"

#include "core/command_names.h"
#include "core/document_port.h"
#include "core/session.h"

namespace qz::quality {

namespace {

using namespace Qt::StringLiterals;

constexpr FontRole Normal = FontRole::Normal;
constexpr FontRole Loipa = FontRole::Loipa;
constexpr FontRole Palaia = FontRole::Palaia;
constexpr Colours N = Colours::Normal;
constexpr Colours Y = Colours::Syndesmos;

constexpr char16_t kC = 0xF063;  // the base that takes the base mark
constexpr char16_t kD = 0xF064;

// The bases after which g1's sign is kerned against the base.
constexpr char16_t kG1ByzantinaKernBases[] = {0xF05F};
constexpr char16_t kG1LoipaKernBases[] = {0xF070, 0xF050, 0xF05B, 0xF07B};

// The forms go round ',' to ']' in Loipa, then two Normal forms, then back to ','.
constexpr CycleRule kG4Cycle[] = {
    {u',', Normal, {u']', Loipa, N}, true},
    {u']', Loipa, {0xF0FD, Normal, N}},
    {0xF0FD, Normal, {0xF0FC, Normal, N}},
    {0xF0FC, Normal, {u',', Normal, N}},
};
// Five forms in the Syndesmos colour that go round back to '?'.
constexpr CycleRule kG7Cycle[] = {
    {u'?', Normal, {0xF0F9, Normal, Y}},  {0xF0F9, Normal, {u'}', Loipa, Y}},   {u'}', Loipa, {0xF0FA, Normal, Y}},
    {0xF0FA, Normal, {0xF0FB, Normal, Y}}, {0xF0FB, Normal, {u'?', Normal, Y}},
};
// g8 only toggles between two of g7's forms.
constexpr CycleRule kG8Cycle[] = {{0xF0F9, Normal, {u'}', Loipa, Y}}, {u'}', Loipa, {0xF0F9, Normal, Y}}};

Font positioned(int position)
{
    Font f;
    f.position = position;
    return f;
}

// The base and the base before it (found from just before the base).
struct TwoBases {
    PreChar base;
    PreChar before;
};
// Moves the caret to just before the base so that the second find_pre_char finds the base before
// it. The caret is left there, so callers save selectionEnd first (g4 keeps h, g5 keeps e).
TwoBases twoBases(Composer& c)
{
    TwoBases out;
    out.base = find_pre_char(c.session());
    c.collapse(out.base.Pr_thesi_meta - 1);
    out.before = find_pre_char(c.session());
    return out;
}

// The context of the joined signs: base, caret, keep-on-line mark, old-sign dashes.
struct Joined {
    PreChar base;
    int e;
    bool slash;
};
// The caret is recorded before anything is changed. The keep-on-line mark adds 11 undo steps, the
// dash scan covers base to e, and the caret is then put back at e.
Joined prepareJoined(Composer& c)
{
    Joined out;
    out.base = find_pre_char(c.session());
    out.e = c.doc().selectionEnd();
    if (c.keepOnLineBefore(out.base))
        c.steps(11);
    out.slash = c.slashScan(out.base, out.e);
    c.collapse(out.e);
    return out;
}

// Typed right after the base one point lower, the caret back after what it stood after.
void lowerAfterBase(Composer& c, const PreChar& base, int e, const Sign& sign)
{
    const Composer::Placed placed = c.typeAfterBase(base, e, sign);
    // positioned(-1) sets the position outright to -1; it does not subtract from the current
    // position.
    c.format(placed.at, positioned(-1));
    c.collapse(placed.caret);
}

// Typed at the caret one point lower.
int lowerAt(Composer& c, int h, const Sign& sign)
{
    const int at = c.typeAt(h, sign);
    c.format(at, positioned(-1));
    return at;
}

void g1Click(Session& session)
{
    Composer c(session);
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    bool slash = false;
    // Walks every character from the base to the caret. A 0xF03F in Normal is retyped '_' in the
    // old-sign font, and a 0xF07D in Loipa is raised. Either case counts as a dash and switches
    // the sign to the old-sign '-'. The 0xF091 test reads the character again, so it sees what
    // retype left.
    for (int q = base.Pr_thesi_meta; q < e; ++q) {
        const DocChar ch = readCharBefore(c.doc(), q + 1);
        if (c.is(ch, 0xF03F, Normal)) {
            c.retype(q, u'_');
            Font old;
            old.name = c.fontOf(Palaia);
            c.format(q, old);
            slash = true;
        } else if (c.is(ch, 0xF07D, Loipa)) {
            slash = true;
            // With a music size of 20, c.round(0.14) is Round(2.8) = 3, so a character at position
            // 0 moves to 3.
            c.format(q, positioned(c.positionAt(q) + c.round(0.14)));
        }
        if (c.is(readCharBefore(c.doc(), q + 1), 0xF091, Normal))
            c.retype(q, u'I');
    }
    c.collapse(e);
    const Sign sign = slash ? Sign{u'-', Palaia, N} : Sign{u'/', Normal, N};
    // The kern-base test comes first, so a kern base never gets the kC or category treatment.
    if (c.isOneOf(base, kG1ByzantinaKernBases, Normal) || c.isOneOf(base, kG1LoipaKernBases, Loipa)) {
        joinAfterBase(c, base, e, sign, -0.2272, true);
        c.steps(13);
    } else if (c.is(base, kC, Normal)) {
        c.baseMark(base);
        lowerAfterBase(c, base, e, sign);
        c.steps(11);
    } else if (c.category(base) == 1) {
        // After a category-1 base the sign is narrowed to 90 % scaling and the caret goes after
        // it.
        const int at = c.typeAt(e, sign);
        Font narrow;
        narrow.scaling = 90;
        c.format(at, narrow);
        c.collapse(at + 1);
        c.steps(11);
    } else {
        c.typeAt(e, sign);
        c.steps(10);
    }
}

void g2Click(Session& session)
{
    Composer c(session);
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    const int category = c.category(base);
    // Hold bases and bases of category 1 or 5 take a narrowed 'm'. Any other base takes 'M' after
    // category 3 and 'm' otherwise, at full width.
    if (c.isOneOf(base, kByzantinaHoldBases, Normal) || c.isOneOf(base, kLoipaHoldBases, Loipa) || category == 1 ||
        category == 5) {
        const int at = c.typeAt(e, {u'm', Normal, N});
        Font narrow;
        narrow.scaling = 90;
        c.format(at, narrow);
        c.collapse(at + 1);
        Font full;  // what is typed next is not narrowed
        full.scaling = 100;
        c.doc().setSelectionFont(full);
        c.steps(13);
    } else {
        c.typeAt(e, {category == 3 ? u'M' : u'm', Normal, N});
        c.steps(10);
    }
}

void g4Click(Session& session)
{
    Composer c(session);
    // A successful cycle has already replaced the form before the caret, so the press ends there.
    if (c.cycle(kG4Cycle))
        return;
    const int h = c.doc().selectionEnd();
    const TwoBases b = twoBases(c);
    if (c.keepOnLineBefore(b.base))
        c.steps(11);
    // The Loipa form is chosen from the base before the base, not from the base itself.
    const Sign sign = c.is(b.before, 0xF06A, Normal) ? Sign{u']', Loipa, N} : Sign{u',', Normal, N};
    if (c.is(b.base, kC, Normal)) {
        c.baseMark(b.base);
        c.collapse(lowerAt(c, h, sign) + 1);
        c.steps(11);
    } else if (c.is(b.base, kD, Normal)) {
        lowerAt(c, h, sign);  // the sign stays selected
        c.steps(10);
    } else if (c.is(b.before, kC, Normal)) {
        c.baseMark(b.before);
        c.collapse(lowerAt(c, h, sign) + 1);
        c.steps(11);
    } else if (c.is(b.before, kD, Normal)) {
        c.collapse(lowerAt(c, h, sign) + 1);
        c.steps(10);
    } else if (c.category(b.base) == 3) {
        c.typeAt(h, {u']', Loipa, N});
    } else {
        c.collapse(c.typeAt(h, sign) + 1);
        c.steps(9);
    }
}

void g5Click(Session& session)
{
    Composer c(session);
    const int e = c.doc().selectionEnd();
    const TwoBases b = twoBases(c);
    if (c.keepOnLineBefore(b.base))
        c.steps(11);
    // The caret moves before the base, and typeAfterBase then works from the saved caret e.
    c.collapse(b.base.Pr_thesi_meta);
    const Sign sign{u']', Loipa, N};
    if (c.is(b.base, kC, Normal)) {
        c.baseMark(b.base);
        lowerAfterBase(c, b.base, e, sign);
        c.steps(11);
    } else if (c.is(b.base, kD, Normal)) {
        lowerAfterBase(c, b.base, e, sign);
        c.steps(10);
    } else if (c.is(b.before, kC, Normal)) {
        c.baseMark(b.before);
        lowerAfterBase(c, b.base, e, sign);
        c.steps(11);
    } else if (c.is(b.before, kD, Normal)) {
        lowerAfterBase(c, b.base, e, sign);
        c.steps(10);
    } else {
        // Only this branch leaves the sign at its typed position. The kC and kD branches all lower
        // it.
        c.collapse(c.typeAfterBase(b.base, e, sign).caret);
        c.steps(9);
    }
}

void g6Click(Session& session)
{
    Composer c(session);
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    const Sign sign{u'<', Normal, N};
    if (c.is(base, kC, Normal)) {
        c.baseMark(base);
        lowerAfterBase(c, base, e, sign);
        c.steps(11);
    } else if (c.is(base, kD, Normal)) {
        lowerAfterBase(c, base, e, sign);
        c.steps(10);
    } else {
        c.typeAt(e, sign);
        c.steps(9);
    }
}

// Raised to Round(0.2 × size) when an old-sign dash was made before it.
void raiseAfterDash(Composer& c, const Joined& j, int at)
{
    // Without a dash the sign stays as typeAt left it.
    if (!j.slash)
        return;
    // This sets the position outright: with size 20, Round(4.0) = 4, whatever the position was.
    c.formatOf(at, positioned(c.round(0.2)));
    c.steps(10);
    c.collapse(at + 1);
}

void g7Click(Session& session)
{
    Composer c(session);
    if (c.cycle(kG7Cycle))
        return;
    const Joined j = prepareJoined(c);
    // Categories 4 and 1 get their own forms, raised only after a dash. Category 3 gets 0xF0F9
    // unraised. Any other base gets the old-sign '_' after a dash and '?' otherwise.
    switch (c.category(j.base)) {
    case 4: raiseAfterDash(c, j, c.typeAt(j.e, {0xF0FA, Normal, Y})); break;
    case 3: c.typeAt(j.e, {0xF0F9, Normal, Y}); break;
    case 1: raiseAfterDash(c, j, c.typeAt(j.e, {u'}', Loipa, Y})); break;
    default:
        c.typeAt(j.e, j.slash ? Sign{u'_', Palaia, Y} : Sign{u'?', Normal, Y});
        c.steps(9);
    }
}

void g8Click(Session& session)
{
    Composer c(session);
    if (c.cycle(kG8Cycle))
        return;
    const Joined j = prepareJoined(c);
    if (c.category(j.base) == 3) {
        c.typeAt(j.e, {0xF0F9, Normal, Y});
        return;
    }
    const int at = c.typeAt(j.e, {u'}', Loipa, Y});
    if (j.slash)
        c.formatOf(at, positioned(c.positionOf(at) + c.round(0.14)));
    c.collapse(at + 1);
}

void g18Click(Session& session)
{
    Composer c(session);
    c.steps(9);
    const Joined j = prepareJoined(c);
    const int at = c.typeAt(j.e, {0xF0FA, Normal, Y});
    if (j.slash) {
        c.formatOf(at, positioned(c.round(0.2)));
        c.steps(10);
    }
    c.collapse(at + 1);
}

} // namespace

std::vector<NamedCommand> qualityPlacementCommands()
{
    // The third value fills the same slot that kIsonSigns fills from its guarded flag; g5, g8 and
    // g18 register with it false.
    return {
        {cmd::g1Click, g1Click, true},   {cmd::g2Click, g2Click, true},  {cmd::g4Click, g4Click, true},
        {cmd::g5Click, g5Click, false},  {cmd::g6Click, g6Click, true},  {cmd::g7Click, g7Click, true},
        {cmd::g8Click, g8Click, false},  {cmd::g18Click, g18Click, false},
    };
}

} // namespace qz::quality
