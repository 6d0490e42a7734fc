// The main settings file files/QZ.ini: read once at start-up, written once at
// exit; and the factory reset from files/default.ini. Every read takes the
// current value as its fallback, so a missing file, a missing key or a bad
// number leaves the value as it was (a first run keeps the factory values).
#pragma once

#include "ini_file.h"
#include "questions.h"
#include "qz_home.h"
#include "session_values.h"
#include "settings.h"

namespace qz {

// The start-up load: the settings window's sections, then those of the
// colour-change, conversion, initial-letter and remote-control windows.
void loadMainFile(const IniFile& ini, Settings& settings, SessionValues& session);
void loadSettings(const QzHome& home, Settings& settings, SessionValues& session);

// Writes every key of the main file (not the server section) in the order of
// a new file. Other lines of the file stay as they were.
void writeMainFile(IniFile& ini, const Settings& settings, const SessionValues& session);
// Loads QZ.ini, writes every key and saves it; throws IniWriteError.
void saveSettings(const QzHome& home, const Settings& settings, const SessionValues& session);

enum class ExitSave { Written, Declined };

// The save when the main window closes. When the settings recovery changed
// the settings (recovered is set), asks first; Yes clears the flag, No writes
// nothing at all (not even the window positions) and leaves QZ.ini as it was.
// No callback counts as No. Throws IniWriteError when QZ.ini cannot be written.
ExitSave saveAtExit(const QzHome& home, const Settings& settings, const SessionValues& session, bool& recovered,
                    const AskYesNo& ask);

// The remote-control window's own save when it closes: section server only.
void saveServerSettings(const QzHome& home, const SessionValues& session);

// "Επαναφορά Ρυθμίσεων  Κατασκευαστή": reads default.ini as the start-up
// load reads QZ.ini, the settings window's keys only, except its initial-letter
// bold and ProtoPlano; sets the zoom steps to 0. The keys of the other windows
// stay. A missing default.ini changes nothing but the zoom steps. The caller
// applies the style (ComboStyle) at once.
void factoryReset(const QzHome& home, Settings& settings, SessionValues& session);

} // namespace qz
