// The conversion window's lyrics tidy-up ("Τακτοποίηση Ποιητικού"): every
// syllable is entered again under its neume with the lyrics window's entry, so
// that fonts, sizes and spacing follow the current settings; one neume per
// timer tick. Without a selection it runs from the first music text to the end
// of the document; with one, over the neumes inside it.
#pragma once

#include "entry_timer.h"

#include <QString>

#include <memory>

namespace qz {
class Session;
}

namespace qz::lyrics {

inline const QString kTidyCaption = QStringLiteral("Προσοχή!!!  Νευμοθέτης - QZ");
inline const QString kTidyQuestion = QStringLiteral(
    "Η τακτοποίηση του ποιητικού κειμένου είναι μια διαδικασία χρονοβόρα. Δεν προτείνεται σε μεγάλα "
    "κείμενα πολλών σελίδων. Θέλετε να εκτελεστεί;");
// Where the lyrics window stands while the pass works through it.
inline constexpr int kTidyLyricsWindowLeft = -1000;

struct LyricsTidyPass {
    std::unique_ptr<EntryTimer> timer;  // made by the session's timer factory on first use
    // The lyrics bar, over the character positions of the range.
    int barMinimum = 0;
    int barMaximum = 0;
    int barPosition = 0;
    bool barShown = false;
    // "Παρακαλώ Περιμένετε..." and the stop button, shared with the initial-letter pass:
    // the window shows each while either pass asks for it.
    bool labelShown = false;
    bool stopShown = false;
    // The lyrics window, shown off the screen (left edge kTidyLyricsWindowLeft).
    bool lyricsWindowShown = false;
    // The end of the range, moved by what each entry adds to or takes from the document.
    int rangeEnd = 0;

    bool running() const { return timer->active(); }
};

LyricsTidyPass& lyricsTidyPass(Session& session);

// The button: asks first (Yes starts the pass). Returns whether it started.
bool askLyricsTidy(Session& session);

// Prepares the range, shows the bar, the label, the lyrics window and the stop button and
// starts the timer. A document failure shows the no-document message; nothing starts.
bool startLyricsTidy(Session& session);

// One tick: the next neume and its syllable are found and the syllable entered again. The
// timer goes on while both succeed and the range's end is not reached; a neume past the
// range's end is left as it is. A document failure stops the pass and goes up to the
// general error report.
void lyricsTidyTick(Session& session);

// Timer off, bar at 0 and hidden, label, lyrics window and stop button hidden; the
// highlight of the last search is taken off the selection.
void stopLyricsTidy(Session& session);

} // namespace qz::lyrics
