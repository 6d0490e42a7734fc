#include "extras/utility_commands.h"

#include "extras/tidy_commands.h"
#include "extras/utility_state.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace {

using namespace Qt::StringLiterals;

void switchToolbars(Session& session)
{
    UtilityState& state = utilityState(session);
    const QString before = state.toolbars.caption;
    // The caption changes before the bars do; a failure on the way still shows it.
    struct Announce {
        UtilityState& state;
        const QString& before;
        ~Announce()
        {
            if (state.toolbars.caption != before)
                state.announceToolbarCaption();
        }
    } announce{state, before};
    if (state.commandBars) {
        toggleToolbars(*state.commandBars, session.prompts(), state.toolbars);
    } else {
        PortCommandBars bars(session.document(), state.portToolbarsShown);
        toggleToolbars(bars, session.prompts(), state.toolbars);
    }
}

void openKeyboardEditor(Session& session)
{
    UtilityState& state = utilityState(session);
    session.os().openKeyboardEditor(state.keyboardIni());
}

} // namespace

void registerExtrasUtilityCommands(CommandRegistry& registry)
{
    registerTidyCommands(registry);

    registry.add(u"N18Click"_s, switchToolbars);
    registry.add(u"N10Click"_s, [](Session& s) {
        UtilityState& state = utilityState(s);
        s.os().open(state.helpFile());
    });
    registry.add(u"N19Click"_s, [](Session& s) {
        UtilityState& state = utilityState(s);
        if (!state.libraryUrl.isEmpty())
            s.os().open(state.libraryUrl);
    });
    registry.add(u"N14Click"_s, [](Session& s) {
        UtilityState& state = utilityState(s);
        s.os().removeFontResource(state.fontFile());
    });
    for (const QString& name : {u"N11Click"_s, u"SpeedButton22Click"_s})
        registry.add(name, [](Session& s) { utilityState(s).requestAbout(); });
    for (const QString& name : {u"N16Click"_s, u"MenuItem17Click"_s, u"SpeedButton30Click"_s})
        registry.add(name, openKeyboardEditor);
}

} // namespace qz
