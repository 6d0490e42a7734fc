/*
 * Keeps the panel's mark, offset, diaeresis and iota in a PolytonicKeyboard held in the session's
 * state, and emits changed when they change. The registered commands press the mark buttons,
 * toggle the panel, and type letters, rho and numeral signs through typePolytonic, which puts the
 * text in the polytonic font and size. A typed letter or rho resets that state; a numeral sign
 * does not.
 */
#include "polytonic_keyboard.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"

#include "settings/number.h"

#include <exception>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// A command of the panel that reaches the document shows the no-document message
// when it cannot.
template <typename F>
void guarded(Session& session, F&& work)
{
    try {
        work();
    } catch (const std::exception&) {
        // Only std::exception is caught, and the same no-document message is shown whatever the
        // failure was.
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
    }
}

// A letter or rho: type it, then the keyboard starts over and the capture field
// takes the keys again.
void typeLetter(Session& session, char16_t code)
{
    guarded(session, [&] { typePolytonic(session, QString(QChar(code))); });
    // The reset and the focus request run even when typing failed.
    PolytonicKeyboard& keyboard = polytonicKeyboard(session);
    keyboard.reset();
    keyboard.requestCaptureFocus();
}

} // namespace

void PolytonicKeyboard::pressMark(int mark)
{
    if (mark < 1 || mark > kPolytonicMarks)
        return;
    // Pressing the selected mark again clears it: pn5 gives mark 5 and offset 4, and a second pn5
    // gives 0 and 0.
    if (input_.mark == mark) {
        input_.mark = 0;
        input_.offset = 0;
    } else {
        input_.mark = mark;
        input_.offset = polytonicMarkOffset(mark);
    }
    Q_EMIT changed();
}

void PolytonicKeyboard::toggleDiaeresis()
{
    input_.diaeresis = !input_.diaeresis;
    input_.offset = 0;
    Q_EMIT changed();
}

void PolytonicKeyboard::toggleIotaSubscript()
{
    input_.iota = !input_.iota;
    Q_EMIT changed();
}

void PolytonicKeyboard::clearOffset()
{
    // No signal when the offset is already 0.
    if (input_.offset == 0)
        return;
    input_.offset = 0;
    Q_EMIT changed();
}

void PolytonicKeyboard::reset()
{
    input_ = PolytonicInput{};
    Q_EMIT changed();
}

void PolytonicKeyboard::setPanelOpen(bool open)
{
    if (open == panelOpen_)
        return;
    panelOpen_ = open;
    Q_EMIT panelOpenChanged(open);
}

PolytonicKeyboard& polytonicKeyboard(Session& session) { return session.state<PolytonicKeyboard>(); }

void typePolytonic(Session& session, const QString& text)
{
    const Settings& s = session.settings();
    // Read before anything is typed, so a size that is not an integer throws with the document
    // untouched.
    const int size = requireInt(s.polytonikoMegethos);
    DocumentPort& document = session.document();
    document.typeText(text);
    const int end = document.selectionEnd();
    // Selects what was just typed by its length in UTF-16 units: with end 120 and one character,
    // the range is 119 to 120.
    document.setRange(end - static_cast<int>(text.size()), end);
    Font f;
    f.name = s.keimenoPolytoniko;
    f.size = static_cast<float>(size);
    document.setSelectionFont(f);
    document.setRange(end, end);
}

void registerPolytonicCommands(CommandRegistry& registry)
{
    for (int mark = 1; mark <= kPolytonicMarks; ++mark)
        registry.add(u"pn%1Click"_s.arg(mark),
                     [mark](Session& session) { polytonicKeyboard(session).pressMark(mark); });
    registry.add(cmd::pn12Click, [](Session& session) { polytonicKeyboard(session).toggleDiaeresis(); });
    registry.add(cmd::pn15Click, [](Session& session) { polytonicKeyboard(session).toggleIotaSubscript(); });

    for (const PolytonicLetter& letter : polytonicLetters())
        registry.add(letter.command, [&letter](Session& session) {
            typeLetter(session, polytonicCode(letter, polytonicKeyboard(session).input()));
        });
    registry.add(cmd::SpeedButton_rmClick, [](Session& session) {
        typeLetter(session, smallRhoCode(polytonicKeyboard(session).mark()));
    });
    registry.add(cmd::SpeedButton_rkClick, [](Session& session) {
        PolytonicKeyboard& keyboard = polytonicKeyboard(session);
        // Emits changed first when the offset was not 0; typeLetter then resets the whole state
        // anyway.
        keyboard.clearOffset();
        typeLetter(session, capitalRhoCode(keyboard.mark()));
    });

    for (const NumeralSign& sign : numeralSigns())
        registry.add(sign.command, [code = sign.code](Session& session) {
            guarded(session, [&] { typePolytonic(session, QString(QChar(code))); });
        });

    // The panel button: PanelPliktro shown or hidden on both palettes, then the
    // keyboard field takes the keys.
    registry.add(cmd::SpeedButton12Click, [](Session& session) {
        PolytonicKeyboard& keyboard = polytonicKeyboard(session);
        keyboard.setPanelOpen(!keyboard.panelOpen());
        keyboard.requestCaptureFocus();
    });
}

} // namespace qz
