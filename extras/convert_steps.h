// The document-wide steps of the conversion and colour-change windows, each
// one replace-all of the document's find: a font replacement, a recolour, a
// split of a combined glyph and the correction that kerns its halves. They only
// build the find; the caller runs it (execute with Replace::All, or a whole
// table at once with executeAll, which the memory document does in one sweep).
#pragma once

#include "core/document_port.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string_view>

namespace qz {

// Music characters are written by the code of their symbol-font form: 0x61 is
// the "a" of a music font, read back as U+F061.
QString symbolChar(int code);
// A wildcard class of symbol-font characters from codes written "27 22 A9",
// or every other character with except ("[!...]").
QString symbolClass(std::string_view hexCodes, bool except = false);

// The find every pass uses: the pattern in the font, forward over the whole document
// continuing at its start, formatting, case and wildcards on, whole words off.
FindSpec passFind(const QString& pattern, const QString& font);

// A flag of a font step: set on, set off, or leave as the text has it.
enum class Keep { Off = 0, On = 1, Leave = -1 };
inline Keep keepOr(bool value) { return value ? Keep::On : Keep::Off; }

// Every run of text in source matching pattern (empty: all its text) gets the
// font target; size when it is not 0; bold and italic unless Leave; position
// when given (the lyrics' position, when the source is the new lyrics font).
FindSpec fontReplacementStep(const QString& pattern, const QString& source, const QString& target, int size,
                             Keep bold, Keep italic, std::optional<int> position = std::nullopt);

// Every run of text in font matching pattern gets colour, shadow and bold.
FindSpec recolourStep(const QString& pattern, const QString& font, int colour, bool shadow, bool bold);

// Every one-character find in font becomes replacement in replacementFont;
// marker switches emboss, the temporary mark the correction step looks for.
// The rest of the found character's formatting carries over.
FindSpec splitStep(const QString& find, const QString& replacement, const QString& font,
                   const QString& replacementFont, bool marker);

// Every marked (embossed) find in font loses the mark and gets the spacing and
// position given; an absent value is left as it is.
FindSpec correctionStep(const QString& find, const QString& font, std::optional<float> spacing,
                        std::optional<int> position);

} // namespace qz
