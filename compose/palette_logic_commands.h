// The palette commands with logic of their own (offers, automatic choices, the
// lower-register martyriae, menus, ...) and the buttons of the initial
// martyriae panel.
#pragma once

namespace qz {
class CommandRegistry;
void registerMartyriaAndSpecialCommands(CommandRegistry& registry);
} // namespace qz
