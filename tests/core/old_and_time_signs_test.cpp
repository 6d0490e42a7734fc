// Time signs with two forms, the old-sign routine, the old-sign mode and Alt.
#include "tests/support/session_fixture.h"

#include "core/command_names.h"

namespace qz::test {
namespace {

class OldAndTimeSigns : public SessionTest {};

TEST_F(OldAndTimeSigns, TimeSignTurnsIntoItsOtherFormWhenPressedAgain)
{
    raw("Times New Roman", u'x');
    run(cmd::x8Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'x', 0xF073}));
    EXPECT_EQ(chars().back().font, session.settings().xronos);
    EXPECT_EQ(chars().back().position, -3);
    run(cmd::x8Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'x', 0xF053}));
    run(cmd::x8Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'x', 0xF073}));
    // The toggled forms take the phthora colour; the first press the martyria colour.
    session.settings().xfthores = 0x00AA00;
    run(cmd::x8Click);
    EXPECT_EQ(chars().back().color, 0x00AA00);
}

TEST_F(OldAndTimeSigns, TimeSignAfterALoweredSignTakesTheFirstForm)
{
    // A document that reports the plain "1" in a Byzantina font: a lowered martyria sign.
    doc().setSymbolFonts({});
    raw("BZ Byzantina", u'1');
    run(cmd::x9Click);
    EXPECT_EQ(codes().back(), u'D');

    // Its symbol-font form is not the plain character: the second form.
    host.setDocument(std::make_unique<MemoryDocument>());
    raw("BZ Byzantina", u'1');
    EXPECT_EQ(codes().back(), 0xF031);
    run(cmd::x9Click);
    EXPECT_EQ(codes().back(), 0xF064);
}

TEST_F(OldAndTimeSigns, AltOrTheModeTypesTheOldSignInThePalaiaRole)
{
    keys.alt = true;
    run(cmd::a1Click);
    EXPECT_FALSE(session.oldSignMode());
    EXPECT_EQ(chars().back().font, session.settings().palaia);
    EXPECT_EQ(codes().back(), 0xF073);

    keys.alt = false;
    run(cmd::b1Click);  // "a" in loipa, old sign "z"
    EXPECT_EQ(chars().back().font, session.settings().loipa);
    EXPECT_EQ(codes().back(), 0xF061);

    run(cmd::SpeedButton1Click);
    EXPECT_TRUE(session.oldSignMode());
    EXPECT_TRUE(session.oldSignPageShown());
    run(cmd::b1Click);
    EXPECT_EQ(chars().back().font, session.settings().palaia);
    EXPECT_EQ(codes().back(), 0xF07A);
    run(cmd::SpeedButton1Click);
    EXPECT_FALSE(session.oldSignMode());
    EXPECT_FALSE(session.oldSignPageShown());
}

TEST_F(OldAndTimeSigns, KAfterJAndABreathMarkStaysOnTheLine)
{
    raw("BZ Byzantina", 0xF06A);
    raw("BZ Fthores", 0xF022);
    run(cmd::c3Click);
    const auto out = chars();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2].code, u'.');
    EXPECT_EQ(out[2].color, kColorWhite);
    EXPECT_EQ(out[2].font, session.settings().qz);
    EXPECT_EQ(out[2].size, 1.0f);
    EXPECT_EQ(out[3].code, 0xF06B);
    EXPECT_EQ(session.undoSteps(), 16);
    EXPECT_EQ(doc().selectionEnd(), 4);
    // One undo takes the k, its mark and all back.
    run(cmd::SpeedButton4Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF06A, 0xF022}));
}

TEST_F(OldAndTimeSigns, KWithoutTheBreathMarkIsOrdinary)
{
    raw("BZ Byzantina", 0xF06A);
    raw("BZ Loipa", 0xF022);  // a double quote, but not a Fthores one
    run(cmd::c3Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF06A, 0xF022, u' ', 0xF06B}));
    EXPECT_EQ(session.undoSteps(), 15);
}

TEST_F(OldAndTimeSigns, ReleasingAltEndsTheModeAtTheNextTick)
{
    run(cmd::SpeedButton1Click);
    keys.alt = true;
    session.altPressed();
    EXPECT_TRUE(session.altReleaseTimerActive());
    session.altReleaseTick();  // still held
    EXPECT_TRUE(session.oldSignMode());
    keys.alt = false;
    session.altReleaseTick();
    EXPECT_FALSE(session.oldSignMode());
    EXPECT_FALSE(session.oldSignPageShown());
    EXPECT_FALSE(session.altReleaseTimerActive());
}

TEST_F(OldAndTimeSigns, F5MarksTheNextGorgonAsOld)
{
    run(cmd::f5Click);
    EXPECT_TRUE(session.composition().oldSignGorgon);
    EXPECT_EQ(codes().back(), 0xF074);
    EXPECT_EQ(chars().back().font, session.settings().loipa);
}

TEST_F(OldAndTimeSigns, CommandNamesIgnoreCaseAndUnknownNamesDoNothing)
{
    EXPECT_TRUE(run("A1CLICK"));
    EXPECT_EQ(codes().back(), 0xF073);
    const auto before = codes();
    EXPECT_FALSE(run("noSuchButtonClick"));
    EXPECT_EQ(codes(), before);
    EXPECT_TRUE(prompts.shown().empty());
}

} // namespace
} // namespace qz::test
