// The conversion window around its run: targets filled on activation, the
// question when it closes, and the settings window's apply to the document.
#include "convert_fixture.h"

#include "core/command_names.h"

#include "extras/convert_window.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// Fixture for the window around the run. closeQuestion builds the one prompt text expected on
// close: the window title followed by the close question.
class ConvertWindowTest : public PassTest {
protected:
    QStringList closeQuestion() { return {u"Νευμοθέτης - QZ: "_s + conversionCloseQuestion()}; }
};

// Just after activation the targets equal the settings, so closing asks nothing.
TEST_F(ConvertWindowTest, ClosingRightAfterOpeningAsksNothing)
{
    activateConversionWindow(session);
    closeConversionWindow(session);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A second activation discards edits to the targets and reloads them. newnormal goes back to the
// settings' normal font, newSizeM takes MMegethos 26, and Micro takes the lyrics value 7.
TEST_F(ConvertWindowTest, ActivationRefillsEveryTarget)
{
    activateConversionWindow(session);
    ConversionTargets& t = conversionWindow(session).targets;
    t.newnormal = u"Elsewhere"_s;
    session.settings().MMegethos = u"26"_s;
    session.values().Micro = u"7"_s;
    activateConversionWindow(session);
    EXPECT_EQ(t.newnormal, u"BZ Byzantina"_s);
    EXPECT_EQ(t.newSizeM, u"26"_s);
    EXPECT_EQ(t.Micro, u"7"_s);
    EXPECT_FALSE(conversionTargetsDiffer(session));
}

// No leaves the settings as they were, so the targets still differ and the second close asks
// again. Yes copies every target in, including the colour, the flag and Micro. It also adds the
// new neume font to the symbol fonts.
TEST_F(ConvertWindowTest, YesTakesEveryTargetIntoTheSettingsAndNoLeavesThem)
{
    activateConversionWindow(session);
    ConversionTargets& t = conversionWindow(session).targets;
    t.newnormal = u"QZByzantine"_s;
    t.xgorgo = 0x00CC00;
    t.Micro = u"-20"_s;
    t.barxigramma = !t.barxigramma;

    prompts.answer = Answer::No;
    closeConversionWindow(session);
    EXPECT_EQ(prompts.messages(), closeQuestion());
    EXPECT_EQ(session.settings().normal, u"BZ Byzantina"_s);

    prompts.answer = Answer::Yes;
    closeConversionWindow(session);
    EXPECT_EQ(session.settings().normal, u"QZByzantine"_s);
    EXPECT_EQ(session.settings().xgorgo, 0x00CC00);
    EXPECT_EQ(session.values().Micro, u"-20"_s) << "Micro goes to the lyrics window";
    EXPECT_EQ(session.settings().barxigramma, t.barxigramma);
    EXPECT_FALSE(conversionTargetsDiffer(session));
    EXPECT_TRUE(session.symbolFonts().contains(u"QZByzantine"_s));
}

// The apply prompt is preset to the source lyrics font. Confirming it with Georgia stores Georgia
// as the source, fills the targets at that moment (so MMegethos 20 is used), and converts the
// document.
TEST_F(ConvertWindowTest, ApplyingTheSettingsConvertsWithTheLyricsFontChosen)
{
    session.values().sources.keimeno = u"Palatino Linotype"_s;
    EXPECT_EQ(openApplyPrompt(session), u"Palatino Linotype"_s) << "preset to the conversion window's lyrics font";
    EXPECT_TRUE(conversionWindow(session).applyPromptShown);
    const int neume = put(u"QZByzantine"_s, u'a');
    const int lyric = put(u"Georgia"_s, u'Κ', {14.0f});
    session.settings().MMegethos = u"20"_s;  // the targets are filled when OK is pressed

    EXPECT_TRUE(confirmApplyPrompt(session, u"Georgia"_s));

    EXPECT_FALSE(conversionWindow(session).applyPromptShown);
    EXPECT_EQ(session.values().sources.keimeno, u"Georgia"_s);
    EXPECT_EQ(at(neume).name, u"BZ Byzantina"_s);
    EXPECT_EQ(at(neume).size, 20.0f);
    // The Georgia lyric counts as lyrics because Georgia is now the source, so it moves to the
    // target lyrics font.
    EXPECT_EQ(at(lyric).name, u"Palatino Linotype"_s);
}

// Cancelling closes the prompt, and the neume keeps its source font because no conversion ran.
TEST_F(ConvertWindowTest, CancellingTheApplyPromptRunsNothing)
{
    const int neume = put(u"QZByzantine"_s, u'a');
    openApplyPrompt(session);
    cancelApplyPrompt(session);
    EXPECT_FALSE(conversionWindow(session).applyPromptShown);
    EXPECT_EQ(at(neume).name, u"QZByzantine"_s);
}

// The menu command only emits openRequested, once for each click.
TEST_F(ConvertWindowTest, TheMenuCommandAsksForTheWindow)
{
    int requests = 0;
    QObject::connect(&conversionWindow(session), &ConversionWindow::openRequested, [&] { ++requests; });
    run(cmd::FontConversionClick);
    EXPECT_EQ(requests, 1);
}

} // namespace
} // namespace qz::test
