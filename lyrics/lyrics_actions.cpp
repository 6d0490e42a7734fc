/*
 * Implements the lyrics window's handlers on top of the neume search find and the syllable entry
 * kataxorhshKeimenou. Most handlers run their work through guarded, which turns any std::exception
 * into the no-document message. A single entry stops the timer, keeps the field's text, enters it,
 * moves one neume forward and refills the field. Mass entry takes each syllable from R instead of
 * the field. A continuous-entry tick restarts the timer only when both the entry and the move
 * succeeded.
 */
#include "lyrics_actions.h"

#include "lyric_layout.h"
#include "lyrics_window.h"
#include "repeated_vowel.h"
#include "syllable_entry.h"

#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"
#include "lyrics_texts.h"
#include "settings/number.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace qz::lyrics {

namespace {

// Only std::exception is caught; the handler then shows the message and returns normally.
template <typename Work>
void guarded(Session& session, Work&& work)
{
    try {
        work();
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

// A count typed in a field; the search always goes at least one neume.
int countOf(const LineEdit& field) { return std::max(1, requireInt(field.text)); }

// After an entry: a melisma goes on with the vowel just sung, and typing replaces the field.
void prepareNextSyllable(LyricsWindow& window, const QString& T0)
{
    // The field is pre-filled only when the repeat switch is on and the field is empty, and the
    // fill comes from T0, the text as it stood before the entry.
    if (window.CheckBox3 && window.Edit1.text.isEmpty())
        window.Edit1.setText(repeatedVowel(T0));
    window.Edit1.selectAll();
}

void entrySequence(Session& session)
{
    LyricsWindow& window = lyricsWindow(session);
    window.Timer1->stop();
    // Read before the entry, so the repeated vowel comes from the syllable that was entered.
    const QString T0 = window.Edit1.text;
    kataxorhshKeimenou(session);
    find(session, Direction::Forward, 1);
    prepareNextSyllable(window, T0);
}

void showSyllable(LyricsWindow& window)
{
    window.focus = Focus::MassText;
    window.Edit6 = window.R.selected();
}

void selectNextSyllable(LyricsWindow& window)
{
    window.R.nextSyllable();
    showSyllable(window);
}

void normaliseMassText(LyricsWindow& window)
{
    window.R.normalise();
    selectNextSyllable(window);
    window.richButtonsVisible = true;
}

// Enters the syllables of the text one after another under consecutive neumes, at most
// limit of them, until the search for the next neume fails or the text is used up.
void enterMany(Session& session, std::optional<int> limit)
{
    LyricsWindow& window = lyricsWindow(session);
    // With the text used up there is nothing to enter: an empty syllable would erase the
    // syllable already standing under the current neume.
    if (window.R.exhausted())
        return;
    auto enterSelected = [&] {
        window.Edit1.setText(window.R.selected());
        kataxorhshKeimenou(session);
        selectNextSyllable(window);
    };
    enterSelected();
    // The search runs before the other tests, so even after the last allowed entry the selection
    // moves one neume on. With limit 10, one entry happens before the loop and nine more for i = 1
    // to 9; at i = 10 the loop stops.
    for (int i = 1;; ++i) {
        if (!find(session, Direction::Forward, 1) || window.R.exhausted() || (limit && i >= *limit))
            break;
        enterSelected();
    }
    window.focus = Focus::MassText;
}

} // namespace

void showLyricsWindow(Session& session)
{
    guarded(session, [&] { find(session, Direction::Forward, 1); });
}

void closeLyricsWindow(Session& session)
{
    // Stopped first, outside the try, so continuous entry ends even when the document fails.
    lyricsWindow(session).Timer1->stop();
    // The window closes whatever the document does.
    try {
        DocumentPort& document = session.document();
        // Read before wholeStory selects everything, so the caret can return there, collapsed,
        // once the highlight is off.
        const int end = document.selectionEnd();
        document.wholeStory();
        setHighlight(document, kHighlightNone);
        document.setRange(end, end);
    } catch (const std::exception&) {
    }
}

void enterSyllable(Session& session)
{
    guarded(session, [&] { entrySequence(session); });
}

void navigate(Session& session, Direction direction, int count)
{
    guarded(session, [&] { find(session, direction, std::max(1, count)); });
}

void navigateBackByCount(Session& session)
{
    guarded(session, [&] {
        // At position 0 there is nothing behind, so no search runs.
        if (session.document().selectionStart() > 0)
            find(session, Direction::Backward, countOf(lyricsWindow(session).Edit2));
    });
}

void navigateOnByCount(Session& session)
{
    guarded(session, [&] { find(session, Direction::Forward, countOf(lyricsWindow(session).Edit3)); });
}

void navigateToFirst(Session& session)
{
    guarded(session, [&] { selectFirstNeume(session); });
}

void navigateToLast(Session& session)
{
    guarded(session, [&] { selectLastNeume(session); });
}

void syllableKeyReleased(Session& session, SyllableKey key)
{
    // Up and Down move nothing but, like Home and End, reselect the field's text; other keys leave
    // the field alone.
    if (key == SyllableKey::Home)
        navigate(session, Direction::Backward, 1);
    else if (key == SyllableKey::End)
        navigate(session, Direction::Forward, 1);
    if (key != SyllableKey::Other)
        lyricsWindow(session).Edit1.selectAll();
}

void syllableKeyTyped(Session& session, QChar key)
{
    if (key == u'\r' || key == u'\n') {
        enterSyllable(session);
        return;
    }
    lyricsWindow(session).Edit1.insert(QString(mapSyllableKey(key)));
}

void insertSmallSign(Session& session, QChar letter) { lyricsWindow(session).Edit1.insert(QString(letter)); }

void toggleContinuousEntry(Session& session)
{
    EntryTimer& timer = *lyricsWindow(session).Timer1;
    if (timer.active())
        timer.stop();
    else
        timer.start();
}

void continuousEntryTick(Session& session)
{
    LyricsWindow& window = lyricsWindow(session);
    // The timer is restarted only when the entry and the move both succeed, so a failed entry, the
    // last neume or a caught error ends continuous entry.
    window.Timer1->stop();
    guarded(session, [&] {
        const QString T0 = window.Edit1.text;
        const bool entered = kataxorhshKeimenou(session);
        const bool moved = find(session, Direction::Forward, 1);
        if (entered && moved)
            window.Timer1->start();
        prepareNextSyllable(window, T0);
    });
}

void setMassText(Session& session, const QString& text)
{
    LyricsWindow& window = lyricsWindow(session);
    window.R.text = text;
    // The selection start is clamped to the new length, so 12 on a 5-character text becomes 5. The
    // Rich buttons stay hidden until a paste or RichTakt normalises R.
    window.R.selStart = std::min(window.R.selStart, static_cast<int>(text.size()));
    window.R.selLength = 0;
    window.richButtonsVisible = false;
}

void richPaste(Session& session, const QString& clipboard)
{
    LyricsWindow& window = lyricsWindow(session);
    window.R.text = clipboard;
    normaliseMassText(window);
}

void richTakt(Session& session) { normaliseMassText(lyricsWindow(session)); }

void richNext(Session& session) { selectNextSyllable(lyricsWindow(session)); }

void richPrevious(Session& session)
{
    LyricsWindow& window = lyricsWindow(session);
    window.R.previousSyllable();
    showSyllable(window);
}

void richOk(Session& session)
{
    LyricsWindow& window = lyricsWindow(session);
    if (window.R.exhausted())
        return;  // no syllable left to enter
    guarded(session, [&] {
        // The syllable comes from R, not from typing; R advances only after the entry and the
        // move.
        window.Edit1.setText(window.R.selected());
        entrySequence(session);
        selectNextSyllable(window);
    });
}

void richTen(Session& session)
{
    guarded(session, [&] { enterMany(session, countOf(lyricsWindow(session).Edit5)); });
}

void richAll(Session& session)
{
    // Any answer but Yes cancels; after Yes the whole text is entered with no limit.
    if (session.prompts().question(kMassEntryCaption, kMassEntryQuestion, Buttons::YesNo) != Answer::Yes)
        return;
    guarded(session, [&] { enterMany(session, std::nullopt); });
}

} // namespace qz::lyrics
