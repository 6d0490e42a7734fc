// Buttons that choose between two commands from the music before them: a sign
// that stands high on the staff (a high base, or any character of category 3)
// gets the first form, everything else the second.
#include "palette_logic_support.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/font_roles.h"
#include "core/session.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qz::special {

namespace {

struct AutomaticChoice {
    QString command;
    std::vector<char16_t> highBases;  // Byzantina characters that count as high
    bool loipaA0;                     // a Loipa character whose code ends in A0 counts too
    QString ifHigh;
    QString otherwise;
};

const std::vector<AutomaticChoice>& automaticChoices()
{
    static const std::vector<AutomaticChoice> table = {
        {cmd::xr11Click, {0xF03D, 0xF02B, 0xF048}, true, cmd::h10Click, cmd::h9Click},
        {cmd::xr12Click, {0xF03D, 0xF02B}, false, cmd::h12Click, cmd::h11Click},
        {cmd::xr14Click, {0xF03D, 0xF02B}, false, cmd::tr2Click, cmd::tr1Click},
        {cmd::xr21Click, {0xF03D, 0xF02B, 0xF048, 0xF03B}, false, cmd::ka8Click, cmd::ka9Click},
        {cmd::xr22Click, {0xF03D, 0xF02B, 0xF048, 0xF03B}, false, cmd::ka4Click, cmd::ka1Click},
    };
    return table;
}

bool isHigh(Session& session, const AutomaticChoice& choice, const PreChar& p)
{
    const RoleFonts roles = session.roleFonts();
    if (isByzantinaFont(p.Pr_font, roles))
        for (char16_t code : choice.highBases)
            if (p.Pr_char == sym(code))
                return true;
    if (charCategory(p.Pr_char, p.Pr_font, roles) == 3)
        return true;
    return choice.loipaA0 && !p.Pr_char.isEmpty() && (p.Pr_char[0].unicode() & 0xFF) == 0xA0 &&
           isLoipaFont(p.Pr_font, roles);
}

} // namespace

void registerChoices(CommandRegistry& registry)
{
    for (const AutomaticChoice& choice : automaticChoices())
        registry.add(choice.command, [&choice](Session& session) {
            QString chosen;
            guarded(session, [&] {
                chosen = isHigh(session, choice, find_pre_char(session)) ? choice.ifHigh : choice.otherwise;
            });
            if (!chosen.isEmpty())
                session.run(chosen);
        });
    registry.add(cmd::xr10Click, [](Session& session) { session.run(cmd::h6Click); });
}

} // namespace qz::special
