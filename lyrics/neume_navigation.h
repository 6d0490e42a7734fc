// Moving from neume to neume: find selects the count-th neume in a direction
// together with the syllable under it, highlights the pair, shows the neume in
// the preview and puts the syllable in the syllable field.
#pragma once

#include <QString>

namespace qz {
class Session;
}

namespace qz::lyrics {

enum class Direction { Forward, Backward };  // "R" and "L"

// True when the neume was selected; false after one of its messages. A non-integer search
// depth (bathos) fails before anything moves. Document failures on the way are stepped
// over by searching again one neume further.
bool find(Session& session, Direction direction, int count);

// The navigation buttons.
void selectFirstNeume(Session& session);  // BitBtn12
void selectLastNeume(Session& session);   // BitBtn15

// Find first music text: the first text from the selection on in the neume font of the
// settings or, failing that, in the first of the known neume and further-sign fonts found;
// the match is left selected. False (the selection unmoved) when there is none.
bool findFirstMusicText(Session& session);

} // namespace qz::lyrics
