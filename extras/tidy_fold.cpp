/*
 * Works out a palette's folded or unfolded frame from its width alone, and keeps the frame it had
 * before folding in the caller's remembered slot.
 */
#include "tidy_fold.h"

#include <algorithm>

namespace qz {

PaletteFrame foldOrUnfold(PaletteKind kind, const PaletteFrame& frame, std::optional<PaletteFrame>& remembered,
                          int screenLeft)
{
    const bool horizontal = kind == PaletteKind::Horizontal;
    const int widthCut = horizontal ? kFoldWidthCutHorizontal : kFoldWidthCutVertical;
    PaletteFrame out = frame;
    if (frame.width > kFoldThresholdWidth) {
        remembered = frame;
        remembered->folded = false;
        out.height = std::max(1, frame.height - kFoldHeightCut);
        out.width = std::max(1, frame.width - widthCut);
        // Example of a vertical fold: left 1000 and width 400 become left 1258 and width 142, so
        // the right edge stays at 1400.
        out.left = horizontal ? screenLeft : frame.left + kFoldWidthCutVertical;
        out.folded = true;
        return out;
    }
    // The remembered frame is restored exactly and then cleared, so a second unfold in a row falls
    // back to the arithmetic below.
    if (remembered) {
        out = *remembered;
        remembered.reset();
        return out;
    }
    out.height = frame.height + kFoldHeightCut;
    out.width = frame.width + widthCut;
    if (!horizontal)
        out.left = frame.left - kFoldWidthCutVertical;
    out.folded = false;
    return out;
}

} // namespace qz
