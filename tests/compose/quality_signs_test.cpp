// The quality and old-sign buttons that need no base: fixed signs, the signs
// that turn into their next form when pressed again, and the ison signs.
#include "quality_fixture.h"

namespace qz::test {
namespace {

// An empty subclass, giving the sign table its own parameterized suite.
class QualitySigns : public QualityCaseTest {};

TEST_P(QualitySigns, BeforeCommandsAfter) { check(); }

// Pairs of cases show the rules. g24 and g10 pressed twice add a second character, while g13, g20,
// g25, g3, g9 and g11 replace the last character with their next form. g13_family_old_font_counts
// treats p:F02E, in a family old-sign font, as a form and swaps it, but g3_after_family_font_q
// appends instead. Only g15 and the ison cases with a blank or mark before the base report 15 or
// 16 undo steps. In g9_lyric_blank_before_base a text-font space (T:0020) becomes the white mark,
// and in g9_no_blank_no_mark nothing is added.
const QualityCase kSignCases[] = {
    // Fixed signs. The neume backslash asks for the one-point separator after a neume.
    {"g14_angle_old_colours", "N:F061", "g14", "N:F061 N:F03E |", 10},
    {"g15_backslash_with_separator", "N:F061", "g15", "N:F061 Q:0020#1 N:F05C |", 15},
    {"g16_loipa_backslash", "N:F061", "g16", "N:F061 L:F05C |", 10},
    {"g17_loipa_bar", "N:F061", "g17", "N:F061 L:F07C |", 10},
    {"g19_dot", "N:F061", "g19", "N:F061 N:F02E |", 10},
    {"g21_old_parenthesis", "N:F061", "g21", "N:F061 P:F029 |", 10},
    {"g22_old_angle", "N:F061", "g22", "N:F061 P:F03E |", 10},
    {"g23_old_equals", "N:F061", "g23", "N:F061 P:F03D |", 10},
    {"g24_old_Q", "N:F061", "g24", "N:F061 P:F051 |", 10},
    {"g24_pressed_twice_is_not_a_cycle", "", "g24 g24", "P:F051 P:F051 |", 10},

    // Two forms on the last character.
    {"g13_first", "N:F061", "g13", "N:F061 P:F02E |", 10},
    {"g13_second", "", "g13 g13", "N:F02E |", 10},
    {"g13_third", "", "g13 g13 g13", "P:F02E |", 10},
    {"g13_family_old_font_counts", "p:F02E", "g13", "N:F02E |", 10},
    {"g20_first", "", "g20", "P:F030 |", 10},
    {"g20_second", "", "g20 g20", "P:F029 |", 10},
    {"g20_third", "", "g20 g20 g20", "P:F030 |", 10},
    {"g25_first", "", "g25", "P:F02B |", 10},
    {"g25_second", "", "g25 g25", "P:F031 |", 10},
    {"g25_third", "", "g25 g25 g25", "P:F02B |", 10},

    // g3's four forms; the fourth equals the first, so the round starts again.
    {"g3_once", "N:F061", "g3", "N:F061 P:F071 |", 10},
    {"g3_twice", "N:F061", "g3 g3", "N:F061 N:F071 |", 10},
    {"g3_three_times", "N:F061", "g3 g3 g3", "N:F061 N:F051 |", 10},
    {"g3_four_times", "N:F061", "g3 g3 g3 g3", "N:F061 P:F071 |", 10},
    {"g3_five_times", "N:F061", "g3 g3 g3 g3 g3", "N:F061 N:F071 |", 10},
    // Only the current old-sign font counts as a form, not another font of its family.
    {"g3_after_family_font_q", "p:F071", "g3", "p:F071 P:F071 |", 10},

    // Ison signs of the quality group.
    {"g9_after_base", "N:F061", "g9", "N:F061 I:F07A |", 10},
    {"g9_twice", "N:F061", "g9 g9", "N:F061 I:F078 |", 10},
    {"g9_three_times", "N:F061", "g9 g9 g9", "N:F061 I:F07A |", 10},
    {"g9_blank_before_base_keeps_line", "T:03BB Q:0020#1 N:F061", "g9",
     "T:03BB Q:002E#1!w N:F061 I:F07A |", 15},
    {"g9_lyric_blank_before_base", "T:03BB T:0020 N:F061", "g9", "T:03BB Q:002E#1!w N:F061 I:F07A |", 15},
    {"g9_no_blank_no_mark", "T:03BB N:F061", "g9", "T:03BB N:F061 I:F07A |", 10},
    {"g10_with_mark", "Q:0020#1 N:F061", "g10", "Q:002E#1!w N:F061 I:F078 |", 15},
    {"g10_twice_no_cycle", "N:F061", "g10 g10", "N:F061 I:F078 I:F078 |", 10},
    {"g11_raised", "N:F061", "g11", "N:F061 I:F05A@2 |", 10},
    {"g11_with_mark", "Q:0020#1 N:F061", "g11", "Q:002E#1!w N:F061 I:F05A@2 |", 16},
    {"g11_twice_turns_into_X", "N:F061", "g11 g11", "N:F061 I:F058 |", 10},
    {"g11_three_times", "N:F061", "g11 g11 g11", "N:F061 I:F05A |", 10},
    {"g12_with_mark", "Q:0020#1 N:F061", "g12", "Q:002E#1!w N:F061 I:F058 |", 15},
};

// The test names come from the case names, so the names here must not clash within this suite.
INSTANTIATE_TEST_SUITE_P(Table, QualitySigns, ::testing::ValuesIn(kSignCases), qualityCaseName);

// Gives each colour setting a distinct value and turns bold on for only the palaia and connecting
// sets. A typed sign's colour and bold flag then show which set its command used.
class QualityColours : public QualityTest {
protected:
    QualityColours()
    {
        Settings& s = session.settings();
        s.xnormal = 0x111111;
        s.xPalaia = 0x222222;
        s.xsyndesmos = 0x333333;
        s.xgorgo = 0x444444;
        s.bkanonika = false;
        s.Bpalaia = true;
        s.Bsyndesmos = true;
        s.Bgorgo = false;
    }
};

// Each row names a command and the colour and bold it must type with. g14, g3 and g13 use the
// old-sign set, g7 and g18 the connecting set, xr24 the gorgo set, and the rest the normal set.
TEST_F(QualityColours, EachCommandTypesInItsColourSet)
{
    struct Row {
        const char* command;
        int colour;
        bool bold;
    };
    const Row rows[] = {
        {"g14", 0x222222, true},  {"g15", 0x111111, false}, {"g3", 0x222222, true}, {"g13", 0x222222, true},
        {"g9", 0x111111, false},  {"g7", 0x333333, true},   {"g18", 0x333333, true}, {"g1", 0x111111, false},
        {"h9", 0x111111, false},  {"xr24", 0x444444, false},
    };
    for (const Row& row : rows) {
        // A fresh document per row, so the command cannot cycle or place itself against an earlier
        // row's sign.
        host.setDocument(std::make_unique<MemoryDocument>());
        put("N:F061");
        press(row.command);
        // text() stops one short of charactersCount(), so the last typed character sits at
        // charactersCount() - 2. For g15 this is the backslash, after its one-point separator.
        const CharFormat& f = formatAt(doc().charactersCount() - 2);
        EXPECT_EQ(f.color, row.colour) << row.command;
        EXPECT_EQ(f.bold, row.bold) << row.command;
        // No colour set in the fixture turns shadow on.
        EXPECT_FALSE(f.shadow) << row.command;
    }
}

// The first h9 recolours the backslash already at index 0 to the connecting colour, not only what
// it adds.
TEST_F(QualityColours, TheDotsOfH9TurnTheBackslashIntoTheConnectingColour)
{
    put("N:F05C");
    press("h9");
    EXPECT_EQ(formatAt(0).color, 0x333333);
    // After the second press, index 1 holds the normal colour 0x111111.
    press("h9");
    EXPECT_EQ(formatAt(1).color, 0x111111);
}

// At size 25 text() adds "#25" because the size differs from 22. The position stays @2, as in
// g11_raised at the default size.
TEST_F(QualityTest, SizeTwentyFiveRaisesTheIsonZByTwoPoints)
{
    session.settings().MMegethos = "25";  // 2.5 goes to the even neighbour
    put("N:F061");
    press("g11");
    EXPECT_EQ(text().toStdString(), "N:F061 I:F05A@2#25 |");
}

} // namespace
} // namespace qz::test
