/*
 * Maps the host's key events to qz behaviour in two stages. handleApplicationKey looks only at the
 * key, the modifiers and a ShellView of what is showing, and returns a list of KeyActions.
 * applyKeyActions then carries out the parts the Session owns and returns, in their original
 * order, the actions only windows can perform. keyFromName lets scripts name the keys. The static
 * tables fix which windows Escape closes, in what order, and which windows keep Backspace for
 * their own fields.
 */
#include "key_handler.h"

#include "keyboard_state.h"
#include "macro_store.h"
#include "polytonic_keyboard.h"

#include "core/command_names.h"
#include "core/document_port.h"
#include "core/messages.h"
#include "core/session.h"

#include <exception>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

struct KeyName {
    const char16_t* name;
    Key key;
};

// Names of the keys with a row of their own; any other single letter or digit,
// and the few keys below, are Key::Other.
constexpr KeyName kKeyNames[] = {
    {u"up", Key::Up},          {u"down", Key::Down},        {u"pageup", Key::PageUp},
    {u"pagedown", Key::PageDown}, {u"f1", Key::F1},         {u"f2", Key::F2},
    {u"f3", Key::F3},          {u"f4", Key::F4},            {u"f5", Key::F5},
    {u"f6", Key::F6},          {u"f7", Key::F7},            {u"f8", Key::F8},
    {u"f9", Key::F9},          {u"f10", Key::F10},          {u"f11", Key::F11},
    {u"f12", Key::F12},        {u"esc", Key::Escape},       {u"escape", Key::Escape},
    {u"backspace", Key::Backspace}, {u"z", Key::Z},         {u"k", Key::K},
    {u"h", Key::H},            {u"numminus", Key::NumpadMinus}, {u"numpadminus", Key::NumpadMinus},
    {u"numplus", Key::NumpadPlus}, {u"numpadplus", Key::NumpadPlus}, {u"alt", Key::Alt},
    {u"enter", Key::Other},    {u"space", Key::Other},      {u"tab", Key::Other},
    {u"left", Key::Other},     {u"right", Key::Other},      {u"home", Key::Other},
    {u"end", Key::Other},      {u"insert", Key::Other},     {u"delete", Key::Other},
    {u"ctrl", Key::Other},     {u"shift", Key::Other},      {u"minus", Key::Other},
    {u"plus", Key::Other},
};

// Esc closes these, each when it is showing, in this order (never the lyrics window).
constexpr ToolWindow kClosedByEscape[] = {
    ToolWindow::About,          ToolWindow::TidyUp,        ToolWindow::Settings, ToolWindow::ColourChange,
    ToolWindow::FontConversion, ToolWindow::InitialLetter, ToolWindow::Macros,   ToolWindow::Server,
};

// then these panels of the palettes, each with the button that opened it.
constexpr PalettePanel kPanelsClosedByEscape[] = {
    PalettePanel::Polytonic, PalettePanel::TidyUp, PalettePanel::InitialMartyriae, PalettePanel::PhthoraGroup,
};

// Backspace deletes in the document only while none of these is showing: each has
// fields of its own where Backspace edits text.
constexpr ToolWindow kKeepBackspace[] = {
    ToolWindow::Lyrics, ToolWindow::InitialLetter, ToolWindow::Settings,
    ToolWindow::Macros, ToolWindow::Server,        ToolWindow::FontConversion,
};

// Works for any range of ToolWindow, here kKeepBackspace.
bool anyShown(const ShellView& view, const auto& windows)
{
    for (ToolWindow w : windows)
        if (view.window(w))
            return true;
    return false;
}

KeyAction action(KeyAction::Kind kind) { return KeyAction{kind}; }

void reportFailure(Session& session, const std::exception& e)
{
    // The failure's own text is shown under the application title as an error.
    session.prompts().message(messages::kApplicationTitle, QString::fromUtf8(e.what()), Severity::Error);
}

// Runs a document action as one undo step; a failure is the general error report's.
template <typename F>
void onDocument(Session& session, F&& work)
{
    // If the work throws, the UndoGroup is destroyed while the exception leaves the try block,
    // before the failure is reported.
    try {
        DocumentPort& document = session.document();
        UndoGroup group(&document);
        work(document);
    } catch (const std::exception& e) {
        reportFailure(session, e);
    }
}

} // namespace

std::optional<Key> keyFromName(const QString& name)
{
    // The table holds lowercase names, so "PageUp", "PAGEUP" and "pageup" all match. Aliases such
    // as "esc" and "escape" give the same Key.
    const QString lower = name.toLower();
    for (const KeyName& k : kKeyNames)
        if (lower == QStringView(k.name))
            return k.key;
    // A single letter or digit that is not in the table, such as "q" or "7", is Key::Other. An
    // empty name or an unknown longer name gives nullopt.
    if (lower.size() == 1 && ((lower[0] >= u'a' && lower[0] <= u'z') || (lower[0] >= u'0' && lower[0] <= u'9')))
        return Key::Other;
    return std::nullopt;
}

KeyResult handleApplicationKey(Key key, Modifiers modifiers, const ShellView& view)
{
    KeyResult r;
    // The rows up to Backspace look at no modifier: Ctrl+F1 plays button 1 too.
    switch (key) {
    case Key::Up:
        r.actions.push_back(action(KeyAction::ScrollLineUp));
        return r;
    case Key::Down:
        r.actions.push_back(action(KeyAction::ScrollLineDown));
        return r;
    case Key::PageUp:
        r.actions.push_back(action(KeyAction::ScrollScreenUp));
        return r;
    case Key::PageDown:
        r.actions.push_back(action(KeyAction::ScrollScreenDown));
        return r;
    case Key::F1: case Key::F2: case Key::F3: case Key::F4: case Key::F5: case Key::F6:
    case Key::F7: case Key::F8: case Key::F9: case Key::F10: case Key::F11: case Key::F12: {
        KeyAction a = action(KeyAction::PlayMacro);
        // This relies on F1 to F12 being consecutive in Key; for example, F1 gives button 1 and
        // F12 gives button 12.
        a.button = static_cast<int>(key) - static_cast<int>(Key::F1) + 1;
        r.actions.push_back(a);
        return r;
    }
    case Key::Escape:
        // One key press can yield several actions: one for each window showing, then one for each
        // panel showing on either palette. With nothing showing, the result is empty and the key
        // goes on to the focused control.
        for (ToolWindow w : kClosedByEscape)
            if (view.window(w)) {
                KeyAction a = action(KeyAction::CloseWindow);
                a.window = w;
                r.actions.push_back(a);
            }
        for (PalettePanel p : kPanelsClosedByEscape)
            if (view.panelOnEither(p)) {
                KeyAction a = action(KeyAction::ClosePanel);
                a.panel = p;
                r.actions.push_back(a);
            }
        return r;
    case Key::Backspace:
        // If any window in kKeepBackspace is showing, Backspace gives no delete, so those windows'
        // fields can edit their text.
        if (!anyShown(view, kKeepBackspace)) {
            r.actions.push_back(action(KeyAction::DeleteBackward));
            return r;
        }
        // From here on, Alt still counts: Alt+Backspace with a keep-window shown gives
        // OldSignMode.
        break;  // falls to the rows below, like any other key
    default:
        break;
    }

    // The Ctrl checks ignore Shift and Alt, so Ctrl+Alt+Z still gives Undo.
    if (key == Key::Z && modifiers.ctrl) {
        r.actions.push_back(action(KeyAction::Undo));
        return r;
    }
    if (key == Key::K && modifiers.ctrl) {
        r.actions.push_back(action(KeyAction::FocusCapture));
        return r;
    }
    if (key == Key::NumpadMinus && modifiers.ctrl) {
        r.actions.push_back(action(KeyAction::ZoomOut));
        return r;
    }
    if (key == Key::NumpadPlus && modifiers.ctrl) {
        r.actions.push_back(action(KeyAction::ZoomIn));
        return r;
    }
    // This must come before the generic Alt test below, or Ctrl+Alt+H would only switch on the
    // old-sign mode.
    if (key == Key::H && modifiers.ctrl && modifiers.alt) {
        r.actions.push_back(action(KeyAction::ToggleHiddenControls));
        return r;
    }
    // Only this path sets handled, so only the old-sign mode keeps the key from the focused
    // control. Alt with any key not caught above, or Alt pressed alone, lands here.
    if (modifiers.alt || key == Key::Alt) {
        r.actions.push_back(action(KeyAction::OldSignMode));
        r.handled = true;
    }
    return r;
}

std::vector<KeyAction> applyKeyActions(Session& session, const KeyResult& result)
{
    // Actions the engine cannot finish are collected here in their original order.
    std::vector<KeyAction> forWindows;
    for (const KeyAction& a : result.actions) {
        switch (a.kind) {
        case KeyAction::ScrollLineUp:
            onDocument(session, [](DocumentPort& d) { d.smallScroll(0, 1); });
            break;
        case KeyAction::ScrollLineDown:
            onDocument(session, [](DocumentPort& d) { d.smallScroll(1, 0); });
            break;
        case KeyAction::ScrollScreenUp:
            onDocument(session, [](DocumentPort& d) { d.largeScroll(0, 1); });
            break;
        case KeyAction::ScrollScreenDown:
            onDocument(session, [](DocumentPort& d) { d.largeScroll(1, 0); });
            break;
        case KeyAction::PlayMacro:
            onDocument(session, [&](DocumentPort& d) {
                // An invalid button number does nothing, but still runs inside an empty undo
                // group.
                if (MacroStore::validButton(a.button))
                    playMacro(d, macroStore(session).button(a.button));
            });
            break;
        case KeyAction::DeleteBackward:
            onDocument(session, [](DocumentPort& d) {
                // Narrowing the range to the one character before the selection's end makes the
                // backspace delete just that character, not the whole selection.
                const int end = d.selectionEnd();
                d.setRange(end - 1, end);
                d.typeBackspace();
            });
            break;
        case KeyAction::Undo:
            session.run(cmd::SpeedButton4Click);
            break;
        case KeyAction::ZoomOut:
            // Only the step count is kept here; the windows do the scaling, using kZoomOutPerMille
            // and kZoomInPerMille.
            --session.values().zoomSteps;
            forWindows.push_back(a);
            break;
        case KeyAction::ZoomIn:
            ++session.values().zoomSteps;
            forWindows.push_back(a);
            break;
        case KeyAction::ToggleHiddenControls:
            keyboardState(session).toggleHiddenControls();
            break;
        case KeyAction::OldSignMode:
            session.altPressed();
            forWindows.push_back(a);
            break;
        case KeyAction::FocusCapture:
            forWindows.push_back(a);
            break;
        case KeyAction::ClosePanel:
            // The polytonic panel's open state belongs to PolytonicKeyboard, and closing it sends
            // the focus back to the capture field. TidyUp and InitialMartyriae belong to the
            // windows and are passed back.
            if (a.panel == PalettePanel::Polytonic) {
                PolytonicKeyboard& keyboard = polytonicKeyboard(session);
                keyboard.setPanelOpen(false);
                keyboard.requestCaptureFocus();
            } else if (a.panel == PalettePanel::PhthoraGroup) {
                session.setPhthoraGroupVisible(false);
            } else {
                forWindows.push_back(a);
            }
            break;
        case KeyAction::CloseWindow:
            forWindows.push_back(a);
            break;
        }
    }
    return forWindows;
}

const std::vector<HiddenControl>& hiddenControls()
{
    // Each row names a tool window, a control in it and the caption that control shows.
    static const std::vector<HiddenControl> rows = {
        {ToolWindow::Lyrics, u"Button1", u"Συνεχής καταχώρηση"},
        {ToolWindow::Lyrics, u"wps", u"WPS"},
        {ToolWindow::FontConversion, u"Button2", u"Αλλαγή 2"},
        {ToolWindow::Settings, u"ProtoPlano", u"Πάντα σε πρώτο πλάνο"},
    };
    return rows;
}

} // namespace qz
