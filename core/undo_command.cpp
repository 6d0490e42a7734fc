#include "undo_command.h"

#include "command_names.h"
#include "command_registry.h"
#include "messages.h"
#include "session.h"

#include <exception>

namespace qz {

namespace {

void undoLastCommand(Session& session)
{
    try {
        DocumentPort& document = session.document();
        // A backend that brackets each command in one step takes the whole last command
        // back with one step; otherwise the command's own step count says how many.
        document.undo(document.groupsUndo() ? 1 : session.undoSteps());
        session.host().disconnect();
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

} // namespace

void registerUndoCommand(CommandRegistry& registry)
{
    registry.add(cmd::SpeedButton4Click, undoLastCommand);
}

} // namespace qz
