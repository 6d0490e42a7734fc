// The palettes' page switches, layout switch, phthora group and initial-martyria
// panel, and the zoom of the palettes, as the session keeps them for both palettes.
#include "tests/support/session_fixture.h"

#include "shell/palette_pages.h"
#include "shell/palette_zoom.h"
#include "shell/shell_commands.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

class ShellTest : public SessionTest {
protected:
    PaletteShellState& shell() { return session.state<PaletteShellState>(); }
    bool shown(const QString& group) { return groupShown(session, group); }
};

TEST_F(ShellTest, EachPageSwitchShowsTheSecondGroupThenTheFirstAgain)
{
    for (const PageSwitch& row : pageSwitches()) {
        SCOPED_TRACE(row.command.toStdString());
        EXPECT_TRUE(shown(row.firstGroup));
        EXPECT_FALSE(shown(row.secondGroup));
        run(row.command);
        EXPECT_EQ(shownPage(session, row.place), 1);
        EXPECT_FALSE(shown(row.firstGroup));
        EXPECT_TRUE(shown(row.secondGroup));
        run(row.command);
        EXPECT_EQ(shownPage(session, row.place), 0);
        EXPECT_TRUE(shown(row.firstGroup));
    }
}

TEST_F(ShellTest, TheQualityPageFollowsTheOldSignMode)
{
    run(u"SpeedButton1Click"_s);  // the old-sign mode on shows the old signs
    EXPECT_TRUE(shown(u"GroupBoxPalaia"_s));
    run(u"show4Click"_s);
    EXPECT_TRUE(shown(u"GroupBoxPoiotitas"_s));
    EXPECT_TRUE(session.oldSignMode());  // the switch changes the page, not the mode
}

TEST_F(ShellTest, BackOnTheFirstMartyriaePageTheLowerRegisterIsReleased)
{
    run(u"show6Click"_s);
    run(u"Speed_KatoClick"_s);
    EXPECT_TRUE(session.composition().kato);
    run(u"show6Click"_s);
    EXPECT_FALSE(session.composition().kato);
}

TEST_F(ShellTest, TheTempoGroupHidesAndShowsOnAlternatePresses)
{
    run(u"show7Click"_s);
    EXPECT_FALSE(shown(u"GroupBox17"_s));
    run(u"show7Click"_s);
    EXPECT_TRUE(shown(u"GroupBox17"_s));
}

TEST_F(ShellTest, TheMartyriaeSwapLeavesTheIndicatorsAlone)
{
    shell().swapMartyriae();
    EXPECT_TRUE(shown(u"GroupBox14"_s));
    EXPECT_EQ(shownPage(session, PagePlace::Martyries), 0);
    run(u"show6Click"_s);  // the page switch on top of the swap shows the first group
    EXPECT_TRUE(shown(u"GroupBox13"_s));
}

TEST_F(ShellTest, TheLayoutSwitchChangesThePlacement)
{
    const struct {
        const char16_t* before;
        const char16_t* after;
    } cases[] = {{u"H", u"V"}, {u"V", u"H"}, {u"", u"V"}};
    for (const auto& c : cases) {
        session.values().placement = QString::fromUtf16(c.before);
        run(u"V_HClick"_s);
        EXPECT_EQ(session.values().placement, QString::fromUtf16(c.after));
    }
}

TEST_F(ShellTest, ThePhthoraGroupAndTheInitialMartyriaeShareTheirPlace)
{
    run(u"SpeedButton11Click"_s);
    EXPECT_TRUE(shell().initialMartyriaeShown());
    EXPECT_FALSE(shell().backgroundLabelShown());
    run(u"SpeedButton27Click"_s);  // the phthora group replaces the panel
    EXPECT_TRUE(session.phthoraGroupVisible());
    EXPECT_FALSE(shell().initialMartyriaeShown());
    EXPECT_TRUE(shell().backgroundLabelShown());
    run(u"SpeedButton11Click"_s);
    EXPECT_FALSE(session.phthoraGroupVisible());
    run(u"SpeedButton11Click"_s);
    EXPECT_FALSE(shell().initialMartyriaeShown());
    EXPECT_TRUE(shell().backgroundLabelShown());
}

TEST(PaletteZoom, EachStepIsRoundedBeforeTheNext)
{
    const struct {
        int size, steps, expected;
    } cases[] = {
        {1000, 2, 1109},  // 1053, then 1108.8
        {9, 2, 9},        // 9.48 -> 9, twice; one rounding of 9 x 1.1088 would give 10
        {1000, -1, 950},
        {517, -2, 466},   // 491.15 -> 491, 466.45 -> 466
        {700, 0, 700},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoomedSize(c.size, c.steps), c.expected) << c.size << " " << c.steps;
}

} // namespace
} // namespace qz::test
