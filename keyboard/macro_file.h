// macro.ini: one section "ch1" .. "ch12" per programmable button, with the
// keys "ButtonName", "plithos" and, for each character j, "char"+j (its
// Unicode code), "font"+j, "spacing"+j, "position"+j, "size"+j, "color"+j and
// "bold"+j, written in that order.
//
// Reading is forgiving: a missing key leaves what the button held (a missing
// "char"+j repeats the code of the character before), a value that is not a
// number counts as missing, and a count outside 0 .. 100 is brought into it, so
// no file can overflow a button or stop the other buttons from loading.
// Fractions are written with a point and read with a point or a comma.
#pragma once

#include "macro_store.h"

namespace qz {

class IniFile;
class Session;

void readMacros(const IniFile& ini, MacroStore& store);
void writeMacros(const MacroStore& store, IniFile& ini);

// Start-up: reads <home>/files/macro.ini into the session's buttons; nothing
// happens with no home or no file.
void loadMacroFile(Session& session);
// Closing the programmable-buttons window: writes every button to
// <home>/files/macro.ini. Throws IniWriteError when it cannot.
void saveMacroFile(Session& session);

} // namespace qz
