// Folding and unfolding a palette: the frames the windows are given.
#include "extras/tidy_fold.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(TidyFold, FoldsWidePalettesAndUnfoldsToTheRememberedFrame)
{
    struct Case {
        const char* name;
        PaletteKind kind;
        PaletteFrame before;
        PaletteFrame folded;
    };
    // A wide palette folds and unfolds back to its remembered frame. Horizontal goes to the given
    // edge, x = -8, and vertical keeps its right edge, since 900 + 440 = 1158 + 182 = 1340.
    // Heights shrink by 20 but never below 1: 15 becomes 1.
    const Case cases[] = {
        {"horizontal goes to the screen's left edge", PaletteKind::Horizontal, {300, 40, 1060, 150}, {-8, 40, 180, 130, true}},
        {"vertical keeps its right edge", PaletteKind::Vertical, {900, 100, 440, 700}, {1158, 100, 182, 680, true}},
        {"a size never goes below one pixel", PaletteKind::Horizontal, {10, 10, 500, 15}, {-8, 10, 1, 1, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<PaletteFrame> remembered;
        const PaletteFrame folded = foldOrUnfold(c.kind, c.before, remembered, -8);
        EXPECT_EQ(folded, c.folded);
        ASSERT_TRUE(remembered.has_value());
        // Unfolding with a remembered frame gives it back exactly and empties remembered.
        EXPECT_EQ(foldOrUnfold(c.kind, folded, remembered, -8), c.before);
        EXPECT_FALSE(remembered.has_value());
    }
}

TEST(TidyFold, ANarrowPaletteWithNothingRememberedUndoesTheChanges)
{
    std::optional<PaletteFrame> none;
    // With nothing remembered, unfolding reverses the fold by arithmetic. Vertical widens 182 to
    // 440 keeping its right edge at 1340, horizontal widens 200 to 1080 at the same x, both gain
    // 20 in height, and folded is cleared.
    EXPECT_EQ(foldOrUnfold(PaletteKind::Vertical, {1158, 100, 182, 680, true}, none),
              (PaletteFrame{900, 100, 440, 700, false}));
    EXPECT_EQ(foldOrUnfold(PaletteKind::Horizontal, {0, 40, 200, 130, true}, none),
              (PaletteFrame{0, 40, 1080, 150, false}));
}

TEST(TidyFold, TwoHundredPixelsIsTheLine)
{
    std::optional<PaletteFrame> remembered;
    // Width 201 folds and 200 does not. remembered is reset between the calls so the second starts
    // with nothing kept.
    EXPECT_TRUE(foldOrUnfold(PaletteKind::Vertical, {0, 0, 201, 300}, remembered).folded);
    remembered.reset();
    EXPECT_FALSE(foldOrUnfold(PaletteKind::Vertical, {0, 0, 200, 300}, remembered).folded);
}

} // namespace
} // namespace qz
