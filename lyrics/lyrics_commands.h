// The lyrics window's handlers as commands of the registry, so that its
// buttons, keys and scripts dispatch by name. The names carry the window's
// class ("TpoihtikoForm.BitBtn10Click"): the programmable-buttons window has
// buttons of the same names, and the palettes' vocabulary (keyboard table,
// remote control) does not reach into this window.
#pragma once

#include <QString>

namespace qz {

class CommandRegistry;

namespace lyrics {
// The full name of a handler of the lyrics window ("BitBtn10Click" -> "TpoihtikoForm.BitBtn10Click").
QString lyricsCommand(const QString& handler);
}

void registerLyricsCommands(CommandRegistry& registry);

} // namespace qz
