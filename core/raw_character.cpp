/*
 * Types one character at the end of the selection, then selects just that character to give it the
 * font and size, and leaves the caret after it.
 */
#include "raw_character.h"

#include "document_port.h"

namespace qz {

void typeRawCharacter(DocumentPort& document, const QString& font, char16_t code, float size)
{
    UndoGroup group(&document);
    // Collapsing to the selection end first means the typed character replaces nothing, so at..at
    // + 1 spans exactly that one UTF-16 unit.
    const int at = document.selectionEnd();
    document.setRange(at, at);
    document.typeText(QString(QChar(code)));
    document.setRange(at, at + 1);
    Font f;
    f.name = font;
    f.size = size;
    f.color = 0;
    f.position = 0;
    f.spacing = 0.0f;
    document.setSelectionFont(f);
    document.setRange(at + 1, at + 1);
}

} // namespace qz
