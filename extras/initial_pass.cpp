/*
 * Runs the conversion window's initial-letter pass one letter per timer tick. The start sets the
 * bar and indicators and starts the timer. Each tick stops the timer, advances the bar, converts
 * the next matching letter, and restarts the timer only if that conversion says the pass goes on.
 * The pass state, timer included, lives in the session, and every function here reaches it through
 * initialLetterPass. The find is rebuilt from the window's targets and the session's sources on
 * every tick.
 */
#include "initial_pass.h"

#include "convert_window.h"
#include "initial_effect.h"

#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"
#include "settings/number.h"

#include <algorithm>
#include <exception>

namespace qz {

namespace {

// Find the next letter in the old font and size and give it the new formatting: forward,
// wrapping to the start, formatting, case and wildcards on, the first match only.
FindSpec conversionFind(Session& session)
{
    // Rebuilt on every call, so a change to the window's targets or source fields between ticks is
    // used by the next tick; a size that is no integer fails in requireInt here, before the
    // document is touched, and initialLetterTick catches it.
    const ConversionTargets& targets = conversionWindow(session).targets;
    const ConversionSources& old = session.values().sources;
    FindSpec find;
    find.font.name = old.ArxigrammaFont;
    find.font.size = static_cast<float>(requireInt(old.ArxigrammaSize));
    find.replacementFont.name = targets.NewArxigrammaFont;
    find.replacementFont.size = static_cast<float>(requireInt(targets.NewArxigrammaSize));
    find.replacementFont.color = targets.xarxigramma;
    // The position comes from the settings, not from the window's targets.
    find.replacementFont.position = requireInt(session.settings().apostash);
    find.replacementFont.bold = targets.barxigramma;
    find.replacementFont.shadow = targets.sarxigramma;
    find.forward = true;
    find.wrap = FindWrap::Continue;
    find.format = true;
    find.matchCase = true;
    find.matchWholeWord = false;
    find.matchWildcards = true;
    return find;
}

void hideIndicators(InitialLetterPass& pass)
{
    pass.barShown = false;
    pass.labelShown = false;
    pass.stopShown = false;
}

// Converts one letter; true when the pass goes on.
bool convertNextLetter(Session& session, InitialLetterPass& pass)
{
    const FindSpec find = conversionFind(session);
    const ConversionTargets& targets = conversionWindow(session).targets;
    DocumentPort& document = session.document();
    // Replace::One converts at most one letter; no match ends the pass and hides its bar, label
    // and stop button.
    if (!document.execute(find, Replace::One)) {
        hideIndicators(pass);
        return false;
    }
    // E is the end of the replaced text, so E - 1 to E is the converted letter; without effects
    // the plain effect goes to the selection as the find left it.
    int E = document.selectionEnd();
    if (targets.effe2) {
        document.setRange(E - 1, E);
        document.setSelectionFont(textEffect(*find.replacementFont.size));
    } else {
        document.setSelectionFont(plainEffect(targets.sarxigramma));
    }
    // With karxigramma set, E is read again and the range moves to the one character after the
    // letter; if that character is a space, typeBackspace is called on it.
    if (session.values().karxigramma) {
        E = document.selectionEnd();
        document.setRange(E, E + 1);
        if (document.selectionText().startsWith(u' '))
            document.typeBackspace();
    }
    // The letter must read back in the new font; otherwise the pass stops and leaves its
    // bar, label and stop button shown.
    document.setRange(E - 1, E);
    return document.selectionFont().name == targets.NewArxigrammaFont;
}

} // namespace

// The timer is made once per session; its callback hands the command name
// InitialLetterConvertTimer to session.run, and the lambda holds the session by reference.
InitialLetterPass& initialLetterPass(Session& session)
{
    InitialLetterPass& pass = session.state<InitialLetterPass>();
    if (!pass.timer)
        pass.timer = session.timers().makeTimer(
            [&session] { session.run(QStringLiteral("InitialLetterConvertTimer")); });
    return pass;
}

void startInitialLetterPass(Session& session)
{
    InitialLetterPass& pass = initialLetterPass(session);
    try {
        // Read before any state changes, so an unreachable document leaves the bar, indicators and
        // timer as they were.
        pass.barMaximum = session.document().paragraphsCount();
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        return;
    }
    pass.barPosition = 0;
    pass.barShown = true;
    pass.labelShown = true;
    pass.stopShown = true;
    pass.timer->start();
}

void initialLetterTick(Session& session)
{
    InitialLetterPass& pass = initialLetterPass(session);
    // Stopped first so no tick starts while this one works; it is restarted only when
    // convertNextLetter returns true.
    pass.timer->stop();
    // Clamped to the paragraph count: with barMaximum 3, successive ticks show 1, 2, 3, 3.
    pass.barPosition = std::min(pass.barPosition + 1, pass.barMaximum);
    try {
        if (convertNextLetter(session, pass))
            pass.timer->start();
    } catch (const std::exception&) {
        // On this path the timer stays stopped, but the bar, label and stop button are not hidden.
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

void stopInitialLetterPass(Session& session)
{
    InitialLetterPass& pass = initialLetterPass(session);
    pass.timer->stop();
    pass.barPosition = 0;
    hideIndicators(pass);
}

// Font names are compared without regard to case; a source size that is no integer gives false,
// and so does a target size that differs or is no integer. Example: "12" and "12" in the same font
// give true.
bool initialLettersAlike(Session& session)
{
    const ConversionTargets& targets = conversionWindow(session).targets;
    const ConversionSources& old = session.values().sources;
    const std::optional<int> oldSize = toInt(old.ArxigrammaSize);
    const std::optional<int> newSize = toInt(targets.NewArxigrammaSize);
    return old.ArxigrammaFont.compare(targets.NewArxigrammaFont, Qt::CaseInsensitive) == 0 && oldSize &&
           oldSize == newSize;
}

} // namespace qz
