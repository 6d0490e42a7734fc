/*
 * Types text through the document's selection in the fixed font "tahoma"; the keeping variants
 * then give the typed run the font name the selection had before, and leave the selection
 * collapsed just after that run.
 */
#include "typing.h"

#include "document_port.h"

namespace qz {

namespace {

const QString kTypingFont = QStringLiteral("tahoma");

} // namespace

void typeAt(DocumentPort& document, int position, const QString& text)
{
    document.setRange(position, position);
    Font font;
    font.name = kTypingFont;
    document.setSelectionFont(font);
    document.typeText(text);
}

void typeAtEnd(DocumentPort& document, const QString& text)
{
    typeAt(document, document.selectionEnd(), text);
}

void typeAtStart(DocumentPort& document, const QString& text)
{
    typeAt(document, document.selectionStart(), text);
}

void typeKeepingFont(DocumentPort& document, const QString& text)
{
    const std::optional<QString> remembered = document.selectionFont().name;
    Font typing;
    typing.name = kTypingFont;
    document.setSelectionFont(typing);
    document.typeText(text);
    const int end = document.selectionEnd();
    // Relies on typeText leaving the selection's end just after the typed text: with end 20 and
    // text "ab" this selects [18, 20] to give the font back.
    document.setRange(end - static_cast<int>(text.size()), end);
    if (remembered) {  // a selection of mixed fonts has no one font to give back
        Font back;
        back.name = remembered;
        document.setSelectionFont(back);
    }
    document.setRange(end, end);
}

int typeKeepingFontOver(DocumentPort& document, int start, int end, const QString& text)
{
    document.setRange(start, end);
    const std::optional<QString> remembered = document.selectionFont().name;
    Font typing;
    typing.name = kTypingFont;
    document.setSelectionFont(typing);
    document.typeText(text);
    // The end is worked out from start rather than read back from the selection, and formatRange
    // gives the font back without moving the selection.
    const int typedEnd = start + static_cast<int>(text.size());
    if (remembered) {
        Font back;
        back.name = remembered;
        document.formatRange(start, typedEnd, back);
    }
    document.setRange(typedEnd, typedEnd);
    return typedEnd;
}

} // namespace qz
