// The conversion window's lyrics tidy-up as commands, by name:
//   LyricsTidyClick   "Τακτοποίηση Ποιητικού": asks, then starts the pass
//   LyricsTidyTimer   one tick of its timer
//   LyricsTidyStop    the stop button's part for this pass (StopPassesClick runs it)
#pragma once

namespace qz {
class CommandRegistry;
void registerLyricsTidyCommands(CommandRegistry& registry);
} // namespace qz
