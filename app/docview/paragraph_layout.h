// One paragraph of the document broken into lines at a given width, with the
// pen position of every character, as Word's model places them: each
// character advances by its glyph's width times its scaling plus its spacing
// (a negative spacing pulls the next character back over it), tabs go to the
// next default stop, a line break (U+000B) ends a line, and the paragraph's
// alignment, line spacing and space before/after place the lines.
#pragma once

#include "char_style.h"

#include "core/document_format.h"

#include <vector>

namespace qz {
class MemoryDocument;
}

namespace qz::docview {

inline constexpr float kDefaultTabStop = 36.0f;  // Word's default stops, every 1.27 cm

struct LineBox {
    int from = 0;        // the line's characters [from, to), its ending space, tab or break included
    int to = 0;
    float top = 0;       // from the top of the paragraph's first line
    float height = 0;
    float ascent = 0;    // the baseline stands this far below top
    bool hardEnd = false;  // ended by a line break or the paragraph mark
    // Where the flow put it: the page and the top from the top of the page's text area.
    int page = 0;
    float y = 0;
};

struct StyleRun {
    int from = 0;        // the run goes on to the next run's start
    CharStyle* style = nullptr;
};

// A region at the paragraph's top left the lines keep clear of (a text box anchored here).
struct Exclusion {
    float width = 0;
    float height = 0;
};

struct ParagraphLayout {
    int length = 0;                 // characters, the paragraph mark included
    std::vector<char16_t> codes;    // as stored
    std::vector<float> x;           // pen at each character, from the text area's left edge
    std::vector<float> width;       // each character's drawn width (advance x scaling)
    std::vector<quint32> glyphs;    // glyph index; kFallbackBit marks the stand-in font
    std::vector<StyleRun> runs;
    std::vector<LineBox> lines;
    float spaceBefore = 0;
    float spaceAfter = 0;
    float minHeight = 0;            // of the lines, when a text box stands beside them
    Exclusion exclusion;

    static constexpr quint32 kFallbackBit = 0x80000000u;

    float linesHeight() const;
    // The line holding character i (a character at a soft line end opens the next line).
    int lineOf(int i) const;
    const CharStyle& styleAt(int i) const;
    // The pen position after character i (its spacing included).
    float penAfter(int i) const;
};

ParagraphLayout layoutParagraph(const MemoryDocument& doc, int start, int mark, float width, StyleCache& styles,
                                Exclusion exclusion = {});

} // namespace qz::docview
