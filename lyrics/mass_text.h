// The whole poetic text of the mass-entry panel with its selection. Once
// normalised it begins and ends with a space and its syllables are the runs
// between single spaces; the selection walks from syllable to syllable.
#pragma once

#include <QString>

namespace qz::lyrics {

struct MassText {
    QString text;
    int selStart = 0;
    int selLength = 0;

    // Line breaks become spaces, runs of spaces one space, and the text gets one space at
    // its end and one at its start; the caret goes to the start.
    void normalise();
    // Selects the syllable after the selection (nothing, at the end of the text).
    void nextSyllable();
    // Selects the syllable before the selection; on the first syllable the selection stays.
    void previousSyllable();

    QString selected() const { return text.mid(selStart, selLength); }
    // No syllable is left: the caret stands at or past the end, or nothing is selected.
    bool exhausted() const { return selStart >= text.size() || selLength == 0; }
};

} // namespace qz::lyrics
