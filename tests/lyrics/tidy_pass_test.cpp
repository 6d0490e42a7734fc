// The lyrics tidy-up: every syllable entered again under its neume, one neume
// per tick, over the whole text or the selection.
#include "lyrics_fixture.h"

#include "core/command_names.h"
#include "core/messages.h"
#include "lyrics/tidy_pass.h"
#include "lyrics/tidy_pass_commands.h"

namespace qz::test {
namespace {

// Fixture for the tidy pass; its helpers read the pass's state and the document directly, so each
// test can check what one command or tick changed.
class TidyPass : public LyricsTest {
protected:
    // Each call goes through lyrics::lyricsTidyPass for the session, so the tests read the same
    // pass object the commands change.
    lyrics::LyricsTidyPass& pass() { return lyrics::lyricsTidyPass(session); }

    // Runs the timer command once per loop, as one timer tick would, and counts the ticks until
    // the pass stops; a pass already stopped gives 0. The limit turns a pass that never ends into
    // a wrong count instead of a hang.
    int ticksUntilStopped(int limit = 50)
    {
        int ticks = 0;
        while (pass().running() && ticks < limit) {
            run(cmd::LyricsTidyTimer);
            ++ticks;
        }
        return ticks;
    }

    // Scans every character position and returns true at the first one whose highlight is not
    // kHighlightNone.
    bool anyHighlight()
    {
        for (int p = 0; p < doc().charactersCount(); ++p)
            if (doc().charFormatAt(p).highlight != lyrics::kHighlightNone)
                return true;
        return false;
    }

    // The sizes of the lyric letters, in document order.
    std::vector<float> lyricSizes()
    {
        // Lyric letters are told apart from neumes and separators only by the keimeno font.
        std::vector<float> out;
        for (const Char& c : chars())
            if (c.font == session.settings().keimeno)
                out.push_back(c.size);
        return out;
    }
};

// Κύ-ρι-ε under three of four neumes: "·ΚNύ_·ρNι_·Nε_·N", the neumes at 2, 7, 11 and 15.
class TidyPassOnAText : public TidyPass {
protected:
    // The syllables are entered at 12 points and only then is Pmegethos raised to 14, so the pass
    // has sizes to change. The Yes answer accepts the start question, and clearing the prompts
    // drops the entry's messages so that tests count only their own.
    TidyPassOnAText()
    {
        neumes(4);
        enterFromStart({u"Κύ"_s, u"ρι"_s, u"ε"_s});
        session.settings().Pmegethos = u"14"_s;  // the lyrics are to be 14 points now
        prompts.answer = Answer::Yes;
        prompts.clear();
        // No highlight left by the entry, the caret at the start.
        doc().wholeStory();
        lyrics::setHighlight(doc(), lyrics::kHighlightNone);
        doc().setRange(0, 0);
    }

    // The layout after a pass equals the layout before it: only the letter sizes change, and the
    // five lyric letters are Κ, ύ, ρ, ι and ε.
    static constexpr const char16_t* kLayout = u"·ΚNύ_·ρNι_·Nε_·N";
};

// The caret is at 0, but the bar and the selection start at 2, the first neume. One tick moves the
// bar to 4, just past ύ at 3.
TEST_F(TidyPassOnAText, StartingAsksThenShowsTheBarOverTheRangeAndArmsTheTimer)
{
    doc().setRange(0, 0);
    run(cmd::LyricsTidyClick);
    EXPECT_EQ(prompts.messages(), QStringList{lyrics::kTidyCaption + u": "_s + lyrics::kTidyQuestion});
    EXPECT_TRUE(pass().running());
    EXPECT_EQ(pass().barMinimum, 2) << "from the first music text";
    EXPECT_EQ(pass().barMaximum, doc().charactersCount());
    EXPECT_EQ(pass().barPosition, 2);
    EXPECT_TRUE(pass().barShown);
    EXPECT_TRUE(pass().labelShown);
    EXPECT_TRUE(pass().stopShown);
    EXPECT_TRUE(pass().lyricsWindowShown);
    EXPECT_EQ(doc().selectionStart(), 2);
    EXPECT_EQ(doc().selectionEnd(), 2);

    run(cmd::LyricsTidyTimer);
    EXPECT_TRUE(pass().running());
    EXPECT_EQ(pass().barPosition, 4) << "the end of the first syllable";
}

// With No, the five letters keep the 12 points they were entered with.
TEST_F(TidyPassOnAText, NoToTheQuestionStartsNothing)
{
    prompts.answer = Answer::No;
    run(cmd::LyricsTidyClick);
    EXPECT_FALSE(pass().running());
    EXPECT_FALSE(pass().barShown);
    EXPECT_EQ(lyricSizes(), std::vector<float>(5, 12.0f));
}

// Four ticks for four neumes: three take their syllables, and the fourth, at 15, has none.
TEST_F(TidyPassOnAText, TheWholeTextTakesTheSettingsAndThePassEndsAfterTheLastNeume)
{
    doc().setRange(0, 0);
    run(cmd::LyricsTidyClick);
    EXPECT_EQ(ticksUntilStopped(), 4) << "three syllables, then the last neume has none to take";
    EXPECT_EQ(layout(), QString::fromUtf16(kLayout));
    EXPECT_EQ(lyricSizes(), std::vector<float>(5, 14.0f));
    EXPECT_FALSE(pass().barShown);
    EXPECT_EQ(pass().barPosition, 0);
    EXPECT_FALSE(pass().labelShown);
    EXPECT_FALSE(pass().stopShown);
    EXPECT_FALSE(pass().lyricsWindowShown);
    EXPECT_FALSE(anyHighlight()) << "the last search's highlight goes with the pass";
}

// A range ending at 9 stops just after ι at 8; 10 also takes in the separator. Either way only Κύ
// and ρι are tidied, so ε keeps 12 points.
TEST_F(TidyPassOnAText, ASelectionTidiesOnlyTheNeumesInsideIt)
{
    for (int end : {9, 10}) {  // through the second syllable, or its separator too
        session.settings().Pmegethos = u"14"_s;
        doc().setRange(0, end);
        run(cmd::LyricsTidyClick);
        EXPECT_EQ(ticksUntilStopped(), 3) << end;
        EXPECT_EQ(layout(), QString::fromUtf16(kLayout));
        EXPECT_EQ(lyricSizes(), (std::vector<float>{14, 14, 14, 14, 12})) << end;
        EXPECT_FALSE(anyHighlight());
        // Only one message is expected per round, because the prompts are cleared at the end of
        // the previous round.
        EXPECT_TRUE(prompts.messages().size() == 1) << "the question only";

        // Back to 12 points for the next round.
        session.settings().Pmegethos = u"12"_s;
        doc().setRange(0, 0);
        run(cmd::LyricsTidyClick);
        ticksUntilStopped();
        prompts.clear();
    }
}

// A single tick before the stop resizes only the first syllable's two letters.
TEST_F(TidyPassOnAText, TheStopButtonEndsThePass)
{
    run(cmd::LyricsTidyClick);
    run(cmd::LyricsTidyTimer);
    run(cmd::LyricsTidyStop);
    EXPECT_FALSE(pass().running());
    EXPECT_EQ(pass().barPosition, 0);
    EXPECT_FALSE(pass().barShown);
    EXPECT_FALSE(pass().labelShown);
    EXPECT_FALSE(pass().stopShown);
    EXPECT_FALSE(pass().lyricsWindowShown);
    EXPECT_EQ(lyricSizes(), (std::vector<float>{14, 14, 12, 12, 12}));
}

// The first tick runs cleanly. Clearing the prompts leaves room for the failure's report alone,
// and the failing flag is lifted before the checks so that they can still read the document.
TEST_F(TidyPassOnAText, AFailureInATickStopsThePassAndGoesToTheGeneralErrorReport)
{
    run(cmd::LyricsTidyClick);
    run(cmd::LyricsTidyTimer);
    prompts.clear();
    doc().setFailing(true);
    run(cmd::LyricsTidyTimer);
    doc().setFailing(false);
    EXPECT_FALSE(pass().running());
    EXPECT_FALSE(pass().barShown);
    EXPECT_FALSE(pass().lyricsWindowShown);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(messages::kApplicationTitle + u": "_s));
}

// The message checked is the last one, the no-active-document notice, and no pass is started.
TEST_F(TidyPassOnAText, ADocumentThatCannotBeReachedStartsNothing)
{
    doc().setFailing(true);
    run(cmd::LyricsTidyClick);
    doc().setFailing(false);
    EXPECT_FALSE(pass().running());
    EXPECT_EQ(prompts.messages().back(), messages::kAttention + u": "_s + messages::kNoActiveDocument);
}

} // namespace
} // namespace qz::test
