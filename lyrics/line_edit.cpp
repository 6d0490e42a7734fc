/*
 * Holds a one-line field's text and selection; setText and insert both collapse the caret after
 * the new text.
 */
#include "line_edit.h"

#include <algorithm>

namespace qz::lyrics {

void LineEdit::setText(const QString& value)
{
    text = value;
    selStart = static_cast<int>(text.size());
    selLength = 0;
}

void LineEdit::selectAll()
{
    selStart = 0;
    selLength = static_cast<int>(text.size());
}

QString LineEdit::selectedText() const { return text.mid(selStart, selLength); }

void LineEdit::insert(const QString& typed)
{
    const int size = static_cast<int>(text.size());
    // Clamped so that replace stays in range: selStart 9 on a 5-character text becomes 5 with
    // length 0, so typing appends.
    const int start = std::clamp(selStart, 0, size);
    const int length = std::clamp(selLength, 0, size - start);
    text.replace(start, length, typed);
    selStart = start + static_cast<int>(typed.size());
    selLength = 0;
}

} // namespace qz::lyrics
