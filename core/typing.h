// The three small typing helpers every sign command builds on.
#pragma once

#include <QString>

namespace qz {

class DocumentPort;

// Collapses the selection to its end, sets the font "tahoma" and types text.
void typeAtEnd(DocumentPort& document, const QString& text);
// The same at the selection's start.
void typeAtStart(DocumentPort& document, const QString& text);
// Types text in the font the selection already has: the text is typed in "tahoma"
// (so no language or font substitution plays on it), then given the remembered font.
void typeKeepingFont(DocumentPort& document, const QString& text);

} // namespace qz
