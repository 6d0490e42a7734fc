// The initial-letter pass of the conversion window: one letter per tick, and
// when it stops.
#include "initial_fixture.h"

#include "core/command_names.h"
#include "core/messages.h"
#include "extras/convert_window.h"
#include "extras/initial_pass.h"

namespace qz::test {
namespace {

// Every test starts from the conversion window already active, with the old letters described in
// its sources and the new format in the settings. Tests change only the document, a few session
// values and the window's targets.
class InitialPass : public InitialTest {
protected:
    InitialPass()
    {
        // Old letters: Palatino Linotype at 70 (the window's sources); new ones as the settings say.
        session.values().sources.ArxigrammaFont = u"Palatino Linotype"_s;
        session.values().sources.ArxigrammaSize = u"70"_s;
        session.settings().ArxigrammaFont = u"PFKonstantinople"_s;
        session.settings().ArxigrammaSize = u"64"_s;
        // These settings are what EveryOldLetterTakesTheNewFormatOnePerTick expects on each
        // converted letter: colour 0x0000AA, position -8, and bold and shadow both set.
        session.settings().Shape1 = 0x0000AA;
        session.settings().CheckBox1 = true;
        session.settings().barxigramma = true;
        session.settings().apostash = u"-8"_s;
        // With karxigramma off, the blank after each letter stays. The two tests that set it
        // expect that blank to be deleted.
        session.values().karxigramma = false;
        // The window is activated only after the sources and settings above are in place. Later
        // changes go straight into its targets.
        activateConversionWindow(session);
    }

    // Tests write into these targets to change the new font or size after activation, or to switch
    // effects on.
    ConversionTargets& targets() { return conversionWindow(session).targets; }
    InitialLetterPass& pass() { return initialLetterPass(session); }

    // A paragraph starting with an old initial letter, then a blank and a word.
    void oldParagraph(const QString& letter, bool lastParagraph = false)
    {
        // Only the first character of letter is written, as one raw Palatino Linotype character at
        // 70, the old initial format. The word after it carries no explicit size.
        raw(u"Palatino Linotype"_s, letter[0].unicode(), 70.0f);
        type(u"Palatino Linotype"_s, u" λόγος"_s);
        // The last paragraph gets no closing paragraph mark, so two paragraphs read "Α λόγος\rΒ
        // λόγος" with one mark between them.
        if (!lastParagraph)
            doc().typeText(u"\r"_s);
    }

    // Runs timer ticks until the pass stops itself and returns how many ticks ran. The cap makes a
    // pass that never ends return limit, so a result equal to limit means it was still running.
    int ticksUntilStopped(int limit = 20)
    {
        int ticks = 0;
        // The check comes before each tick. A pass that is already stopped runs no tick and gives
        // 0.
        while (pass().running() && ticks < limit) {
            run(cmd::InitialLetterConvertTimer);
            ++ticks;
        }
        return ticks;
    }
};

// Starting the pass does no converting. The bar's maximum is the paragraph count, two here, its
// position starts at 0, and bar, label and stop button are shown before any tick.
TEST_F(InitialPass, StartingShowsTheBarOverTheParagraphsAndArmsTheTimer)
{
    oldParagraph(u"Α"_s);
    oldParagraph(u"Β"_s, true);
    run(cmd::InitialLetterConvertClick);
    EXPECT_TRUE(pass().running());
    EXPECT_EQ(pass().barMaximum, 2);
    EXPECT_EQ(pass().barPosition, 0);
    EXPECT_TRUE(pass().barShown);
    EXPECT_TRUE(pass().labelShown);
    EXPECT_TRUE(pass().stopShown);
}

// No character is in the old 70-point format, so the first tick finds nothing. It stops the pass,
// hides bar, label and stop button, and shows no message.
TEST_F(InitialPass, WithoutOldLettersTheFirstTickEndsThePass)
{
    type(u"Palatino Linotype"_s, u"λόγος"_s);
    run(cmd::InitialLetterConvertClick);
    EXPECT_EQ(ticksUntilStopped(), 1);
    EXPECT_FALSE(pass().barShown);
    EXPECT_FALSE(pass().labelShown);
    EXPECT_FALSE(pass().stopShown);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(InitialPass, EveryOldLetterTakesTheNewFormatOnePerTick)
{
    oldParagraph(u"Α"_s);
    oldParagraph(u"Β"_s, true);
    run(cmd::InitialLetterConvertClick);
    // One tick converts only the first letter. The bar moves to 1 while the pass keeps running.
    run(cmd::InitialLetterConvertTimer);
    EXPECT_TRUE(pass().running());
    EXPECT_EQ(pass().barPosition, 1);
    EXPECT_EQ(ticksUntilStopped(), 2) << "the second letter, then the tick that finds none";
    // The second letter sits after "Α λόγος\r", which is 8 characters, so the loop checks
    // positions 0 and 8.
    const int second = static_cast<int>(u"Α λόγος\r"_s.size());
    for (int p : {0, second}) {
        const CharFormat& f = at(p);
        EXPECT_EQ(f.name, u"PFKonstantinople"_s);
        EXPECT_EQ(f.size, 64.0f);
        EXPECT_EQ(f.color, 0x0000AA);
        EXPECT_EQ(f.position, -8);
        EXPECT_TRUE(f.bold);
        EXPECT_TRUE(f.shadow);
        EXPECT_TRUE(f.textShadowVisible) << "the shadow effect follows the shadow flag";
        EXPECT_FALSE(f.lineVisible);
    }
    EXPECT_EQ(at(1).name, u"Palatino Linotype"_s) << "the blank after the letter keeps its font";
    EXPECT_EQ(text(), u"Α λόγος\rΒ λόγος"_s);
}

// With effe2 set, the letter gets textShadowType 26 and a visible 1.25-point line as well as the
// new font. The target size 70 equals the old size, but the font differs, so the letter is still
// found and converted.
TEST_F(InitialPass, WithEffectsTheLetterGetsTheTextEffectAtItsNewSize)
{
    targets().effe1 = false;
    targets().effe2 = true;
    targets().NewArxigrammaSize = u"70"_s;
    targets().NewArxigrammaFont = u"PFKonstantinople"_s;
    oldParagraph(u"Α"_s, true);
    run(cmd::InitialLetterConvertClick);
    ticksUntilStopped();
    EXPECT_EQ(at(0).textShadowType, 26);
    EXPECT_EQ(at(0).lineWeight, 1.25f);
    EXPECT_TRUE(at(0).lineVisible);
}

TEST_F(InitialPass, RemovingTheBlankJoinsTheLetterToItsWord)
{
    // With karxigramma set, the blank after each letter is deleted, joining letter and word. The
    // letter keeps the new font, and the word's first character stays in Palatino Linotype.
    session.values().karxigramma = true;
    oldParagraph(u"Α"_s);
    oldParagraph(u"Β"_s, true);
    run(cmd::InitialLetterConvertClick);
    ticksUntilStopped();
    EXPECT_EQ(text(), u"Αλόγος\rΒλόγος"_s);
    EXPECT_EQ(at(0).name, u"PFKonstantinople"_s);
    EXPECT_EQ(at(1).name, u"Palatino Linotype"_s);
}

TEST_F(InitialPass, OnlyABlankIsRemoved)
{
    session.values().karxigramma = true;
    // Here the letter is followed straight away by λ, and the text comes out unchanged. The
    // deletion takes only a blank.
    raw(u"Palatino Linotype"_s, u'Α', 70.0f);
    type(u"Palatino Linotype"_s, u"λόγος"_s);
    run(cmd::InitialLetterConvertClick);
    ticksUntilStopped();
    EXPECT_EQ(text(), u"Αλόγος"_s);
}

TEST_F(InitialPass, AlikeOldAndNewLettersAreFoundAgainAndThePassRunsOn)
{
    // Old and new letters match here, so each tick finds the converted letter again and the pass
    // never stops by itself. Fifty ticks reach the limit.
    targets().NewArxigrammaFont = u"palatino linotype"_s;  // the find ignores case
    targets().NewArxigrammaSize = u"70"_s;
    EXPECT_TRUE(initialLettersAlike(session));
    oldParagraph(u"Α"_s, true);
    run(cmd::InitialLetterConvertClick);
    EXPECT_EQ(ticksUntilStopped(50), 50);
    EXPECT_TRUE(pass().running());
    EXPECT_EQ(pass().barPosition, 1) << "the bar stops at its maximum";

    // A one-point difference in size is enough for the formats to count as different.
    targets().NewArxigrammaSize = u"71"_s;
    EXPECT_FALSE(initialLettersAlike(session));
}

// This document reads PFKonstantinople back in its own spelling, while the target is written in
// lower case. After the first letter is converted, its font reads back as a different string. That
// tick stops the pass but leaves bar, label and stop button up, and the second letter stays in its
// old font.
TEST_F(InitialPass, ALetterThatDoesNotReadBackInTheNewFontStopsThePassLeavingItsBar)
{
    // A word processor reads font names back in the installed face's spelling.
    class CanonicalNames : public MemoryDocument {
    public:
        // Only names equal to PFKonstantinople without regard to case are rewritten. Every other
        // name comes back as MemoryDocument reports it.
        Font selectionFont() const override
        {
            Font f = MemoryDocument::selectionFont();
            if (f.name && f.name->compare(u"PFKonstantinople"_s, Qt::CaseInsensitive) == 0)
                f.name = u"PFKonstantinople"_s;
            return f;
        }
    };
    host.setDocument(std::make_unique<CanonicalNames>());
    targets().NewArxigrammaFont = u"pfkonstantinople"_s;
    oldParagraph(u"Α"_s);
    oldParagraph(u"Β"_s, true);
    run(cmd::InitialLetterConvertClick);
    EXPECT_EQ(ticksUntilStopped(), 1);
    // The stored format keeps the name as it was written. Only the read-back through selectionFont
    // differs.
    EXPECT_EQ(at(0).name, u"pfkonstantinople"_s);
    EXPECT_EQ(at(static_cast<int>(u"Α λόγος\r"_s.size())).name, u"Palatino Linotype"_s);
    EXPECT_TRUE(pass().barShown) << "bar, label and stop button wait for the stop button";
    EXPECT_TRUE(pass().labelShown);
    EXPECT_TRUE(pass().stopShown);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(InitialPass, AFailureWarnsAndLeavesTheTimerStopped)
{
    oldParagraph(u"Α"_s, true);
    run(cmd::InitialLetterConvertClick);
    // A size that is no number makes the next tick fail. The timer stays stopped and the
    // no-document warning is shown once.
    targets().NewArxigrammaSize = u"large"_s;
    run(cmd::InitialLetterConvertTimer);
    EXPECT_FALSE(pass().running());
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});

    prompts.clear();
    // A document failing during the click gives the same single warning. Failing is switched off
    // again so later reads of the document succeed.
    doc().setFailing(true);
    run(cmd::InitialLetterConvertClick);
    doc().setFailing(false);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
}

TEST_F(InitialPass, TheStopButtonEndsBothPasses)
{
    int lyricsStops = 0;
    // The stop command also runs the command registered as LyricsTidyStop. The counter shows it
    // ran exactly once.
    registry.add(u"LyricsTidyStop"_s, [&](Session&) { ++lyricsStops; });
    oldParagraph(u"Α"_s);
    oldParagraph(u"Β"_s, true);
    run(cmd::InitialLetterConvertClick);
    run(cmd::InitialLetterConvertTimer);
    // Stopping after one tick resets the bar to 0 and hides bar, label and stop button. The second
    // letter is left in its old font.
    run(cmd::StopPassesClick);
    EXPECT_FALSE(pass().running());
    EXPECT_EQ(pass().barPosition, 0);
    EXPECT_FALSE(pass().barShown);
    EXPECT_FALSE(pass().labelShown);
    EXPECT_FALSE(pass().stopShown);
    EXPECT_EQ(lyricsStops, 1);
    EXPECT_EQ(at(static_cast<int>(u"Α λόγος\r"_s.size())).name, u"Palatino Linotype"_s) << "the second letter stays";
}

} // namespace
} // namespace qz::test
