// Phthorai, sharps and flats: the form of the first press, the cycles of
// further presses, the shared press counter and the session flags.
#include "phthora_test_support.h"

#include "core/command_names.h"

namespace qz::test::imp {
namespace {

// Fixture for the single tests whose steps do not fit a table row.
class PhthoraTest : public CompositionTest {};

// One row of the phthora table: the characters typed first, the commands pressed in order, and the
// whole expected state afterwards.
struct PhthoraCase {
    const char* name;
    std::vector<Given> before;
    std::vector<QString> commands;
    std::vector<Sign> after;
    int undoSteps;
    int caret;
    int counter;  // the phthora press counter afterwards (it starts at 0)
};

// Lets gtest name a failing row by its name instead of dumping its bytes.
void PrintTo(const PhthoraCase& c, std::ostream* os) { *os << c.name; }

class PhthoraCases : public CompositionTest, public ::testing::WithParamInterface<PhthoraCase> {};

// Every character is compared, so a row also fixes the spacing and position the base is left with,
// not only the new sign.
TEST_P(PhthoraCases, BeforeCommandsAfter)
{
    const PhthoraCase& c = GetParam();
    given(c.before);
    press(c.commands);
    EXPECT_EQ(signs(), c.after);
    EXPECT_EQ(session.undoSteps(), c.undoSteps);
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(session.composition().phthoraCounter, c.counter);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

const Given kOrdinaryBase{kByz, 0xF061};  // category 2
// kOrdinaryBase as read back when the command has left its spacing and position at 0.
const Sign kBase{0xF061, kByz};

// The third counted press lowers by 18 and the fourth by 22, as in the ft4 rows. After three ft16
// presses, an ft3 press is the fourth on the shared counter; it is added as a new sign, lowered by
// 27, and the counter returns to 0. Every row spends 10 undo steps and leaves the caret after the
// last character. After a lowered sign the sign before gets 0.11 × 22 = 2.42 spacing.
INSTANTIATE_TEST_SUITE_P(
    Phthora, PhthoraCases,
    ::testing::Values(
        // ft4 from a fresh start: h, H, h lowered, H lowered further, counting 1, 2, 3, 0.
        PhthoraCase{"Ft4Once", {kOrdinaryBase}, {"ft4Click"}, {kBase, {0xF068, kFthores}}, 10, 2, 1},
        PhthoraCase{"Ft4Twice", {kOrdinaryBase}, {"ft4Click", "ft4Click"}, {kBase, {0xF048, kFthores}}, 10, 2, 2},
        PhthoraCase{"Ft4ThreeTimes",
                    {kOrdinaryBase},
                    {"ft4Click", "ft4Click", "ft4Click"},
                    {kBase, {0xF068, kFthores, 0, -18}},
                    10,
                    2,
                    3},
        PhthoraCase{"Ft4FourTimes",
                    {kOrdinaryBase},
                    {"ft4Click", "ft4Click", "ft4Click", "ft4Click"},
                    {kBase, {0xF048, kFthores, 0, -22}},
                    10,
                    2,
                    0},
        // The counter is shared: the ft7 press comes third.
        PhthoraCase{"Ft4TwiceThenFt7",
                    {kOrdinaryBase},
                    {"ft4Click", "ft4Click", "ft7Click"},
                    {kBase, {0xF048, kFthores}, {0xF06C, kFthores, 0, -22}},
                    10,
                    3,
                    3},
        PhthoraCase{"Ft3FourthPressLowestOfAll",
                    {kOrdinaryBase},
                    {"ft16Click", "ft16Click", "ft16Click", "ft3Click"},
                    {kBase, {0xF060, kFthores, 0, -18}, {0xF067, kFthores, 0, -27}},
                    10,
                    3,
                    0},
        // Four forms in turn; uncounted buttons leave the counter alone.
        PhthoraCase{"Ft1FourTimes",
                    {kOrdinaryBase},
                    {"ft1Click", "ft1Click", "ft1Click", "ft1Click"},
                    {kBase, {0xF043, kFthores}},
                    10,
                    2,
                    0},
        PhthoraCase{"Ft1FiveTimesIsBackAtUpperLeft",
                    {kOrdinaryBase},
                    {"ft1Click", "ft1Click", "ft1Click", "ft1Click", "ft1Click"},
                    {kBase, {0xF064, kFthores}},
                    10,
                    2,
                    0},
        PhthoraCase{"Ft6ThirdForm",
                    {kOrdinaryBase},
                    {"ft6Click", "ft6Click", "ft6Click"},
                    {kBase, {0xF02C, kFthores}},
                    10,
                    2,
                    0},
        PhthoraCase{"UpperRightAfterCategory3", {{kByz, 0xF06A}}, {"ft1Click"}, {{0xF06A, kByz}, {0xF044, kFthores}}, 10, 2, 0},
        // After a lowered sign: upper right, apart and lower.
        PhthoraCase{"AfterALoweredNeume",
                    {kOrdinaryBase, {kByz, 0xF031}},
                    {"ft1Click"},
                    {kBase, {0xF031, kByz, sp(0.11)}, {0xF044, kFthores, 0, -3}},
                    10,
                    3,
                    0},
        PhthoraCase{"AfterALoweredTimeSign",
                    {kOrdinaryBase, {kXronos, 0xF06B}},
                    {"ft2Click"},
                    {kBase, {0xF06B, kXronos, sp(0.11)}, {0xF046, kFthores, 0, -3}},
                    10,
                    3,
                    0},
        PhthoraCase{"AnUnloweredTimeSignIsOrdinary",
                    {kOrdinaryBase, {kXronos, 0xF061}},
                    {"ft2Click"},
                    {kBase, {0xF061, kXronos}, {0xF066, kFthores}},
                    10,
                    3,
                    0},
        PhthoraCase{"AfterALoweredNeumeTheCountedPhthoraCounts",
                    {kOrdinaryBase, {kByz, 0xF031}},
                    {"ft4Click"},
                    {kBase, {0xF031, kByz, sp(0.11)}, {0xF048, kFthores, 0, -3}},
                    10,
                    3,
                    1}));

// The counter is set to 2 by hand. ft1 leaves both the count and its sign's position alone. ft7 is
// then the third counted press, lowered by 22. An unreadable size fails with one message and the
// count stays at 3. The next ft7 is the fourth: it changes the previous sign to 0xF04C at −27, and
// the counter wraps to 0.
TEST_F(PhthoraTest, TheCounterOnlyWrapsAndFailuresKeepIt)
{
    session.composition().phthoraCounter = 2;
    given({kOrdinaryBase});
    press({"ft1Click"});  // not counted
    EXPECT_EQ(session.composition().phthoraCounter, 2);
    EXPECT_EQ(chars().back().position, 0);
    press({"ft7Click"});
    EXPECT_EQ(chars().back().position, -22);
    EXPECT_EQ(session.composition().phthoraCounter, 3);
    session.settings().MMegethos = "x";
    press({"ft7Click"});
    EXPECT_EQ(session.composition().phthoraCounter, 3);
    EXPECT_EQ(prompts.messages().size(), 1);
    session.settings().MMegethos = "22";
    press({"ft7Click"});  // the "l" turns into "L", lowered further
    EXPECT_EQ(codes().back(), 0xF04C);
    EXPECT_EQ(chars().back().position, -27);
    EXPECT_EQ(session.composition().phthoraCounter, 0);
}

TEST_F(PhthoraTest, PhthoraKeepsThePhthoraGroupOpenAndTakesItsColour)
{
    // A colour unlike the fixture's own, so the check can tell that the phthora took xfthores.
    session.settings().xfthores = 0x0000AA;
    given({kOrdinaryBase});
    press({"ft4Click"});
    EXPECT_TRUE(session.phthoraGroupVisible());
    EXPECT_EQ(chars().back().color, 0x0000AA);
}

// One row of the sharp or flat table. Each table's test checks its own flag against this value and
// requires the other flag to stay false.
struct AlterationCase {
    const char* name;
    std::vector<Given> before;
    std::vector<QString> commands;
    std::vector<Sign> after;
    int undoSteps;
    int caret;
    bool flag;  // the sharp flag for sharps, the flat flag for flats
};

void PrintTo(const AlterationCase& c, std::ostream* os) { *os << c.name; }

class SharpCases : public CompositionTest, public ::testing::WithParamInterface<AlterationCase> {};
class FlatCases : public CompositionTest, public ::testing::WithParamInterface<AlterationCase> {};

TEST_P(SharpCases, BeforeCommandsAfter)
{
    const AlterationCase& c = GetParam();
    given(c.before);
    press(c.commands);
    EXPECT_EQ(signs(), c.after);
    EXPECT_EQ(session.undoSteps(), c.undoSteps);
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(session.composition().sharp, c.flag);
    EXPECT_FALSE(session.composition().flat);
}

TEST_P(FlatCases, BeforeCommandsAfter)
{
    const AlterationCase& c = GetParam();
    given(c.before);
    press(c.commands);
    EXPECT_EQ(signs(), c.after);
    EXPECT_EQ(session.undoSteps(), c.undoSteps);
    EXPECT_EQ(caret(), c.caret);
    EXPECT_EQ(session.composition().flat, c.flag);
    EXPECT_FALSE(session.composition().sharp);
}

// n copies of one command, for the rows that press the same button again and again.
std::vector<QString> times(const QString& command, int n) { return std::vector<QString>(n, command); }

// The flag is true only for the third and fourth press, whose sign is raised to position 22. It is
// false again from the fifth press. Rows that put spacing on the base spend 11 undo steps instead
// of 10. With a sign between, the sharp goes right after k and before the Xronos sign, kerned
// ±0.2272 × 22 ≈ ±5.0.
INSTANTIATE_TEST_SUITE_P(
    Sharp, SharpCases,
    ::testing::Values(
        // left, right, right raised, left raised, left, right.
        AlterationCase{"Once", {kOrdinaryBase}, times(cmd::sa1Click, 1), {kBase, {0xF062, kFthores}}, 10, 2, false},
        AlterationCase{"Twice", {kOrdinaryBase}, times(cmd::sa1Click, 2), {kBase, {0xF06E, kFthores}}, 10, 2, false},
        AlterationCase{"ThreeTimes",
                       {kOrdinaryBase},
                       times(cmd::sa1Click, 3),
                       {kBase, {0xF06E, kFthores, 0, 22}},
                       10,
                       2,
                       true},
        AlterationCase{"FourTimes",
                       {kOrdinaryBase},
                       times(cmd::sa1Click, 4),
                       {kBase, {0xF062, kFthores, 0, 22}},
                       10,
                       2,
                       true},
        AlterationCase{"FiveTimes", {kOrdinaryBase}, times(cmd::sa1Click, 5), {kBase, {0xF062, kFthores}}, 10, 2, false},
        AlterationCase{"SixTimes", {kOrdinaryBase}, times(cmd::sa1Click, 6), {kBase, {0xF06E, kFthores}}, 10, 2, false},
        AlterationCase{"RightFormAfterCategory3",
                       {{kByz, 0xF06A}},
                       times(cmd::sa3Click, 1),
                       {{0xF06A, kByz}, {0xF04E, kByz}},
                       10,
                       2,
                       false},
        // After h or k: right after the base, kerned against it.
        AlterationCase{"AfterHKernedAgainstTheBase",
                       {{kByz, 0xF068}},
                       times(cmd::sa2Click, 1),
                       {{0xF068, kByz, sp(-0.2272)}, {0xF06E, kByz, sp(0.2272)}},
                       11,
                       2,
                       false},
        AlterationCase{"AfterKWithASignBetween",
                       {{kByz, 0xF06B}, {kXronos, 0xF073}},
                       times(cmd::ft19Click, 1),
                       {{0xF06B, kByz, sp(-0.2272)}, {0xF04E, kFthores, sp(0.2272)}, {0xF073, kXronos}},
                       11,
                       3,
                       false},
        // A sharp of another font is a new sign.
        AlterationCase{"OtherFontIsANewSharp",
                       {kOrdinaryBase},
                       {"sa1Click", "sa2Click"},
                       {kBase, {0xF062, kFthores}, {0xF062, kByz}},
                       10,
                       3,
                       false}));

// The same cycle for flats, with the lowered forms at −22. After j, sa5 types 0xF059 one point
// lower. With j then i, the i gains +0.15 × 22 = +3.3 and the flat gets −3.3 and position −1.
INSTANTIATE_TEST_SUITE_P(
    Flat, FlatCases,
    ::testing::Values(
        // left, right, right lowered, left lowered, left, right.
        AlterationCase{"Once", {kOrdinaryBase}, times(cmd::sa4Click, 1), {kBase, {0xF074, kByz}}, 10, 2, false},
        AlterationCase{"Twice", {kOrdinaryBase}, times(cmd::sa4Click, 2), {kBase, {0xF079, kByz}}, 10, 2, false},
        AlterationCase{"ThreeTimes", {kOrdinaryBase}, times(cmd::sa4Click, 3), {kBase, {0xF079, kByz, 0, -22}}, 10, 2, true},
        AlterationCase{"FourTimes", {kOrdinaryBase}, times(cmd::sa4Click, 4), {kBase, {0xF074, kByz, 0, -22}}, 10, 2, true},
        AlterationCase{"FiveTimes", {kOrdinaryBase}, times(cmd::sa4Click, 5), {kBase, {0xF074, kByz}}, 10, 2, false},
        AlterationCase{"SixTimes", {kOrdinaryBase}, times(cmd::sa4Click, 6), {kBase, {0xF079, kByz}}, 10, 2, false},
        AlterationCase{"RightFormAfterCategory3",
                       {{kByz, 0xF03A}},
                       times(cmd::sa6Click, 1),
                       {{0xF03A, kByz}, {0xF079, kFthores}},
                       10,
                       2,
                       false},
        // After j: the right form one point lower; after an i standing last, kerned against it.
        AlterationCase{"AfterJOnePointLower",
                       {{kByz, 0xF06A}},
                       times(cmd::sa5Click, 1),
                       {{0xF06A, kByz}, {0xF059, kByz, 0, -1}},
                       11,
                       2,
                       false},
        AlterationCase{"AfterJAndIKernedAgainstTheI",
                       {{kByz, 0xF06A}, {kByz, 0xF069}},
                       times(cmd::sa4Click, 1),
                       {{0xF06A, kByz}, {0xF069, kByz, sp(0.15)}, {0xF079, kByz, sp(-0.15), -1}},
                       11,
                       3,
                       false}));

// After the third press the moved sharp is left selected from 1 to 2. ft1 must then go in after it
// and not replace it.
TEST_F(PhthoraTest, AMovedSharpStaysSelectedAndTheNextSignFollowsIt)
{
    given({kOrdinaryBase});
    press({"sa1Click", "sa1Click", "sa1Click"});
    EXPECT_EQ(doc().selectionStart(), 1);
    EXPECT_EQ(doc().selectionEnd(), 2);
    press({"ft1Click"});
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF061, 0xF06E, 0xF064}));
}

// The base has a spacing of its own, 1.5. The kerning sets the base to −0.2272 × 22 ≈ −5.0,
// replacing the 1.5, and gives the sharp ≈ 5.0 + 1.5 ≈ 6.5 at position −5.
TEST_F(PhthoraTest, SharpOnEqualsKeepsTheBasesSpacingAndDrops)
{
    given({{kByz, 0xF03D}});
    doc().setRange(0, 1);
    Font kerned;
    kerned.spacing = 1.5f;
    doc().setSelectionFont(kerned);
    doc().setRange(1, 1);
    press({"sa2Click"});
    EXPECT_EQ(signs(), (std::vector<Sign>{{0xF03D, kByz, sp(-0.2272)}, {0xF06E, kByz, sp(0.2272) + 1.5f, -5}}));
    // 12 undo steps here, against 11 for a kerned sharp after h.
    EXPECT_EQ(session.undoSteps(), 12);
}

// Both flags are set by hand. A first press clears only the flag of its own kind: sa1 the sharp
// flag, sa4 the flat flag.
TEST_F(PhthoraTest, AFirstPressClearsItsOwnFlagOnly)
{
    session.composition().sharp = true;
    session.composition().flat = true;
    given({kOrdinaryBase});
    press({"sa1Click"});
    EXPECT_FALSE(session.composition().sharp);
    EXPECT_TRUE(session.composition().flat);
    press({"sa4Click"});
    EXPECT_FALSE(session.composition().flat);
}

// Three presses leave the sharp raised and its flag set. The failing fourth press must keep the
// flag and the sign codes as they were and show only the no-document message.
TEST_F(PhthoraTest, AlterationFailuresShowTheMessageAndKeepTheFlag)
{
    given({kOrdinaryBase});
    press({"sa1Click", "sa1Click", "sa1Click"});
    ASSERT_TRUE(session.composition().sharp);
    doc().setFailing(true);
    press({"sa1Click"});
    doc().setFailing(false);
    EXPECT_TRUE(session.composition().sharp);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-"});
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF061, 0xF06E}));
}

} // namespace
} // namespace qz::test::imp
