// Where the layout puts characters and lines: every attribute the engine sets
// moves glyphs exactly as Word's model says.
#include "docview_fixture.h"

#include <QRawFont>

#include <cmath>

using namespace qz;
using namespace qz::docview;
using qz::test::DocviewTest;
using qz::test::makeDocument;
using qz::test::makeRuns;
using qz::test::testFormat;

namespace {

// The advance of one character of DejaVu Sans at a size, as the font says it.
float advanceOf(QChar c, float size)
{
    // Builds the font at pixel size 100 with hinting off and then rescales the raw font to the
    // requested size, so the returned advance is the unhinted design-metrics width and not a
    // pixel-rounded one. It looks up the single glyph for the character, then reads that glyph's
    // horizontal advance.
    QFont font(qz::test::kTestFont);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(size);
    quint32 glyph = 0;
    int n = 1;
    raw.glyphIndexesForChars(&c, 1, &glyph, &n);
    QPointF a;
    raw.advancesForGlyphIndexes(&glyph, &a, 1, QRawFont::UseDesignMetrics);
    return static_cast<float>(a.x());
}

// Adds nothing to DocviewTest; it only groups these tests under one name.
class Geometry : public DocviewTest {};

TEST_F(Geometry, DefaultPageIsA4WithMarginsOfTwoAndAHalfCentimetres)
{
    // A default-constructed PageSetup is checked against A4 in points (595.28 by 841.89), with
    // 70.87 points, which is 2.5 cm, taken from each side for the text width.
    const PageSetup page;
    EXPECT_NEAR(page.width, 595.28, 0.01);
    EXPECT_NEAR(page.height, 841.89, 0.01);
    EXPECT_NEAR(page.textWidth(), 595.28 - 2 * 70.87, 0.02);
}

struct SpacingCase {
    float spacing;
};

// Parameterised by the spacing in points; each value in the Points instantiation runs the test
// once.
class NegativeSpacing : public DocviewTest, public ::testing::WithParamInterface<float> {};

// The spacing of a character moves the next one by exactly that many points: this is what
// puts a syllable under its neume.
TEST_P(NegativeSpacing, MovesTheNextCharacterByExactlyItsPoints)
{
    const float spacing = GetParam();
    CharFormat first = testFormat();
    first.spacing = spacing;
    // The two documents differ only in the first run's spacing, so any difference in where 'a'
    // lands comes from that spacing alone.
    auto plain = makeRuns({{QStringLiteral("M"), testFormat()}, {QStringLiteral("a"), testFormat()}});
    auto spaced = makeRuns({{QStringLiteral("M"), first}, {QStringLiteral("a"), testFormat()}});
    DocumentLayout a(*plain), b(*spaced);
    // Without spacing, the second character starts exactly one advance of 'M' at 20 points, the
    // size testFormat() gives by default.
    EXPECT_NEAR(a.paragraph(0).x[1], advanceOf(u'M', 20.0f), 1e-3);
    EXPECT_NEAR(b.paragraph(0).x[1] - a.paragraph(0).x[1], spacing, 1e-4);
    // And so does the caret at the next position, on the page.
    EXPECT_NEAR(b.caretPlace(1).rect.left() - a.caretPlace(1).rect.left(), spacing, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Points, NegativeSpacing, ::testing::Values(-3.0f, -7.5f, -12.25f, 2.0f, 0.5f));

TEST_F(Geometry, NegativeSpacingCentresASyllableUnderAWiderNeume)
{
    // A neume of width W followed by a syllable of width w: spacing -(W + w) / 2 puts the
    // syllable's centre under the neume's centre.
    const float wide = advanceOf(u'W', 40.0f), narrow = advanceOf(u'o', 20.0f);
    // Worked example: if W were 30 wide and o 10, the spacing is -20, so o starts at 10 and its
    // centre at 15, which is also W's centre.
    CharFormat neume = testFormat(40.0f);
    neume.spacing = -(wide + narrow) / 2;
    auto doc = makeRuns({{QStringLiteral("W"), neume}, {QStringLiteral("o"), testFormat()}});
    DocumentLayout layout(*doc);
    const ParagraphLayout& p = layout.paragraph(0);
    // Compares the two centres, x plus half the width, rather than the left edges.
    EXPECT_NEAR(p.x[0] + p.width[0] / 2, p.x[1] + p.width[1] / 2, 1e-3);
}

TEST_F(Geometry, PositionRaisesOrLowersTheGlyphByItsPoints)
{
    // Both a raised and a lowered glyph are tried. The caret at 2 takes the format of the raised
    // second 'x', so its top sits higher than the plain caret at 0 by exactly the position.
    for (int position : {6, -4}) {
        CharFormat raised = testFormat();
        raised.position = position;
        auto doc = makeRuns({{QStringLiteral("x"), testFormat()}, {QStringLiteral("x"), raised}});
        DocumentLayout layout(*doc);
        EXPECT_NEAR(layout.caretPlace(0).rect.top() - layout.caretPlace(2).rect.top(), position, 1e-4)
            << "position " << position;
    }
}

TEST_F(Geometry, ScalingStretchesTheAdvance)
{
    CharFormat wide = testFormat();
    // A scaling of 200 doubles the first 'n''s advance, so the second 'n' starts at twice the
    // plain advance.
    wide.scaling = 200;
    auto doc = makeRuns({{QStringLiteral("n"), wide}, {QStringLiteral("n"), testFormat()}});
    DocumentLayout layout(*doc);
    EXPECT_NEAR(layout.paragraph(0).x[1], 2 * advanceOf(u'n', 20.0f), 1e-3);
}

TEST_F(Geometry, LinesWrapAtThePageWidthBetweenWords)
{
    QString text;
    // Sixty space-terminated words make a paragraph several lines long.
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    auto doc = makeDocument({{text}});
    DocumentLayout layout(*doc);
    const ParagraphLayout& p = layout.paragraph(0);
    const float width = layout.pageSetup().textWidth();
    ASSERT_GT(p.lines.size(), 3u);
    // Only the lines before the last are checked, because the last line is never forced to break.
    for (std::size_t k = 0; k + 1 < p.lines.size(); ++k) {
        const LineBox& line = p.lines[k];
        // The line ends after a space, its last word fits ...
        EXPECT_EQ(p.codes[static_cast<std::size_t>(line.to - 1)], u' ');
        // The index of the last character before the line's trailing space.
        int last = line.to - 2;
        EXPECT_LE(p.x[last] + p.width[last], width + 1e-3);
        // ... and the next word would not have.
        const LineBox& next = p.lines[k + 1];
        int end = next.from;
        // Scans to the next word's space; this always stops, since every word in the text is
        // followed by one.
        while (p.codes[static_cast<std::size_t>(end)] != u' ')
            ++end;
        const float nextWord = p.x[end - 1] + p.width[end - 1] - p.x[next.from];
        // The pen after the trailing space, plus the next word, must overflow the width; otherwise
        // that word should have stayed on this line.
        EXPECT_GT(p.penAfter(line.to - 1) + nextWord, width) << "line " << k;
        EXPECT_FLOAT_EQ(p.x[next.from], 0.0f);
    }
}

TEST_F(Geometry, AWordLongerThanTheLineBreaksBetweenCharacters)
{
    // Two hundred 'm's with no space must still break, so the first line ends mid-word within the
    // text width.
    auto doc = makeDocument({{QString(200, QChar(u'm'))}});
    DocumentLayout layout(*doc);
    const ParagraphLayout& p = layout.paragraph(0);
    ASSERT_GE(p.lines.size(), 2u);
    const int last = p.lines[0].to - 1;
    EXPECT_LE(p.x[last] + p.width[last], layout.pageSetup().textWidth() + 1e-3);
}

TEST_F(Geometry, AlignmentPlacesTheLine)
{
    // The width of "aaa" at 20 points; centring leaves half the free space on each side.
    const float w = advanceOf(u'a', 20.0f) * 3;
    const float width = PageSetup().textWidth();
    struct Case {
        Alignment alignment;
        float left;
    } cases[] = {{Alignment::Left, 0}, {Alignment::Center, (width - w) / 2}, {Alignment::Right, width - w}};
    for (const Case& c : cases) {
        ParagraphFormat pf;
        pf.alignment = c.alignment;
        auto doc = makeDocument({{QStringLiteral("aaa"), testFormat(), pf}});
        DocumentLayout layout(*doc);
        EXPECT_NEAR(layout.paragraph(0).x[0], c.left, 1e-3) << static_cast<int>(c.alignment);
    }
}

TEST_F(Geometry, JustifiedLinesFillTheWidthButTheLastDoesNot)
{
    QString text;
    // Forty identical words give at least three lines: full lines to stretch and a last line to
    // leave alone.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("syllable ");
    ParagraphFormat pf;
    pf.alignment = Alignment::Justify;
    auto doc = makeDocument({{text, testFormat(), pf}});
    DocumentLayout layout(*doc);
    const ParagraphLayout& p = layout.paragraph(0);
    const float width = layout.pageSetup().textWidth();
    ASSERT_GE(p.lines.size(), 3u);
    for (std::size_t k = 0; k + 1 < p.lines.size(); ++k) {
        const int last = p.lines[k].to - 2;  // before the line's trailing space
        // The pen after the last visible character meets the right edge to within 0.01 point.
        EXPECT_NEAR(p.penAfter(last), width, 1e-2) << "line " << k;
        EXPECT_FLOAT_EQ(p.x[p.lines[k].from], 0.0f);
    }
    // The last line ends with the paragraph mark, so to - 3 is the final 'e' and to - 2 the space.
    const int end = p.lines.back().to - 3;  // "syllable " then the mark
    EXPECT_LT(p.penAfter(end), width - 20);
}

TEST_F(Geometry, LineSpacingRules)
{
    // A negative expected value is a factor of the natural height; for example, Multiple with 18
    // expects 1.5 times natural. AtLeast 5 falls below natural and so yields natural, while
    // Exactly 10 is taken as given even though it is smaller.
    struct Case {
        LineSpacingRule rule;
        float value;
        float expected;  // < 0: the font's natural height times -expected
    } cases[] = {{LineSpacingRule::Exactly, 58, 58},
                 {LineSpacingRule::Exactly, 10, 10},
                 {LineSpacingRule::AtLeast, 80, 80},
                 {LineSpacingRule::AtLeast, 5, -1},
                 {LineSpacingRule::Single, 0, -1},
                 {LineSpacingRule::Double, 0, -2},
                 {LineSpacingRule::Multiple, 18, -1.5}};
    // The natural height is the first line height of a default-format paragraph; the \v splits it
    // into two lines.
    auto natural = [] {
        auto doc = makeDocument({{QStringLiteral("a\va")}});
        DocumentLayout layout(*doc);
        return layout.paragraph(0).lines[0].height;
    }();
    for (const Case& c : cases) {
        ParagraphFormat pf;
        pf.lineSpacingRule = c.rule;
        pf.lineSpacing = c.value;
        auto doc = makeDocument({{QStringLiteral("a\va"), testFormat(), pf}});
        DocumentLayout layout(*doc);
        const ParagraphLayout& p = layout.paragraph(0);
        ASSERT_EQ(p.lines.size(), 2u);
        const float expected = c.expected >= 0 ? c.expected : natural * -c.expected;
        EXPECT_NEAR(p.lines[0].height, expected, 1e-3) << static_cast<int>(c.rule) << " " << c.value;
        // The second line's top equals the first line's height, so line tops are measured from the
        // paragraph's own top.
        EXPECT_NEAR(p.lines[1].top, expected, 1e-3);
    }
}

TEST_F(Geometry, SpaceBeforeAndAfterSeparateParagraphs)
{
    ParagraphFormat first, second;
    first.spaceAfter = 12;
    second.spaceBefore = 30;
    auto doc = makeDocument({{QStringLiteral("one"), testFormat(), first}, {QStringLiteral("two"), testFormat(), second}});
    DocumentLayout layout(*doc);
    // "one" fills positions 0 to 2 and its mark takes 3, so 4 is the first character of the second
    // paragraph.
    const QRectF a = layout.caretPlace(0).line, b = layout.caretPlace(4).line;
    // The 12 points after and the 30 points before are added, 42 in all, not merged into the
    // larger.
    EXPECT_NEAR(b.top() - a.bottom(), 42, 1e-3);
    EXPECT_NEAR(a.top(), layout.pageSetup().top, 1e-3);
}

TEST_F(Geometry, TabsGoToTheNextDefaultStopAndLineBreaksStartALine)
{
    // Positions: a 0, tab 1, b 2, tab 3, c 4, \v 5, d 6; b lands on the 36-point stop and c on the
    // 72-point one.
    auto doc = makeDocument({{QStringLiteral("a\tb\tc\vd")}});
    DocumentLayout layout(*doc);
    const ParagraphLayout& p = layout.paragraph(0);
    EXPECT_FLOAT_EQ(p.x[2], 36.0f);
    EXPECT_FLOAT_EQ(p.x[4], 72.0f);
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[1].from, 6);
    EXPECT_FLOAT_EQ(p.x[6], 0.0f);
    EXPECT_NEAR(layout.caretPlace(6).line.top(), layout.caretPlace(0).line.bottom(), 1e-3);
    EXPECT_GT(layout.caretPlace(6).line.top(), layout.caretPlace(0).line.top());
}

TEST_F(Geometry, ATextBoxKeepsItsParagraphsLinesBesideIt)
{
    DocumentContent content;
    Paragraph para;
    para.runs.push_back({QStringLiteral("beside the box"), testFormat()});
    para.markFormat = testFormat();
    content.paragraphs = {para, para};
    content.textBoxes.push_back({QStringLiteral("Α\r"), 0});
    auto doc = MemoryDocument::fromContent(content);
    DocumentLayout layout(*doc);
    // Only the first paragraph is pushed 81 points to the right of the box; the second starts at
    // the margin.
    EXPECT_NEAR(layout.paragraph(0).x[0], 72 + 9, 1e-3);
    EXPECT_FLOAT_EQ(layout.paragraph(1).x[0], 0.0f);
    // Deleting the box gives its place back.
    doc->deleteShape(0);
    EXPECT_FLOAT_EQ(layout.paragraph(0).x[0], 0.0f);
}

TEST_F(Geometry, LinesFlowOntoTheNextPage)
{
    ParagraphFormat pf;
    pf.lineSpacingRule = LineSpacingRule::Exactly;
    pf.lineSpacing = 100;
    std::vector<qz::test::TestParagraph> paragraphs(12, {QStringLiteral("line"), testFormat(), pf});
    auto doc = makeDocument(paragraphs);
    DocumentLayout layout(*doc);
    // Each line is exactly 100 points high, so a page holds floor(text height / 100) of them. That
    // is 7 here, which makes 12 paragraphs need ceil(12 / 7) = 2 pages.
    const int perPage = static_cast<int>(layout.pageSetup().textHeight() / 100);  // 7
    EXPECT_EQ(layout.pageCount(), (12 + perPage - 1) / perPage);
    // The paragraph at index perPage is the first one that does not fit, so it must open page 1 at
    // the top margin.
    const CaretPlace first = layout.caretPlace(layout.paragraphStart(perPage));
    EXPECT_EQ(first.page, 1);
    EXPECT_NEAR(first.line.top(), layout.pageSetup().top, 1e-3);
}

} // namespace

namespace {

TEST_F(Geometry, AClickOnASyllableUnderItsNeumeGoesToTheSyllableAndAboveItToTheNeume)
{
    const float wide = advanceOf(u'W', 40.0f), narrow = advanceOf(u'o', 20.0f);
    CharFormat neume = testFormat(40.0f);
    neume.spacing = -(wide + narrow) / 2;
    // Raising the neume 30 points puts it above the syllable it overlaps horizontally, so the
    // height of a click picks between the two.
    neume.position = 30;
    auto doc = makeRuns({{QStringLiteral("W"), neume}, {QStringLiteral("o"), testFormat()}});
    DocumentLayout layout(*doc);
    const ParagraphLayout& p = layout.paragraph(0);
    // A caret takes the font of the character before it: after the syllable, the syllable's.
    const CaretPlace syllable = layout.caretPlace(2), sign = layout.caretPlace(1);
    // The syllable's horizontal centre in page coordinates, so the left margin is added to its
    // offset in the line.
    const float centre = layout.pageSetup().left + p.x[1] + p.width[1] / 2;
    struct Case {
        float x;
        double y;
        int expected;
    } cases[] = {
        {centre - 1, syllable.rect.center().y(), 1},  // left half of the syllable: before it
        {centre + 1, syllable.rect.center().y(), 2},  // right half: after it
        {centre - 1, sign.rect.top() + 5, 0},         // on the raised neume's left half
        {centre + 1, sign.rect.top() + 5, 1},
    };
    // At the syllable's height, a click on either half gives the caret before or after the
    // syllable (1 or 2). Five points below the neume caret's top, it gives 0 or 1 instead.
    for (const Case& c : cases)
        EXPECT_EQ(layout.hitTest(0, QPointF(c.x, c.y)), c.expected) << c.x << ", " << c.y;
}

} // namespace
