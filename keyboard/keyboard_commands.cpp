/*
 * Registers the keyboard's commands, which all come from the polytonic keyboard.
 */
#include "keyboard_commands.h"

#include "polytonic_keyboard.h"

namespace qz {

void registerKeyboardCommands(CommandRegistry& registry) { registerPolytonicCommands(registry); }

} // namespace qz
