/*
 * Turns a character typed into the capture field either into polytonic text or into a palette
 * command named by the keyboard table. The open polytonic panel wins over the lyrics window, and
 * with the lyrics window shown no key is mapped. Every failure, whether thrown here or passed on
 * by a command, shows the same kNoMatch message rather than the general error report.
 */
#include "capture_field.h"

#include "keyboard_state.h"
#include "polytonic_keyboard.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"

#include <exception>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

const QString kNoMatch = u"Δεν υπάρχει αντιστοιχία"_s;

// A failure a command lets through is this field's own message, not the general report.
void runNamed(Session& session, const QString& name)
{
    // The handler given here replaces the registry's usual reporting for a failure of this
    // command.
    session.commands().run(session, name,
                           [&](const std::exception&) { session.prompts().message(messages::kAttention, kNoMatch); });
}

void runTableKey(Session& session, QChar c)
{
    KeyboardState& state = keyboardState(session);
    // The layer changes before the table lookup below, so the digit's own command is looked up on
    // the new layer. For example, "3" picks layer 3 and then runs what layer 3 assigns to '3'.
    // setLayer ignores a layer that is invalid or already current.
    if (c >= u'1' && c <= u'5')
        state.setLayer(c.unicode() - u'0');
    else if (c == u'\r')
        runNamed(session, cmd::SpeedButton14Click);
    else if (c == u' ')
        runNamed(session, cmd::SpeedButton15Click);
    // Every key, the ones above included, then runs what the table names for it.
    const QString name = state.table.command(c.unicode(), state.layer());
    if (!name.isEmpty())
        runNamed(session, name + u"click"_s);
}

} // namespace

void captureKeyPress(Session& session, QChar c, const CaptureView& view)
{
    try {
        if (view.polytonicPanelOpen) {
            // The group makes the typed text a single undo step.
            UndoGroup group(&session.document());
            typePolytonic(session, QString(c));
        }
        else if (!view.lyricsWindowShown)
            runTableKey(session, c);
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, kNoMatch);
    }
}

CaptureView captureView(Session& session, bool lyricsWindowShown)
{
    return CaptureView{lyricsWindowShown, polytonicKeyboard(session).panelOpen()};
}

} // namespace qz
