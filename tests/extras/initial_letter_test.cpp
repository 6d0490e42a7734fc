// The initial letter: typed at the caret in the settings' initial-letter
// format, plainly or with text effects and a one-point blank after it.
#include "initial_fixture.h"

#include "core/command_names.h"
#include "core/messages.h"
#include "extras/initial_effect.h"
#include "extras/initial_letter.h"

namespace qz::test {
namespace {

// Fixture for the initial letter: size 70, position -8, colour 128 and both flags on. "ab" is
// typed in Palatino Linotype with the caret between the two letters, at 1.
class InitialLetter : public InitialTest {
protected:
    InitialLetter()
    {
        session.settings().ArxigrammaSize = u"70"_s;
        session.settings().apostash = u"-8"_s;
        session.settings().Shape1 = 128;  // maroon
        session.settings().CheckBox1 = true;
        session.settings().barxigramma = true;
        type(u"Palatino Linotype"_s, u"ab"_s);
        doc().setRange(1, 1);
    }

    // RadioButton1 chooses effects. The letter field is set after the window is shown, because
    // showing the window fills that field with "Α".
    void insert(const QString& letter, bool effects)
    {
        session.values().RadioButton1 = effects;
        run(cmd::TForm6_FormShow);
        initialLetterWindow(session).arxigrama = letter;
        run(cmd::TForm6_BitBtn1Click);
    }
};

// Showing the window copies the size into Edit1, takes the font and colour from the settings, and
// presets the letter field to "Α".
TEST_F(InitialLetter, ShowingTheWindowFillsTheSizeAndTheLetterField)
{
    session.settings().ArxigrammaSize = u"64"_s;
    run(cmd::TForm6_FormShow);
    const InitialLetterWindow& w = initialLetterWindow(session);
    EXPECT_EQ(w.Edit1, u"64"_s);
    EXPECT_EQ(w.letterFont, session.settings().ArxigrammaFont);
    EXPECT_EQ(w.letterColour, 128);
    EXPECT_EQ(w.arxigrama, u"Α"_s);
    EXPECT_TRUE(w.shown);
}

// The letter goes in at 1 and the caret ends at 2. The next typed character loses the letter's
// shadow.
TEST_F(InitialLetter, WithoutEffectsTheLetterTakesTheSettingsAndWhatFollowsHasNoShadow)
{
    insert(u"Α"_s, false);
    EXPECT_EQ(doc().selectionStart(), 2);
    EXPECT_EQ(doc().selectionEnd(), 2);
    doc().typeText(u"x"_s);  // what is typed next
    EXPECT_FALSE(at(2).shadow);
    EXPECT_EQ(text(), u"aΑxb"_s);
    const CharFormat& letter = at(1);
    EXPECT_EQ(letter.name, session.settings().ArxigrammaFont);
    EXPECT_EQ(letter.size, 70.0f);
    EXPECT_EQ(letter.position, -8);
    EXPECT_EQ(letter.color, 128);
    EXPECT_TRUE(letter.shadow);
    EXPECT_TRUE(letter.bold);
    EXPECT_EQ(letter.spacing, 0.0f);
    EXPECT_FALSE(letter.lineVisible);
    EXPECT_FALSE(initialLetterWindow(session).shown);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// With effects, the letter drops bold and gets a text shadow and an outline. A one-point blank in
// the settings' qz font, without those effects, follows it, and the caret ends after the blank at
// 3.
TEST_F(InitialLetter, WithEffectsTheLetterIsOutlinedAndFollowedByAOnePointBlank)
{
    insert(u"Α"_s, true);
    EXPECT_EQ(text(), u"aΑ b"_s);
    const CharFormat& letter = at(1);
    EXPECT_EQ(letter.name, session.settings().ArxigrammaFont);
    EXPECT_EQ(letter.size, 70.0f);
    EXPECT_EQ(letter.position, -8);
    EXPECT_EQ(letter.color, 128);
    EXPECT_FALSE(letter.bold) << "the bold flag is not used with effects";
    EXPECT_TRUE(letter.textShadowVisible);
    EXPECT_EQ(letter.textShadowType, 26);
    EXPECT_EQ(letter.textShadowTransparency, 0.6f);
    EXPECT_EQ(letter.textShadowBlur, 4.0f);
    EXPECT_TRUE(letter.lineVisible);
    EXPECT_EQ(letter.lineWeight, 1.25f);
    EXPECT_EQ(letter.lineDashStyle, 1);
    EXPECT_EQ(letter.lineForeColor, 12874308);
    const CharFormat& blank = at(2);
    EXPECT_EQ(blank.name, session.settings().qz);
    EXPECT_EQ(blank.size, 1.0f);
    EXPECT_FALSE(blank.textShadowVisible);
    EXPECT_FALSE(blank.lineVisible);
    EXPECT_EQ(doc().selectionStart(), 3);
    EXPECT_EQ(doc().selectionEnd(), 3);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The outline weight is the size divided by 56: 70 gives 1.25, 56 gives 1.0 and 112 gives 2.0.
TEST_F(InitialLetter, TheOutlineWeightFollowsTheSize)
{
    EXPECT_DOUBLE_EQ(effectLineWeight(70), 1.25);
    EXPECT_DOUBLE_EQ(effectLineWeight(56), 1.0);
    session.settings().ArxigrammaSize = u"112"_s;
    insert(u"Α"_s, true);
    EXPECT_EQ(at(1).lineWeight, 2.0f);
}

// This document throws when effect fields are set. The letter still gets font, size, position,
// colour and shadow without bold, no blank follows it, and no message is shown.
TEST_F(InitialLetter, ADocumentWithoutTextEffectsGetsThePlainLetterSilently)
{
    host.setDocument(std::make_unique<NoEffectsDocument>());
    type(u"Palatino Linotype"_s, u"ab"_s);
    doc().setRange(1, 1);
    insert(u"Α"_s, true);
    EXPECT_EQ(doc().selectionEnd(), 2);
    doc().typeText(u"x"_s);
    EXPECT_FALSE(at(2).shadow);
    EXPECT_EQ(text(), u"aΑxb"_s) << "no blank after the letter";
    const CharFormat& letter = at(1);
    EXPECT_EQ(letter.name, session.settings().ArxigrammaFont);
    EXPECT_EQ(letter.size, 70.0f);
    EXPECT_EQ(letter.position, -8);
    EXPECT_EQ(letter.color, 128);
    EXPECT_TRUE(letter.shadow);
    EXPECT_FALSE(letter.bold);
    EXPECT_FALSE(letter.textShadowVisible);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Every character of the field is typed, but only the first takes the initial-letter format. The
// second keeps size 12 in Palatino Linotype.
TEST_F(InitialLetter, SeveralCharactersAreAllTypedButOnlyTheFirstIsFormatted)
{
    insert(u"ΑΒ"_s, false);
    EXPECT_EQ(text(), u"aΑΒb"_s);
    EXPECT_EQ(at(1).size, 70.0f);
    EXPECT_EQ(at(2).size, 12.0f);
    EXPECT_EQ(at(2).name, u"Palatino Linotype"_s);
}

// "7O" has a letter O, and "-8.5" is not an integer. Each makes the command type nothing, show the
// attention message and close the window.
TEST_F(InitialLetter, ASizeOrPositionThatIsNoIntegerTypesNothingAndWarns)
{
    for (const auto& [size, position] : {std::pair{u"7O"_s, u"-8"_s}, std::pair{u"70"_s, u"-8.5"_s}}) {
        session.settings().ArxigrammaSize = size;
        session.settings().apostash = position;
        prompts.clear();
        insert(u"Α"_s, false);
        EXPECT_EQ(text(), u"ab"_s);
        EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
        EXPECT_FALSE(initialLetterWindow(session).shown) << "the window closes";
    }
}

// A colour the document refuses also ends in the same attention message.
TEST_F(InitialLetter, AColourTheDocumentRefusesWarns)
{
    session.settings().Shape1 = 0x7FFFFFFF;
    insert(u"Α"_s, false);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
}

// An empty letter field changes nothing and shows no message.
TEST_F(InitialLetter, AnEmptyLetterFieldLeavesTheDocumentAsItWas)
{
    insert(QString(), false);
    EXPECT_EQ(text(), u"ab"_s);
    EXPECT_EQ(at(1).size, 12.0f);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// Both buttons only emit openRequested, once each.
TEST_F(InitialLetter, TheButtonsAskForTheWindow)
{
    int asked = 0;
    QObject::connect(&initialLetterWindow(session), &InitialLetterWindow::openRequested, [&] { ++asked; });
    run(cmd::SpeedButton13Click);
    run(cmd::InitialLetterClick);
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace qz::test
