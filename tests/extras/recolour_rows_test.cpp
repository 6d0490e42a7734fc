// The colour-change window: each row recolours its category in the fonts of the
// settings; a second press changes nothing more; closing asks only when a
// compared choice differs from the settings.
#include "convert_fixture.h"

#include "extras/recolour_window.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

class RecolourTest : public PassTest {
protected:
    // A little of everything in the fonts of the factory settings.
    void writeEveryCategory()
    {
        // Every row finds something in this document, and one Palatino Linotype character covers
        // the lyrics row.
        for (char16_t c : {u'a', u'T', u'1', u'o', u'q', u'W', u'V', u':', u'?', u'.', u'X'})
            put(u"BZ Byzantina"_s, c);
        for (char16_t c : {u'M', u'w', u'U', u'i', u'/', u'}', u'S'})
            put(u"BZ loipa"_s, c);
        for (char16_t c : {u'q', u'a', u'&', char16_t(0xA9)})
            put(u"BZ Fthores"_s, c);
        for (char16_t c : {u'a', u'C', char16_t(0x82), u'X'})
            put(u"BZ ison"_s, c);
        for (char16_t c : {u's', u'A'})
            put(u"BZ xronos"_s, c);
        for (char16_t c : {u'.', u'_', u'A'})
            put(u"BZ palaia"_s, c);
        for (char16_t c : {u'n', u'u', u'a'})
            put(u"QZ"_s, c);
        put(u"Palatino Linotype"_s, u'Κ');
    }
};

TEST_F(RecolourTest, ASecondPressOfARowChangesNothing)
{
    // Each row gets a freshly emptied document and the same controls: colour 0x123456, shadow on,
    // bold off. The first press must change the snapshot, and a second press must leave it exactly
    // as the first left it.
    for (int row = 1; row <= kColourRowCount; ++row) {
        SCOPED_TRACE(row);
        // Selecting the whole story and deleting it clears the text, so each row starts from the
        // same document.
        doc().wholeStory();
        doc().typeBackspace();
        writeEveryCategory();
        ColourRowControls& controls = colourRow(session, row);
        controls.colour = 0x123456;
        controls.shadow = true;
        colourRowBold(session, row) = false;
        const auto written = snapshot();
        performColourRow(session, row);
        const auto once = snapshot();
        EXPECT_NE(once, written) << "every row finds something in this document";
        performColourRow(session, row);
        EXPECT_EQ(snapshot(), once);
    }
}

TEST_F(RecolourTest, ARowTakesItsColourBoldAndShadowAndRowsWithoutAShadowBoxSetItOff)
{
    const int ison = put(u"BZ ison"_s, u'a');
    const int gorgon = put(u"BZ Byzantina"_s, u'q');
    const int lyric = put(u"Palatino Linotype"_s, u'Κ');
    const int other = put(u"BZ Byzantina"_s, u'a');
    // Rows 1, 7 and 12 are given 0x00FF00 plus the row number (0x00FF01, 0x00FF07, 0x00FF0C) with
    // shadow and bold on.
    for (int row : {1, 7, 12}) {
        colourRow(session, row) = {0x00FF00 + row, true, false};
        colourRowBold(session, row) = true;
    }
    // Row 1 recolours the ison character, row 7 the gorgon q and row 12 the lyrics. The plain
    // neume a keeps the colour it was written with.
    performColourRow(session, 1);
    performColourRow(session, 7);
    performColourRow(session, 12);
    EXPECT_EQ(at(ison).color, 0x00FF01);
    EXPECT_TRUE(at(ison).shadow);
    EXPECT_TRUE(at(ison).bold);
    EXPECT_EQ(at(gorgon).color, 0x00FF07);
    EXPECT_FALSE(at(gorgon).shadow) << "the gorgon row has no shadow box";
    EXPECT_EQ(at(lyric).color, 0x00FF0C);
    EXPECT_FALSE(at(lyric).shadow) << "the lyrics row's shadow box is hidden and off";
    EXPECT_EQ(at(other).color, 0x777777);
}

TEST_F(RecolourTest, TheGorgonRowSplitsCombinedGlyphsAndKernsTheirHalves)
{
    // MMegethos 22 is the music size the kerning is scaled from. The 4F case checks ±0.8181 × 22.
    session.settings().MMegethos = u"22"_s;
    colourRow(session, 7).colour = 0x0000AA;
    const int combined = put(u"BZ loipa"_s, 0x55);
    // Written at 30 points with position 2, so the checks can see that the neume half keeps its
    // position and spacing after the split.
    const int plain = put(u"BZ Byzantina"_s, 0x56, {30.0f, 0x777777, false, false, 2});
    const int moved = put(u"BZ loipa"_s, 0x2F);
    const int wide = put(u"BZ loipa"_s, 0x4F);
    const int unmarked = put(u"BZ loipa"_s, 0x77);
    performColourRow(session, 7);

    // 55 -> D6 21: the neume pulled left, the gorgon pushed back and raised by a point.
    EXPECT_EQ(doc().storedCode(combined) & 0xFF, 0xD6);
    EXPECT_EQ(doc().storedCode(combined + 1) & 0xFF, 0x21);
    EXPECT_FLOAT_EQ(at(combined).spacing, -14.9996f);
    EXPECT_EQ(at(combined).position, 0);
    EXPECT_FLOAT_EQ(at(combined + 1).spacing, 14.9996f);
    EXPECT_EQ(at(combined + 1).position, 1);
    EXPECT_FALSE(at(combined).emboss);
    EXPECT_FALSE(at(combined + 1).emboss);
    EXPECT_EQ(at(combined).color, 0x777777) << "the neume half keeps its colour";
    EXPECT_EQ(at(combined + 1).color, 0x0000AA) << "the gorgon half takes the gorgon colour";

    // 56 -> 76 D8 in the basic font: the marker cleared, spacing and position as they were.
    const int p = plain + 1;
    EXPECT_EQ(doc().storedCode(p) & 0xFF, 0x76);
    EXPECT_EQ(doc().storedCode(p + 1) & 0xFF, 0xD8);
    EXPECT_FALSE(at(p).emboss);
    EXPECT_FALSE(at(p + 1).emboss);
    EXPECT_EQ(at(p).position, 2);
    EXPECT_FLOAT_EQ(at(p + 1).spacing, 0.0f);
    EXPECT_EQ(at(p + 1).color, 0x0000AA);
    EXPECT_EQ(at(p).color, 0x777777);

    // 2F in the further signs -> 76 E4 in the basic font.
    const int q = moved + 2;
    // The first half of the 2F split is written in the basic font.
    EXPECT_EQ(at(q).name, u"BZ Byzantina"_s);
    EXPECT_EQ(doc().storedCode(q + 1) & 0xFF, 0xE4);
    EXPECT_EQ(at(q + 1).color, 0x0000AA);

    // 4F -> D6 28 with the widest kerning.
    const int r = wide + 3;
    EXPECT_EQ(doc().storedCode(r + 1) & 0xFF, 0x28);
    EXPECT_FLOAT_EQ(at(r).spacing, static_cast<float>(-0.8181L * 22));
    EXPECT_FLOAT_EQ(at(r + 1).spacing, static_cast<float>(0.8181L * 22));
    EXPECT_EQ(at(r + 1).position, 0);

    // 77 -> A4 AA, no marker, nothing kerned.
    const int t = unmarked + 4;
    EXPECT_EQ(doc().storedCode(t) & 0xFF, 0xA4);
    EXPECT_EQ(doc().storedCode(t + 1) & 0xFF, 0xAA);
    EXPECT_FALSE(at(t).emboss);
    EXPECT_FLOAT_EQ(at(t).spacing, 0.0f);
}

TEST_F(RecolourTest, AMusicSizeThatIsNoNumberStopsTheGorgonRowAtItsFirstCorrection)
{
    // With MMegethos "big", the first kerning step throws. The 55 split into D6 done before it
    // stays, and that half keeps emboss set, which a finished row clears.
    session.settings().MMegethos = u"big"_s;
    const int combined = put(u"BZ loipa"_s, 0x55);
    EXPECT_THROW(performColourRow(session, 7), std::exception);
    EXPECT_EQ(doc().storedCode(combined) & 0xFF, 0xD6) << "the split before the correction stays done";
    EXPECT_TRUE(at(combined).emboss);
}

TEST_F(RecolourTest, ActivationFillsTheRowsFromTheSettings)
{
    Settings& s = session.settings();
    // Activation copies these settings into the rows: xison, Sison and Bison into row 1,
    // xgorthmiko into row 11, and xnormal into row 12.
    s.xison = 11, s.Sison = true, s.Bison = true;
    s.xgorthmiko = 22;
    s.xnormal = 33, s.entona = false;
    // CheckBox20 is set before activation. Row 11's bold reads it back unchanged.
    session.values().CheckBox20 = true;
    activateColourWindow(session);
    EXPECT_EQ(colourRow(session, 1).colour, 11);
    EXPECT_TRUE(colourRow(session, 1).shadow);
    EXPECT_TRUE(colourRowBold(session, 1));
    EXPECT_EQ(colourRow(session, 11).colour, 22);
    EXPECT_TRUE(colourRowBold(session, 11)) << "row 11's bold is the kept CheckBox20, not refilled";
    EXPECT_EQ(colourRow(session, 12).colour, 33);
    EXPECT_FALSE(colourRowBold(session, 12));
}

TEST_F(RecolourTest, ClosingAsksOnlyWhenACompareChoiceDiffers)
{
    // Row 12's colour and row 11's bold differ from the settings, yet closing asks nothing,
    // because neither is a compared choice.
    activateColourWindow(session);
    colourRow(session, 12).colour = 0x00FF00;
    colourRowBold(session, 11) = !colourRowBold(session, 11);
    closeColourWindow(session);
    EXPECT_TRUE(prompts.messages().isEmpty()) << "row 12 and CheckBox20 take no part";

    // Changing row 1's colour and row 6's shadow does raise the question. No leaves xison as it
    // was.
    colourRow(session, 1).colour = 0x00FF00;
    colourRow(session, 6).shadow = !colourRow(session, 6).shadow;
    prompts.answer = Answer::No;
    closeColourWindow(session);
    EXPECT_EQ(prompts.messages(), QStringList{u"Νευμοθέτης - QZ: "_s + colourCloseQuestion()});
    EXPECT_NE(session.settings().xison, 0x00FF00);

    // Yes copies the compared rows into the settings, xison and Sxronos among them but not row 12.
    // Afterwards colourChoicesDiffer is false.
    prompts.answer = Answer::Yes;
    closeColourWindow(session);
    EXPECT_EQ(session.settings().xison, 0x00FF00);
    EXPECT_EQ(session.settings().Sxronos, colourRow(session, 6).shadow);
    EXPECT_NE(session.settings().xnormal, 0x00FF00) << "row 12 is not copied";
    EXPECT_FALSE(colourChoicesDiffer(session));
}

TEST_F(RecolourTest, NoDocumentGoesUpToTheGeneralReport)
{
    doc().setFailing(true);
    // performColourRow lets PortError out and leaves the report to its caller.
    EXPECT_THROW(performColourRow(session, 1), PortError);
}

} // namespace
} // namespace qz::test
