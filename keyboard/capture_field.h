// The keyboard capture field Edit4 (on the main window and both palettes): a
// typed character runs the palette command the user's keyboard table names for
// it on the current layer, or, while the polytonic keyboard panel is open, is
// typed into the document as polytonic text.
#pragma once

#include <QChar>

namespace qz {

class Session;

struct CaptureView {
    bool lyricsWindowShown = false;
    bool polytonicPanelOpen = false;  // PanelPliktro on either palette
};

// The field's colours: green while it has the focus, red without.
inline constexpr int kCaptureFocusedColor = 64100;

// One key press with character c (Enter is U+000D):
// - polytonic panel open: c is typed in keimenoPolytoniko at polytonikoMegethos;
//   lyrics window shown (panel closed): nothing;
// - otherwise "1" to "5" choose the layer, Enter runs SpeedButton14Click, Space
//   SpeedButton15Click; then the command the table names for (c, layer) runs by name.
// A failure on the way shows "Δεν υπάρχει αντιστοιχία" ("Προσοχή!").
void captureKeyPress(Session& session, QChar c, const CaptureView& view);

// The view the engine itself knows: the polytonic panel from its state, the lyrics
// window as the caller says.
CaptureView captureView(Session& session, bool lyricsWindowShown = false);

} // namespace qz
