// The three small typing helpers every sign command builds on.
#pragma once

#include <QString>

namespace qz {

class DocumentPort;

// Collapses the selection at position, sets the font "tahoma" and types text.
void typeAt(DocumentPort& document, int position, const QString& text);
// The same at the selection's end.
void typeAtEnd(DocumentPort& document, const QString& text);
// The same at the selection's start.
void typeAtStart(DocumentPort& document, const QString& text);
// Types text in the font the selection already has: the text is typed in "tahoma"
// (so no language or font substitution plays on it), then given the remembered font.
void typeKeepingFont(DocumentPort& document, const QString& text);
// typeKeepingFont over [start, end) (start before the final mark), the font given back by
// position; gives the end of the typed text, where the selection is left collapsed.
int typeKeepingFontOver(DocumentPort& document, int start, int end, const QString& text);

} // namespace qz
