// A one-line text field with its selection, as the lyrics window's edits hold
// them: the syllable field, the count fields and the fine adjustment.
#pragma once

#include <QString>

namespace qz::lyrics {

struct LineEdit {
    QString text;
    int selStart = 0;
    int selLength = 0;

    // Puts text in the field with the caret after it.
    void setText(const QString& value);
    void selectAll();
    QString selectedText() const;
    // Types text at the caret, replacing the selection; the caret ends after it.
    void insert(const QString& typed);
};

} // namespace qz::lyrics
