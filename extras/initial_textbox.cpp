#include "initial_textbox.h"

#include "initial_effect.h"

#include "core/document_port.h"
#include "core/session.h"
#include "settings/number.h"

namespace qz {

namespace {

// Inserts text before the paragraph that starts at a; the text takes the format of the
// paragraph's first character, as the word processor's InsertBefore gives it.
void insertBeforeParagraph(DocumentPort& document, int a, const QString& text)
{
    document.setRange(a, a + 1);
    const Font first = document.selectionFont();
    document.setRange(a, a);
    document.setSelectionFont(first);
    document.typeText(text);
}

} // namespace

TextBoxPass& textBoxPass(Session& session) { return session.state<TextBoxPass>(); }

int moveTextBoxInitials(Session& session)
{
    TextBoxPass& pass = textBoxPass(session);
    const Settings& s = session.settings();
    const int size = requireInt(s.ArxigrammaSize);
    const int position = requireInt(s.apostash);
    const bool withEffects = session.values().RadioButton1;
    DocumentPort& document = session.document();

    pass.examined = 0;
    int moved = 0;
    // The index walks the live collection: a deleted box's place is taken by the next one.
    for (int i = 0; i < document.shapesCount(); ++i) {
        if (document.shapeType(i) != ShapeType::TextBox)
            continue;
        ++pass.examined;
        if (pass.showTitle)
            pass.showTitle(QString::number(pass.examined));
        QString text = document.shapeText(i);
        text.chop(1);  // its paragraph mark
        if (text.isEmpty())
            continue;
        const int a = document.shapeAnchor(i);
        insertBeforeParagraph(document, a, text);
        document.deleteShape(i);
        --i;
        ++moved;

        document.setRange(a, a + 1);
        Font f;
        f.name = s.ArxigrammaFont;
        f.position = position;
        f.color = s.Shape1;
        f.size = static_cast<float>(size);
        f.spacing = 0.0f;
        if (withEffects) {
            f.bold = false;
            document.setSelectionFont(f);
            document.setSelectionFont(textEffect(size));
        } else {
            f.shadow = s.CheckBox1;
            f.bold = s.barxigramma;
            document.setSelectionFont(f);
        }
    }
    return moved;
}

} // namespace qz
