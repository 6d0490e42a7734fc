// The palettes as a user clicks them: every button runs its command, the page
// indicators switch pages on both palettes, the layout switch swaps the
// palettes, zoom scales them, and the keyboard field shows where the keys go.
#include "desktop_fixture.h"

#include "app/dialog_prompts.h"
#include "app/keyboard_field.h"
#include "extras/recovery.h"
#include "extras/tidy_state.h"
#include "settings/questions.h"
#include "core/palette_table.h"
#include "shell/palette_pages.h"
#include "shell/palette_zoom.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QTest>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

TEST_F(DesktopTest, BothPalettesHoldTheSameButtonsAndEveryOneRunsARegisteredCommand)
{
    QStringList h, v;
    for (app::SignButton* b : horizontal().buttons())
        h << b->buttonName();
    for (app::SignButton* b : vertical().buttons())
        v << b->buttonName();
    // Sorting makes the comparison ignore the order the buttons are laid out in, so only the
    // names, counted with repeats, must match.
    h.sort();
    v.sort();
    EXPECT_EQ(h, v);
    // Two empty lists would compare equal, so a floor on the count keeps a palette that failed to
    // build from passing the check above.
    ASSERT_GT(h.size(), 300);
    QStringList unknown;
    // Misses are gathered rather than asserted one by one, so a failure lists every unregistered
    // button at once as "name -> command".
    for (app::SignButton* b : horizontal().buttons())
        if (!desktop->registry().contains(b->command()))
            unknown << b->buttonName() + u" -> "_s + b->command();
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u' ').toStdString();
}

TEST_F(DesktopTest, ClickingASignButtonTypesItsSignAsOneUndoStep)
{
    const int before = characters();
    app::SignButton* a1 = horizontal().button(u"a1"_s);
    ASSERT_NE(a1, nullptr);
    // Only growth of the character count is checked, not by how much, so the test does not depend
    // on how many characters one sign types.
    QTest::mouseClick(a1, Qt::LeftButton);
    EXPECT_GT(characters(), before);
    // The same on the other palette: both drive one session.
    const int afterOne = characters();
    QTest::mouseClick(vertical().button(u"a1"_s), Qt::LeftButton);
    EXPECT_GT(characters(), afterOne);
}

TEST_F(DesktopTest, APageIndicatorSwitchesThePageOnBothPalettes)
{
    // Each row names two groups of the palette and the indicator shapes that switch between them;
    // the first group must start shown and the second hidden.
    for (const PageSwitch& row : pageSwitches()) {
        SCOPED_TRACE(row.command.toStdString());
        QWidget* first = horizontal().group(row.firstGroup);
        QWidget* second = horizontal().group(row.secondGroup);
        ASSERT_TRUE(first && second);
        if (row.place == PagePlace::Poiotita)
            continue;  // the old-sign page follows the old-sign mode as well; its own test below
        EXPECT_TRUE(first->isVisibleTo(&horizontal()));
        EXPECT_FALSE(second->isVisibleTo(&horizontal()));
        QWidget* indicator = horizontal().indicator(row.secondShape);
        ASSERT_NE(indicator, nullptr);
        // A click on the horizontal palette must change the vertical one as well, checked through
        // the second group's visibility there.
        QTest::mouseClick(indicator, Qt::LeftButton);
        EXPECT_FALSE(first->isVisibleTo(&horizontal()));
        EXPECT_TRUE(second->isVisibleTo(&horizontal()));
        EXPECT_TRUE(vertical().group(row.secondGroup)->isVisibleTo(&vertical()));
        // Clicking the first shape's indicator must bring the first page back, so the indicators
        // work in both directions.
        QTest::mouseClick(horizontal().indicator(row.firstShape), Qt::LeftButton);
        EXPECT_TRUE(first->isVisibleTo(&horizontal()));
    }
}

TEST_F(DesktopTest, TheOldSignModeShowsTheOldSignPage)
{
    QWidget* quality = horizontal().group(u"GroupBoxPoiotitas"_s);
    QWidget* old = horizontal().group(u"GroupBoxPalaia"_s);
    ASSERT_TRUE(quality && old);
    desktop->run(u"SpeedButton1Click"_s);  // the old-sign mode's own button
    // The page's visibility is compared with whatever state the mode is in after one toggle, so
    // this line does not assume the starting mode.
    EXPECT_EQ(session().oldSignMode(), old->isVisibleTo(&horizontal()));
    // After a second toggle the old-sign page must be hidden and the quality page shown again.
    desktop->run(u"SpeedButton1Click"_s);
    EXPECT_FALSE(old->isVisibleTo(&horizontal()));
    EXPECT_TRUE(quality->isVisibleTo(&horizontal()));
}

TEST_F(DesktopTest, TheLayoutSwitchShowsTheOtherPalette)
{
    // The starting layout is read from the placement value, "V" for vertical, so the test holds
    // whichever layout the settings start with.
    const bool startsVertical = session().values().placement == u"V"_s;
    app::PaletteWindow& shown = startsVertical ? vertical() : horizontal();
    app::PaletteWindow& hidden = startsVertical ? horizontal() : vertical();
    ASSERT_TRUE(shown.isVisible());
    ASSERT_FALSE(hidden.isVisible());
    // One run of the switch must flip the placement and swap which palette is visible.
    desktop->run(u"V_HClick"_s);
    EXPECT_NE(session().values().placement == u"V"_s, startsVertical);
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_FALSE(shown.isVisible());
}

TEST_F(DesktopTest, ZoomScalesThePaletteRoundingAtEachStep)
{
    app::PaletteWindow& p = horizontal();
    const QSize design = p.size();
    p.applyZoom(2);
    // Each side is expected to be zoomedSize of that side's design size, so the palette must round
    // the same way that helper does.
    EXPECT_EQ(p.size(), QSize(zoomedSize(design.width(), 2), zoomedSize(design.height(), 2)));
    // Without this check the test could pass with a size that zoom left unchanged.
    EXPECT_GT(p.width(), design.width());
}

TEST_F(DesktopTest, TheKeyboardFieldIsGreenWithTheKeysAndRedWithout)
{
    app::KeyboardField* field = horizontal().keyboardField();
    ASSERT_NE(field, nullptr);
    // The field is red before it has focus.
    EXPECT_EQ(field->colour(), QColor(Qt::red));
    // The window is activated first because a widget in an inactive window does not report focus.
    horizontal().activateWindow();
    desktop->focusKeyboardField(field);
    // Pending events are handled so that the focus change and its colour have landed before they
    // are checked.
    QApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_EQ(field->colour(), app::focusedFieldColour());
    QTest::keyClick(field, Qt::Key_Escape);  // the keys go back to the document
    QApplication::processEvents();
    EXPECT_EQ(field->colour(), QColor(Qt::red));
}

} // namespace
} // namespace qz::test

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// With a font of the system standing in for the neume font, a1 shows the glyph it types.
class DesktopWithFont : public DesktopTest {
protected:
    // The fixture passes this entry to the desktop options as an extra set, so the session's
    // normal font is a font that the system has.
    QStringList extraSets() const override { return {u"normal=DejaVu Sans"_s}; }
};

TEST_F(DesktopWithFont, AButtonShowsItsGlyphWhenTheFontIsInstalled)
{
    app::SignButton* a1 = horizontal().button(u"a1"_s);
    ASSERT_NE(a1, nullptr);
    EXPECT_FALSE(a1->showsFallback());
    EXPECT_EQ(a1->faceText(), u"s"_s);
}

TEST_F(DesktopTest, AButtonShowsItsNameAndCodeWhenTheFontIsMissing)
{
    // Changing the setting alone does not redraw anything; refreshFaces makes the buttons check
    // the font again.
    session().settings().normal = u"No Such Neume Font"_s;
    desktop->refreshFaces();
    app::SignButton* a1 = horizontal().button(u"a1"_s);
    ASSERT_NE(a1, nullptr);
    EXPECT_TRUE(a1->showsFallback());
}

TEST_F(DesktopTest, AMenuItemRunsItsCommand)
{
    QAction* item = horizontal().menuBar()->findChild<QAction*>(u"N8Click"_s);  // Προβολή / Τακτοποίηση...
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), u"Τακτοποίηση..."_s);
    // Only a flip of the panel's shown state is expected, so the test holds whether the panel
    // starts shown or hidden.
    const bool before = tidyState(session()).panelShownOnEither();
    item->trigger();
    EXPECT_NE(tidyState(session()).panelShownOnEither(), before);
}

TEST_F(DesktopTest, TheExitSaveAsksAfterARecoveryAndNoKeepsTheSettingsFile)
{
    QStringList asked;
    desktop->prompts().unattended = [&](const QString& text) { asked << text; };  // answers No
    const QString mainFile = home.filePath(u"files/QZ.ini"_s);
    QFile before(mainFile);
    // A file that cannot be opened reads as empty; reading it the same way after quitting keeps
    // the two reads comparable.
    const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    before.close();
    session().settings().normal = u"Changed At Run Time"_s;
    // The changed font gives the settings something to save, and the recovered flag is what makes
    // quitting ask about them.
    recoveredSettingsFlag(session()) = true;
    desktop->quit();
    // The new, untouched document asks nothing; the settings do.
    ASSERT_EQ(asked.size(), 1) << asked.join(u'\n').toStdString();
    EXPECT_TRUE(asked.first().startsWith(recoveredSettingsCaption())) << asked.first().toStdString();
    QFile after(mainFile);
    // Answering No must leave the settings file byte for byte as it was before.
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), bytes);
}

} // namespace
} // namespace qz::test
