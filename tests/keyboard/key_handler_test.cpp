// The application-wide key handler: the first matching row decides; then what
// the engine does with each action.
#include "keyboard_fixture.h"

#include "keyboard/alt_faces.h"
#include "keyboard/key_handler.h"
#include "keyboard/macro_store.h"
#include "keyboard/polytonic_keyboard.h"

#include "core/command_names.h"
#include "core/face_table.h"

namespace qz::test {
namespace {

using A = KeyAction;

// Builds an action with only its kind set; every other field keeps what KeyAction{kind} gives it,
// so the expected rows compare equal only when the handler leaves those fields alone too.
KeyAction act(A::Kind kind) { return KeyAction{kind}; }
// Expected action for a function key; the rows below pair F1 with button 1, F5 with 5 and F12 with
// 12.
KeyAction play(int n)
{
    KeyAction a{A::PlayMacro};
    a.button = n;
    return a;
}
// Expected Esc action for one tool window; the window travels in the action, not in its kind.
KeyAction closeWindow(ToolWindow w)
{
    KeyAction a{A::CloseWindow};
    a.window = w;
    return a;
}
// Expected Esc action for one palette panel, kept apart from the window actions by its kind.
KeyAction closePanel(PalettePanel p)
{
    KeyAction a{A::ClosePanel};
    a.panel = p;
    return a;
}

// Modifiers are given as Ctrl, Alt and a third flag; only kAll sets the third one.
constexpr Modifiers kNone{};
constexpr Modifiers kCtrl{true, false, false};
constexpr Modifiers kAlt{false, true, false};
constexpr Modifiers kCtrlAlt{true, true, false};
constexpr Modifiers kAll{true, true, true};

// A view with just one tool window open, used by the rows that depend on which window is showing.
ShellView with(ToolWindow w)
{
    ShellView v;
    v.setWindow(w, true);
    return v;
}

// Each row pins one key and view to the exact list of actions and the handled flag; only the
// OldSignMode rows report handled as true.
TEST(ApplicationKeyHandler, TheFirstMatchingRowDecides)
{
    // One row: the pressed key, the modifiers held, the open windows, the expected actions and
    // whether the key counts as handled.
    struct Case {
        const char* name;
        Key key;
        Modifiers mods;
        ShellView view;
        std::vector<KeyAction> actions;
        bool handled;
    };
    // Scrolling and function keys ignore modifiers, Backspace is dropped only while Settings,
    // Lyrics or Server is open, and Ctrl+Alt+H beats the Alt row while Alt+Backspace loses to it.
    const Case cases[] = {
        {"up", Key::Up, kNone, {}, {act(A::ScrollLineUp)}, false},
        {"down with Alt still scrolls", Key::Down, kAlt, {}, {act(A::ScrollLineDown)}, false},
        {"page up", Key::PageUp, kNone, {}, {act(A::ScrollScreenUp)}, false},
        {"page down", Key::PageDown, kCtrl, {}, {act(A::ScrollScreenDown)}, false},
        {"F1", Key::F1, kNone, {}, {play(1)}, false},
        {"F5 with every modifier", Key::F5, kAll, {}, {play(5)}, false},
        {"Ctrl+F12", Key::F12, kCtrl, {}, {play(12)}, false},
        {"backspace", Key::Backspace, kNone, {}, {act(A::DeleteBackward)}, false},
        {"backspace, tidy-up window open", Key::Backspace, kNone, with(ToolWindow::TidyUp), {act(A::DeleteBackward)}, false},
        {"backspace, settings open", Key::Backspace, kNone, with(ToolWindow::Settings), {}, false},
        {"backspace, lyrics open", Key::Backspace, kNone, with(ToolWindow::Lyrics), {}, false},
        {"backspace, server open", Key::Backspace, kNone, with(ToolWindow::Server), {}, false},
        {"backspace+Alt, macros open: the Alt row", Key::Backspace, kAlt, with(ToolWindow::Macros), {act(A::OldSignMode)}, true},
        {"Ctrl+Z", Key::Z, kCtrl, {}, {act(A::Undo)}, false},
        {"Z alone", Key::Z, kNone, {}, {}, false},
        {"Ctrl+Alt+Z is still undo", Key::Z, kCtrlAlt, {}, {act(A::Undo)}, false},
        {"Ctrl+K", Key::K, kCtrl, {}, {act(A::FocusCapture)}, false},
        {"Ctrl+numpad minus", Key::NumpadMinus, kCtrl, {}, {act(A::ZoomOut)}, false},
        {"Ctrl+numpad plus", Key::NumpadPlus, kCtrl, {}, {act(A::ZoomIn)}, false},
        {"numpad plus alone", Key::NumpadPlus, kNone, {}, {}, false},
        {"Ctrl+Alt+H", Key::H, kCtrlAlt, {}, {act(A::ToggleHiddenControls)}, false},
        {"Ctrl+H", Key::H, kCtrl, {}, {}, false},
        {"Alt+H", Key::H, kAlt, {}, {act(A::OldSignMode)}, true},
        {"the Alt key itself", Key::Alt, kNone, {}, {act(A::OldSignMode)}, true},
        {"Alt+letter", Key::Other, kAlt, {}, {act(A::OldSignMode)}, true},
        {"a plain letter", Key::Other, kNone, {}, {}, false},
        {"Esc with nothing open", Key::Escape, kNone, {}, {}, false},
    };
    // Each row starts from its own view, so no case depends on an earlier one.
    for (const Case& c : cases) {
        // Names the row in any failure message, since all rows share one loop.
        SCOPED_TRACE(c.name);
        const KeyResult r = handleApplicationKey(c.key, c.mods, c.view);
        EXPECT_EQ(r.actions, c.actions);
        EXPECT_EQ(r.handled, c.handled);
    }
}

// Windows come out as About, FontConversion, Server although Server was opened first, Lyrics is
// never closed, and PhthoraGroup, open on both palettes, is closed only once.
TEST(ApplicationKeyHandler, EscClosesTheWindowsInOrderThenThePanelsButNeverTheLyrics)
{
    ShellView view;
    for (ToolWindow w : {ToolWindow::Server, ToolWindow::About, ToolWindow::Lyrics, ToolWindow::FontConversion})
        view.setWindow(w, true);
    view.setPanel(Palette::Vertical, PalettePanel::TidyUp, true);
    view.setPanel(Palette::Horizontal, PalettePanel::PhthoraGroup, true);
    view.setPanel(Palette::Vertical, PalettePanel::PhthoraGroup, true);
    view.setPanel(Palette::Horizontal, PalettePanel::Polytonic, true);
    const KeyResult r = handleApplicationKey(Key::Escape, kNone, view);
    const std::vector<KeyAction> expected = {
        closeWindow(ToolWindow::About), closeWindow(ToolWindow::FontConversion), closeWindow(ToolWindow::Server),
        closePanel(PalettePanel::Polytonic), closePanel(PalettePanel::TidyUp), closePanel(PalettePanel::PhthoraGroup),
    };
    // Esc still reports unhandled, so the key is not swallowed after the closes are handed out.
    EXPECT_EQ(r.actions, expected);
    EXPECT_FALSE(r.handled);
}

// Names match without regard to case ("f1"), take short forms such as "Esc" and "NumPlus", map
// letters with no row of their own to Other, and give nullopt for unknown or empty names.
TEST(ApplicationKeyHandler, KeyNames)
{
    EXPECT_EQ(keyFromName(QStringLiteral("f1")), Key::F1);
    EXPECT_EQ(keyFromName(QStringLiteral("F12")), Key::F12);
    EXPECT_EQ(keyFromName(QStringLiteral("Esc")), Key::Escape);
    EXPECT_EQ(keyFromName(QStringLiteral("NumPlus")), Key::NumpadPlus);
    EXPECT_EQ(keyFromName(QStringLiteral("z")), Key::Z);
    EXPECT_EQ(keyFromName(QStringLiteral("q")), Key::Other);
    EXPECT_EQ(keyFromName(QStringLiteral("7")), Key::Other);
    EXPECT_EQ(keyFromName(QStringLiteral("F13")), std::nullopt);
    EXPECT_EQ(keyFromName(QString()), std::nullopt);
}

// Runs a key through the handler and then through the engine, returning only the actions the
// engine leaves for the windows.
class KeyActions : public KeyboardTest {
protected:
    std::vector<KeyAction> key(Key k, Modifiers m = {}, const ShellView& view = {})
    {
        // applyKeyActions acts on the session and filters the handler's list; the tests below read
        // both the returned rest and the session state.
        return applyKeyActions(session, handleApplicationKey(k, m, view));
    }
};

// Two zoom-ins and one zoom-out leave the count at 1; ZoomIn and ZoomOut still come back, so the
// windows do the scaling.
TEST_F(KeyActions, ZoomStepsCountEachPressAndLeaveTheScalingToTheWindows)
{
    EXPECT_EQ(key(Key::NumpadPlus, kCtrl), std::vector<KeyAction>{act(A::ZoomIn)});
    key(Key::NumpadPlus, kCtrl);
    EXPECT_EQ(key(Key::NumpadMinus, kCtrl), std::vector<KeyAction>{act(A::ZoomOut)});
    EXPECT_EQ(session.values().zoomSteps, 1);
    // The numpad minus row needs Ctrl; without it the count stays where it was.
    key(Key::NumpadMinus, kNone);  // no Ctrl: no zoom
    EXPECT_EQ(session.values().zoomSteps, 1);
    // The per-mille constants are pinned so a change to them shows up here.
    EXPECT_EQ(kZoomInPerMille, 1053);
    EXPECT_EQ(kZoomOutPerMille, 950);
}

// With "ab" selected out of "abc", only "b", the character before the selection's end, is removed,
// leaving "ac".
TEST_F(KeyActions, BackspaceDeletesBeforeTheSelectionsEndUnlessAnEditingWindowIsOpen)
{
    raw(QStringLiteral("Times New Roman"), u'a');
    raw(QStringLiteral("Times New Roman"), u'b');
    raw(QStringLiteral("Times New Roman"), u'c');
    doc().setRange(0, 2);  // "ab" selected: only "b" goes
    key(Key::Backspace);
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'a', u'c'}));
    // With Settings open the handler gives no action, so the text stays "ac".
    key(Key::Backspace, kNone, with(ToolWindow::Settings));
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'a', u'c'}));
}

// Button 5 holds one "x" in Arial; with "a" selected the replay goes after it, giving "ax" and
// keeping Arial on the new character.
TEST_F(KeyActions, FunctionKeysPlayTheirButtonAfterTheSelection)
{
    MacroButton& b = macroStore(session).button(5);
    b.count = 1;
    b.chars[0] = MacroChar{QStringLiteral("x"), QStringLiteral("Arial"), 14.0f, 255, 0, 0, 0.0f};
    raw(QStringLiteral("Times New Roman"), u'a');
    doc().setRange(0, 1);
    keys.ctrl = true;
    // F5 with all three modifiers still plays button 5, as in the handler table.
    key(Key::F5, Modifiers{true, true, true});
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'a', u'x'}));
    EXPECT_EQ(chars()[1].font, QStringLiteral("Arial"));
    // Button 6 has a count of 0, so F6 types nothing and the length stays 2.
    key(Key::F6);  // nothing recorded
    EXPECT_EQ(codes().size(), 2u);
}

// Ctrl+Z undoes the palette command that typed, so the document is empty again.
TEST_F(KeyActions, CtrlZRunsThePaletteUndo)
{
    doc();  // the document is there before the command, so the command is one undo step
    run(cmd::a1Click);
    ASSERT_FALSE(codes().empty());
    key(Key::Z, kCtrl);
    EXPECT_TRUE(codes().empty());
}

// The engine turns the mode on, shows its page and starts the release timer, and still returns
// OldSignMode so the windows can change their faces.
TEST_F(KeyActions, AltTurnsTheOldSignModeOnAndLeavesTheFacesToTheWindows)
{
    EXPECT_EQ(key(Key::Other, kAlt), std::vector<KeyAction>{act(A::OldSignMode)});
    EXPECT_TRUE(session.oldSignMode());
    EXPECT_TRUE(session.oldSignPageShown());
    EXPECT_TRUE(session.altReleaseTimerActive());
}

// The engine handles Ctrl+Alt+H fully, so nothing comes back; each press flips whether the hidden
// controls are shown.
TEST_F(KeyActions, CtrlAltHTogglesTheHiddenControls)
{
    EXPECT_TRUE(key(Key::H, kCtrlAlt).empty());
    EXPECT_TRUE(keyboardState(session).hiddenControlsShown());
    key(Key::H, kCtrlAlt);
    EXPECT_FALSE(keyboardState(session).hiddenControlsShown());
    // The number of hidden controls stays four whichever way the toggle last went.
    EXPECT_EQ(hiddenControls().size(), 4u);
}

// The engine closes the panels it owns, polytonic (opened by SpeedButton12) and the phthora group,
// and returns only Settings and InitialMartyriae for the windows.
TEST_F(KeyActions, EscClosesTheEnginesPanelsAndHandsTheRestToTheWindows)
{
    run(cmd::SpeedButton12Click);
    session.setPhthoraGroupVisible(true);
    ShellView view;
    view.setWindow(ToolWindow::Settings, true);
    view.setPanel(Palette::Horizontal, PalettePanel::Polytonic, true);
    view.setPanel(Palette::Horizontal, PalettePanel::PhthoraGroup, true);
    view.setPanel(Palette::Vertical, PalettePanel::InitialMartyriae, true);
    // PhthoraGroup, open in the view, is missing from the returned rest because the engine already
    // hid it.
    const auto rest = key(Key::Escape, kNone, view);
    EXPECT_FALSE(polytonicKeyboard(session).panelOpen());
    EXPECT_FALSE(session.phthoraGroupVisible());
    EXPECT_EQ(rest, (std::vector<KeyAction>{closeWindow(ToolWindow::Settings),
                                            closePanel(PalettePanel::InitialMartyriae)}));
}

// Each document call that fails shows one report: Up and Backspace give two, both with the caption
// "QZ".
TEST_F(KeyActions, ADocumentFailureIsTheGeneralErrorReport)
{
    doc().setFailing(true);
    key(Key::Up);
    key(Key::Backspace);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[0].caption, QStringLiteral("QZ"));
}

// Every button the old-sign faces name must have an Alt row; b5 is the one button whose Alt
// caption is "F" and not the mode face.
TEST(AltFaces, AreTheOldSignFacesWithFOnB5)
{
    // Every button whose face the old-sign button changes gets the same caption from Alt.
    for (const FaceRow& row : oldSignFaces()) {
        for (const QString& button : row.buttons) {
            SCOPED_TRACE(button.toStdString());
            // The first Alt row naming the button decides, so a button listed twice uses only its
            // first row.
            const auto it = std::find_if(altModeFaces().begin(), altModeFaces().end(),
                                         [&](const AltFaceRow& r) { return r.buttons.contains(button); });
            ASSERT_NE(it, altModeFaces().end());
            if (button == QStringLiteral("b5"))
                EXPECT_EQ(it->caption, QStringLiteral("F"));
            else
                EXPECT_EQ(it->caption, row.modeFace);
            // An Alt row changes the font exactly when the old-sign row does not keep it.
            EXPECT_EQ(it->changesFont, !row.keepsFont);
        }
    }
}

} // namespace
} // namespace qz::test
