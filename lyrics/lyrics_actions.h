// What the lyrics window's buttons and keys do. Each of these is a whole
// handler: it guards its work and shows the no-document message when the
// document fails (the neume search and the entry show their own messages).
#pragma once

#include "neume_navigation.h"

#include <QString>

namespace qz {
class Session;
}

namespace qz::lyrics {

// Showing the window selects the next neume; closing it stops continuous entry and takes
// every highlight off the document.
void showLyricsWindow(Session& session);
void closeLyricsWindow(Session& session);

// The entry sequence (Enter in the syllable field, SpeedButton16, part of RichOk): enter the
// syllable, go to the next neume, pre-fill the repeated vowel, select the field's text.
void enterSyllable(Session& session);

// The navigation buttons: a search in a direction by a count, as BitBtn10, BitBtn11; the
// counted ones read their count field (BitBtn13 goes back only from past the start).
void navigate(Session& session, Direction direction, int count);
void navigateBackByCount(Session& session);   // BitBtn13 with Edit2
void navigateOnByCount(Session& session);     // BitBtn14 with Edit3
void navigateToFirst(Session& session);       // BitBtn12
void navigateToLast(Session& session);        // BitBtn15

// Keys released in the syllable field.
enum class SyllableKey { Home, End, Up, Down, Other };
void syllableKeyReleased(Session& session, SyllableKey key);
// A key typed in the syllable field: the bracket keys type the small signs; Enter enters.
void syllableKeyTyped(Session& session, QChar key);
// The small-sign buttons uQZ, sQZ, nQZ, zQZ: the letter at the caret of the field.
void insertSmallSign(Session& session, QChar letter);

// Continuous entry: Button1 starts or stops the timer; each tick enters the field's syllable
// under the current neume and moves on, and goes on only while both succeed.
void toggleContinuousEntry(Session& session);
void continuousEntryTick(Session& session);

// The mass-entry panel.
void setMassText(Session& session, const QString& text);   // the user typed into R
void richPaste(Session& session, const QString& clipboard); // RichPaste with the clipboard's text
void richTakt(Session& session);                            // RichTakt
void richNext(Session& session);                            // RichR
void richPrevious(Session& session);                        // RichL
void richOk(Session& session);                              // RichOk
void richTen(Session& session);                             // RichTen, at most Edit5 syllables
void richAll(Session& session);                             // RichAll, after its question

} // namespace qz::lyrics
