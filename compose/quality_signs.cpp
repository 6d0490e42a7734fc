#include "quality_signs.h"

#include "core/command_names.h"
#include "core/session.h"

namespace qz::quality {

namespace {

using namespace Qt::StringLiterals;

constexpr FontRole Normal = FontRole::Normal;
constexpr FontRole Loipa = FontRole::Loipa;
constexpr FontRole Palaia = FontRole::Palaia;
constexpr FontRole Ison = FontRole::Ison;
constexpr Colours N = Colours::Normal;
constexpr Colours P = Colours::Palaia;

// Signs typed as they are, whatever stands before them.
struct FixedSign {
    QLatin1StringView command;
    Sign sign;
};
constexpr FixedSign kFixedSigns[] = {
    {cmd::g14Click, {u'>', Normal, P}},  {cmd::g15Click, {u'\\', Normal, N}}, {cmd::g16Click, {u'\\', Loipa, N}},
    {cmd::g17Click, {u'|', Loipa, N}},   {cmd::g19Click, {u'.', Normal, P}},  {cmd::g21Click, {u')', Palaia, P}},
    {cmd::g22Click, {u'>', Palaia, P}},  {cmd::g23Click, {u'=', Palaia, P}},  {cmd::g24Click, {u'Q', Palaia, P}},
};

// Two forms that turn into each other when pressed again; the first elsewhere.
struct TwoFormSign {
    QLatin1StringView command;
    CycleRule rules[2];
    Sign otherwise;
};
constexpr TwoFormSign kTwoFormSigns[] = {
    {cmd::g13Click, {{u'.', Palaia, {u'.', Normal, P}}, {u'.', Normal, {u'.', Palaia, P}}}, {u'.', Palaia, P}},
    {cmd::g20Click, {{u'0', Palaia, {u')', Palaia, P}}, {u')', Palaia, {u'0', Palaia, P}}}, {u'0', Palaia, P}},
    {cmd::g25Click, {{u'+', Palaia, {u'1', Palaia, P}}, {u'1', Palaia, {u'+', Palaia, P}}}, {u'+', Palaia, P}},
};

// g3: "q" of the old signs, "q" and "Q" of the neumes, and the old "q" again (the fourth
// form equals the first, so the press after it starts the round again).
constexpr std::array<Sign, 4> kG3Forms = {
    Sign{u'q', Palaia, P}, Sign{u'q', Normal, P}, Sign{u'Q', Normal, P}, Sign{u'q', Palaia, P}};

// The ison signs of the quality group, N colours.
constexpr CycleRule kG9Cycle[] = {{u'z', Ison, {u'x', Ison, N}}, {u'x', Ison, {u'z', Ison, N}}};
constexpr CycleRule kG11Cycle[] = {{u'Z', Ison, {u'X', Ison, N}}, {u'X', Ison, {u'Z', Ison, N}}};

struct IsonSign {
    QLatin1StringView command;
    std::span<const CycleRule> cycle;
    char16_t sign;
    double raise;    // 0: none; else raised by Round(raise × size) over its position
    int markSteps;   // undo steps when the keep-on-line mark was made
    bool guarded;
};
const IsonSign kIsonSigns[] = {
    {cmd::g9Click, kG9Cycle, u'z', 0.0, 15, true},
    {cmd::g10Click, {}, u'x', 0.0, 15, false},
    {cmd::g11Click, kG11Cycle, u'Z', 0.1, 16, true},
    {cmd::g12Click, {}, u'X', 0.0, 15, false},
};

void typeTwoForm(Session& session, const TwoFormSign& sign)
{
    Composer c(session);
    const int e = c.doc().selectionEnd();
    if (c.cycle(sign.rules))
        return;
    c.typeAt(e, sign.otherwise);
}

void typeIson(Session& session, const IsonSign& sign)
{
    Composer c(session);
    if (!sign.cycle.empty() && c.cycle(sign.cycle))
        return;
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    if (c.keepOnLineBefore(base))
        c.steps(sign.markSteps);
    const int at = c.typeAt(e, {sign.sign, Ison, N});
    if (sign.raise != 0.0) {
        Font raised;
        raised.position = c.positionOf(at) + c.round(sign.raise);
        c.formatOf(at, raised);
        c.collapse(at + 1);
    }
}

} // namespace

void fourFormCycle(Session& session, const std::array<Sign, 4>& forms)
{
    Composer c(session);
    const int e = c.doc().selectionEnd();
    const CycleRule rules[] = {
        {forms[0].ch, forms[0].role, forms[1], true},
        {forms[1].ch, forms[1].role, forms[2], true},
        {forms[2].ch, forms[2].role, forms[3], true},
        {forms[3].ch, forms[3].role, forms[0], true},
    };
    if (!c.cycle(rules))
        c.typeAt(e, forms[0]);
}

std::vector<NamedCommand> qualitySignCommands()
{
    std::vector<NamedCommand> out;
    for (const FixedSign& fixed : kFixedSigns)
        out.push_back({fixed.command,
                       [sign = fixed.sign](Session& session) { typeSign(session, sign); }, true});
    for (const TwoFormSign& sign : kTwoFormSigns)
        out.push_back({sign.command, [&sign](Session& session) { typeTwoForm(session, sign); },
                       true});
    out.push_back({cmd::g3Click, [](Session& session) { fourFormCycle(session, kG3Forms); }, true});
    for (const IsonSign& sign : kIsonSigns)
        out.push_back({sign.command, [&sign](Session& session) { typeIson(session, sign); },
                       sign.guarded});
    return out;
}

} // namespace qz::quality
