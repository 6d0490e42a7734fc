// The small commands of the menus and the tidy-up panel, by name: the tidy-up
// panel (tidy_commands.h), N18 (toolbars), N10 (help file), N19 (online
// library), N14 (fonts), N11 and SpeedButton22 (about), and N16, MenuItem17 and
// SpeedButton30 (keyboard editor).
#pragma once

namespace qz {
class CommandRegistry;
void registerExtrasUtilityCommands(CommandRegistry& registry);
} // namespace qz
