// The application-wide key handler: every key-down in any window of qz is seen
// here before the focused control gets it. The decision is a pure function of
// the key, the modifiers held and which windows and panels are showing; it
// gives the actions to take. applyKeyActions() does what the engine owns and
// hands back what only the windows can do.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qz {

class Session;

enum class Key {
    Up, Down, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Backspace,
    Z, K, H,
    NumpadMinus, NumpadPlus,
    Alt,    // the Alt key itself (it is held while it goes down)
    Other,  // any key the handler has no row of its own for
};

// Key names for scripts: "F1", "Esc", "Backspace", "PageUp", "NumMinus", "Z", "Alt",
// any other letter or digit, "Enter", "Space", ...; case is ignored.
std::optional<Key> keyFromName(const QString& name);

struct Modifiers {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

enum class ToolWindow {
    About, TidyUp, Settings, ColourChange, FontConversion, InitialLetter, Macros, Server, Lyrics,
};
inline constexpr int kToolWindows = 9;

enum class PalettePanel { Polytonic, TidyUp, InitialMartyriae, PhthoraGroup };
inline constexpr int kPalettePanels = 4;

enum class Palette { Horizontal, Vertical };

// Which windows and palette panels are showing at the moment of the key.
struct ShellView {
    std::array<bool, kToolWindows> windows{};
    std::array<std::array<bool, kPalettePanels>, 2> panels{};

    bool window(ToolWindow w) const { return windows[static_cast<int>(w)]; }
    void setWindow(ToolWindow w, bool shown) { windows[static_cast<int>(w)] = shown; }
    bool panel(Palette p, PalettePanel panel) const { return panels[static_cast<int>(p)][static_cast<int>(panel)]; }
    void setPanel(Palette p, PalettePanel panel, bool shown)
    {
        panels[static_cast<int>(p)][static_cast<int>(panel)] = shown;
    }
    bool panelOnEither(PalettePanel panel) const
    {
        return this->panel(Palette::Horizontal, panel) || this->panel(Palette::Vertical, panel);
    }
};

struct KeyAction {
    enum Kind {
        ScrollLineUp, ScrollLineDown, ScrollScreenUp, ScrollScreenDown,  // the document window
        PlayMacro,             // programmable button `button`
        CloseWindow,           // `window`
        ClosePanel,            // `panel`, on both palettes
        DeleteBackward,        // one character before the selection's end
        Undo,                  // the palette's undo button
        FocusCapture,          // the main window's capture field Edit4
        ZoomOut, ZoomIn,       // the main window and both palettes, one step
        ToggleHiddenControls,  // the hidden controls of three windows
        OldSignMode,           // Alt: the old-sign faces and page, the mode on
    } kind;
    int button = 0;
    ToolWindow window = ToolWindow::About;
    PalettePanel panel = PalettePanel::Polytonic;

    bool operator==(const KeyAction&) const = default;
};

struct KeyResult {
    std::vector<KeyAction> actions;
    bool handled = false;  // the focused control does not get the key
};

KeyResult handleApplicationKey(Key key, Modifiers modifiers, const ShellView& view);

// Does the engine's part of each action on the session: scrolling, programmable
// buttons, deleting, undo, the zoom step count, the Ctrl+Alt+H switch, the old-sign
// mode, and closing the panels the engine keeps (the polytonic keyboard and the
// phthora group). Returns, in order, the actions windows have to carry out:
// closing windows and the other panels, the focus, scaling for the zoom, and the
// Alt faces for the old-sign mode. A document failure goes to the general error
// report (the failure's own text); the handler has no message of its own.
std::vector<KeyAction> applyKeyActions(Session& session, const KeyResult& result);

// The zoom factors of one step, in thousandths.
inline constexpr int kZoomInPerMille = 1053;
inline constexpr int kZoomOutPerMille = 950;

// The controls Ctrl+Alt+H shows and hides.
struct HiddenControl {
    ToolWindow window;
    const char16_t* control;
    const char16_t* caption;
};
const std::vector<HiddenControl>& hiddenControls();

} // namespace qz
