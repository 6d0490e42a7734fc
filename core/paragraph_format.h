// Music lines need a fixed line distance, so that neumes, lyrics and raised
// signs of neighbouring lines never collide, and justified paragraphs.
#pragma once

namespace qz {

class Session;

// Gives the paragraphs of the selection no space before or after, an exact line
// spacing of ApostasiGrammon points and justified alignment, in that order.
// Throws on failure (no document, a line distance that is not a number); what
// was set before the failure stays set.
void formatMusicParagraphs(Session& session);

// The command: the same, showing the no-document message on any failure.
void paragraphFormatCommand(Session& session);

} // namespace qz
