#include "remote_commands.h"

#include "core/session.h"

namespace qz::remote {

namespace {

using Action = void (*)(Session&);

// The remote client's names for the yporroi and kentimata choices: the one the
// setting picks runs directly.
void runChoice(Session& session, bool settingOn, const char16_t* whenOn, const char16_t* whenOff)
{
    session.run(QString::fromUtf16(settingOn ? whenOn : whenOff));
}

struct SpecialName {
    const char16_t* name;
    Action action;
};

// Received name (with "click") -> what it does instead of a palette command.
const SpecialName kSpecialNames[] = {
    {u"CheckBox1click",
     [](Session& s) { s.composition().kato = !s.composition().kato; }},
    {u"c13click",
     [](Session& s) { runChoice(s, s.settings().apostrofos_yporoi, u"c16click", u"c15click"); }},
    {u"a3click",
     [](Session& s) { runChoice(s, s.settings().apostrofos_kentimata, u"a11click", u"a10click"); }},
};

} // namespace

void runRemoteCommand(Session& session, const QString& name)
{
    for (const SpecialName& special : kSpecialNames) {
        if (name.compare(QString::fromUtf16(special.name), Qt::CaseInsensitive) == 0) {
            special.action(session);
            return;
        }
    }
    session.run(name);  // a name that matches no command does nothing
}

} // namespace qz::remote
