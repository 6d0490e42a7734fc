// The capture field: layers, Enter and Space, the table lookup by name, and the
// polytonic path while the panel is open.
#include "keyboard_fixture.h"

#include "core/command_names.h"

#include "keyboard/capture_field.h"
#include "keyboard/polytonic_keyboard.h"

namespace qz::test {
namespace {

// Fills the keyboard table for these tests. Each cell names a command without the Click suffix,
// and the names passed to probe are the ones the tests expect to find in ran.
class CaptureField : public KeyboardTest {
protected:
    CaptureField()
    {
        for (const char* name : {"aLayer1Click", "aLayer2Click", "threeLayer3Click", "sixLayer1Click", "spaceLayer4Click",
                                 "SpeedButton14Click", "SpeedButton15Click"})
            probe(QString::fromLatin1(name));
        KeyboardTable& t = keyboardState(session).table;
        t.setCommand('a', 1, QStringLiteral("aLayer1"));
        // This cell's command is expected to run as "aLayer2Click".
        t.setCommand('a', 2, QStringLiteral("ALAYER2"));  // lookup ignores case
        t.setCommand('3', 3, QStringLiteral("threeLayer3"));
        t.setCommand('6', 1, QStringLiteral("sixLayer1"));
        t.setCommand(' ', 4, QStringLiteral("spaceLayer4"));
        // 'b' names a command that was never probed; the "unknown name" case expects nothing to
        // run.
        t.setCommand('b', 1, QStringLiteral("NoSuchCommand"));
    }

    // Sends one key through captureKeyPress, with a default-constructed CaptureView unless the
    // test passes one.
    void press(QChar c, CaptureView view = {}) { captureKeyPress(session, c, view); }
};

TEST_F(CaptureField, LayersEnterSpaceAndTheTable)
{
    struct Case {
        const char* name;
        int layerBefore;
        char16_t typed;
        QStringList expectedRuns;
        int layerAfter;
    };
    // Each row sets a layer, types one key, and lists the commands that must run, in order, and
    // the layer left afterwards. Digits 3 and 5 change the layer before their cell is looked up,
    // so '3' on layer 1 runs the layer-3 cell, while '6' leaves the layer at 1 and uses its own
    // cell.
    const Case cases[] = {
        {"a on layer 1", 1, u'a', {"aLayer1Click"}, 1},
        {"a on layer 2", 2, u'a', {"aLayer2Click"}, 2},
        {"3 sets layer 3, then its own cell", 1, u'3', {"threeLayer3Click"}, 3},
        {"5 sets layer 5, empty cell", 2, u'5', {}, 5},
        {"6 is no layer", 1, u'6', {"sixLayer1Click"}, 1},
        {"Enter: new paragraph, no cell below 30", 2, u'\r', {"SpeedButton14Click"}, 2},
        {"Space: the space command, then its cell", 4, u' ', {"SpeedButton15Click", "spaceLayer4Click"}, 4},
        {"an unknown name does nothing", 1, u'b', {}, 1},
        {"an empty cell does nothing", 1, u'c', {}, 1},
        {"a code above 255 finds nothing", 1, u'α', {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ran is cleared for each row, so a row sees only the commands its own key ran.
        ran.clear();
        keyboardState(session).setLayer(c.layerBefore);
        press(QChar(c.typed));
        EXPECT_EQ(ran, c.expectedRuns);
        EXPECT_EQ(keyboardState(session).layer(), c.layerAfter);
    }
    // Across all rows no prompt appeared and no character was typed into the document.
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(codes(), std::vector<char16_t>{});
}

TEST_F(CaptureField, ThePolytonicPanelTypesTheCharacterInsteadOfTheTable)
{
    session.settings().keimenoPolytoniko = QStringLiteral("GFS Didot");
    session.settings().polytonikoMegethos = QStringLiteral("18");
    // One raw character goes in first, so the two typed characters land at indexes 1 and 2 and the
    // caret ends at 3.
    raw(QStringLiteral("Times New Roman"), u'x');
    press(QChar(u'α'), CaptureView{false, true});
    // The table maps 'a' to aLayer1 on layer 1, yet with this view it is typed as a character and
    // no command runs.
    press(QChar(u'a'), CaptureView{false, true});
    EXPECT_TRUE(ran.isEmpty());
    const auto cs = chars();
    ASSERT_EQ(cs.size(), 3u);
    for (std::size_t i : {1u, 2u}) {
        // The font comes from one setting and the size from the other, read from the string "18".
        EXPECT_EQ(cs[i].font, QStringLiteral("GFS Didot"));
        EXPECT_EQ(cs[i].size, 18.0f);
    }
    EXPECT_EQ(cs[1].code, u'α');
    EXPECT_EQ(cs[2].code, u'a');
    EXPECT_EQ(doc().selectionStart(), 3);
    EXPECT_EQ(doc().selectionEnd(), 3);
    // Not a letter button: the keyboard's marks are not reset here.
    EXPECT_EQ(keyboardState(session).layer(), 1);
}

TEST_F(CaptureField, TheLyricsWindowAloneTakesTheKeysAway)
{
    // With this view the keys neither run table commands nor type: nothing runs, '3' leaves the
    // layer at 1 and no character is inserted.
    press(QChar(u'a'), CaptureView{true, false});
    press(QChar(u'3'), CaptureView{true, false});
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(keyboardState(session).layer(), 1);
    EXPECT_TRUE(chars().empty());
}

TEST_F(CaptureField, TheViewFollowsThePanelButton)
{
    EXPECT_FALSE(captureView(session).polytonicPanelOpen);
    // After the panel button runs, the view reports the panel as open; passing true to captureView
    // yields a view with lyricsWindowShown set.
    run(cmd::SpeedButton12Click);
    EXPECT_TRUE(captureView(session).polytonicPanelOpen);
    EXPECT_TRUE(captureView(session, true).lyricsWindowShown);
}

TEST_F(CaptureField, AFailureOnTheWayShowsNoMatch)
{
    // The document is set to fail, and the field reports the failure with its no-match message.
    doc().setFailing(true);
    press(QChar(u'α'), CaptureView{false, true});
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Προσοχή!: Δεν υπάρχει αντιστοιχία")});
}

} // namespace
} // namespace qz::test

namespace qz::test {
namespace {

// A command the keyboard table names that lets a failure through shows the field's own
// message, not the general error report.
TEST_F(KeyboardTest, AFailureInTheNamedCommandShowsNoMatch)
{
    // The command throws PortError; the table cell names it "failing", and the lookup appends
    // Click to find it.
    registry.add("failingClick", [](Session&) { throw PortError("gone"); });
    keyboardState(session).table.setCommand(u'x', 1, "failing");
    keyboardState(session).setLayer(1);
    captureKeyPress(session, QChar(u'x'), captureView(session, false));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Προσοχή!: Δεν υπάρχει αντιστοιχία")});
}

} // namespace
} // namespace qz::test
