// The tidy-up panel: selecting the previous or next music character, nudging
// the selected characters up, down, left or right by one point, condensing or
// widening the current line, the space and delete buttons, closing the panel,
// folding the palettes, and the panel and window toggles of the menu.
#pragma once

namespace qz {

class CommandRegistry;
class Session;

// SpeedButton25 (previous), SpeedButton31 (next): the nearest character that is
// not lyrics text, "Tahoma" or a small-sign font, at most 51 characters away.
void selectPreviousCharacter(Session& session);
void selectNextCharacter(Session& session);

// SpeedButton25, 31, 7, 9, 8, 10, 5, 6, 15, 35, 3, Button2, SpeedButton32/33,
// N8 and SpeedButton18 (toggle the panel), move_client (toggle the window).
void registerTidyCommands(CommandRegistry& registry);

} // namespace qz
