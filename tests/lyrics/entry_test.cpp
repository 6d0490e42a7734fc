// Entering a syllable under the selected neume: what is checked first, the
// lyrics format, the small signs, the narrow "h", refused colours and bad
// sizes.
#include "lyrics_fixture.h"

#include "core/messages.h"
#include "lyrics/syllable_entry.h"

namespace qz::test {
namespace {

class Entry : public LyricsTest {};

// Positions in "·N·N" are: blank 0, neume 1, blank 2, neume 3 and the final mark 4, so every case
// starts on something other than a neume.
TEST_F(Entry, ASelectionThatDoesNotStartWithANeumeChangesNothing)
{
    neumes(2);
    struct Case {
        const char* what;
        int start, end;
    };
    const Case cases[] = {
        {"the caret before a neume", 1, 1},
        {"the blank before a neume", 0, 2},
        {"nothing but the final mark", 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages are cleared and the syllable is set again each round, so each case's assertions
        // see only what that case produced.
        prompts.clear();
        window().Edit1.setText(u"α"_s);
        doc().setRange(c.start, c.end);
        EXPECT_FALSE(lyrics::kataxorhshKeimenou(session));
        EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + lyrics::kWrongSelection});
        EXPECT_EQ(layout(), u"·N·N"_s);
        // The neume's spacing staying 0 shows that no measuring was applied either.
        EXPECT_EQ(at(1).spacing, 0.0f);
    }
}

TEST_F(Entry, TheSyllableTakesTheLyricsFormatOfTheSettings)
{
    // Each setting is paired with an assertion below: keimeno with the font, Pmegethos with the
    // size, apostash with the raised position and xnormal with the colour; entona false is
    // expected to give no bold and plagia true to give italic.
    Settings& s = session.settings();
    s.keimeno = u"Gentium"_s;
    s.Pmegethos = u"11"_s;
    s.apostash = u"-6"_s;
    s.xnormal = 0x112233;
    s.entona = false;
    s.plagia = true;
    neumes(2);
    enterFromStart({u"λα"_s});  // 2 x 9 px under 18 px: not split
    EXPECT_EQ(layout(), u"·Nλα_·N"_s);
    for (int p : {2, 3}) {
        const Char c = at(p);
        EXPECT_EQ(c.font, u"Gentium"_s);
        EXPECT_EQ(c.size, 11.0f);
        EXPECT_EQ(c.position, -6);
        EXPECT_EQ(c.color, 0x112233);
        EXPECT_FALSE(c.bold);
    }
    // Positions 2 and 3 hold λ and α after the neume at 1; reading them as one range checks
    // italic, and the λ keeps a spacing of 0.
    doc().setRange(2, 4);
    EXPECT_EQ(doc().selectionFont().italic, true);
    EXPECT_EQ(at(2).spacing, 0.0f);
}

TEST_F(Entry, OnlyTheFirstSmallSignGoesInTheSmallSignFontAndIsMeasuredOnce)
{
    session.settings().usMegethos = u"20"_s;  // a small "u" of 16 px against a lyric letter of 10 px
    neumes(2);
    // In "·uNuu_·N" the first u stands at 1 before the neume at 2, and the other two stand at 3
    // and 4 after it.
    enterFromStart({u"uuu"_s});
    EXPECT_EQ(layout(), u"·uNuu_·N"_s);
    EXPECT_EQ(at(1).font, session.settings().qz);
    EXPECT_EQ(at(1).size, 20.0f);
    EXPECT_EQ(at(3).font, session.settings().keimeno);
    EXPECT_EQ(at(4).font, session.settings().keimeno);
    // After the neume "uu" counts 10 + 16 px (corrected once), before it the "u" 16 px.
    const float after = 26, leading = 16;
    // 0.75·18/2 − 0.75·26/2 − 0.75·16/2 = 6.75 − 9.75 − 6 = −9 pt on the last letter.
    EXPECT_FLOAT_EQ(at(4).spacing, kPt * kNeumePx / 2 - kPt * after / 2 - kPt * leading / 2);
}

TEST_F(Entry, WithoutTheSmallSignsTheLettersAreOrdinaryLyrics)
{
    session.settings().usMegethos = u"20"_s;
    // With CheckBox4 off every u stays in the lyric font and is measured as a 10 px letter: 6.75 −
    // 7.5 − 3.75 = −4.5 pt.
    session.values().CheckBox4 = false;
    neumes(2);
    enterFromStart({u"uuu"_s});
    EXPECT_EQ(layout(), u"·uNuu_·N"_s);
    for (int p : {1, 3, 4})
        EXPECT_EQ(at(p).font, session.settings().keimeno);
    EXPECT_FLOAT_EQ(at(4).spacing, kPt * kNeumePx / 2 - kPt * 2 * kLetterPx / 2 - kPt * kLetterPx / 2);
}

TEST_F(Entry, GorthmikoSignsTakeTheirSizeAndColour)
{
    session.settings().gorMegethos = u"9"_s;
    session.settings().xgorthmiko = 0x0000FF;
    neumes(3);
    enterFromStart({u"n"_s, u"zαα"_s});  // a small z of 7 px: three letters are needed to split
    EXPECT_EQ(layout(), u"·Nn_·zNαα_·N"_s);
    // Position 2 is the n after the first neume and 5 is the z before the second; the α at 7 keeps
    // the ordinary lyric colour.
    for (int p : {2, 5}) {
        const Char sign = at(p);
        EXPECT_EQ(sign.font, session.settings().qz);
        EXPECT_EQ(sign.size, 9.0f);
        EXPECT_EQ(sign.color, 0x0000FF);
    }
    EXPECT_EQ(at(7).color, session.settings().xnormal);
}

TEST_F(Entry, TheNeumeHIsMeasuredNarrowerUnderANarrowSyllable)
{
    struct Case {
        const char* what;
        const char16_t* font;  // nullptr: the neume font of the settings
        QString size;           // Pmegethos
        int M;                  // the neume width the spacing shows
        int P;
    };
    const Case cases[] = {
        {"narrow syllable: 70 % of 18 px", nullptr, u"12"_s, 13, 10},
        {"syllable as wide as 70 %: full width", nullptr, u"16"_s, 18, 13},
        {"h of another font: full width", u"BZ Loipa", u"12"_s, 18, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document for each case puts the two h at 0 and 1, so the same positions are read
        // every time.
        host.setDocument(std::make_unique<MemoryDocument>());
        session.settings().Pmegethos = c.size;
        const QString font = c.font ? QString::fromUtf16(c.font) : session.settings().normal;
        raw(font, u'h');
        raw(font, u'h');
        enterFromStart({u"α"_s});
        // For the first case 0.75·13/2 = 4.875 and 0.75·10/2 = 3.75, giving −8.625 pt here and
        // 1.125 pt on the next line.
        EXPECT_FLOAT_EQ(at(0).spacing, -(kPt * c.M / 2 + kPt * c.P / 2));
        EXPECT_FLOAT_EQ(at(1).spacing, kPt * c.M / 2 - kPt * c.P / 2);
    }
}

TEST_F(Entry, TheCompatibilityStepLeavesTheParagraphStyleAsItWas)
{
    ParagraphFormatPatch heading;
    heading.style = u"Heading 1"_s;
    doc().setParagraphFormat(heading);
    // wps turns on the compatibility step; position 1 is the leading Κ, whose paragraph must still
    // report the heading style that was set before the neumes.
    window().wps = true;
    neumes(2);
    enterFromStart({u"Κύ"_s});
    EXPECT_EQ(layout(), u"·ΚNύ_·N"_s);
    doc().setRange(1, 2);
    EXPECT_EQ(doc().paragraphFormat().style, u"Heading 1"_s);
}

TEST_F(Entry, ARefusedColourBecomesBlackAndTheEntryGoesOn)
{
    // The test expects this colour to be refused: the letter falls back to 0, kNoColour is shown,
    // and kNoActiveDocument is not.
    session.settings().xnormal = 0x7000000;
    neumes(2);
    enterFromStart({u"α"_s});
    EXPECT_EQ(layout(), u"·Nα_·N"_s);
    EXPECT_EQ(at(2).color, 0);
    EXPECT_TRUE(prompts.messages().contains(messages::kAttention + u": "_s + lyrics::kNoColour));
    EXPECT_FALSE(prompts.messages().contains(messages::kAttention + u": "_s + messages::kNoActiveDocument));
}

TEST_F(Entry, ASizeThatIsNoIntegerFailsBeforeTheDocumentChanges)
{
    neumes(2);
    lyrics::navigateToFirst(session);
    // The size is set after navigation has already succeeded; the unchanged layout and spacing
    // show that nothing was typed before the entry failed.
    session.settings().Pmegethos = u"12pt"_s;
    prompts.clear();
    enter(u"α"_s);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
    EXPECT_EQ(layout(), u"·N·N"_s);
    EXPECT_EQ(at(1).spacing, 0.0f);
}

TEST_F(Entry, AClosedDocumentShowsTheNoDocumentMessage)
{
    neumes(2);
    lyrics::navigateToFirst(session);
    prompts.clear();
    // With the document set to fail, entry reports the same kNoActiveDocument message as it does
    // for a size that is no integer.
    doc().setFailing(true);
    enter(u"α"_s);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
}

} // namespace
} // namespace qz::test
