// The polytonic keyboard panel (PanelPliktro): its mark, diaeresis and iota
// subscript, shared by the main window and both palettes, and the typing of
// polytonic text in the keimenoPolytoniko font.
#pragma once

#include "polytonic_table.h"

#include <QObject>
#include <QString>

namespace qz {

class Session;

class PolytonicKeyboard : public QObject {
    Q_OBJECT
public:
    // The selected mark button (1 .. 11, its caption red and the marker under it),
    // or 0 with the marker parked.
    int mark() const { return input_.mark; }
    int offset() const { return input_.offset; }
    bool diaeresis() const { return input_.diaeresis; }
    bool iotaSubscript() const { return input_.iota; }
    const PolytonicInput& input() const { return input_; }

    // A mark button: selects its mark and offset, or clears it when it is the selected one.
    void pressMark(int mark);
    // pn12: the diaeresis on or off, the offset back to 0 (the mark stays selected).
    void toggleDiaeresis();
    // pn15.
    void toggleIotaSubscript();
    // The capital rho forgets the offset before it types.
    void clearOffset();
    // After a letter: no mark, offset 0, diaeresis and iota off.
    void reset();

    // PanelPliktro on both palettes.
    bool panelOpen() const { return panelOpen_; }
    void setPanelOpen(bool open);

    void requestCaptureFocus() { Q_EMIT captureFocusRequested(); }

Q_SIGNALS:
    void changed();              // mark, offset, diaeresis or iota
    void panelOpenChanged(bool open);
    void captureFocusRequested();  // the keyboard field of the visible palette

private:
    PolytonicInput input_;
    bool panelOpen_ = false;
};

PolytonicKeyboard& polytonicKeyboard(Session& session);

// Types text at the selection (replacing it), in keimenoPolytoniko at
// polytonikoMegethos, and leaves the insertion point after it. Colour, bold,
// language and the undo step count are left alone. Throws on a document failure
// or a size that is not an integer.
void typePolytonic(Session& session, const QString& text);

class CommandRegistry;
// pn1 .. pn12, pn15, the letters SpeedButton42 .. SpeedButton55, SpeedButton_rm,
// SpeedButton_rk, the numeral signs and the panel button SpeedButton12.
void registerPolytonicCommands(CommandRegistry& registry);

} // namespace qz
