// The settings layer as the command line, the session and the windows use it.
//
// Home (settings/qz_home.h)
//   QzHome openHome(const QString& explicitDir = {}, const HomeEnvironment& = HomeEnvironment::current());
//       --home DIR, else QZ_HOME, else a portable files/ beside the executable,
//       else $XDG_DATA_HOME/qz; made on first run with files/, set/ and the
//       shipped files/default.ini. Throws IniWriteError.
//   home.mainFile(), home.defaultFile(), home.setDir()
//
// Record and session values (settings/settings.h, settings/session_values.h)
//   Settings s;  SessionValues v;            factory values
//   s.set(field, value) -> bool              --set FIELD=VALUE
//   s.get(field) -> std::optional<QString>
//   Settings::fieldNames()                   order of the main file
//   formatSettings(s) -> QString             "FIELD=VALUE\n" lines (`qz-cli settings`)
//   (SessionValues has the same set/get/fieldNames.)
//   toInt(text) / requireInt(text)           a numeric field at its point of use
//                                            (settings/number.h; ConversionError)
//
// Main file (settings/settings_files.h)
//   loadSettings(home, s, v)                 start-up load; missing file/keys keep values
//   saveSettings(home, s, v)                 write every key now (IniWriteError)
//   saveAtExit(home, s, v, recovered, ask) -> ExitSave::Written | Declined
//                                            asks first when recovered; No writes nothing
//   saveServerSettings(home, v)              the server section only
//   factoryReset(home, s, v)                 from files/default.ini; caller applies ComboStyle
//
// Named sets (settings/setting_sets.h); NAME is the set's name, the file NAME.set / NAME.spf
//   saveSettingsSet(home, NAME, s, v)        `qz-cli set-save NAME`
//   applySettingsSet(home, NAME + ".set", s, v) -> bool     `set-apply NAME` (then saveSettings)
//   deleteSet(home, NAME + ".set", ask) -> bool             `set-delete NAME`
//   listSetFiles(home, kind), setNameOf(fileName), setFilePath(home, NAME, kind)
//   saveConversionSet / applyConversionSet(home, file, targets, s)   conversion window
//   saveSourceFontSet / applySourceFontSet(home, file, v)            ".spf"
//
// Questions come in as AskYesNo (settings/questions.h): true is Yes. Files that
// cannot be written throw IniWriteError, whose what() is "Unable to write to
// <path>"; nothing is ever half-written.
#pragma once

#include "conversion_targets.h"
#include "ini_file.h"
#include "number.h"
#include "questions.h"
#include "qz_home.h"
#include "session_values.h"
#include "setting_sets.h"
#include "settings.h"
#include "settings_files.h"
