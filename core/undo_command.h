#pragma once

namespace qz {
class CommandRegistry;
// The palette's undo button ("Αναίρεση"), SpeedButton4Click.
void registerUndoCommand(CommandRegistry& registry);
} // namespace qz
