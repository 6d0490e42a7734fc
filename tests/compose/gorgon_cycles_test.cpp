// Pressing the same gorgon button again: the cycles live in the document.
#include "gorgon_test_support.h"

#include "core/command_names.h"

namespace qz::test {
namespace {

// Expected outcome of one press: the rule fired, the whole document afterwards and the undo count.
struct Press {
    const char* rule;
    std::vector<Ch> after;
    int undo;
};

// One cycle starts from before and presses command once per entry in presses, checking each
// outcome in order.
struct Cycle {
    const char* name;
    std::vector<Ch> before;
    const char* command;
    std::vector<Press> presses;
    // Preset before the document is built. Only the loipa t cycle sets it, to show that it is
    // spent after one press.
    bool oldSignGorgon = false;
};

const Ch A{0xF041, NB};
const Ch v{0xF076, NB};
const Ch a0{0xF0A0, LF};
const Ch n9E{0xF09E, LF};
const Ch loipaT{0xF074, LF};

// On A, ~ is typed (G11q), lowered to -22 (G3), then turned into the grave (G1). On a 9E base the
// kerning flips between -4.4/4.4 and 4.4/-4.4 on each press, and on - the sign alternates between
// r at 2.2 and the F0AB glyph raised 3 at 3.96.
const Cycle kCycles[] = {
    {"~ three times on an ordinary base", {A}, "i5Click",
     {{"G11q", {A, {0xF07E, LP}}, 10}, {"G3", {A, {0xF07E, LP, -22}}, 3}, {"G1", {A, {0xF060, LP}}, 3}}},
    {"! three times on an ordinary base", {A}, "i7Click",
     {{"G11q", {A, {0xF021, LP}}, 10}, {"G7", {A, {0xF021, LP, -22}}, 3}, {"G5", {A, {0xF031, LP}}, 3}}},
    {"e/r toggles on an ordinary base", {A}, "xr1Click",
     {{"G11q", {A, {0xF065, NB}}, 10}, {"G9", {A, {0xF072, NB}}, 10}, {"G10", {A, {0xF065, NB}}, 10}}},
    {"1 three times on a 9E base", {n9E}, "i6Click",
     {{"N24", {{0xF09E, LF, 0, -4.4f}, {0xF031, LP, 0, 4.4f}}, 12},
      {"N3", {{0xF09E, LF, 0, 4.4f}, {0xF021, LP, -3, -4.4f}}, 12},
      {"N4", {{0xF09E, LF, 0, -4.4f}, {0xF031, LP, 0, 4.4f}}, 12}}},
    {"e three times on v", {v}, "h1Click",
     {{"V6", {v, {0xF0D8, NB}}, 10},
      {"V1", {{0xF076, NB, 0, -12.1f}, {0xF065, NB, 0, 12.1f}}, 12},
      {"V2", {v, {0xF0D8, NB}}, 12}}},
    {"2 three times on v", {v}, "i9Click",
     {{"V7", {v, {0xF0E4, NB}}, 10},
      {"V3", {{0xF076, NB, 0, -12.1f}, {0xF032, LP, 0, 12.1f}}, 12},
      {"V4", {v, {0xF0E4, NB}}, 12}}},
    {"r three times on an A0 base", {a0}, "h3Click",
     {{"A19", {a0, {0xF0D0, NB}}, 10}, {"A1", {a0, {0xF065, NB}}, 9}, {"A2", {a0, {0xF0D0, NB}}, 9}}},
    {"~ three times on an A0 base", {a0}, "i5Click",
     {{"A20", {a0, {0xF0AA, LP}}, 10}, {"A7", {a0, {0xF060, LP}}, 9}, {"A8", {a0, {0xF0AA, LP}}, 9}}},
    {"r three times on -", {{0xF02D, NB}}, "h3Click",
     {{"I10", {{0xF02D, NB, 0, -2.2f}, {0xF072, NB, 0, 2.2f}}, 12},
      {"I1", {{0xF02D, NB, 0, -3.96f}, {0xF0AB, LP, 3, 3.96f}}, 13},
      {"I2", {{0xF02D, NB, 0, -2.2f}, {0xF072, NB, 0, 2.2f}}, 13}}},
    // The old-sign flag holds for one press: the next one takes the right form again.
    {"2/@ after f5 on loipa t", {loipaT}, "xr5Click",
     {{"G11b", {loipaT, {0xF0A3, LP}}, 10}, {"G11q", {loipaT, {0xF0A3, LP}, {0xF040, LP}}, 10}},
     true},
};

class GorgonCycles : public GorgonTest {};

TEST_F(GorgonCycles, RepeatedPresses)
{
    for (const Cycle& cycle : kCycles) {
        SCOPED_TRACE(cycle.name);
        // Each cycle starts from a clean session, so the flag is set only after reset and before
        // build.
        reset();
        session.composition().oldSignGorgon = cycle.oldSignGorgon;
        build(cycle.before);
        for (std::size_t i = 0; i < cycle.presses.size(); ++i) {
            SCOPED_TRACE("press " + std::to_string(i + 1));
            const Press& press = cycle.presses[i];
            run(cycle.command);
            EXPECT_EQ(lastRule(), press.rule);
            expectDocument(press.after);
            // The expected counts fall as well as rise, for example 10 then 3, so they are
            // compared press by press and not as a running total.
            EXPECT_EQ(session.undoSteps(), press.undo);
            const int n = static_cast<int>(press.after.size());
            // After every press the caret is collapsed at the document end.
            expectSelection(n, n);
        }
        // After any cycle, including the one that preset the flag, it must be off again and no
        // message shown.
        EXPECT_FALSE(session.composition().oldSignGorgon);
        EXPECT_TRUE(prompts.messages().isEmpty());
    }
}

// On group I and J bases a string of different signs keeps drawing the last one in.
TEST_F(GorgonCycles, GroupJDrawsEachLastSignInByATenth)
{
    const Ch base{0xF05F, NB};
    build({base});
    for (const char* command : {"j1Click", "j3Click", "j5Click"})
        run(command);
    EXPECT_EQ(lastRule(), "J10");
    // Each new sign takes the 2.2 and zeroes the spacing of the one before it, so only the last
    // sign keeps 2.2 while the base stays at -2.2.
    expectDocument({{0xF05F, NB, 0, -2.2f}, {0xF034, LP, 0, 0.0f}, {0xF035, LP, 0, 0.0f}, {0xF036, LP, 0, 2.2f}});
}

// f5 types the loipa t and arms the flag; the gorgon on it takes the old form, once.
TEST_F(GorgonCycles, F5ArmsTheOldSignGorgonForOnePress)
{
    run(cmd::f5Click);
    ASSERT_TRUE(session.composition().oldSignGorgon);
    // The expected codes start from whatever f5 typed, the separator and then the t, so the test
    // does not depend on the exact separator.
    std::vector<char16_t> expected = codes();  // the t, after its separator
    ASSERT_EQ(expected.back(), 0xF074);
    run(cmd::h1Click);
    EXPECT_EQ(lastRule(), "G11b");
    EXPECT_FALSE(session.composition().oldSignGorgon);
    // F0AB is the old form of e, as in the ordinary old-sign e case.
    expected.push_back(0xF0AB);
    EXPECT_EQ(codes(), expected);
    // With the flag spent, i9 types the plain F032 under G11q instead of the old F0A3 form.
    run(cmd::i9Click);
    EXPECT_EQ(lastRule(), "G11q");
    expected.push_back(0xF032);
    EXPECT_EQ(codes(), expected);
}

} // namespace
} // namespace qz::test
