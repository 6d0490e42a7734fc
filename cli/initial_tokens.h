// qz-cli tokens of the export, the initial letter and the conversion window's
// initial-letter and lyrics passes:
//   export:PATH        write the music to PATH.qz3 (".qz3" is always appended)
//   arxigramma:TEXT    insert TEXT as the initial letter, with the current settings and the
//                      effect choice RadioButton1 (--set RadioButton1=0 for "Χωρίς εφέ")
//   initial-convert    the initial-letter pass, ticked until it stops; when the old and the new
//                      letters are alike (it would never stop) at most one tick per paragraph
//   textbox-initials   the text-box pass ("Αλλαγή 2")
//   lyrics-tidy        the lyrics tidy-up, ticked until it stops (asks first: answered by
//                      --answer)
// Failures that the window would leave to the general error report print as "QZ: text".
#pragma once

#include "extensions.h"

#include <vector>

namespace qz::cli {

std::vector<TokenExtension> initialTokenExtensions();

} // namespace qz::cli
