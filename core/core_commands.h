// The commands of the core: the simple palette signs, the time signs, the
// old-sign button and the undo button.
#pragma once

namespace qz {
class CommandRegistry;
void registerCoreCommands(CommandRegistry& registry);
} // namespace qz
