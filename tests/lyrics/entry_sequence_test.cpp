// The entry sequence and continuous entry: enter, move on, pre-fill the vowel
// of a melisma; the timer goes on only while entering and moving succeed.
#include "lyrics_fixture.h"

#include "core/command_names.h"
#include "core/messages.h"

namespace qz::test {
namespace {

class EntrySequence : public LyricsTest {};

TEST_F(EntrySequence, EnterMovesOnAndPrefillsTheVowelOfAMelisma)
{
    neumes(5);
    lyrics::navigateToFirst(session);
    enter(u"Κύ"_s);
    EXPECT_EQ(window().Edit1.text, u""_s);  // an accented vowel is not repeated
    enter(u"πα"_s);
    EXPECT_EQ(window().Edit1.text, u"α"_s);
    EXPECT_EQ(window().Edit1.selectedText(), u"α"_s);  // typing replaces it
    lyrics::enterSyllable(session);  // Enter again: the melisma goes on
    EXPECT_EQ(layout(), u"·ΚNύ_·πNα_·Nα_·N·N"_s);
    EXPECT_EQ(window().Edit1.text, u"α"_s);
}

TEST_F(EntrySequence, TheSyllableAlreadyUnderTheNextNeumeWinsOverTheVowel)
{
    neumes(3);
    lyrics::navigateToFirst(session);
    enter(u"πα"_s);
    enter(u"λε"_s);
    lyrics::navigateToFirst(session);
    enter(u"πα"_s);
    EXPECT_EQ(window().Edit1.text, u"λε"_s);

    window().CheckBox3 = false;
    lyrics::navigateToFirst(session);
    lyrics::navigate(session, lyrics::Direction::Forward, 1);
    enter(u"λε"_s);
    EXPECT_EQ(window().Edit1.text, u""_s);
}

TEST_F(EntrySequence, BracketKeysTypeTheSmallSignsAndEnterEnters)
{
    neumes(3);
    lyrics::navigateToFirst(session);
    window().Edit1.setText(u""_s);
    for (QChar key : u"[]{}"_s)
        lyrics::syllableKeyTyped(session, key);
    EXPECT_EQ(window().Edit1.text, u"usnz"_s);
    window().Edit1.setText(u""_s);
    for (QChar key : u"α\r"_s)
        lyrics::syllableKeyTyped(session, key);
    EXPECT_EQ(layout(), u"·Nα_·N·N"_s);
}

TEST_F(EntrySequence, ContinuousEntryGoesOnWhileEntryAndMoveSucceed)
{
    neumes(4);
    lyrics::navigateToFirst(session);
    window().Edit1.setText(u"α"_s);
    lyrics::toggleContinuousEntry(session);
    ASSERT_TRUE(window().Timer1->active());
    int ticks = 0;
    while (window().Timer1->active() && ticks < 10) {
        lyrics::continuousEntryTick(session);
        ++ticks;
    }
    // The move to the last neume reports the end of the music (the final paragraph mark
    // follows it), and that ends the run.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(layout(), u"·Nα_·Nα_·Nα_·N"_s);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + lyrics::kForeignFont});
}

TEST_F(EntrySequence, EnterAndTheButtonStopContinuousEntry)
{
    neumes(4);
    lyrics::navigateToFirst(session);
    lyrics::toggleContinuousEntry(session);
    lyrics::toggleContinuousEntry(session);
    EXPECT_FALSE(window().Timer1->active());
    lyrics::toggleContinuousEntry(session);
    enter(u"α"_s);
    EXPECT_FALSE(window().Timer1->active());
}

TEST_F(EntrySequence, ATickOnSomethingThatIsNoNeumeStopsTheRun)
{
    neumes(3);
    doc().setRange(0, 0);
    window().Edit1.setText(u"α"_s);
    lyrics::toggleContinuousEntry(session);
    lyrics::continuousEntryTick(session);
    EXPECT_FALSE(window().Timer1->active());
    EXPECT_EQ(prompts.messages().first(), messages::kAttention + u": "_s + lyrics::kWrongSelection);
    EXPECT_EQ(layout(), u"·N·N·N"_s);
}

TEST_F(EntrySequence, ClosingTheWindowTakesEveryHighlightOffAndStopsTheTimer)
{
    neumes(3);
    lyrics::navigateToFirst(session);  // highlights the first neume
    doc().setRange(3, 4);
    Font grey;
    grey.highlight = lyrics::kHighlightNeume;
    doc().setSelectionFont(grey);
    doc().setRange(2, 5);
    lyrics::toggleContinuousEntry(session);

    EXPECT_TRUE(run(cmd::TpoihtikoForm_FormClose));
    EXPECT_FALSE(window().Timer1->active());
    EXPECT_EQ(doc().selectionStart(), 5);
    EXPECT_EQ(doc().selectionEnd(), 5);
    doc().wholeStory();
    EXPECT_EQ(doc().selectionFont().highlight, 0);
}

} // namespace
} // namespace qz::test
