#include "initial_letter.h"

#include "initial_effect.h"

#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"
#include "core/typing.h"
#include "settings/number.h"

#include <exception>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// What the insertion reads from the window and the settings, converted before the
// document is touched.
struct LetterFormat {
    QString font;
    int size = 0;
    int position = 0;
    int colour = 0;
    bool shadow = false;
    bool bold = false;
};

// Switches the shadow off at the collapsed selection, so that what is typed next has none.
void shadowOffAt(DocumentPort& document, int position)
{
    document.setRange(position, position);
    Font off;
    off.shadow = false;
    document.setSelectionFont(off);
}

void insertPlain(DocumentPort& document, const LetterFormat& v, int S)
{
    Font f;
    f.name = v.font;
    f.size = static_cast<float>(v.size);
    f.color = v.colour;
    f.shadow = v.shadow;
    f.bold = v.bold;
    f.spacing = 0.0f;
    f.position = v.position;
    document.setSelectionFont(f);
    shadowOffAt(document, S + 1);
}

// The effects on the selected letter and the one-point blank after it. Throws when the
// document has no text effects; blankTyped tells whether the blank got in first.
void applyEffects(DocumentPort& document, const QString& smallSignFont, const LetterFormat& v, int S,
                  bool& blankTyped)
{
    document.setSelectionFont(textEffect(v.size));
    document.setRange(S + 1, S + 1);
    typeKeepingFont(document, u" "_s);
    blankTyped = true;
    document.setRange(S + 1, S + 2);
    Font blank = plainEffect(false);
    blank.name = smallSignFont;
    blank.size = 1.0f;
    document.setSelectionFont(blank);
    document.setRange(S + 2, S + 2);
}

void insertWithEffects(DocumentPort& document, const QString& smallSignFont, const LetterFormat& v, int S)
{
    Font f;
    f.name = v.font;
    f.size = static_cast<float>(v.size);
    f.position = v.position;
    f.color = v.colour;
    f.bold = false;  // the effects carry the letter; bold is not used
    document.setSelectionFont(f);

    bool blankTyped = false;
    try {
        applyEffects(document, smallSignFont, v, S, blankTyped);
    } catch (const std::exception&) {
        // No text effects here: the letter stays plain, as without effects.
        if (blankTyped) {
            document.setRange(S + 1, S + 2);
            if (document.selectionText() == u" "_s)
                document.typeBackspace();
        }
        document.setRange(S, S + 1);
        Font plain;
        plain.shadow = v.shadow;
        plain.spacing = 0.0f;
        plain.position = v.position;
        document.setSelectionFont(plain);
        shadowOffAt(document, S + 1);
    }
}

} // namespace

InitialLetterWindow& initialLetterWindow(Session& session) { return session.state<InitialLetterWindow>(); }

void showInitialLetterWindow(Session& session)
{
    InitialLetterWindow& window = initialLetterWindow(session);
    const Settings& s = session.settings();
    window.Edit1 = s.ArxigrammaSize;
    window.letterFont = s.ArxigrammaFont;
    window.letterColour = s.Shape1;
    window.shown = true;
}

void insertInitialLetter(Session& session)
{
    InitialLetterWindow& window = initialLetterWindow(session);
    const Settings& s = session.settings();
    try {
        LetterFormat v;
        v.font = s.ArxigrammaFont;
        v.size = requireInt(window.Edit1);
        v.position = requireInt(s.apostash);
        v.colour = s.Shape1;
        v.shadow = s.CheckBox1;
        v.bold = s.barxigramma;
        // An empty letter field types nothing (and so formats nothing).
        if (!window.arxigrama.isEmpty()) {
            DocumentPort& document = session.document();
            const int S = document.selectionStart();
            typeKeepingFont(document, window.arxigrama);
            document.setRange(S, S + 1);
            if (session.values().RadioButton1)
                insertWithEffects(document, s.qz, v, S);
            else
                insertPlain(document, v, S);
        }
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
    window.shown = false;
}

} // namespace qz
