// The conversion run: a document written in another family is brought to the
// target fonts, sizes and colours, character by character.
#include "convert_fixture.h"

#include "extras/convert_window.h"

#include "core/messages.h"

#include <memory>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// Fixture for the conversion runs. Each colour role gets its own number and some bold or shadow
// flags are set, so an expected colour, bold or shadow in kEveryCategory shows which role and
// which step handled a sign.
class ConvertRunTest : public PassTest {
protected:
    ConvertRunTest()
    {
        // Every colour role its own colour, some flags on, so each step shows which role it used.
        Settings& s = session.settings();
        // The colours 1 to 12 are plain distinct numbers, not real colours. A converted sign's
        // colour names its role: for example, 8 means xgorgo, the gorgon rows 10 to 13.
        s.xnormal = 1, s.xfthores = 2, s.xendikseis = 3, s.xxronos = 4, s.xmartyries = 5, s.xison = 6;
        s.xmetra = 7, s.xgorgo = 8, s.xsyndesmos = 9, s.xentash = 10, s.xPalaia = 11, s.xgorthmiko = 12;
        // Read against kEveryCategory: a role with only a b or B flag ends bold without shadow,
        // and a role with only an S flag ends shadowed without bold. Roles with neither, such as
        // gorgo and Palaia, end neither.
        s.bfthores = true, s.Sfthores = true;      // steps 1, 2
        s.bendikseis = true;                       // 3: shadow off
        s.Sxronos = true;                          // 4: bold off
        s.Smartyries = true;                       // 5, 6
        s.Bison = true, s.Sison = true;            // 7
        s.Bmetra = true;                           // 8, 9
        s.Bsyndesmos = true;                       // 14-16
        s.Sentash = true;                          // 17
        s.bkanonika = true;                        // 21-25
        // This flag is why the small signs n and z come out bold without shadow in colour 12.
        session.values().CheckBox20 = true;        // 20: the gorthmiko bold of the colour window
        // Characters written in this source lyrics font are treated as lyrics and moved to the
        // target lyrics font, Palatino Linotype.
        session.values().sources.keimeno = u"Times New Roman"_s;
        // The window shares the recorder, so tests can read every bar event the run produces.
        conversionWindow(session).progress = progress;
    }

    // Runs one conversion. Activation refills the targets first, and the mode and colour flag are
    // set after it, so the run uses these values. A failed run fails the calling test.
    void convert(SourceMode mode = SourceMode::OwnFonts, bool colours = true)
    {
        activateConversionWindow(session);
        conversionWindow(session).sourceMode = mode;
        conversionWindow(session).changeColours = colours;
        EXPECT_TRUE(runConversion(session));
    }

    // Shared between the fixture and the conversion window, which writes its bar positions into
    // it.
    std::shared_ptr<RecordingProgress> progress = std::make_shared<RecordingProgress>();
};

// One row of kEveryCategory: the font and code written, then the font, size, colour, bold and
// shadow expected after the run.
struct Expect {
    const char* what;
    const char16_t* font;
    char16_t code;
    const char16_t* newFont;
    float size;
    int colour;
    bool bold;
    bool shadow;
};

// Rows expecting kKept are those whose colour the run must leave alone.
constexpr int kKept = 0x777777;  // the colour the fixture was written in

// One character of every category, written in the QZ family at size 30 in grey,
// bold and shadowed, and what the product-mode run with colours makes of it.
const Expect kEveryCategory[] = {
    {"phthora (1)", u"QZFthores", 0x71, u"BZ Fthores", 22, 2, true, true},
    {"sharp in the basic font (2)", u"QZByzantine", 0x54, u"BZ Byzantina", 22, 2, true, true},
    {"note indication (3)", u"QZ Ison", 0x43, u"BZ ison", 22, 3, true, false},
    {"time sign (4)", u"QZXronos", 0x73, u"BZ xronos", 22, 4, false, true},
    {"time sign kept out (4)", u"QZXronos", 0x41, u"BZ xronos", 22, kKept, true, true},
    {"martyria (5)", u"QZByzantine", 0x31, u"BZ Byzantina", 22, 5, false, true},
    {"martyria of the phthorai (6)", u"QZFthores", 0x61, u"BZ Fthores", 22, 5, false, true},
    {"ison (7)", u"QZ Ison", 0x61, u"BZ ison", 22, 6, true, true},
    {"measure bar (8)", u"QZByzantine", 0x6F, u"BZ Byzantina", 22, 7, true, false},
    {"measure of the phthorai (9)", u"QZFthores", 0x26, u"BZ Fthores", 22, 7, true, false},
    {"gorgon (10)", u"QZByzantine", 0x71, u"BZ Byzantina", 22, 8, false, false},
    {"gorgon of the further signs (11)", u"QZLoipa", 0x4D, u"BZ loipa", 22, 8, false, false},
    {"gorgon in a neume (12)", u"QZByzantine", 0x57, u"BZ Byzantina", 22, 8, false, false},
    {"gorgon of the further signs (13)", u"QZLoipa", 0x60, u"BZ loipa", 22, 8, false, false},
    {"ligature (14)", u"QZByzantine", 0x3F, u"BZ Byzantina", 22, 9, true, false},
    {"ligature of the further signs (15)", u"QZLoipa", 0x7D, u"BZ loipa", 22, 9, true, false},
    {"ligature of the old signs (16)", u"QZ Palaia", 0x5F, u"BZ palaia", 22, 9, true, false},
    {"voice intensity (17)", u"QZ Ison", 0x82, u"BZ ison", 22, 10, false, true},
    {"old sign (18)", u"QZ Palaia", 0x2E, u"BZ palaia", 22, 11, false, false},
    {"old sign in the basic font (19)", u"QZByzantine", 0x2E, u"BZ Byzantina", 22, 11, false, false},
    {"small sign n (20)", u"QZ2015", u'n', u"QZ", 12, 12, true, false},
    {"small sign z (20)", u"QZ2015", u'z', u"QZ", 12, 12, true, false},
    {"small sign u keeps its colour", u"QZ2015", u'u', u"QZ", 12, kKept, true, true},
    {"reference mark a", u"QZ2015", u'a', u"QZ", 22, kKept, true, true},
    {"basic neume (21)", u"QZByzantine", 0x61, u"BZ Byzantina", 22, 1, true, false},
    {"further sign (22)", u"QZLoipa", 0x53, u"BZ loipa", 22, 1, true, false},
    {"old sign neume (23)", u"QZ Palaia", 0x41, u"BZ palaia", 22, 1, true, false},
    {"phthora kept out of step 1 (24)", u"QZFthores", 0xA9, u"BZ Fthores", 22, 1, true, false},
    {"ison kept out of step 7 (25)", u"QZ Ison", 0x58, u"BZ ison", 22, 1, true, false},
    {"a code no step names", u"QZByzantine", 0x58, u"BZ Byzantina", 22, kKept, true, true},
    {"a font no table names", u"Arial", u'x', u"Arial", 30, kKept, true, true},
};

// Writes one sign per row plus one lyric, runs in own-fonts mode with colours, and checks every
// row.
TEST_F(ConvertRunTest, EveryCategoryOfSignTakesItsTargetFontSizeAndColour)
{
    // The positions returned by put are kept, because each row is read back at the position where
    // it was written.
    std::vector<int> positions;
    for (const Expect& e : kEveryCategory)
        positions.push_back(put(QString::fromUtf16(e.font), e.code));
    // Written after all the signs, so its position is not counted among the rows.
    const int lyric = put(u"Times New Roman"_s, u'Κ', {12.0f, kKept, false, true, -5});

    convert();

    for (std::size_t i = 0; i < std::size(kEveryCategory); ++i) {
        const Expect& e = kEveryCategory[i];
        SCOPED_TRACE(e.what);
        const int p = positions[i];
        // The run changes formatting only, so each stored code must still equal the code written.
        EXPECT_EQ(doc().storedCode(p), e.code) << "the text never changes";
        EXPECT_EQ(at(p).name, QString::fromUtf16(e.newFont));
        // Most signs become 22, the small signs 12, and the Arial row stays at the 30 it was
        // written in.
        EXPECT_EQ(at(p).size, e.size);
        EXPECT_EQ(at(p).color, e.colour);
        EXPECT_EQ(at(p).bold, e.bold);
        EXPECT_EQ(at(p).shadow, e.shadow);
    }
    // The lyrics: the new font and size, bold and italic; the position stays, the
    // lyrics font having changed.
    EXPECT_EQ(at(lyric).name, u"Palatino Linotype"_s);
    EXPECT_EQ(at(lyric).size, 12.0f);
    EXPECT_TRUE(at(lyric).bold);
    EXPECT_TRUE(at(lyric).italic);
    // This position stays as written. Compare LyricsKeepingTheirFontTakeTheLyricsPosition, where a
    // lyric already in the target font moves to -8.
    EXPECT_EQ(at(lyric).position, -5);
    EXPECT_EQ(at(lyric).color, kKept);
    // The whole run succeeds without showing any message.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// When the source lyrics font is already the target font, the lyric takes position -8 and size 12.
// For example, it is written at 14 and position 0.
TEST_F(ConvertRunTest, LyricsKeepingTheirFontTakeTheLyricsPosition)
{
    session.values().sources.keimeno = u"Palatino Linotype"_s;
    const int lyric = put(u"Palatino Linotype"_s, u'Κ', {14.0f, kKept, false, false, 0});
    convert();
    EXPECT_EQ(at(lyric).position, -8);
    EXPECT_EQ(at(lyric).size, 12.0f);
}

// With the colour flag off, every font still changes, but colour, bold and shadow stay exactly as
// written, even for rows that would otherwise be recoloured.
TEST_F(ConvertRunTest, KeepingColoursChangesNoColourOrShadow)
{
    std::vector<int> positions;
    for (const Expect& e : kEveryCategory)
        positions.push_back(put(QString::fromUtf16(e.font), e.code));
    convert(SourceMode::OwnFonts, false);
    for (std::size_t i = 0; i < std::size(kEveryCategory); ++i) {
        SCOPED_TRACE(kEveryCategory[i].what);
        EXPECT_EQ(at(positions[i]).name, QString::fromUtf16(kEveryCategory[i].newFont));
        EXPECT_EQ(at(positions[i]).color, kKept);
        EXPECT_TRUE(at(positions[i]).shadow);
        EXPECT_TRUE(at(positions[i]).bold);
    }
}

// In other-makers mode, the source fonts come from the normal and qz source fields instead of the
// product's own families.
TEST_F(ConvertRunTest, OtherMakersFontsComeFromTheSourceFields)
{
    session.values().sources.normal = u"Foreign Neumes"_s;
    session.values().sources.qz = u"Foreign Small"_s;
    const int neume = put(u"Foreign Neumes"_s, u'a');
    const int own = put(u"QZByzantine"_s, u'a');
    const int small = put(u"Foreign Small"_s, u'n');
    convert(SourceMode::OtherMakers);
    EXPECT_EQ(at(neume).name, u"BZ Byzantina"_s);
    EXPECT_EQ(at(neume).size, 22.0f);
    // After this neume reaches the target font, it is recoloured by its category.
    EXPECT_EQ(at(neume).color, 1) << "once in the target font, the neume is recoloured by its category";
    EXPECT_EQ(at(own).name, u"QZByzantine"_s) << "the product's families are not sources in this mode";
    // The foreign small-sign font maps to QZ and takes colour 12, like the own-font small signs.
    EXPECT_EQ(at(small).name, u"QZ"_s);
    EXPECT_EQ(at(small).color, 12);
}

// Each event records the two bar positions as "first,second". Ten font steps advance both bars by
// 2, from 2 to 20, and four colour steps then go from 21 to 24. The bars are shown before the
// steps and hidden and reset to 0,0 after them.
TEST_F(ConvertRunTest, TheBarsGoThroughThePositionsOfEachMode)
{
    put(u"QZByzantine"_s, u'a');
    const QStringList fontSteps = {u"2,2"_s,   u"4,4"_s,   u"6,6"_s,   u"8,8"_s,   u"10,10"_s,
                                   u"12,12"_s, u"14,14"_s, u"16,16"_s, u"18,18"_s, u"20,20"_s};
    const QStringList colourSteps = {u"21,21"_s, u"22,22"_s, u"23,23"_s, u"24,24"_s};
    convert();
    EXPECT_EQ(progress->events,
              (QStringList{u"0,0"_s, u"shown"_s} + fontSteps + colourSteps + QStringList{u"hidden"_s, u"0,0"_s}));

    progress->events.clear();
    // Without colours, the four colour steps are left out, and the bars go straight from 20,20 to
    // hidden.
    convert(SourceMode::OwnFonts, false);
    EXPECT_EQ(progress->events, (QStringList{u"0,0"_s, u"shown"_s} + fontSteps + QStringList{u"hidden"_s, u"0,0"_s}));

    // Other makers: only the conversion window's bar moves until the colours.
    progress->events.clear();
    convert(SourceMode::OtherMakers);
    EXPECT_EQ(progress->events, (QStringList{u"0,0"_s, u"shown"_s, u"2,0"_s, u"4,0"_s, u"6,0"_s, u"8,0"_s,
                                             u"10,0"_s, u"12,0"_s, u"14,0"_s, u"16,0"_s, u"18,0"_s, u"20,0"_s} +
                                 colourSteps + QStringList{u"hidden"_s, u"0,0"_s}));
}

// "22 " with its trailing blank is not a number, so the run stops with false when it first needs
// the music size.
TEST_F(ConvertRunTest, ASizeThatIsNoNumberEndsTheRunWhereItIsReached)
{
    session.settings().qz = u"QZ2015"_s;
    session.settings().MMegethos = u"22 "_s;
    const int small = put(u"QZ"_s, u'x');
    const int neume = put(u"QZByzantine"_s, u'a');
    activateConversionWindow(session);
    EXPECT_FALSE(runConversion(session));
    // The QZ character already took the target small font QZ2015, because steps 1 and 2 ran before
    // the size was read.
    EXPECT_EQ(at(small).name, u"QZ2015"_s) << "steps 1 and 2 came before the music size was needed";
    EXPECT_EQ(at(neume).name, u"QZByzantine"_s);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
    // Neither "hidden" nor the final "0,0" is recorded, so the bars are not reset on this failure.
    EXPECT_EQ(progress->events, (QStringList{u"0,0"_s, u"shown"_s})) << "the bars stay as they were";
}

// A document that fails makes the run return false and show the same attention message as a bad
// size.
TEST_F(ConvertRunTest, NoDocumentShowsTheMessage)
{
    doc().setFailing(true);
    activateConversionWindow(session);
    EXPECT_FALSE(runConversion(session));
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
}

// A single undo takes the document from the converted state back to the snapshot taken before the
// run, so the whole conversion is one undo step.
TEST_F(ConvertRunTest, TheRunIsOneUndoStep)
{
    put(u"QZByzantine"_s, u'a');
    const auto written = snapshot();
    convert();
    ASSERT_NE(snapshot(), written);
    EXPECT_TRUE(doc().undo(1));
    EXPECT_EQ(snapshot(), written);
}

} // namespace
} // namespace qz::test
