// Measure bars: the first press placed from the base, further presses
// stepping the bar through its forms.
#include "phthora_test_support.h"

namespace qz::test::imp {
namespace {

class BarTest : public CompositionTest {};

struct BarCase {
    const char* name;
    std::vector<Given> before;
    std::vector<QString> commands;
    std::vector<Sign> after;
    int undoSteps;
    int caret;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarCases : public CompositionTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarCases, BeforeCommandsAfter)
{
    const BarCase& c = GetParam();
    given(c.before);
    press(c.commands);
    EXPECT_EQ(signs(), c.after);
    EXPECT_EQ(session.undoSteps(), c.undoSteps);
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(doc().selectionStart(), caret());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

const Sign kSeparator{u' ', kQz};

INSTANTIATE_TEST_SUITE_P(
    Placement, BarCases,
    ::testing::Values(
        // 4a: right after the base j, kerned against it, even with a sign between.
        BarCase{"AfterJTheLeftFormGoesRightAfterTheBase",
                {{kByz, 0xF06A}, {kByz, 0xF071}},
                {"di2Click"},
                {{0xF06A, kByz, sp(-0.17)}, {0xF025, kFthores, sp(0.17)}, {0xF071, kByz}},
                12,
                3},
        BarCase{"AfterJDirectly",
                {{kByz, 0xF06A}},
                {"di1Click"},
                {{0xF06A, kByz, sp(-0.17)}, {0xF05E, kFthores, sp(0.17)}},
                12,
                2},
        // 4b, 4c, 4d: the right form raised.
        BarCase{"AfterDRaised", {{kByz, 0xF044}}, {"di2Click"}, {{0xF044, kByz}, {0xF035, kFthores, 0, 8}}, 12, 2},
        BarCase{"AfterARaised", {{kByz, 0xF041}}, {"dm6Click"}, {{0xF041, kByz}, {0xF037, kFthores, 0, 8}}, 12, 2},
        BarCase{"AfterByzantinaHRaisedLess",
                {{kByz, 0xF048}},
                {"di5Click"},
                {{0xF048, kByz}, {0xF037, kFthores, 0, 7}},
                12,
                2},
        BarCase{"AfterLoipaEqualsRaisedLess",
                {{kLoipa, 0xF03D}},
                {"dm5Click"},
                {{0xF03D, kLoipa}, {0xF036, kFthores, 0, 7}},
                12,
                2},
        BarCase{"AfterLoipaPRaisedLeast",
                {{kLoipa, 0xF050}},
                {"dm4Click"},
                {{0xF050, kLoipa}, {0xF035, kFthores, 0, 4}},
                12,
                2},
        // 4e: after a base of category 2, kerned against the last character.
        BarCase{"AfterCategory2Kerned",
                {{kByz, 0xF061}},
                {"di2Click"},
                {{0xF061, kByz, sp(-0.17)}, {0xF035, kFthores, sp(0.17)}},
                12,
                2},
        // 4f.
        BarCase{"OtherwiseThePlainRightForm", {{kByz, 0xF053}}, {"di2Click"}, {{0xF053, kByz}, {0xF035, kFthores}}, 10, 2},
        BarCase{"TheRulesLookAtTheLastCharactersFont",
                {{kByz, 0xF044}, {kText, u'x'}},
                {"di2Click"},
                {{0xF044, kByz}, {u'x', kText}, {0xF035, kFthores}},
                10,
                3},
        BarCase{"ByzantinaBarsAreNeverRaised",
                {{kByz, 0xF048}},
                {"di4Click"},
                {{0xF048, kByz}, kSeparator, {0xF06F, kByz}},
                15,
                3},
        // Step 3: after a lowered sign the left form, bars of the neume font too.
        BarCase{"AfterALoweredSignTheLeftForm",
                {{kByz, 0xF061}, {kByz, 0xF031}},
                {"di2Click"},
                {{0xF061, kByz}, {0xF031, kByz}, {0xF025, kFthores}},
                10,
                3},
        BarCase{"AfterALoweredSignTheLeftByzantinaBar",
                {{kByz, 0xF031}},
                {"di4Click"},
                {{0xF031, kByz}, kSeparator, {0xF05B, kByz}},
                15,
                3}));

INSTANTIATE_TEST_SUITE_P(
    Cycle, BarCases,
    ::testing::Values(
        // Left and third form are one character: right, left, right, left.
        BarCase{"Di2AfterSTwice", {{kByz, 0xF053}}, {"di2Click", "di2Click"}, {{0xF053, kByz}, {0xF025, kFthores}}, 10, 2},
        BarCase{"Di2AfterSThreeTimes",
                {{kByz, 0xF053}},
                {"di2Click", "di2Click", "di2Click"},
                {{0xF053, kByz}, {0xF035, kFthores}},
                10,
                2},
        BarCase{"Di2AfterSFourTimes",
                {{kByz, 0xF053}},
                {"di2Click", "di2Click", "di2Click", "di2Click"},
                {{0xF053, kByz}, {0xF025, kFthores}},
                10,
                2},
        // Each form in turn; the separator goes with the bar and comes back with the next.
        BarCase{"Di4Once", {{kByz, 0xF061}}, {"di4Click"}, {{0xF061, kByz}, kSeparator, {0xF06F, kByz}}, 15, 3},
        BarCase{"Di4Twice",
                {{kByz, 0xF061}},
                {"di4Click", "di4Click"},
                {{0xF061, kByz}, kSeparator, {0xF070, kByz}},
                15,
                3},
        BarCase{"Di4ThreeTimes",
                {{kByz, 0xF061}},
                {"di4Click", "di4Click", "di4Click"},
                {{0xF061, kByz}, kSeparator, {0xF05B, kByz}},
                15,
                3},
        BarCase{"Di4FourTimes",
                {{kByz, 0xF061}},
                {"di4Click", "di4Click", "di4Click", "di4Click"},
                {{0xF061, kByz}, kSeparator, {0xF06F, kByz}},
                15,
                3},
        BarCase{"Di3AfterItsOwnSeparatorlessBase",
                {{kByz, 0xF07C}},
                {"di3Click", "di3Click", "di3Click"},
                {{0xF07C, kByz}, {0xF07B, kByz}},
                10,
                2},
        // The third form after a base of category 2 keeps the kerning of the first.
        BarCase{"ThirdFormAfterCategory2IsKerned",
                {{kByz, 0xF061}},
                {"di2Click", "di2Click"},
                {{0xF061, kByz, sp(-0.17)}, {0xF025, kFthores, sp(0.17)}},
                10,
                2},
        // A space before the bar goes with it; the kerning lands on the new bar.
        BarCase{"ASpaceBeforeTheBarGoesWithIt",
                {{kByz, 0xF061}, {kText, u' '}, {kFthores, 0xF035}},
                {"di2Click"},
                {{0xF061, kByz}, {0xF025, kFthores, sp(0.17)}},
                10,
                2},
        // A bar of another font is not this bar's form.
        BarCase{"OtherFontIsANewBar",
                {{kByz, 0xF053}, {kLoipa, 0xF035}},
                {"di2Click"},
                {{0xF053, kByz}, {0xF035, kLoipa}, {0xF035, kFthores}},
                10,
                3}));

TEST_F(BarTest, BarsTakeTheMeasureColourAndOneUndoTakesTheCycleStepBack)
{
    session.settings().xmetra = 0x00FF00;
    session.settings().Bmetra = true;
    given({{kByz, 0xF061}});
    press({"di4Click", "di4Click"});
    EXPECT_EQ(chars().back().color, 0x00FF00);
    EXPECT_TRUE(chars().back().bold);
    press({"SpeedButton4Click"});
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF061, u' ', 0xF06F}));
}

TEST_F(BarTest, BarWithoutAMusicSizeShowsTheNoDocumentMessage)
{
    given({{kByz, 0xF061}});
    session.settings().MMegethos = "";
    press({"di2Click"});
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF061}));
    EXPECT_EQ(prompts.messages(),
              QStringList{"Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-"});
}

} // namespace
} // namespace qz::test::imp
