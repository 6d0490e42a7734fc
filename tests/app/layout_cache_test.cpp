// The layout follows the document's change notification: an edit lays out
// again only the paragraphs it touched, and the result is the layout a fresh
// start would make.
#include "docview_fixture.h"

#include "core/font.h"

using namespace qz;
using namespace qz::docview;
using qz::test::DocviewTest;
using qz::test::makeDocument;
using qz::test::testFormat;

namespace {

// Each paragraph's text carries its index, so no two paragraphs are equal.
std::unique_ptr<MemoryDocument> manyParagraphs(int n)
{
    std::vector<qz::test::TestParagraph> paragraphs;
    for (int i = 0; i < n; ++i)
        paragraphs.push_back({QStringLiteral("paragraph %1 with a few words to wrap now and then").arg(i)});
    return makeDocument(paragraphs);
}

// Everything a paint or a hit test reads, compared with a layout made from scratch.
void expectSameAsFresh(DocumentLayout& layout)
{
    DocumentLayout fresh(layout.document());
    // The counts are asserted first so the per-paragraph indexing below stays in range.
    ASSERT_EQ(layout.paragraphCount(), fresh.paragraphCount());
    ASSERT_EQ(layout.pageCount(), fresh.pageCount());
    for (int k = 0; k < fresh.paragraphCount(); ++k) {
        ASSERT_EQ(layout.paragraphStart(k), fresh.paragraphStart(k)) << "paragraph " << k;
        const ParagraphLayout& a = layout.paragraph(k);
        const ParagraphLayout& b = fresh.paragraph(k);
        ASSERT_EQ(a.codes, b.codes) << "paragraph " << k;
        ASSERT_EQ(a.x, b.x) << "paragraph " << k;
        ASSERT_EQ(a.lines.size(), b.lines.size()) << "paragraph " << k;
        for (std::size_t l = 0; l < a.lines.size(); ++l) {
            EXPECT_EQ(a.lines[l].page, b.lines[l].page);
            EXPECT_EQ(a.lines[l].y, b.lines[l].y);
            EXPECT_EQ(a.lines[l].to, b.lines[l].to);
        }
    }
}

class LayoutCache : public DocviewTest {};

TEST_F(LayoutCache, TypingInOneParagraphLaysOutOnlyThatParagraph)
{
    auto doc = manyParagraphs(50);
    DocumentLayout layout(*doc);
    // Reading pageCount brings the document to its initial layout of 50 paragraph layouts, one per
    // paragraph.
    EXPECT_EQ(layout.pageCount(), layout.pageCount());
    const long long before = layout.layoutsMade();
    EXPECT_EQ(before, 50);
    const int at = layout.paragraphStart(20) + 3;
    doc->setRange(at, at);
    // Typing one character at offset 3 of paragraph 20 should cost exactly one layout.
    doc->typeText(QStringLiteral("x"));
    layout.update();
    EXPECT_EQ(layout.layoutsMade() - before, 1);
    EXPECT_EQ(layout.paragraph(20).codes[3], u'x');
    // Every later start moves by the new length of paragraph 20.
    EXPECT_EQ(layout.paragraphStart(21), layout.paragraphStart(20) + layout.paragraph(20).length);
    expectSameAsFresh(layout);
}

TEST_F(LayoutCache, EachKindOfEditTouchesOnlyItsParagraphs)
{
    // Expected counts: a split lays out both halves (2), a join lays out 1, bold across paragraphs
    // 3 and 4 lays out 2, and exact spacing lays out 1. The undone group makes 4: two when its
    // update runs and two more when undo touches both paragraphs again.
    struct Case {
        const char* name;
        void (*edit)(MemoryDocument&, DocumentLayout&);
        long long layouts;
    } cases[] = {
        {"split a paragraph", [](MemoryDocument& d, DocumentLayout& l) {
             d.setRange(l.paragraphStart(7) + 4, l.paragraphStart(7) + 4);
             d.typeText(QStringLiteral("\r"));
         }, 2},
        {"join two paragraphs", [](MemoryDocument& d, DocumentLayout& l) {
             d.setRange(l.paragraphStart(7), l.paragraphStart(7));
             d.typeBackspace();
         }, 1},
        {"bold over two paragraphs", [](MemoryDocument& d, DocumentLayout& l) {
             d.setRange(l.paragraphStart(3) + 2, l.paragraphStart(4) + 2);
             Font f;
             f.bold = true;
             d.setSelectionFont(f);
         }, 2},
        {"exact line spacing of one paragraph", [](MemoryDocument& d, DocumentLayout& l) {
             d.setRange(l.paragraphStart(9) + 1, l.paragraphStart(9) + 1);
             ParagraphFormatPatch p;
             p.lineSpacingRule = LineSpacingRule::Exactly;
             p.lineSpacing = 58;
             d.setParagraphFormat(p);
         }, 1},
        {"undo of a two-paragraph command", [](MemoryDocument& d, DocumentLayout& l) {
             d.beginUndoGroup();
             d.setRange(l.paragraphStart(2), l.paragraphStart(2));
             d.typeText(QStringLiteral("a"));
             d.setRange(l.paragraphStart(12), l.paragraphStart(12));
             d.typeText(QStringLiteral("b"));
             d.endUndoGroup();
             l.update();
             d.undo(1);
         }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = manyParagraphs(20);
        DocumentLayout layout(*doc);
        // The initial layout is made first, so only the edit's layouts are counted.
        layout.update();
        const long long before = layout.layoutsMade();
        c.edit(*doc, layout);
        layout.update();
        EXPECT_EQ(layout.layoutsMade() - before, c.layouts);
        expectSameAsFresh(layout);
    }
}

TEST_F(LayoutCache, ATallerParagraphMovesTheLinesAfterItToTheirNewPlace)
{
    auto doc = manyParagraphs(60);
    DocumentLayout layout(*doc);
    const int pages = layout.pageCount();
    const double lastTop = layout.caretPlace(layout.paragraphStart(59)).line.top();
    doc->setRange(layout.paragraphStart(0), layout.paragraphStart(0));
    ParagraphFormatPatch p;
    // 300 points of space after paragraph 0 push paragraph 59 down, either to a later page or
    // lower on its page.
    p.spaceAfter = 300;
    doc->setParagraphFormat(p);
    // Greater than pages - 1 means at least as many pages as before.
    EXPECT_GT(layout.pageCount(), pages - 1);
    const CaretPlace moved = layout.caretPlace(layout.paragraphStart(59));
    EXPECT_TRUE(moved.page > 0 || moved.line.top() > lastTop);
    expectSameAsFresh(layout);
}

TEST_F(LayoutCache, ReplaceAllAndManyEditsStillMatchAFreshLayout)
{
    auto doc = manyParagraphs(30);
    DocumentLayout layout(*doc);
    layout.update();
    FindSpec find;
    find.text = QStringLiteral("words");
    // Every "words" becomes two paragraphs, so each of the 30 paragraphs splits.
    find.replacementText = QStringLiteral("w\rords");
    find.wrap = FindWrap::Continue;
    doc->execute(find, Replace::All);
    expectSameAsFresh(layout);
    for (int i = 0; i < 40; ++i) {
        // The positions are scattered over the document and, taken modulo count - 1, always lie
        // before the final mark.
        const int at = (i * 7919) % (doc->charactersCount() - 1);
        // Selections of 0, 1 or 2 characters are replaced by a paragraph mark, a line break or
        // "zz".
        doc->setRange(at, at + (i % 3));
        doc->typeText(i % 5 == 0 ? QStringLiteral("\r") : i % 5 == 1 ? QStringLiteral("\v") : QStringLiteral("zz"));
    }
    expectSameAsFresh(layout);
    // Undoing and redoing 20 steps must also leave a layout equal to a fresh one.
    doc->undo(20);
    expectSameAsFresh(layout);
    doc->redo(20);
    expectSameAsFresh(layout);
}

} // namespace
