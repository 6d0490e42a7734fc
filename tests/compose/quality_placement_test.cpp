// Quality characters placed against the base neume.
#include "quality_fixture.h"

namespace qz::test {
namespace {

// An empty subclass, so that the placement table gets its own parameterized suite, apart from the
// other tables built on QualityCaseTest.
class QualityPlacement : public QualityCaseTest {};

// Each case types its before notation, presses its commands in order and compares text() with
// after. check() also needs the prompt log to stay empty, and it checks undoSteps only where the
// case gives a non-zero count.
TEST_P(QualityPlacement, BeforeCommandsAfter) { check(); }

// Numbers can be traced through the notation. In g1_kerned_after_low_neume the base typed with
// spacing 1 ends at -4.9984 and the slash gets 5.9984, and the two add up to the 1 the base had.
// The loipa kernings add up to 0 in the same way. An empty before means an empty document. "[ … ]"
// in an after means the command left that sign selected instead of placing the caret. The undo
// column is 10 for most cases and 13 for the kerned and narrowed ones, so a change in how many
// steps a command records shows up here.
const QualityCase kPlacementCases[] = {
    // g1: the slash, or the old-sign dash after an old-sign mark between base and caret.
    {"g1_plain_base", "N:F061", "g1", "N:F061 N:F02F |", 10},
    {"g1_category_1_narrowed", "N:F041", "g1", "N:F041 N:F02F%90 |", 11},
    {"g1_kerned_after_low_neume", "N:F05F~1", "g1", "N:F05F~-4.9984 N:F02F~5.9984 |", 13},
    {"g1_kerned_after_loipa_p", "L:F070", "g1", "L:F070~-4.9984 N:F02F~4.9984 |", 13},
    {"g1_kerned_after_loipa_brace", "L:F07B X:F073", "g1", "L:F07B~-4.9984 N:F02F~4.9984 X:F073 |", 13},
    {"g1_base_mark_after_c", "N:F063 X:F073", "g1", "N:F0CE N:F02F@-1 X:F073 |", 11},
    {"g1_question_mark_becomes_old_dash", "N:F061 N:F03F", "g1", "N:F061 P:F05F P:F02D |", 10},
    {"g1_loipa_brace_raised", "N:F061 L:F07D", "g1", "N:F061 L:F07D@3 P:F02D |", 10},
    {"g1_F091_becomes_I", "N:F061 N:F091", "g1", "N:F061 N:F049 N:F02F |", 10},
    {"g1_scan_stops_at_the_base", "N:F03F N:F061", "g1", "N:F03F N:F061 N:F02F |", 10},

    // g2: "m" narrowed after the neumes that carry it tightly, "M" after category 3.
    {"g2_after_A", "N:F041", "g2", "N:F041 N:F06D%90 |", 13},
    {"g2_after_loipa_Z", "L:F05A", "g2", "L:F05A N:F06D%90 |", 13},
    {"g2_after_category_5", "P:F068", "g2", "P:F068 N:F06D%90 |", 13},
    {"g2_after_category_3", "N:F078", "g2", "N:F078 N:F04D |", 10},
    {"g2_after_category_2", "N:F061", "g2", "N:F061 N:F06D |", 10},

    // g4: four forms round an ordinary base, then the first again.
    {"g4_once", "N:F061", "g4", "N:F061 N:F02C |", 9},
    {"g4_twice", "N:F061", "g4 g4", "N:F061 L:F05D |", 10},
    {"g4_three_times", "N:F061", "g4 g4 g4", "N:F061 N:F0FD |", 10},
    {"g4_four_times", "N:F061", "g4 g4 g4 g4", "N:F061 N:F0FC |", 10},
    {"g4_five_times", "N:F061", "g4 g4 g4 g4 g4", "N:F061 N:F02C |", 10},
    {"g4_comma_of_another_font_is_not_a_form", "N:F061 n:F02C", "g4", "N:F061 n:F02C N:F02C |", 9},
    {"g4_after_j_before_the_base", "N:F06A N:F061", "g4", "N:F06A N:F061 L:F05D |", 9},
    {"g4_base_c", "N:F063", "g4", "N:F0CE N:F02C@-1 |", 11},
    {"g4_base_d_leaves_the_sign_selected", "N:F064", "g4", "N:F064 [ N:F02C@-1 ]", 10},
    {"g4_c_before_the_base", "N:F063 N:F061", "g4", "N:F0CE N:F061 N:F02C@-1 |", 11},
    {"g4_d_before_the_base", "N:F064 N:F061", "g4", "N:F064 N:F061 N:F02C@-1 |", 10},
    {"g4_category_3", "N:F078", "g4", "N:F078 L:F05D |", 10},
    {"g4_category_3_with_mark", "Q:0020#1 N:F078", "g4", "Q:002E#1!w N:F078 L:F05D |", 11},
    {"g4_mark_then_plain", "T:03BB Q:0020#1 N:F061", "g4", "T:03BB Q:002E#1!w N:F061 N:F02C |", 9},

    // g5: "]" right after the base; the caret keeps its place after what follows the base.
    {"g5_after_base", "N:F061", "g5", "N:F061 L:F05D |", 9},
    {"g5_characters_after_the_base", "N:F061 X:F073", "g5", "N:F061 L:F05D X:F073 |", 9},
    {"g5_twice_no_cycle", "N:F061", "g5 g5", "N:F061 L:F05D L:F05D |", 9},
    {"g5_base_c", "N:F063 X:F073", "g5", "N:F0CE L:F05D@-1 X:F073 |", 11},
    {"g5_base_d", "N:F064", "g5", "N:F064 L:F05D@-1 |", 10},
    {"g5_c_before_the_base", "N:F063 N:F061", "g5", "N:F0CE N:F061 L:F05D@-1 |", 11},
    {"g5_d_before_the_base", "N:F064 N:F061 X:F073", "g5", "N:F064 N:F061 L:F05D@-1 X:F073 |", 10},
    {"g5_mark", "Q:0020#1 N:F061", "g5", "Q:002E#1!w N:F061 L:F05D |", 9},

    // g6
    {"g6_base_c", "N:F063", "g6", "N:F0CE N:F03C@-1 |", 11},
    {"g6_base_d", "N:F064 X:F073", "g6", "N:F064 N:F03C@-1 X:F073 |", 10},
    {"g6_other", "N:F061", "g6", "N:F061 N:F03C |", 9},

    // g7: five forms round a plain base, chosen by the base's category otherwise.
    {"g7_once", "N:F061", "g7", "N:F061 N:F03F |", 9},
    {"g7_twice", "N:F061", "g7 g7", "N:F061 N:F0F9 |", 10},
    {"g7_three_times", "N:F061", "g7 g7 g7", "N:F061 L:F07D |", 10},
    {"g7_four_times", "N:F061", "g7 g7 g7 g7", "N:F061 N:F0FA |", 10},
    {"g7_five_times", "N:F061", "g7 g7 g7 g7 g7", "N:F061 N:F0FB |", 10},
    {"g7_six_times", "N:F061", "g7 g7 g7 g7 g7 g7", "N:F061 N:F03F |", 10},
    {"g7_category_4", "N:F05F", "g7", "N:F05F N:F0FA |", 10},
    {"g7_category_4_after_slash", "N:F05F N:F02F", "g7", "N:F05F P:F02D N:F0FA@4 |", 10},
    {"g7_category_3", "N:F078", "g7", "N:F078 N:F0F9 |", 10},
    {"g7_category_1", "N:F041", "g7", "N:F041 L:F07D |", 10},
    {"g7_category_1_after_slash", "N:F041 N:F02F", "g7", "N:F041 P:F02D L:F07D@4 |", 10},
    {"g7_other_after_slash", "N:F061 N:F02F", "g7", "N:F061 P:F02D P:F05F |", 9},
    {"g7_mark", "Q:0020#1 N:F05F", "g7", "Q:002E#1!w N:F05F N:F0FA |", 11},

    // g8
    {"g8_plain", "N:F061", "g8", "N:F061 L:F07D |", 10},
    {"g8_twice", "N:F061", "g8 g8", "N:F061 N:F0F9 |", 10},
    {"g8_three_times", "N:F061", "g8 g8 g8", "N:F061 L:F07D |", 10},
    {"g8_category_3", "N:F078", "g8", "N:F078 N:F0F9 |", 10},
    {"g8_after_slash_raised", "N:F061 N:F02F", "g8", "N:F061 P:F02D L:F07D@3 |", 10},

    // g18
    {"g18_plain", "N:F061", "g18", "N:F061 N:F0FA |", 9},
    {"g18_after_slash", "N:F061 N:F02F", "g18", "N:F061 P:F02D N:F0FA@4 |", 10},
    {"g18_mark", "Q:0020#1 N:F061", "g18", "Q:002E#1!w N:F061 N:F0FA |", 11},
};

// qualityCaseName uses each case's name as the test name, so names in this table must stay unique
// and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, QualityPlacement, ::testing::ValuesIn(kPlacementCases), qualityCaseName);

// Complements g2_after_A, which sees only the stored characters. This case reads the format at the
// caret after the narrowed m (scaling 90) has been typed.
TEST_F(QualityTest, G2LeavesTheCaretUnnarrowed)
{
    // No "|" in the notation, so put() leaves the caret after the base.
    put("N:F041");
    press("g2");
    // The 90 of the m must not carry over to the caret format.
    EXPECT_EQ(doc().selectionFont().scaling, 100);
}

// In the insertion tests the white full stop appears only with diatirisi_synexes_elafron on. g4
// must turn the blank before the base into that mark with the option off as well.
TEST_F(QualityTest, TheKeepOnLineMarkNeedsNoOption)
{
    session.settings().diatirisi_synexes_elafron = false;
    // Q:0020#1 is the one-point blank in the small-sign font, the same separator the insertion
    // types before a neume.
    put("Q:0020#1 N:F061");
    press("g4");
    EXPECT_EQ(text().toStdString(), "Q:002E#1!w N:F061 N:F02C |");
    // Reads the stored format directly. In the notation the font shows only as role Q, and spacing
    // 0 prints nothing.
    EXPECT_EQ(formatAt(0).name, session.settings().qz);
    EXPECT_EQ(formatAt(0).spacing, 0.0f);
}

} // namespace
} // namespace qz::test
