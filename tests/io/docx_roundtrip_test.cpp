// Saving and opening again gives the same document: every character
// attribute, paragraph format, special character and text box.
#include "docx_test_support.h"

#include "core/memory_document.h"
#include "io/docx_package.h"
#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace qz {
namespace {

using test::isSymbolFont;

// Writes the document to .docx bytes in memory and reads those bytes straight back, with the same
// file name and the same symbol-font predicate on both sides, so no file on disk is involved in
// the comparison.
DocumentContent roundTrip(const DocumentContent& doc)
{
    return readDocxData(docxData(doc, QStringLiteral("t.docx"), isSymbolFont), QStringLiteral("t.docx"), isSymbolFont);
}

// One row of the character-format table: the name is used only for failure output, and change is
// applied to a default CharFormat to build the format under test.
struct FormatCase {
    const char* name;
    std::function<void(CharFormat&)> change;
};

// gtest prints a row through this overload, so a failing case shows its readable name instead of
// the bare index used in the generated test name.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Word's text effect on an initial letter of 70 points, as the initial-letter window applies it.
void initialLetterEffect(CharFormat& f)
{
    f.textShadowVisible = true;
    f.textShadowType = 26;
    f.textShadowTransparency = 0.6f;
    f.textShadowBlur = 4.0f;
    f.lineVisible = true;
    // 70 × 2 / 112 = 1.25 points, the same weight the "outline of a 70-point letter" row sets
    // directly; the 22-point row uses the same formula with 22.
    f.lineWeight = 70.0f * 2 / 112;
    f.lineDashStyle = 1;
    f.lineForeColor = 12874308;
}

// Each row changes one attribute, or several, away from the defaults, and the comparison is exact
// equality, so values the format cannot store as whole units must still come back unchanged: size
// 13.3 is 26.6 half points, spacing 0.07 is 1.4 twips at 20 twips per point, and -0.3f × 22.0f is
// computed in single precision.
const FormatCase kFormatCases[] = {
    {"text font", [](CharFormat& f) { f.name = test::kTextFont; }},
    {"music font", [](CharFormat& f) { f.name = test::kMusicFont; }},
    {"font name with markup characters", [](CharFormat& f) { f.name = QStringLiteral("A & B <\"C\">"); }},
    {"size 22", [](CharFormat& f) { f.size = 22; }},
    {"size 10.5", [](CharFormat& f) { f.size = 10.5f; }},
    {"size between half points", [](CharFormat& f) { f.size = 13.3f; }},
    {"red", [](CharFormat& f) { f.color = 0x0000FF; }},
    {"colour 0x123456", [](CharFormat& f) { f.color = 0x123456; }},
    {"white", [](CharFormat& f) { f.color = kColorWhite; }},
    {"black", [](CharFormat& f) { f.color = 0; }},
    {"bold", [](CharFormat& f) { f.bold = true; }},
    {"italic", [](CharFormat& f) { f.italic = true; }},
    {"shadow", [](CharFormat& f) { f.shadow = true; }},
    {"emboss", [](CharFormat& f) { f.emboss = true; }},
    {"raised 3 points", [](CharFormat& f) { f.position = 3; }},
    {"lowered 7 points", [](CharFormat& f) { f.position = -7; }},
    {"spacing 1.5", [](CharFormat& f) { f.spacing = 1.5f; }},
    {"spacing -0.3 x 22 in single precision", [](CharFormat& f) { f.spacing = -0.3f * 22.0f; }},
    {"spacing 0.07 (between twips)", [](CharFormat& f) { f.spacing = 0.07f; }},
    {"scaling 90", [](CharFormat& f) { f.scaling = 90; }},
    {"scaling 200", [](CharFormat& f) { f.scaling = 200; }},
    {"animation lights", [](CharFormat& f) { f.animation = 1; }},
    {"animation shimmer", [](CharFormat& f) { f.animation = 6; }},
    {"language en-US", [](CharFormat& f) { f.language = 1033; }},
    {"language ru-RU", [](CharFormat& f) { f.language = 1049; }},
    {"language without a tag", [](CharFormat& f) { f.language = 0x04FF; }},
    {"language none", [](CharFormat& f) { f.language = 0; }},
    {"highlight yellow", [](CharFormat& f) { f.highlight = 7; }},
    {"highlight light gray", [](CharFormat& f) { f.highlight = 16; }},
    {"highlight bright green", [](CharFormat& f) { f.highlight = 4; }},
    {"text shadow", [](CharFormat& f) {
         f.textShadowVisible = true;
         f.textShadowType = 26;
         f.textShadowTransparency = 0.6f;
         f.textShadowBlur = 4.0f;
     }},
    {"text shadow of another preset", [](CharFormat& f) {
         f.textShadowVisible = true;
         f.textShadowType = 21;
         f.textShadowTransparency = 0.35f;
         f.textShadowBlur = 2.5f;
     }},
    {"text shadow switched off, settings kept", [](CharFormat& f) {
         // The visible flag keeps its default here, so this row checks that type, transparency and
         // blur survive even though the row is named as switched off.
         f.textShadowType = 26;
         f.textShadowTransparency = 0.6f;
         f.textShadowBlur = 4.0f;
     }},
    {"outline of a 70-point letter", [](CharFormat& f) {
         f.lineVisible = true;
         f.lineWeight = 1.25f;
         f.lineDashStyle = 1;
         f.lineForeColor = 12874308;
     }},
    {"outline of a 22-point letter (weight between EMUs)", [](CharFormat& f) {
         // 22 × 2 / 112 ≈ 0.3929 points, about 4989.3 EMUs at 12700 EMUs per point, so the weight
         // lies between two whole EMUs and must still compare equal after reading.
         f.lineVisible = true;
         f.lineWeight = 22.0f * 2 / 112;
         f.lineDashStyle = 1;
         f.lineForeColor = 12874308;
     }},
    {"outline dashed", [](CharFormat& f) {
         f.lineVisible = true;
         f.lineWeight = 0.5f;
         f.lineDashStyle = 4;
         f.lineForeColor = 0xFF;
     }},
    {"outline with a dash the format has no name for", [](CharFormat& f) {
         // The row name says the format has no name for dash style 10; no colour is set, so
         // lineForeColor keeps its default.
         f.lineVisible = true;
         f.lineWeight = 0.5f;
         f.lineDashStyle = 10;
     }},
    {"outline switched off, settings kept", [](CharFormat& f) {
         // As with the shadow row, the visible flag keeps its default, and weight, dash style and
         // colour must still round-trip.
         f.lineWeight = 1.25f;
         f.lineDashStyle = 1;
         f.lineForeColor = 12874308;
     }},
    {"initial letter with the text effect", [](CharFormat& f) {
         // A 70-point initial in a named font, lowered 10 points, combined with
         // initialLetterEffect, so shadow and outline must survive alongside ordinary attributes.
         f.name = QStringLiteral("Byzantina Initials");
         f.size = 70;
         f.color = 0x0000C0;
         f.position = -10;
         initialLetterEffect(f);
     }},
    {"everything at once", [](CharFormat& f) {
         // All attributes are set together, so an attribute that is lost only when others are
         // present fails here even if its own row passes.
         f.name = test::kMusicFont;
         f.size = 22.5f;
         f.color = 0x00FF00;
         f.bold = f.italic = f.shadow = f.emboss = true;
         f.position = -4;
         f.spacing = -2.2f;
         f.scaling = 90;
         f.animation = 3;
         f.language = 1033;
         f.highlight = 6;
         initialLetterEffect(f);
     }},
};

class DocxFormatRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DocxFormatRoundTrip, RunsAndParagraphMarksKeepTheFormat)
{
    // The changed format goes on the middle run between two plain Greek runs and also onto the
    // second paragraph's mark, so the test covers formats on runs and on paragraph marks and
    // catches a format that spreads to a plain neighbour.
    CharFormat changed;
    GetParam().change(changed);
    const CharFormat plain;
    const DocumentContent doc = test::documentOf({
        test::paragraph({{QStringLiteral("αβγ "), plain}, {QStringLiteral("abc"), changed}, {QStringLiteral(" τέλος"), plain}}),
        test::paragraph({{QStringLiteral("xyz"), changed}}, {}, changed),
    });
    // On failure gtest prints both documents through the PrintTo overloads in the support header.
    EXPECT_EQ(roundTrip(doc), doc);
}

// gtest test names may hold only letters, digits and underscores, so the names are built from the
// row index ("case0", "case1", ...) rather than from the row's name.
INSTANTIATE_TEST_SUITE_P(EveryAttribute, DocxFormatRoundTrip, ::testing::ValuesIn(kFormatCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

// The format is built once, by paragraphFormat, when the table is initialised.
struct ParagraphCase {
    const char* name;
    ParagraphFormat format;
};

void PrintTo(const ParagraphCase& c, std::ostream* os) { *os << c.name; }

// Applies change to a default ParagraphFormat and returns it, so each row states only the fields
// it changes.
ParagraphFormat paragraphFormat(std::function<void(ParagraphFormat&)> change)
{
    ParagraphFormat f;
    change(f);
    return f;
}

// The spacings for one and a half, double and multiple are 1.5, 2 and 1.15 times 12 (18, 24 and
// 13.8); each value is kept with its rule, so rule and value must come back together.
const ParagraphCase kParagraphCases[] = {
    {"space before", paragraphFormat([](auto& f) { f.spaceBefore = 6; })},
    {"space after", paragraphFormat([](auto& f) { f.spaceAfter = 12.5f; })},
    {"exact line spacing", paragraphFormat([](auto& f) { f.lineSpacingRule = LineSpacingRule::Exactly; f.lineSpacing = 20; })},
    {"at least", paragraphFormat([](auto& f) { f.lineSpacingRule = LineSpacingRule::AtLeast; f.lineSpacing = 14; })},
    {"one and a half", paragraphFormat([](auto& f) { f.lineSpacingRule = LineSpacingRule::OnePtFive; f.lineSpacing = 18; })},
    {"double", paragraphFormat([](auto& f) { f.lineSpacingRule = LineSpacingRule::Double; f.lineSpacing = 24; })},
    {"multiple 1.15", paragraphFormat([](auto& f) { f.lineSpacingRule = LineSpacingRule::Multiple; f.lineSpacing = 13.8f; })},
    {"centred", paragraphFormat([](auto& f) { f.alignment = Alignment::Center; })},
    {"right", paragraphFormat([](auto& f) { f.alignment = Alignment::Right; })},
    {"justified", paragraphFormat([](auto& f) { f.alignment = Alignment::Justify; })},
    {"style with a Greek name", paragraphFormat([](auto& f) { f.style = QStringLiteral("Ψαλτική"); })},
    {"style Heading 1", paragraphFormat([](auto& f) { f.style = QStringLiteral("Heading 1"); })},
    {"everything", paragraphFormat([](auto& f) {
         f.spaceBefore = 3;
         f.spaceAfter = 9;
         f.lineSpacingRule = LineSpacingRule::Exactly;
         f.lineSpacing = 28;
         f.alignment = Alignment::Center;
         f.style = QStringLiteral("Μέλος");
     })},
};

class DocxParagraphRoundTrip : public ::testing::TestWithParam<ParagraphCase> {};

TEST_P(DocxParagraphRoundTrip, ParagraphFormatSurvives)
{
    // The first paragraph keeps the default format, so a format wrongly carried onto a neighbour
    // shows up; the third paragraph has no runs, so the format must also survive on an empty
    // paragraph.
    const DocumentContent doc = test::documentOf({
        test::paragraph({{QStringLiteral("πρώτη"), {}}}),
        test::paragraph({{QStringLiteral("δεύτερη"), {}}}, GetParam().format),
        test::paragraph({}, GetParam().format),
    });
    EXPECT_EQ(roundTrip(doc), doc);
}

INSTANTIATE_TEST_SUITE_P(EveryField, DocxParagraphRoundTrip, ::testing::ValuesIn(kParagraphCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

TEST(DocxRoundTrip, SpecialCharactersInTextAndMusicFonts)
{
    // A hex escape takes every hex digit that follows it, so "\x0Cd" would be a single character;
    // splitting the literal after \x0C, \x1E and \x1F keeps d, e and f as letters. The string also
    // holds a double space, XML markup characters, polytonic Greek, a character outside the BMP
    // and a trailing space.
    const QString textChars = QStringLiteral("a\tb\vc\x0C" "d\x1E" "e\x1F" "f  g <&>\"' ἅγιος 𝄞 ");
    // The music run goes through the symbol-font path, including the codes 0xAE and 0xFF above
    // ASCII; building it from QChar values means no escape can swallow a following letter.
    const QString musicChars = QStringLiteral("ab\tc\vd") + QChar(0x0C) + QChar(0x1E) + QChar(0xAE) + QChar(0xFF)
        + QStringLiteral(" ");
    // Leading and trailing spaces, an empty paragraph, and a last paragraph whose mark has the
    // music format must all come back as written.
    const DocumentContent doc = test::documentOf({
        test::paragraph({{QStringLiteral("  leading and trailing  "), {}}}),
        test::paragraph({{textChars, test::text()}, {musicChars, test::music()}}),
        test::paragraph({}),
        test::paragraph({{QStringLiteral("end"), test::music()}}, {}, test::music()),
    });
    EXPECT_EQ(roundTrip(doc), doc);
}

TEST(DocxRoundTrip, TextBoxesKeepTextAndAnchor)
{
    // The second list holds the text boxes, whose lines end in \r, each with the paragraph it is
    // anchored to. Two boxes share anchor 2, so their order must come back too, and the last box
    // holds nothing but \r.
    const DocumentContent doc = test::documentOf(
        {
            test::paragraph({{QStringLiteral("πρώτη"), {}}}),
            test::paragraph({}),
            test::paragraph({{QStringLiteral("τρίτη"), test::music()}}),
        },
        {
            TextBox{QStringLiteral("Α\r"), 0},
            TextBox{QStringLiteral("Β\rδεύτερη γραμμή\tμε tab\r"), 2},
            TextBox{QStringLiteral("\r"), 2},
        });
    EXPECT_EQ(roundTrip(doc), doc);
}

TEST(DocxRoundTrip, EmptyDocumentIsOneEmptyParagraph)
{
    // A single empty paragraph must read back as exactly one empty paragraph, not as no paragraphs
    // at all.
    const DocumentContent doc = test::documentOf({test::paragraph({})});
    EXPECT_EQ(roundTrip(doc), doc);
}

TEST(DocxRoundTrip, NeighbouringRunsOfOneFormatShareOneRun)
{
    const DocumentContent doc = test::documentOf({test::paragraph(
        {{QStringLiteral("ab"), test::music()}, {QStringLiteral("cd"), test::music()}, {QStringLiteral("e"), {}}})});
    const QByteArray bytes = docxData(doc, QStringLiteral("t.docx"), isSymbolFont);
    auto package = docx::PackageReader::openData(bytes, QStringLiteral("t.docx"), {});
    const std::string xml = package->read("word/document.xml").value();
    // Counts the exact text "<w:r>", which "<w:rPr>" and "<w:rFonts" do not match. The expected 2
    // runs are "abcd" in the music font and "e" in the default format.
    std::size_t runs = 0;
    for (auto at = xml.find("<w:r>"); at != std::string::npos; at = xml.find("<w:r>", at + 1))
        ++runs;
    EXPECT_EQ(runs, 2u);

    const DocumentContent merged = test::documentOf(
        {test::paragraph({{QStringLiteral("abcd"), test::music()}, {QStringLiteral("e"), {}}})});
    // The reader returns the merged runs, so the expected result is the merged document, not the
    // one that was written.
    EXPECT_EQ(readDocxData(bytes, QStringLiteral("t.docx"), isSymbolFont), merged);
}

// Word and Writer draw a symbol font's glyph for U+F000 + code; every font slot
// names the font so that no script falls back to another one.
TEST(DocxWriter, SymbolFontCharactersAreWrittenInTheirPrivateUseForm)
{
    // isSymbolFont treats the music font as symbol-encoded, so 'a' (0x61) must appear as U+F061
    // and 0x7F as U+F07F.
    const DocumentContent doc = test::documentOf({test::paragraph({{QStringLiteral("a\x7F"), test::music()}})});
    auto package = docx::PackageReader::openData(docxData(doc, QStringLiteral("t.docx"), isSymbolFont),
                                                 QStringLiteral("t.docx"), {});
    const QString xml = QString::fromStdString(package->read("word/document.xml").value());
    // The two private-use characters must be adjacent, which means both were written in one run.
    EXPECT_TRUE(xml.contains(QString(QChar(0xF061)) + QChar(0xF07F)));
    // All four font slots name the music font.
    EXPECT_TRUE(xml.contains(QStringLiteral("<w:rFonts w:ascii=\"BZ Byzantina\" w:hAnsi=\"BZ Byzantina\" "
                                            "w:eastAsia=\"BZ Byzantina\" w:cs=\"BZ Byzantina\"/>")));
    const QString fonts = QString::fromStdString(package->read("word/fontTable.xml").value());
    // The font table entry for the music font is expected to carry charset value 02.
    EXPECT_TRUE(fonts.contains(QStringLiteral("<w:font w:name=\"BZ Byzantina\"><w:charset w:val=\"02\"/>")));
}

TEST(DocxWriter, SavingReplacesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.docx"));
    // The second document differs in both text and font, so the check cannot pass on content left
    // over from the first save.
    const DocumentContent first = test::documentOf({test::paragraph({{QStringLiteral("πρώτο"), {}}})});
    const DocumentContent second = test::documentOf({test::paragraph({{QStringLiteral("δεύτερο"), test::music()}})});
    writeDocx(first, path, isSymbolFont);
    writeDocx(second, path, isSymbolFont);
    EXPECT_EQ(readDocx(path, isSymbolFont), second);
    // Afterwards the directory holds only song.docx, so saving over an existing file leaves no
    // other file next to it.
    EXPECT_THAT(QDir(dir.path()).entryList(QDir::Files), ::testing::ElementsAre(QStringLiteral("song.docx")));
}

// The memory document saved and opened again holds the same characters and
// formats, with its own list of symbol-encoded fonts.
TEST(DocxRoundTrip, MemoryDocumentSavedAndOpenedIsUnchanged)
{
    // A one-point run in the small-sign font, which is not symbol-encoded, placed as a separator
    // between music and text runs.
    CharFormat separator;
    separator.name = test::kSmallSignFont;
    separator.size = 1;
    CharFormat letter = test::text();
    letter.size = 70;
    initialLetterEffect(letter);
    ParagraphFormat exact;
    exact.lineSpacingRule = LineSpacingRule::Exactly;
    exact.lineSpacing = 30;
    const DocumentContent content = test::documentOf(
        {test::paragraph({{QStringLiteral("Α"), letter}, {QStringLiteral("γιος"), test::text()}}, exact),
         test::paragraph({{QStringLiteral("a"), test::music()}, {QStringLiteral(" "), separator},
                          {QStringLiteral("Κύ"), test::text()}, {QStringLiteral("sd"), test::music()}},
                         exact, test::music())},
        {TextBox{QStringLiteral("Β\r"), 1}});
    const auto document = MemoryDocument::fromContent(content);
    // The predicate comes from the memory document rather than test::isSymbolFont; the two ASSERTs
    // stop the test unless it sorts the music and small-sign fonts as expected.
    const auto symbol = [&](const QString& name) { return document->isSymbolFont(name); };
    ASSERT_TRUE(symbol(test::kMusicFont));
    ASSERT_FALSE(symbol(test::kSmallSignFont));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chant.docx"));
    // Writing and reading both use the document's predicate, and both sides of the comparison pass
    // through toContent, so the test checks the document's view of the content rather than the raw
    // input.
    writeDocx(document->toContent(), path, symbol);
    const auto opened = MemoryDocument::fromContent(readDocx(path, symbol));
    EXPECT_EQ(opened->toContent(), document->toContent());
    // The character count is compared as well as the content.
    EXPECT_EQ(opened->charactersCount(), document->charactersCount());
}

} // namespace
} // namespace qz
