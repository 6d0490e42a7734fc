// The conversion window's initial-letter pass ("Αλλαγή" in "Αρχίγραμμα"):
// every initial letter written in the old initial-letter font and size takes
// the new font, size, colour, position, bold, shadow and, with "Με εφέ", the
// text effect; one letter per timer tick. The old font and size are the
// window's source fields (values().sources), the new ones its targets.
#pragma once

#include "initial_pass_timer.h"

#include <memory>

namespace qz {

class Session;

struct InitialLetterPass {
    std::unique_ptr<PassTimer> timer;  // made by the session's timer factory on first use
    // The initial-letter bar, from 0 to the document's paragraph count.
    int barPosition = 0;
    int barMaximum = 0;
    bool barShown = false;
    // "Παρακαλώ Περιμένετε..." and the stop button ("Διακοπή Λειτουργίας"), which the
    // lyrics pass shares: the window shows each while either pass asks for it.
    bool labelShown = false;
    bool stopShown = false;

    bool running() const { return timer->active(); }
};

InitialLetterPass& initialLetterPass(Session& session);

// "Αλλαγή": the bar from 0 to the paragraph count, shown with the label and the stop
// button; the timer starts. A document that cannot be reached shows the no-document
// message and nothing starts.
void startInitialLetterPass(Session& session);

// One tick: the next letter in the old font and size is converted (the search wraps to
// the start); the timer goes on while letters are found and the converted letter reads
// back in the new font. A document failure or a size that is no integer shows the
// no-document message and leaves the timer stopped.
void initialLetterTick(Session& session);

// The stop button's part: timer off, bar at 0 and hidden, label and stop button hidden.
void stopInitialLetterPass(Session& session);

// Whether the letters the pass makes are ones it finds again: the new font and size are
// the old ones (the find compares font names without regard to case). The pass then
// never ends by itself.
bool initialLettersAlike(Session& session);

} // namespace qz
