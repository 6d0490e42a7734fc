// The martyriae of the Μαρτυρίες group and the "Κάτω" check box.
#include "palette_logic_test_support.h"

#include "core/command_names.h"

namespace qz::test::spc {
namespace {

// last() is the most recently typed sign; kato() reads the composition flag that CheckBox1Click
// toggles and that the o buttons clear.
class SpecialMartyriae : public SpecialTest {
protected:
    Char last() { return signs().back(); }
    bool kato() { return session.composition().kato; }
};

// katoStays is true for the m buttons, whose press leaves Κάτω set, and false for the o buttons,
// which clear it.
struct RegisterCase {
    const char* command;
    char16_t middle;   // Κάτω off: in the normal role
    char16_t lower;    // Κάτω on: in the fthores role
    bool katoStays;
};

// Every one of these signs is lowered by the insertion (-3 at size 22).
const RegisterCase kRegisterCases[] = {
    {"o1Click", 0xF026, 0xF041, false}, {"o2Click", 0xF021, 0xF053, false}, {"o4Click", 0xF023, 0xF05A, false},
    {"o6Click", 0xF025, 0xF078, false}, {"o8Click", 0xF024, 0xF058, false}, {"m4Click", 0xF033, 0xF07A, true},
    {"m5Click", 0xF034, 0xF061, true},  {"m6Click", 0xF035, 0xF073, true},
};

TEST_F(SpecialMartyriae, EachButtonInBothRegisters)
{
    for (const RegisterCase& c : kRegisterCases) {
        SCOPED_TRACE(c.command);
        // A fresh document and an explicit reset of kato in each case, since an m button from the
        // previous case leaves kato on.
        host.setDocument(std::make_unique<MemoryDocument>());
        session.composition().kato = false;
        run(c.command);
        EXPECT_EQ(describe(last()), describe(Char{c.middle, kByz, 22.0f, 3, true, true, -3, 0.0f}));
        EXPECT_FALSE(kato());

        // The second press appends to the same document, so last() is the lower-register sign.
        session.composition().kato = true;
        run(c.command);
        EXPECT_EQ(describe(last()), describe(Char{c.lower, kFthores, 22.0f, 3, true, true, -3, 0.0f}));
        EXPECT_EQ(kato(), c.katoStays);
    }
}

// Trace: the box sets kato. The first o8 types the lower 0xF058 in fthores and clears kato, so the
// second o8 types the middle 0xF024 in Byzantina. Once the box is set again, both m4 presses type
// the lower 0xF07A and kato stays set until the box toggles it off.
TEST_F(SpecialMartyriae, TheOButtonsClearKatoTheMButtonsKeepIt)
{
    run(cmd::CheckBox1Click);
    ASSERT_TRUE(kato());
    run(cmd::o8Click);
    run(cmd::o8Click);
    run(cmd::CheckBox1Click);
    run(cmd::m4Click);
    run(cmd::m4Click);
    std::vector<std::pair<char16_t, QString>> typed;
    for (const Char& c : signs())
        typed.emplace_back(c.code, c.font);
    EXPECT_EQ(typed, (std::vector<std::pair<char16_t, QString>>{
                         {0xF058, kFthores}, {0xF024, kByz}, {0xF07A, kFthores}, {0xF07A, kFthores}}));
    EXPECT_TRUE(kato());
    run(cmd::CheckBox1Click);
    EXPECT_FALSE(kato());
}

// With kato on, the bar is raised instead of lowered and takes one undo step fewer. The expected
// positions match 0.3 of the music size, rounded: 22 gives 6.6 and so 7, and 25 gives 7.5 and so
// 8.
TEST_F(SpecialMartyriae, TheBarIsRaisedInTheLowerRegister)
{
    run(cmd::o9Click);
    EXPECT_EQ(describe(last()), describe(Char{0xF07C, kFthores, 22.0f, 3, true, true, -3, 0.0f}));
    EXPECT_EQ(session.undoSteps(), 10);
    EXPECT_FALSE(kato());

    session.composition().kato = true;
    run(cmd::o9Click);
    EXPECT_EQ(describe(last()), describe(Char{0xF07C, kFthores, 22.0f, 3, true, true, 7, 0.0f}));  // 6.6
    EXPECT_EQ(session.undoSteps(), 9);
    // The caret sits after the two bars typed so far.
    EXPECT_EQ(caret(), 2);
    EXPECT_FALSE(kato());

    session.composition().kato = true;
    session.settings().MMegethos = "25";
    run(cmd::o9Click);
    EXPECT_EQ(last().position, 8);  // 7.5
}

} // namespace
} // namespace qz::test::spc
