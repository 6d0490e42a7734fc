/*
 * Binds the extras menu and button names to handlers that act through the session's utility state.
 * Registering the tidy-up commands here means one call sets up both groups of commands.
 */
#include "utility_commands.h"

#include "tidy_commands.h"
#include "utility_state.h"

#include "core/command_names.h"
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
    // Without command bars in the state, a PortCommandBars is made over the document for this call
    // only, and it tracks visibility in portToolbarsShown.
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

    registry.add(cmd::N18Click, switchToolbars);
    registry.add(cmd::N10Click, [](Session& s) {
        UtilityState& state = utilityState(s);
        s.os().open(state.helpFile());
    });
    registry.add(cmd::N19Click, [](Session& s) {
        UtilityState& state = utilityState(s);
        // With an empty library URL the command does nothing.
        if (!state.libraryUrl.isEmpty())
            s.os().open(state.libraryUrl);
    });
    registry.add(cmd::N14Click, [](Session& s) {
        UtilityState& state = utilityState(s);
        s.os().removeFontResource(state.fontFile());
    });
    // Several names share one handler, so the menu item and the button behave the same.
    for (QLatin1StringView name : {cmd::N11Click, cmd::SpeedButton22Click})
        registry.add(name, [](Session& s) { utilityState(s).requestAbout(); });
    for (QLatin1StringView name : {cmd::N16Click, cmd::MenuItem17Click, cmd::SpeedButton30Click})
        registry.add(name, openKeyboardEditor);
}

} // namespace qz
