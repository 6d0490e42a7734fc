// Folding a palette to a small strip and back (the tidy-up panel's "Απόκρυψη"):
// pure geometry, so the windows only apply the frame it gives.
#pragma once

#include <optional>

namespace qz {

enum class PaletteKind { Horizontal, Vertical };

struct PaletteFrame {
    int left = 0, top = 0, width = 0, height = 0;
    // Folded: the main panel and the menu are hidden and the unfold button
    // SpeedButton33 stands in place of the fold button SpeedButton32.
    bool folded = false;
    bool operator==(const PaletteFrame&) const = default;
};

inline constexpr int kFoldThresholdWidth = 200;  // wider is unfolded
inline constexpr int kFoldHeightCut = 20;
inline constexpr int kFoldWidthCutHorizontal = 880;
inline constexpr int kFoldWidthCutVertical = 258;

// A palette wider than 200 pixels folds: 20 pixels shorter and 880 (horizontal,
// which also goes to the screen's left edge) or 258 (vertical, whose right edge
// stays) narrower, its frame remembered. A narrower one unfolds to the frame it
// had when it folded (or, with nothing remembered, by undoing the same changes).
// A folded size never goes below one pixel.
PaletteFrame foldOrUnfold(PaletteKind kind, const PaletteFrame& frame, std::optional<PaletteFrame>& remembered,
                          int screenLeft = 0);

} // namespace qz
