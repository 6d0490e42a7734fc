// The breath mark xr24 and its round of forms, remembered across documents.
#include "quality_fixture.h"

namespace qz::test {
namespace {

class BreathMark : public QualityCaseTest {};

TEST_P(BreathMark, BeforeCommandsAfter) { check(); }

// Each row gives a name, the document before, the commands pressed and the expected text after.
// Seven presses come back to the first form, and forms five and six are the first two lowered by
// 33.
const QualityCase kBreathCases[] = {
    {"press_1", "N:F061", "xr24", "N:F061 L:F04D |", 10},
    {"press_2", "N:F061", "xr24 xr24", "N:F061 N:F0A9 |", 10},
    {"press_3", "N:F061", "xr24 xr24 xr24", "N:F061 L:F03C |", 10},
    {"press_4", "N:F061", "xr24 xr24 xr24 xr24", "N:F061 L:F03E |", 10},
    {"press_5_lowered_M", "N:F061", "xr24 xr24 xr24 xr24 xr24", "N:F061 L:F04D@-33 |", 10},
    {"press_6_lowered_copyright", "N:F061", "xr24 xr24 xr24 xr24 xr24 xr24", "N:F061 N:F0A9@-33 |", 10},
    {"press_7_round_again", "N:F061", "xr24 xr24 xr24 xr24 xr24 xr24 xr24", "N:F061 L:F04D |", 10},
    {"press_8", "N:F061", "xr24 xr24 xr24 xr24 xr24 xr24 xr24 xr24", "N:F061 N:F0A9 |", 10},
    {"after_equals_starts_with_copyright", "N:F03D", "xr24", "N:F03D N:F0A9 |", 10},
    {"after_byzantina_H", "N:F048", "xr24", "N:F048 N:F0A9 |", 10},
    {"after_category_3", "N:F078", "xr24", "N:F078 N:F0A9 |", 10},
    {"after_loipa_H_is_not_high", "L:F048", "xr24", "L:F048 L:F04D |", 10},
    {"loipa_M_typed_by_hand", "N:F061 L:F04D", "xr24", "N:F061 N:F0A9 |", 10},
    {"family_loipa_angle", "N:F061 l:F03C", "xr24", "N:F061 L:F03E |", 10},
};

INSTANTIATE_TEST_SUITE_P(Table, BreathMark, ::testing::ValuesIn(kBreathCases), qualityCaseName);

TEST_F(QualityTest, TheFlagFollowsTheRound)
{
    put("N:F061");
    // The flag is set only for the fifth and sixth presses, the two lowered forms in the table
    // above.
    const bool expected[] = {false, false, false, false, true, true, false, false};
    for (bool flag : expected) {
        press("xr24");
        EXPECT_EQ(session.composition().breathMark, flag);
    }
}

// After the lowered "M" in one document, a U+00A9 in another is the lowered half's
// copyright: it becomes the plain "M" and clears the flag.
TEST_F(QualityTest, TheFlagSurvivesAcrossDocuments)
{
    put("N:F061");
    press("xr24 xr24 xr24 xr24 xr24");
    ASSERT_TRUE(session.composition().breathMark);
    // A new document does not reset the flag, because it belongs to the session's composition
    // state.
    host.setDocument(std::make_unique<MemoryDocument>());
    put("N:F0A9");
    press("xr24");
    EXPECT_EQ(text().toStdString(), "L:F04D |");
    EXPECT_FALSE(session.composition().breathMark);
}

TEST_F(QualityTest, WithoutTheFlagTheCopyrightBecomesTheAngle)
{
    put("N:F0A9");
    press("xr24");
    EXPECT_EQ(text().toStdString(), "L:F03C |");
}

TEST_F(QualityTest, LoweredHalfAtOddSize)
{
    session.settings().MMegethos = "11";  // -16.5 goes to -16
    put("L:F03E");
    press("xr24");
    EXPECT_EQ(text().toStdString(), "L:F04D@-16#11 |");
}

} // namespace
} // namespace qz::test
