// qz-cli tokens of the keyboard:
//   key:NAME[+MOD...]  a key-down seen by the application-wide key handler (F1, Esc,
//                      Backspace, Z+ctrl, NumPlus+ctrl, H+ctrl+alt, A+alt, ...);
//                      MOD is ctrl, alt or shift, added to the keys held by alt:/ctrl:
//   type:C             the character C (or Enter, Space) typed into the capture field
//   macro-record:N     programmable button N (1 to 12) records the document
//   macro-play:N       programmable button N replays after the selection
// The keyboard table is read from the home's files/KeyBoard.ini before the first
// type: token, once the session knows the home (openKeyboardFiles).
#pragma once

#include "extensions.h"

#include <vector>

namespace qz::cli {

std::vector<TokenExtension> keyboardTokenExtensions();

} // namespace qz::cli
