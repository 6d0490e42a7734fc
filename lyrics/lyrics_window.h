// The lyrics window's own state: its fields and switches, kept by the session
// (Session::state<LyricsWindow>()) so that the engine, the GUI and qz-cli work
// on the same window. The fine adjustment Micro and the small-sign switch
// CheckBox4 are kept with the settings (SessionValues), not here.
#pragma once

#include "entry_timer.h"
#include "line_edit.h"
#include "mass_text.h"

#include <QString>

#include <functional>
#include <memory>

namespace qz {
class Session;
}

namespace qz::lyrics {

// What a field shows: a text in a font.
struct ShownText {
    QString text;
    QString font;
    QString size;  // as text, as the settings hold sizes
};

enum class Focus { Syllable, MassText };

struct LyricsWindow {
    LineEdit Edit1;                  // the syllable of the current neume
    bool CheckBox3 = true;           // "Επανάληψη του τελευταίου" ... "Φωνήεντος": repeat the last vowel
    bool wps = false;                // hidden compatibility step for the leading letter
    bool wpsVisible = false;
    bool Button1Visible = false;     // "Συνεχής καταχώρηση", shown by a key combination
    bool proepiskopish = false;      // "Προεπισκόπηση" down: the preview stays empty
    LineEdit Edit2{QStringLiteral("5")};   // how many neumes back (BitBtn13)
    LineEdit Edit3{QStringLiteral("5")};   // how many neumes on (BitBtn14)
    ShownText RichEdit1;             // the preview of the current neume
    ShownText MikosTemp{QStringLiteral("MikosTemp"), {}, {}};  // the neume as it is measured
    Focus focus = Focus::Syllable;

    // The mass-entry panel.
    bool PanelRich = false;
    bool Edit6Visible = false;
    MassText R;
    LineEdit Edit5{QStringLiteral("10")};  // how many syllables RichTen enters
    QString Edit6;                   // the syllable selected in R
    bool richButtonsVisible = false; // RichAll, RichOk, RichL, RichR, RichTen
    // Geometry that the panel changes.
    int height = 250;
    int top = 0;
    int entryPanelTop = 0;

    // Timer1, continuous entry; the session's timer factory makes it on first use.
    std::unique_ptr<EntryTimer> Timer1;
};

LyricsWindow& lyricsWindow(Session& session);

// The small signs typed with the bracket keys: "[" is "u", "]" is "s", "{" is "n", "}" is "z".
// Any other key is what it is.
QChar mapSyllableKey(QChar key);

// Micro losing the focus: above 100 is "100", below -100 is "-100", not an integer is "0".
QString clampMicro(const QString& text);

// SpeedButton2: shows or hides the mass-entry panel, growing or shrinking the window.
void toggleMassPanel(LyricsWindow& window);

} // namespace qz::lyrics
