/*
 * Runs a pass that enters each syllable again under its neume across a character range, one neume
 * per timer tick. startLyricsTidy fixes the range and the bar bounds, collapses the selection at
 * the range start and starts the timer. Each lyricsTidyTick stops the timer, handles one neume
 * through find and kataxorhshKeimenou, then restarts the timer or calls stopLyricsTidy. The
 * LyricsTidyPass kept by the session carries the range end and bar values between ticks.
 */
#include "tidy_pass.h"

#include "lyric_layout.h"
#include "neume_navigation.h"
#include "syllable_entry.h"

#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"

#include <algorithm>
#include <exception>

namespace qz::lyrics {

namespace {

// The bar's fallback range when the positions make none.
constexpr int kFallbackMaximum = 500000;

void setBar(LyricsTidyPass& pass, int position)
{
    // The upper bound is lifted to the minimum so that clamp never gets a maximum below its
    // minimum; for example, minimum 40 and maximum 30 put the position at 40.
    pass.barPosition = std::clamp(position, pass.barMinimum, std::max(pass.barMinimum, pass.barMaximum));
}

// One neume: true when the pass goes on.
bool tidyNextNeume(Session& session, LyricsTidyPass& pass)
{
    DocumentPort& document = session.document();
    if (!find(session, Direction::Forward, 1))
        return false;
    if (document.selectionStart() >= pass.rangeEnd)
        return false;  // past the range: the neume stays as it was

    const int before = document.charactersCount();
    if (!kataxorhshKeimenou(session))
        return false;
    // An entry can add or remove characters, so the range end and the bar maximum shift by the
    // difference; for example, 1000 characters before and 1003 after move a rangeEnd of 500 to
    // 503.
    const int grown = document.charactersCount() - before;
    pass.rangeEnd += grown;
    pass.barMaximum += grown;
    if (pass.barPosition >= pass.barMaximum)
        return false;
    setBar(pass, document.selectionEnd());
    return true;
}

} // namespace

LyricsTidyPass& lyricsTidyPass(Session& session)
{
    LyricsTidyPass& pass = session.state<LyricsTidyPass>();
    // The timer's callback holds the session by reference, so the session must outlive the timer.
    if (!pass.timer)
        pass.timer = session.timers().makeTimer([&session] { session.run(QStringLiteral("LyricsTidyTimer")); });
    return pass;
}

bool askLyricsTidy(Session& session)
{
    if (session.prompts().question(kTidyCaption, kTidyQuestion, Buttons::YesNo) != Answer::Yes)
        return false;
    return startLyricsTidy(session);
}

bool startLyricsTidy(Session& session)
{
    LyricsTidyPass& pass = lyricsTidyPass(session);
    try {
        DocumentPort& document = session.document();
        int start = document.selectionStart();
        int end = document.selectionEnd();
        // With nothing selected, the range runs from the first music text to the document end;
        // when none is found the caret stays at 0.
        if (start == end) {
            document.setRange(0, 0);
            findFirstMusicText(session);
            start = document.selectionStart();
            end = document.charactersCount();
        }
        pass.barShown = true;
        pass.labelShown = true;
        if (start <= end) {
            pass.barMinimum = start;
            pass.barMaximum = end;
        } else {
            pass.barMinimum = 0;
            pass.barMaximum = kFallbackMaximum;
        }
        setBar(pass, pass.barPosition);
        pass.rangeEnd = end;
        // Collapsing the selection at start makes the first forward find begin its search from
        // there.
        document.setRange(start, start);
        pass.lyricsWindowShown = true;
        pass.timer->start();
        pass.stopShown = true;
        return true;
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        return false;
    }
}

void lyricsTidyTick(Session& session)
{
    LyricsTidyPass& pass = lyricsTidyPass(session);
    pass.timer->stop();
    bool goesOn = false;
    try {
        goesOn = tidyNextNeume(session, pass);
    } catch (...) {
        stopLyricsTidy(session);
        throw;
    }
    if (goesOn)
        pass.timer->start();
    else
        stopLyricsTidy(session);
}

void stopLyricsTidy(Session& session)
{
    LyricsTidyPass& pass = lyricsTidyPass(session);
    pass.timer->stop();
    // The lyrics window is only hidden, so nothing else takes off the highlight its last
    // search left on the selection.
    try {
        if (DocumentPort* document = session.host().currentDocument())
            setHighlight(*document, kHighlightNone);
    } catch (const std::exception&) {
    }
    pass.barPosition = 0;
    pass.barShown = false;
    pass.labelShown = false;
    pass.lyricsWindowShown = false;
    pass.stopShown = false;
}

} // namespace qz::lyrics
