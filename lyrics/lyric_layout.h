// The layout of a syllable around its neume in the document:
//
//   [leading letter] neume [syllable run] "_" next neume ...
//
// The leading letter is the syllable's first letter, set before a neume that
// is narrower than the syllable. The syllable run is the lyric text after the
// neume. The separator "_" in the small-sign font ends it. Character spacing
// (points added after a character, negative pulls the rest left) centres the
// syllable under its neume and keeps the next neume in its place.
#pragma once

#include "compose/context.h"
#include "core/font.h"

#include <QString>

namespace qz {
class DocumentPort;
class Session;
}

namespace qz::lyrics {

inline constexpr int kHighlightNone = 0;
inline constexpr int kHighlightNeume = 16;  // light grey

// The character (p, p + 1); an empty text outside the document.
DocChar readAt(DocumentPort& document, int p);
// The same read where it stands: the selection stays as it is.
DocChar charAt(const DocumentPort& document, int p);

// A letter in the lyrics font, or a small sign "u", "s", "n", "z" in the small-sign font.
bool isLeadingLetter(const Session& session, const DocChar& c);
// A character that continues a syllable run: in the lyrics font, or in the small-sign font
// and none of the separator and blanks ("_", " ", ".") or the small-sign letters "a" to "d";
// a paragraph mark ends every run.
bool isSyllableCharacter(const Session& session, const DocChar& c);
// "_" in the small-sign font.
bool isSeparator(const Session& session, const DocChar& c);

// The end of the syllable run that starts at from (from itself when there is none).
int syllableRunEnd(Session& session, const DocumentPort& document, int from);

// Sets the highlight of the selected range.
void setHighlight(DocumentPort& document, int index);
// Sets the character spacing of the selection, in points.
void setSpacing(DocumentPort& document, double points);
// Gives the selection a colour of the settings; one the document refuses becomes black,
// with a message, and the work goes on.
void setColour(Session& session, DocumentPort& document, int colour);
// font and the colour (with the same fall-back) written to [start, end) by position, in
// one write where the document takes it; otherwise as setColour after font on the range
// selected. A non-empty range only.
void setColourOf(Session& session, DocumentPort& document, int start, int end, Font font, int colour);

// The neume (the selection) moves the text after it back by half its width and half the
// syllable's, less half the leading letter: the syllable then starts centred under it.
void spacing_prin(Session& session, int M, int P, int W);

// For the syllable that ends at H: gives its last character (the neume, for an empty one)
// the spacing that brings the line back to the neume's right end (plus the fine
// adjustment), makes sure a separator follows the syllable and spaces it so that a wider
// syllable pushes the next neume past its end. The last character is left selected.
void spacing_meta(Session& session, int H, int L, int M, int P, int W);

} // namespace qz::lyrics
