// The polytonic keyboard: the code tables, the marks, rho, the numeral signs,
// and how the typed character is formatted.
#include "keyboard_fixture.h"

#include "core/command_names.h"

#include "keyboard/polytonic_keyboard.h"

namespace qz::test {
namespace {

// The polytonic font and size come from these two settings; the size is kept as text and must
// parse.
class Polytonic : public KeyboardTest {
protected:
    Polytonic()
    {
        session.settings().keimenoPolytoniko = QStringLiteral("GFS Didot");
        session.settings().polytonikoMegethos = QStringLiteral("16");
    }

    // Sets the state by its buttons, presses the letter, gives what was typed.
    char16_t typeWith(const QString& letter, int mark, bool diaeresis, bool iota)
    {
        // A new document for each call, so the result holds only the one typed character.
        host.setDocument(std::make_unique<MemoryDocument>());
        // Diaeresis and iota are pressed before the mark so all three are set when the letter is
        // pressed.
        if (diaeresis)
            run(cmd::pn12Click);
        if (iota)
            run(cmd::pn15Click);
        if (mark)
            run(QStringLiteral("pn%1Click").arg(mark));
        run(letter + QStringLiteral("Click"));
        const auto cs = codes();
        // 0 means nothing or more than one character was typed.
        return cs.size() == 1 ? cs[0] : 0;
    }
    PolytonicKeyboard& keyboard() { return polytonicKeyboard(session); }
};

// Each row names a letter button, a mark from pn1 to pn11 (0 for none) and the diaeresis and iota
// buttons, and gives the one code expected.
TEST_F(Polytonic, EveryFamilyOfLettersFollowsItsTable)
{
    struct Case {
        const char* button;
        int mark;  // pn1 .. pn11, 0 none
        bool diaeresis;
        bool iota;
        char16_t expected;
    };
    const Case cases[] = {
        // α (SpeedButton42): every column
        {"SpeedButton42", 0, false, false, 0x03B1}, {"SpeedButton42", 0, false, true, 0x1FB3},
        {"SpeedButton42", 9, false, true, 0x1FB4},  {"SpeedButton42", 10, false, true, 0x1FB2},
        {"SpeedButton42", 11, false, true, 0x1FB7}, {"SpeedButton42", 9, false, false, 0x1F71},
        {"SpeedButton42", 10, false, false, 0x1F70}, {"SpeedButton42", 11, false, false, 0x1FB6},
        {"SpeedButton42", 1, false, false, 0x1F00}, {"SpeedButton42", 2, false, false, 0x1F01},
        {"SpeedButton42", 8, false, false, 0x1F07}, {"SpeedButton42", 5, false, true, 0x1F84},
        // η and ω
        {"SpeedButton46", 6, false, false, 0x1F25}, {"SpeedButton46", 11, false, true, 0x1FC7},
        {"SpeedButton54", 7, false, true, 0x1FA6},  {"SpeedButton54", 10, false, false, 0x1F7C},
        // Α Η Ω: no perispomeni column, a perispomeni falls to the breathing form
        {"SpeedButton43", 0, false, true, 0x1FBC},  {"SpeedButton43", 9, false, false, 0x1FBB},
        {"SpeedButton43", 10, false, true, 0x1FBA}, {"SpeedButton43", 4, false, true, 0x1F8B},
        {"SpeedButton43", 11, false, false, 0x1F08}, {"SpeedButton47", 3, false, false, 0x1F2A},
        {"SpeedButton55", 2, false, true, 0x1FA9},  {"SpeedButton55", 0, false, false, 0x03A9},
        // ε ο Ε Ο
        {"SpeedButton44", 0, false, true, 0x03B5},  {"SpeedButton44", 10, false, false, 0x1F72},
        {"SpeedButton44", 9, false, false, 0x1F73}, {"SpeedButton44", 6, false, false, 0x1F15},
        {"SpeedButton45", 9, false, false, 0x1FC9}, {"SpeedButton45", 10, false, false, 0x1FC8},
        {"SpeedButton45", 2, false, false, 0x1F19}, {"SpeedButton50", 9, false, false, 0x1F79},
        {"SpeedButton51", 10, false, false, 0x1FF8}, {"SpeedButton51", 5, false, false, 0x1F4C},
        // ι υ with the diaeresis
        {"SpeedButton48", 0, true, false, 0x03CA},  {"SpeedButton48", 9, true, false, 0x1FD3},
        {"SpeedButton48", 10, true, false, 0x1FD2}, {"SpeedButton48", 11, true, false, 0x1FD7},
        {"SpeedButton48", 11, false, false, 0x1FD6}, {"SpeedButton48", 2, false, false, 0x1F31},
        {"SpeedButton52", 0, true, false, 0x03CB},  {"SpeedButton52", 9, true, false, 0x1FE3},
        {"SpeedButton52", 10, false, false, 0x1F7A}, {"SpeedButton52", 8, false, false, 0x1F57},
        // Ι Υ
        {"SpeedButton49", 0, true, false, 0x03AA},  {"SpeedButton49", 9, true, false, 0x1FDB},
        {"SpeedButton49", 7, false, false, 0x1F3E}, {"SpeedButton53", 10, false, false, 0x1FEA},
        {"SpeedButton53", 2, false, false, 0x1F59}, {"SpeedButton53", 0, false, false, 0x03A5},
        // No such letter in Greek: the plain letter, not a code point that is no character
        {"SpeedButton53", 1, false, false, 0x03A5}, {"SpeedButton44", 7, false, false, 0x03B5},
        {"SpeedButton51", 8, false, false, 0x039F},
    };
    // Each row starts from a new document and presses its buttons in the same order.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " mark " << c.mark << " D " << c.diaeresis << " I " << c.iota);
        EXPECT_EQ(typeWith(QString::fromLatin1(c.button), c.mark, c.diaeresis, c.iota), c.expected);
    }
}

// pn5 selects mark 5 with offset 4 and a second pn5 clears both, so the letter after it is plain.
TEST_F(Polytonic, MarksSelectAndClearAndTheDiaeresisDropsTheOffset)
{
    run(cmd::pn5Click);
    EXPECT_EQ(keyboard().mark(), 5);
    EXPECT_EQ(keyboard().offset(), 4);
    run(cmd::pn5Click);
    EXPECT_EQ(keyboard().mark(), 0);
    EXPECT_EQ(keyboard().offset(), 0);
    run(cmd::SpeedButton42Click);
    EXPECT_EQ(codes(), std::vector<char16_t>{0x03B1});

    run(cmd::pn2Click);
    // A second mark replaces the first; marks do not add up.
    run(cmd::pn6Click);  // another mark replaces it
    EXPECT_EQ(keyboard().mark(), 6);
    // The diaeresis keeps the mark selected but sets its offset to 0.
    run(cmd::pn12Click);
    EXPECT_EQ(keyboard().mark(), 6);  // still selected, but its offset is gone
    EXPECT_EQ(keyboard().offset(), 0);
    EXPECT_TRUE(keyboard().diaeresis());
}

// The letter replaces the selected "x" in GFS Didot at size 16, the caret lands after it, and the
// marks, diaeresis and iota all reset.
TEST_F(Polytonic, ALetterTypesInThePolytonicFontAndStartsTheKeyboardOver)
{
    raw(QStringLiteral("Times New Roman"), u'x');
    doc().setRange(0, 1);  // typed over, as TypeText does
    int focusRequests = 0;
    // The focus request after typing is counted so the check can show it is sent only once.
    QObject::connect(&keyboard(), &PolytonicKeyboard::captureFocusRequested, [&] { ++focusRequests; });
    run(cmd::pn2Click);
    run(cmd::pn15Click);
    run(cmd::pn12Click);
    run(cmd::SpeedButton42Click);
    const auto cs = chars();
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].code, 0x1F80);  // dasia's offset dropped by the diaeresis button
    EXPECT_EQ(cs[0].font, QStringLiteral("GFS Didot"));
    EXPECT_EQ(cs[0].size, 16.0f);
    EXPECT_EQ(doc().selectionStart(), 1);
    EXPECT_EQ(doc().selectionEnd(), 1);
    EXPECT_EQ(keyboard().mark(), 0);
    EXPECT_FALSE(keyboard().diaeresis());
    EXPECT_FALSE(keyboard().iotaSubscript());
    // One request per letter, no undo step, and no prompt.
    EXPECT_EQ(focusRequests, 1);
    EXPECT_EQ(session.undoSteps(), 0);
    EXPECT_TRUE(prompts.shown().empty());
}

// Small rho gives a form for marks 1 and 2 and falls back to plain for 9; capital rho has a form
// only for mark 2; each letter clears the mark.
TEST_F(Polytonic, Rho)
{
    struct Case {
        const char* button;
        int mark;
        char16_t expected;
    };
    const Case cases[] = {
        {"SpeedButton_rm", 0, 0x03C1}, {"SpeedButton_rm", 1, 0x1FE4}, {"SpeedButton_rm", 2, 0x1FE5},
        {"SpeedButton_rm", 9, 0x03C1}, {"SpeedButton_rk", 0, 0x03A1}, {"SpeedButton_rk", 2, 0x1FEC},
        {"SpeedButton_rk", 1, 0x03A1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " mark " << c.mark);
        EXPECT_EQ(typeWith(QString::fromLatin1(c.button), c.mark, false, false), c.expected);
        EXPECT_EQ(keyboard().mark(), 0);
    }
}

// Numeral signs type in order in the polytonic font and, unlike letters, leave mark 3 selected.
TEST_F(Polytonic, NumeralSignsTypeAsTheyAreAndKeepTheMarks)
{
    run(cmd::pn3Click);
    for (const char* name : {"stigma", "koppa", "sampi", "xiliades", "ateleia"})
        run(QString::fromLatin1(name) + QStringLiteral("Click"));
    EXPECT_EQ(codes(), (std::vector<char16_t>{0x03DA, 0x03DE, 0x03E0, 0x0375, 0x00B7}));
    for (const Char& c : chars())
        EXPECT_EQ(c.font, QStringLiteral("GFS Didot"));
    EXPECT_EQ(keyboard().mark(), 3);
}

// A size that is no number and a failing document show the same message, once each.
TEST_F(Polytonic, NoDocumentOrABadSizeShowsTheNoDocumentMessage)
{
    session.settings().polytonikoMegethos = QStringLiteral("big");
    run(cmd::SpeedButton44Click);
    doc().setFailing(true);
    session.settings().polytonikoMegethos = QStringLiteral("16");
    run(cmd::koppaClick);
    const QString expected = QStringLiteral("Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-");
    EXPECT_EQ(prompts.messages(), (QStringList{expected, expected}));
}

// Each press of SpeedButton12 flips the polytonic panel, open then closed.
TEST_F(Polytonic, ThePanelButtonOpensAndClosesThePanel)
{
    run(cmd::SpeedButton12Click);
    EXPECT_TRUE(keyboard().panelOpen());
    run(cmd::SpeedButton12Click);
    EXPECT_FALSE(keyboard().panelOpen());
}

} // namespace
} // namespace qz::test
