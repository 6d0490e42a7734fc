// The vowel a melisma goes on with: after a syllable is entered, the syllable
// field is pre-filled with the last vowel (or diphthong) of that syllable, so
// that pressing Enter again puts it under the next neume.
#pragma once

#include <QString>

namespace qz::lyrics {

// The vowel or diphthong that ends T0, in small letters; empty when T0 ends in anything
// else (an accented vowel, a consonant, nothing).
QString repeatedVowel(const QString& T0);

} // namespace qz::lyrics
