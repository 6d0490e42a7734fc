// A whole document as plain data: what a file reader produces and a writer
// consumes. The memory document is built from it and exported to it.
#pragma once

#include "document_format.h"

#include <QString>
#include <memory>
#include <vector>

namespace qz {

// The file a document was opened from, as the file layer keeps it to write
// back what the document does not model (defined there; opaque here).
struct SourcePackage;

// A run of characters of one format. Text holds the characters as stored,
// not in the form the port reads them back: a character typed as "a" in a
// music font is 0x61 here, one typed as U+F061 stays U+F061 (both read back as
// U+F061). Tabs are U+0009 and line breaks U+000B.
// No run holds a paragraph mark.
struct TextRun {
    QString text;
    CharFormat format;
    bool operator==(const TextRun&) const = default;
};

struct Paragraph {
    std::vector<TextRun> runs;
    ParagraphFormat format;
    CharFormat markFormat;  // the format of the paragraph mark itself
    bool operator==(const Paragraph&) const = default;
};

// A floating text box (Word's shape type 17) with its text and the paragraph
// it is anchored to (index into paragraphs).
struct TextBox {
    QString text;            // ends with a paragraph mark U+000D, as Word reports it
    int anchorParagraph = 0;
    bool operator==(const TextBox&) const = default;
};

struct DocumentContent {
    std::vector<Paragraph> paragraphs;  // at least one: the last holds the final mark
    std::vector<TextBox> textBoxes;
    // Travels with the text from open to save; not part of what the document holds.
    std::shared_ptr<const SourcePackage> source;
    bool operator==(const DocumentContent& other) const
    {
        return paragraphs == other.paragraphs && textBoxes == other.textBoxes;
    }
};

} // namespace qz
