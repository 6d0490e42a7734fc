#include "remote_commands.h"

#include "core/command_names.h"
#include "core/command_table.h"
#include "core/session.h"

namespace qz::remote {

namespace {

using Action = void (*)(Session&);

// The remote client's names for the yporroi and kentimata choices: the one the
// setting picks runs directly.
void runChoice(Session& session, bool settingOn, QLatin1StringView whenOn, QLatin1StringView whenOff)
{
    session.run(settingOn ? whenOn : whenOff);
}

struct SpecialName {
    QLatin1StringView name;
    Action action;
};

// Received name (with "click", case ignored) -> what it does instead of a palette command.
const SpecialName kSpecialNames[] = {
    {cmd::CheckBox1Click,
     [](Session& s) { s.composition().kato = !s.composition().kato; }},
    {cmd::c13Click,
     [](Session& s) { runChoice(s, s.settings().apostrofos_yporoi, cmd::c16Click, cmd::c15Click); }},
    {cmd::a3Click,
     [](Session& s) { runChoice(s, s.settings().apostrofos_kentimata, cmd::a11Click, cmd::a10Click); }},
};

} // namespace

bool runRemoteCommand(Session& session, const QString& name)
{
    for (const SpecialName& special : kSpecialNames) {
        if (name.compare(special.name, Qt::CaseInsensitive) == 0) {
            special.action(session);
            return true;
        }
    }
    if (const CommandRow* row = findCommand(name); row && row->opensOutside)
        return false;
    session.run(name);  // a name that matches no command does nothing
    return true;
}

} // namespace qz::remote
