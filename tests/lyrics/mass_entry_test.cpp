// The mass-entry panel: the text normalised into syllables, the walk between
// syllables, and entering one, some or all of them under consecutive neumes.
#include "lyrics_fixture.h"

#include "core/messages.h"

namespace qz::test {
namespace {

using lyrics::MassText;

TEST(MassTextModel, NormalisingLeavesSingleSpacesAroundEverySyllable)
{
    struct Case {
        const char16_t* pasted;
        const char16_t* normalised;
    };
    const Case cases[] = {
        {u"Κύ ρι ε", u" Κύ ρι ε "},
        {u"  Κύ   ρι\r\nε  ", u" Κύ ρι ε "},
        {u"ε\nλέ\rη\r\n\r\nσον", u" ε λέ η σον "},
        {u"", u" "},
    };
    for (const Case& c : cases) {
        MassText t{QString::fromUtf16(c.pasted), 3, 2};
        t.normalise();
        EXPECT_EQ(t.text, QString::fromUtf16(c.normalised));
        EXPECT_EQ(t.selStart, 0);
        EXPECT_EQ(t.selLength, 0);
    }
}

TEST(MassTextModel, WalksForwardAndBackFromSyllableToSyllable)
{
    MassText t{u"Κύ ρι ε λέ"_s};
    t.normalise();
    QStringList forward;
    for (int i = 0; i < 5; ++i) {
        t.nextSyllable();
        forward << t.selected();
    }
    EXPECT_EQ(forward, (QStringList{u"Κύ"_s, u"ρι"_s, u"ε"_s, u"λέ"_s, u""_s}));
    EXPECT_TRUE(t.exhausted());
    QStringList back;
    for (int i = 0; i < 5; ++i) {
        t.previousSyllable();
        back << t.selected();
    }
    // From the end the last syllable comes first; on the first the selection stays.
    EXPECT_EQ(back, (QStringList{u"λέ"_s, u"ε"_s, u"ρι"_s, u"Κύ"_s, u"Κύ"_s}));
    EXPECT_FALSE(t.exhausted());
}

class MassEntry : public LyricsTest {
protected:
    void SetUp() override
    {
        neumes(6);
        lyrics::navigateToFirst(session);
        lyrics::richPaste(session, u"Κύ ρι ε\r\nε λέ"_s);
        prompts.clear();
    }
};

TEST_F(MassEntry, PastingNormalisesSelectsTheFirstSyllableAndShowsTheButtons)
{
    EXPECT_EQ(window().R.text, u" Κύ ρι ε ε λέ "_s);
    EXPECT_EQ(window().Edit6, u"Κύ"_s);
    EXPECT_TRUE(window().richButtonsVisible);
    lyrics::setMassText(session, window().R.text + u"x"_s);  // typing into the text
    EXPECT_FALSE(window().richButtonsVisible);
    lyrics::richTakt(session);
    EXPECT_TRUE(window().richButtonsVisible);
}

TEST_F(MassEntry, TenEntersAtMostTheCountOfSyllables)
{
    window().Edit5.setText(u"1"_s);
    lyrics::richTen(session);
    EXPECT_EQ(layout(), u"·ΚNύ_·N·N·N·N·N"_s);
    EXPECT_EQ(window().Edit6, u"ρι"_s);
    EXPECT_EQ(doc().selectionStart(), 6);  // the next neume is ready

    window().Edit5.setText(u"2"_s);
    lyrics::richTen(session);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·Nε_·N·N·N"_s);
    EXPECT_EQ(window().Edit1.text, u""_s);  // no vowel is pre-filled
}

TEST_F(MassEntry, AllAsksFirstAndThenEntersEverySyllable)
{
    lyrics::richAll(session);
    EXPECT_EQ(prompts.messages(),
              QStringList{lyrics::kMassEntryCaption + u": "_s + lyrics::kMassEntryQuestion});
    EXPECT_EQ(layout(), u"·N·N·N·N·N·N"_s);

    prompts.answer = Answer::Yes;
    lyrics::richAll(session);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·Nε_·Nε_·λNέ_·N"_s);
    EXPECT_TRUE(window().R.exhausted());
}

TEST_F(MassEntry, AllStopsWhenTheMusicEnds)
{
    lyrics::richPaste(session, u"α β γ δ ε ζ η θ"_s);
    prompts.answer = Answer::Yes;
    lyrics::richAll(session);
    // The last neume is followed by the final paragraph mark: the move there reports the end
    // of the music and the entry stops before it.
    EXPECT_EQ(layout(), u"·Nα_·Nβ_·Nγ_·Nδ_·Nε_·N"_s);
    EXPECT_EQ(window().Edit6, u"ζ"_s);
}

TEST_F(MassEntry, OkEntersOneSyllableAsEnterDoes)
{
    lyrics::richOk(session);
    lyrics::richOk(session);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·N·N·N·N"_s);
    EXPECT_EQ(window().Edit1.text, u"ι"_s);  // the vowel of the melisma, as after Enter
    EXPECT_EQ(window().Edit6, u"ε"_s);
}

TEST_F(MassEntry, AUsedUpTextEntersNothingOverAnExistingSyllable)
{
    lyrics::richPaste(session, u"α"_s);
    lyrics::richOk(session);  // "α" under the first neume, the second is selected
    enter(u"λο"_s);           // by hand under the second
    lyrics::navigate(session, lyrics::Direction::Backward, 1);
    ASSERT_TRUE(window().R.exhausted());
    lyrics::richOk(session);
    lyrics::richTen(session);
    prompts.answer = Answer::Yes;
    lyrics::richAll(session);
    EXPECT_EQ(layout(), u"·Nα_·λNο_·N·N·N·N"_s);
}

TEST_F(MassEntry, ATextEndingInALineBreakLeavesTheNextSyllableAlone)
{
    lyrics::navigate(session, lyrics::Direction::Forward, 2);
    enter(u"λο"_s);  // under the third neume
    lyrics::navigateToFirst(session);
    lyrics::richPaste(session, u"Κύ ρι\r\n"_s);
    prompts.answer = Answer::Yes;
    lyrics::richAll(session);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·λNο_·N·N·N"_s);
}

TEST_F(MassEntry, ACountThatIsNoIntegerIsReported)
{
    window().Edit5.setText(u"ten"_s);
    lyrics::richTen(session);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
    EXPECT_EQ(layout(), u"·N·N·N·N·N·N"_s);
}

} // namespace
} // namespace qz::test
