// qz-cli tokens of the lyrics window:
//   lyric:TEXT        TEXT in the syllable field, then the entry sequence (as Enter)
//   find:R:N, find:L:N   the N-th neume forward or backward, with its syllable
//   lyrics-mass:TEXT  TEXT as the mass-entry text, normalised, first syllable selected
//   lyrics-ten:N      enter the next N syllables of the mass-entry text
//   lyrics-all        enter all of them (asks first: answered by --answer)
#pragma once

#include "extensions.h"

#include <vector>

namespace qz::cli {

std::vector<TokenExtension> lyricsTokenExtensions();

} // namespace qz::cli
