#include "keyboard/keyboard_commands.h"

#include "keyboard/polytonic_keyboard.h"

namespace qz {

void registerKeyboardCommands(CommandRegistry& registry) { registerPolytonicCommands(registry); }

} // namespace qz
