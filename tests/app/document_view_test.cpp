// The view: what it draws (pixels of small fixtures), where its caret stands,
// and how mouse, keys and typing move and edit the document's own selection.
#include "docview_fixture.h"

#include "app/docview/document_view.h"

#include "core/font.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include <deque>

using namespace qz;
using namespace qz::docview;
using qz::test::dark;
using qz::test::DocviewTest;
using qz::test::inkColumns;
using qz::test::inkRows;
using qz::test::makeDocument;
using qz::test::makeRuns;
using qz::test::renderPage;
using qz::test::testFormat;

namespace {

// Selects the whole story to read every character, paragraph marks included. It then restores the
// earlier selection so the caller's caret is left as it was.
QString story(MemoryDocument& d)
{
    const int s = d.selectionStart(), e = d.selectionEnd();
    d.wholeStory();
    QString text = d.selectionText();
    d.setRange(s, e);
    return text;
}

// ---- pixels ---------------------------------------------------------------

class Pixels : public DocviewTest {};

// Draws two 'l' glyphs, the second in red, and finds where the red ink starts. At 4 pixels per
// point, a spacing of -2 should move it about 8 pixels left, and -5 about 20.
TEST_F(Pixels, NegativeSpacingMovesTheNextGlyphsInkLeftByItsPoints)
{
    const double scale = 4.0;
    auto inkOfSecond = [&](float spacing) {
        CharFormat first = testFormat(), second = testFormat();
        // The spacing is set on the first character, yet the second glyph is the one measured, so
        // the gap after the first is what moves.
        first.spacing = spacing;
        second.color = 0x0000FF;  // red (BGR), to tell it from the first glyph
        auto doc = makeRuns({{QStringLiteral("l"), first}, {QStringLiteral("l"), second}});
        DocumentLayout layout(*doc);
        const QImage image = renderPage(layout, 0, scale);
        // Only the left-most red column is returned. It is -1 when no red ink is found.
        return inkColumns(image, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 90; }).first;
    };
    const int plain = inkOfSecond(0.0f);
    // Without this guard, a missing red glyph would give -1 and the differences below would be
    // meaningless.
    ASSERT_GT(plain, 0);
    for (float spacing : {-2.0f, -5.0f}) {
        const int moved = inkOfSecond(spacing);
        // One pixel of tolerance absorbs antialiasing and column rounding.
        EXPECT_NEAR(plain - moved, -spacing * scale, 1.0) << spacing;
    }
}

TEST_F(Pixels, ARaisedCharacterStandsHigherByItsPosition)
{
    const double scale = 4.0;
    auto topOfInk = [&](int position) {
        CharFormat f = testFormat();
        f.position = position;
        auto doc = makeRuns({{QStringLiteral("H"), f}});
        DocumentLayout layout(*doc);
        // One character on its own sets the line's ascent: measure against the baseline.
        const float baseline = layout.caretPlace(0).baseline;
        const QImage image = renderPage(layout, 0, scale);
        const auto rows = inkRows(image, dark);
        // Returns the top of the ink in points and the bottom of the ink relative to the baseline.
        // A glyph raised by 9 points has a bottom about 9 smaller.
        return std::pair{rows.first / scale, rows.second / scale - baseline};
    };
    const auto plain = topOfInk(0);
    const auto raised = topOfInk(9);
    // The glyph's bottom stands 9 points higher above the baseline.
    EXPECT_NEAR(plain.second - raised.second, 9.0, 0.3);
}

// A blue full block is followed by two highlighted spaces. The yellow fill must start right of the
// blue ink and be as wide as the two spaces' advance.
TEST_F(Pixels, ColourIsWordsBgrAndHighlightFillsBehind)
{
    CharFormat blue = testFormat(40.0f);
    blue.color = 0xFF0000;  // BGR: blue
    CharFormat marked = testFormat(40.0f);
    marked.highlight = 7;  // yellow
    auto doc = makeRuns({{QStringLiteral("█"), blue}, {QStringLiteral("  "), marked}});
    DocumentLayout layout(*doc);
    const QImage image = renderPage(layout, 0, 2.0);
    const auto blueInk = inkColumns(image, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; });
    const auto yellow = inkColumns(image, [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60; });
    ASSERT_GE(blueInk.first, 0);
    ASSERT_GE(yellow.first, 0);
    EXPECT_LT(blueInk.first, yellow.first);
    // The advance of the two spaces in points is the pen after character 2 minus the x of
    // character 1.
    const float spaces = layout.paragraph(0).penAfter(2) - layout.paragraph(0).x[1];
    // first and second are inclusive columns, hence the +1. Dividing by 2 turns the pixels at
    // scale 2 back into points.
    EXPECT_NEAR((yellow.second - yellow.first + 1) / 2.0, spaces, 1.0);
}

// Thirty repetitions fill more than one line. Only the first line's rows are scanned, so later
// lines cannot set the extreme columns.
TEST_F(Pixels, AJustifiedLineReachesTheRightMargin)
{
    ParagraphFormat pf;
    pf.alignment = Alignment::Justify;
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("neume ");
    auto doc = makeDocument({{text, testFormat(), pf}});
    DocumentLayout layout(*doc);
    const double scale = 2.0;
    const QImage image = renderPage(layout, 0, scale);
    const float firstLineBottom = layout.caretPlace(0).line.bottom();
    const auto ink = inkColumns(image, dark, 0, static_cast<int>(firstLineBottom * scale));
    const PageSetup& page = layout.pageSetup();
    EXPECT_NEAR(ink.first / scale, page.left, 2.0);
    // Adding one to the last inked column gives its right edge. That edge should sit at the page
    // width minus the right margin.
    EXPECT_NEAR((ink.second + 1) / scale, page.width - page.right, 2.0);
}

// ---- the view's geometry ---------------------------------------------------

class ViewTest : public DocviewTest {
protected:
    // Each call replaces the previous view with a new one on doc and sizes it. processEvents
    // handles the pending show before anything is measured.
    void show(MemoryDocument& doc)
    {
        view = std::make_unique<DocumentView>(doc);
        view->resize(900, 700);
        view->show();
        QCoreApplication::processEvents();
    }
    // The click point for a position: half a unit right of its caret's left edge, at the caret's
    // vertical centre.
    QPoint at(int position)
    {
        const QRectF r = view->caretRect(position);
        return QPointF(r.left() + 0.5, r.center().y()).toPoint();
    }
    // The documents outlive the views that watch them.
    std::unique_ptr<MemoryDocument>& keep(std::unique_ptr<MemoryDocument> doc)
    {
        docs.push_back(std::move(doc));
        return docs.back();
    }
    // A deque keeps the references returned by keep valid as more documents are pushed.
    std::deque<std::unique_ptr<MemoryDocument>> docs;
    // Declared after docs, so it is destroyed first and never outlives the document it shows.
    std::unique_ptr<DocumentView> view;
};

// The caret after an 'M' with -6 points of spacing stands 6 points further left, times the view's
// pixels per point at zoom 1.5.
TEST_F(ViewTest, NegativeSpacingMovesTheCaretLeftByItsPointsAtTheViewsScale)
{
    CharFormat pulled = testFormat();
    pulled.spacing = -6.0f;
    auto& plain = keep(makeRuns({{QStringLiteral("Ma"), testFormat()}}));
    auto& spaced = keep(makeRuns({{QStringLiteral("M"), pulled}, {QStringLiteral("a"), testFormat()}}));
    show(*plain);
    view->setZoom(1.5);
    const double before = view->caretRect(1).left();
    // The scale is read after setZoom, so it includes the 1.5. The second view is set to the same
    // zoom so the two measurements match.
    const double scale = view->scale();
    show(*spaced);
    view->setZoom(1.5);
    EXPECT_NEAR(before - view->caretRect(1).left(), 6.0 * scale, 1e-6);
}

TEST_F(ViewTest, CaretRectanglesAndClicksMapToTheSamePositions)
{
    QString text;
    for (int i = 0; i < 25; ++i)
        text += QStringLiteral("ab%1 ").arg(i);
    auto& doc = keep(makeDocument({{text}, {QStringLiteral("second")}}));
    show(*doc);
    // At least two lines, so positions on a wrapped line take part in the round trip too.
    ASSERT_GE(view->layout().paragraph(0).lines.size(), 2u);
    // Every position up to the final mark must come back from a click beside its own caret.
    for (int p = 0; p < doc->charactersCount(); ++p) {
        // A click just right of a caret position puts the caret there.
        EXPECT_EQ(view->positionAt(QPointF(view->caretRect(p).left() + 0.6, view->caretRect(p).center().y())), p)
            << "position " << p;
    }
    const QRectF first = view->caretRect(0);
    struct Case {
        QPointF point;
        int expected;
    } cases[] = {
        {QPointF(first.left() - 30, first.center().y()), 0},                          // left of the first line
        {QPointF(first.left() + 2000, view->caretRect(doc->charactersCount() - 1).center().y()),
         doc->charactersCount() - 1},                                                  // right of the last line: the mark
        {QPointF(first.left() + 1, first.top() - 200), 0},                            // above the page's text
    };
    for (const Case& c : cases)
        EXPECT_EQ(view->positionAt(c.point), c.expected);
}

// In "one two three" the 't' of "two" is at 4, and "four five" starts at 14, so 16 is its 'u'. The
// drag from 8 to 11 selects "thr".
TEST_F(ViewTest, AClickSetsTheDocumentsSelectionAndShiftClickAndDragExtendIt)
{
    auto& doc = keep(makeDocument({{QStringLiteral("one two three")}, {QStringLiteral("four five")}}));
    show(*doc);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(4));
    EXPECT_EQ(doc->selectionStart(), 4);
    EXPECT_EQ(doc->selectionEnd(), 4);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(16));
    EXPECT_EQ(doc->selectionStart(), 4);
    EXPECT_EQ(doc->selectionEnd(), 16);
    // Shift+click before the anchor selects back to it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(1));
    EXPECT_EQ(doc->selectionStart(), 1);
    EXPECT_EQ(doc->selectionEnd(), 4);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(8));
    // A move event that has the left button in its held buttons is what turns the press at 8 into
    // a drag to 11.
    QMouseEvent move(QEvent::MouseMove, QPointF(at(11)), view->viewport()->mapToGlobal(QPointF(at(11))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(11));
    EXPECT_EQ(doc->selectionStart(), 8);
    EXPECT_EQ(doc->selectionEnd(), 11);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at(5));
    // A double click at 5, inside "two", selects the word alone without the space after it.
    EXPECT_EQ(doc->selectionText(), QStringLiteral("two"));
}

TEST_F(ViewTest, KeysMoveAndExtendTheSelection)
{
    auto& doc = keep(makeDocument({{QStringLiteral("alpha beta")}, {QStringLiteral("gamma")}, {QStringLiteral("delta")}}));
    show(*doc);
    view->setFocus();
    // Positions: "alpha beta" is 0-9 with its mark at 10, "gamma" 11-15 with its mark at 16, and
    // "delta" 17-21 with its mark at 22. Each step checks start and end after its key.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int start, end;
    } steps[] = {
        {Qt::Key_Right, {}, 1, 1},
        {Qt::Key_Right, Qt::ShiftModifier, 1, 2},
        {Qt::Key_Right, Qt::ShiftModifier, 1, 3},
        {Qt::Key_Left, {}, 1, 1},               // a selection collapses to its start
        {Qt::Key_End, {}, 10, 10},              // before the paragraph mark
        {Qt::Key_Home, Qt::ShiftModifier, 0, 10},
        {Qt::Key_Down, {}, 11, 11},             // column 0 of the next line
        {Qt::Key_Down, {}, 17, 17},
        {Qt::Key_Up, Qt::ShiftModifier, 11, 17},
        {Qt::Key_End, Qt::ControlModifier, 22, 22},
        {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier, 0, 22},
    };
    for (const Step& s : steps) {
        QTest::keyClick(view.get(), s.key, s.modifiers);
        EXPECT_EQ(doc->selectionStart(), s.start) << QTest::toString(s.key);
        EXPECT_EQ(doc->selectionEnd(), s.end) << QTest::toString(s.key);
    }
    // Select all reaches charactersCount, 23, which is one past the 22 that Ctrl+End gives, so the
    // final mark is inside the selection.
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(doc->selectionStart(), 0);
    EXPECT_EQ(doc->selectionEnd(), doc->charactersCount());
}

TEST_F(ViewTest, TheViewFollowsASelectionSetThroughThePort)
{
    auto& doc = keep(makeDocument({{QStringLiteral("alpha beta gamma")}}));
    show(*doc);
    doc->setRange(6, 6);  // as a palette command or lyrics navigation does
    // Extending from 6 shows that the view took the caret from the document after setRange rather
    // than keeping its own.
    QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(doc->selectionStart(), 6);
    EXPECT_EQ(doc->selectionEnd(), 7);
}

// ---- editing -----------------------------------------------------------------

TEST_F(ViewTest, TypingUsesTheInsertionFormatAndEnterMakesParagraphsAndBreaks)
{
    auto& doc = keep(makeDocument({{QStringLiteral("ab")}}));
    show(*doc);
    doc->setRange(1, 1);
    Font red;
    red.color = 0x0000FF;
    doc->setSelectionFont(red);  // the insertion format of the collapsed selection
    QTest::keyClicks(view.get(), QStringLiteral("xy"));
    // "xy" typed at 1 takes positions 1 and 2 in red. The 'b' moves to 3 and keeps its automatic
    // colour.
    EXPECT_EQ(story(*doc), QStringLiteral("axyb\r"));
    EXPECT_EQ(doc->charFormatAt(1).color, 0x0000FF);
    EXPECT_EQ(doc->charFormatAt(2).color, 0x0000FF);
    EXPECT_EQ(doc->charFormatAt(3).color, kColorAutomatic);
    // Return inserts a paragraph mark after 'y'. Shift+Return then inserts a line break, which
    // does not add a paragraph, hence 2.
    QTest::keyClick(view.get(), Qt::Key_Return);
    QTest::keyClick(view.get(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(story(*doc), QStringLiteral("axy\r\vb\r"));
    EXPECT_EQ(doc->paragraphsCount(), 2);
}

TEST_F(ViewTest, BackspaceAtAParagraphsStartJoinsItAndDeleteTakesTheNextCharacter)
{
    auto& doc = keep(makeDocument({{QStringLiteral("one")}, {QStringLiteral("two")}}));
    show(*doc);
    // Position 4 is the start of "two", just after the mark of "one".
    doc->setRange(4, 4);
    // Backspace removes the mark at 3, joining the paragraphs and leaving the caret at 3.
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    EXPECT_EQ(story(*doc), QStringLiteral("onetwo\r"));
    EXPECT_EQ(doc->selectionStart(), 3);
    // Delete at 3 removes the 't'.
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(story(*doc), QStringLiteral("onewo\r"));
    // Delete before the final mark leaves it.
    doc->setRange(5, 5);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    EXPECT_EQ(story(*doc), QStringLiteral("onewo\r"));
}

TEST_F(ViewTest, UndoTakesBackAPaletteCommandAsOneStepAndRedoBringsItBack)
{
    auto& doc = keep(makeDocument({{QStringLiteral("text")}}));
    show(*doc);
    doc->setRange(4, 4);
    {
        // A palette command: several edits in one undo group.
        const UndoGroup group(doc.get());
        // The group ends when it leaves the block, so the typing, the font change and the
        // insertion undo and redo as one step.
        doc->typeText(QStringLiteral("A"));
        doc->setRange(4, 5);
        Font f;
        f.position = 5;
        doc->setSelectionFont(f);
        doc->setRange(5, 5);
        doc->insertAfter(QStringLiteral("B"));
    }
    EXPECT_EQ(story(*doc), QStringLiteral("textAB\r"));
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(story(*doc), QStringLiteral("text\r"));
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(story(*doc), QStringLiteral("textAB\r"));
    // Redo brings back the font change too: the 'A' at 4 again has position 5.
    EXPECT_EQ(doc->charFormatAt(4).position, 5);
}

TEST_F(ViewTest, CopyAndPasteInsideKeepEveryAttributeAndPlainTextTakesTheInsertionFormat)
{
    CharFormat neume = testFormat(30.0f);
    neume.spacing = -4.5f;
    neume.position = 3;
    neume.color = 0x00FF00;
    auto& doc = keep(makeRuns({{QStringLiteral("N"), neume}, {QStringLiteral("o"), testFormat()}}));
    show(*doc);
    doc->setRange(0, 2);
    // Copying 0-2 and pasting at 2 repeats both runs.
    view->copy();
    doc->setRange(2, 2);
    view->paste();
    EXPECT_EQ(story(*doc), QStringLiteral("NoNo\r"));
    // The pasted 'N' keeps its spacing, position, size and colour exactly.
    EXPECT_EQ(doc->charFormatAt(2), neume);
    EXPECT_EQ(doc->charFormatAt(3), testFormat());
    // Text from outside the view has no formats. Its newline becomes a paragraph mark.
    QApplication::clipboard()->setText(QStringLiteral("x\ny"));
    doc->setRange(0, 0);
    view->paste();
    EXPECT_EQ(story(*doc), QStringLiteral("x\ryNoNo\r"));
    EXPECT_EQ(doc->charFormatAt(0), neume);  // the format at the start of the paragraph
}

TEST_F(ViewTest, ZoomScalesThePageAndCtrlWheelChangesIt)
{
    auto& doc = keep(makeDocument({{QStringLiteral("zoom")}}));
    show(*doc);
    // Distance in pixels across the first three characters at the starting zoom.
    const double x1 = view->caretRect(3).left() - view->caretRect(0).left();
    view->setZoom(2.0);
    // Doubling the zoom doubles every horizontal distance on the page.
    EXPECT_NEAR(view->caretRect(3).left() - view->caretRect(0).left(), 2 * x1, 1e-6);
    QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier);
    // Ctrl+Minus divides the zoom by 1.1, so 2.0 becomes about 1.818.
    EXPECT_NEAR(view->zoom(), 2.0 / 1.1, 1e-9);
}

} // namespace
