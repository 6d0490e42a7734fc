// The lyrics window's small rules: the bracket keys, the fine adjustment's
// limits, the mass-entry panel's geometry and the small-sign buttons.
#include "lyrics_fixture.h"

#include "core/command_names.h"

namespace qz::test {
namespace {

// The four bracket keys map to u, s, n and z. Any other character comes back unchanged, whether it
// is a Greek letter, the letter u itself or a parenthesis.
TEST(LyricsWindowKeys, BracketsTypeTheSmallSignsAndOtherKeysThemselves)
{
    const std::pair<char16_t, char16_t> keys[] = {
        {u'[', u'u'}, {u']', u's'}, {u'{', u'n'}, {u'}', u'z'}, {u'α', u'α'}, {u'u', u'u'}, {u'(', u'('},
    };
    for (const auto& [key, typed] : keys)
        EXPECT_EQ(lyrics::mapSyllableKey(QChar(key)), QChar(typed));
}

// Whole numbers are clamped to the range -100 to 100 and returned as text. Anything that does not
// read as a whole number becomes "0", including empty text and "1.5".
TEST(LyricsWindowMicro, IsKeptBetweenMinusAndPlusAHundred)
{
    const std::pair<const char*, const char*> cases[] = {
        {"150", "100"}, {"100", "100"}, {"-100", "-100"}, {"-101", "-100"},
        {"7", "7"},     {"abc", "0"},   {"", "0"},        {"1.5", "0"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(lyrics::clampMicro(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;
}

class LyricsWindowTest : public LyricsTest {};

// Leaving the Micro field applies the same clamp to the stored value, so 150 becomes 100.
TEST_F(LyricsWindowTest, MicroIsClampedWhenItLosesTheFocus)
{
    session.values().Micro = u"150"_s;
    run(cmd::TpoihtikoForm_MicroExit);
    EXPECT_EQ(session.values().Micro, u"100"_s);
}

// Opening the panel adds 145 to the height (240 to 385) and subtracts 145 from the top (300 to
// 155), so the bottom edge stays at 540. The second click restores both values exactly and puts
// the entry panel back at 0.
TEST_F(LyricsWindowTest, TheMassPanelGrowsTheWindowUpwardsAndShrinksItBack)
{
    lyrics::LyricsWindow& w = window();
    w.height = 240;
    w.top = 300;
    run(cmd::TpoihtikoForm_SpeedButton2Click);
    EXPECT_TRUE(w.PanelRich);
    EXPECT_TRUE(w.Edit6Visible);
    EXPECT_EQ(w.height, 385);
    EXPECT_EQ(w.top, 155);
    EXPECT_EQ(w.entryPanelTop, 144);
    run(cmd::TpoihtikoForm_SpeedButton2Click);
    EXPECT_FALSE(w.PanelRich);
    EXPECT_FALSE(w.Edit6Visible);
    EXPECT_EQ(w.height, 240);
    EXPECT_EQ(w.top, 300);
    EXPECT_EQ(w.entryPanelTop, 0);
}

// With β selected in "αβγ", u replaces it, giving "αuγ" with the caret at 2 and nothing selected.
// n is then inserted there, giving "αunγ" with the caret at 3.
TEST_F(LyricsWindowTest, SmallSignButtonsReplaceTheSelectionOfTheSyllableField)
{
    lyrics::LineEdit& field = window().Edit1;
    field.text = u"αβγ"_s;
    field.selStart = 1;
    field.selLength = 1;
    run(cmd::TpoihtikoForm_uQZClick);
    run(cmd::TpoihtikoForm_nQZClick);
    EXPECT_EQ(field.text, u"αunγ"_s);
    EXPECT_EQ(field.selStart, 3);
}

// The pasted text is framed by one space at each end, and its first word goes to Edit6.
TEST_F(LyricsWindowTest, PasteTakesTheClipboardTheWindowIsGiven)
{
    clipboard.contents = u"Κύ ρι ε"_s;
    run(cmd::TpoihtikoForm_RichPasteClick);
    EXPECT_EQ(window().R.text, u" Κύ ρι ε "_s);
    EXPECT_EQ(window().Edit6, u"Κύ"_s);
}

// With the caret at 0, showing the window moves the selection start to 1.
TEST_F(LyricsWindowTest, ShowingTheWindowSelectsTheNextNeume)
{
    neumes(2);
    doc().setRange(0, 0);
    run(cmd::TpoihtikoForm_FormShow);
    EXPECT_EQ(doc().selectionStart(), 1);
}

} // namespace
} // namespace qz::test
