// The twelve programmable buttons (F1 to F12). Each keeps a recorded group of
// up to 100 formatted characters, typically one composite sign already spaced
// and coloured, and replays it after the selection exactly as it was recorded.
#pragma once

#include <QString>

#include <array>

namespace qz {

class DocumentPort;
class Session;

// One recorded character with the format the document reported for it.
struct MacroChar {
    QString text;      // one character; empty types a blank on replay
    QString font;
    float size = 0.0f;
    int color = 0;     // as the document reports it (0x00BBGGRR, or automatic)
    int bold = 0;      // as the document reports it: Word's True is -1
    int position = 0;  // whole points, negative lowers
    float spacing = 0.0f;
    bool operator==(const MacroChar&) const = default;
};

struct MacroButton {
    static constexpr int kRoom = 200;        // slots per button
    static constexpr int kMaxRecorded = 100; // at most this many are recorded or loaded

    QString name;
    int count = 0;  // 0 .. kMaxRecorded
    std::array<MacroChar, kRoom> chars{};
    bool operator==(const MacroButton&) const = default;
};

struct MacroStore {
    static constexpr int kButtons = 12;
    MacroStore();  // names "Macro1" .. "Macro12", nothing recorded
    // n is 1 .. kButtons.
    MacroButton& button(int n) { return buttons.at(static_cast<std::size_t>(n - 1)); }
    const MacroButton& button(int n) const { return buttons.at(static_cast<std::size_t>(n - 1)); }
    static bool validButton(int n) { return n >= 1 && n <= kButtons; }

    std::array<MacroButton, kButtons> buttons;
};

// Records the whole document (its final paragraph mark excepted, at most 100
// characters) into button. Document failures propagate (the general error report).
void recordMacro(DocumentPort& document, MacroButton& button);
// Types the recorded characters after the selection, each with its own format.
// A value the document refuses stops the replay there; what was typed stays.
void playMacro(DocumentPort& document, const MacroButton& button);

MacroStore& macroStore(Session& session);
// The store and play buttons n (1 .. 12) on the active document; a number
// outside 1 .. 12 does nothing.
void recordMacro(Session& session, int n);
void playMacro(Session& session, int n);

} // namespace qz
