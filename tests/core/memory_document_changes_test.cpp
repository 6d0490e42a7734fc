// The memory document tells its observers what each edit changed (so a view
// re-lays out only that), and takes undone steps back again (redo).
#include "core/memory_document.h"

#include <gtest/gtest.h>

#include <vector>

using qz::DocumentChange;
using qz::DocumentObserver;
using qz::Font;
using qz::MemoryDocument;
using qz::ParagraphFormatPatch;

namespace {

// Keeps every text change in the order it was told, and only counts shape and selection notices,
// so a test can compare exact change triples and still see how many selection notices came.
struct Recorder : DocumentObserver {
    std::vector<DocumentChange> changes;
    int shapes = 0;
    int selections = 0;
    void textChanged(const DocumentChange& c) override { changes.push_back(c); }
    void shapesChanged() override { ++shapes; }
    void selectionChanged() override { ++selections; }
};

// Selects the whole story to read its text, then puts the caller's selection back, so a check of
// the text does not move the caret that later steps rely on.
QString story(MemoryDocument& d)
{
    const int s = d.selectionStart(), e = d.selectionEnd();
    d.wholeStory();
    QString text = d.selectionText();
    d.setRange(s, e);
    return text;
}

// Compares the three fields one by one, so two changes that report the same range are equal
// however else they were made.
bool same(const DocumentChange& a, const DocumentChange& b)
{
    return a.position == b.position && a.removed == b.removed && a.inserted == b.inserted;
}

// One edit to run on the prepared document, with the changes its observers must hear for it.
struct ChangeCase {
    const char* name;
    void (*edit)(MemoryDocument&);
    std::vector<DocumentChange> expected;  // in the order told
};

class ChangeNotification : public ::testing::TestWithParam<ChangeCase> {};

// The text is typed before the observer is added, so only the edit under test is recorded. Its
// offsets are alpha 0–4, mark 5, beta 6–9, space 10, gamma 11–15, mark 16, delta 17–21.
TEST_P(ChangeNotification, ReportsTheRangeTheEditTouched)
{
    MemoryDocument d;
    d.typeText(QStringLiteral("alpha\rbeta gamma\rdelta"));
    Recorder r;
    d.addObserver(&r);
    GetParam().edit(d);
    const auto& expected = GetParam().expected;
    // Sizes are checked first so that the loop below never indexes past what was recorded.
    ASSERT_EQ(r.changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DocumentChange& c = r.changes[i];
        EXPECT_TRUE(same(c, expected[i]))
            << "change " << i << ": got (" << c.position << ", " << c.removed << ", " << c.inserted << ")";
    }
    d.removeObserver(&r);
}

// Typing over "beta" (6–10) is told as two changes, the removal (6, 4, 0) and then the insertion
// (6, 0, 1). A backspace at 3 removes the character at 2. Bold over "ga" (11–13) is told as a
// rewrite of the same two characters (11, 2, 2).
INSTANTIATE_TEST_SUITE_P(
    Edits, ChangeNotification,
    ::testing::Values(
        ChangeCase{"TypeInTheMiddle", [](MemoryDocument& d) { d.setRange(8, 8); d.typeText(QStringLiteral("xy")); },
                   {{8, 0, 2}}},
        ChangeCase{"TypeOverASelection", [](MemoryDocument& d) { d.setRange(6, 10); d.typeText(QStringLiteral("z")); },
                   {{6, 4, 0}, {6, 0, 1}}},
        ChangeCase{"Backspace", [](MemoryDocument& d) { d.setRange(3, 3); d.typeBackspace(); }, {{2, 1, 0}}},
        ChangeCase{"BoldOverTwoCharacters",
                   [](MemoryDocument& d) { d.setRange(11, 13); Font f; f.bold = true; d.setSelectionFont(f); },
                   {{11, 2, 2}}},
        ChangeCase{"ParagraphFormatRewritesUpToTheMark",
                   [](MemoryDocument& d) {
                       // With the caret at 7, inside "beta", the reported change runs 10
                       // characters from 7, which is 7 through 16, the paragraph mark included.
                       d.setRange(7, 7);
                       ParagraphFormatPatch p;
                       p.spaceBefore = 6.0f;
                       d.setParagraphFormat(p);
                   },
                   {{7, 10, 10}}}),
    [](const auto& row) { return std::string(row.param.name); });

// Setting bold off on text that is not bold tells no text change; the single selection notice
// comes from setRange.
TEST(ChangeNotification, NothingIsReportedForAnEditThatChangesNothing)
{
    MemoryDocument d;
    d.typeText(QStringLiteral("abc"));
    Recorder r;
    d.addObserver(&r);
    d.setRange(0, 2);
    Font f;
    f.bold = false;  // already so
    d.setSelectionFont(f);
    EXPECT_TRUE(r.changes.empty());
    EXPECT_EQ(r.selections, 1);  // the setRange
    d.removeObserver(&r);
}

// The first recorded change is the typing of "de". The undo is then told as removing those two
// characters at 3.
TEST(ChangeNotification, UndoReportsTheReverseEditAndARemovedObserverHearsNothing)
{
    MemoryDocument d;
    d.typeText(QStringLiteral("abc"));
    Recorder r;
    d.addObserver(&r);
    d.typeText(QStringLiteral("de"));
    ASSERT_TRUE(d.undo(1));
    ASSERT_EQ(r.changes.size(), 2u);
    EXPECT_TRUE(same(r.changes[1], {3, 2, 0}));
    d.removeObserver(&r);
    // Once removed, the observer gets nothing from this edit, so its count stays at two.
    d.typeText(QStringLiteral("x"));
    EXPECT_EQ(r.changes.size(), 2u);
}

// The group makes the typing and the reformat one step: one undo takes both back, and a redo gives
// back the text, the size-30 format and the selection 6–8. The story always ends in a paragraph
// mark.
TEST(Redo, TakesAnUndoneCommandBackWithItsSelection)
{
    MemoryDocument d;
    d.typeText(QStringLiteral("neume "));
    d.beginUndoGroup();  // one command: two edits and a reformat
    d.typeText(QStringLiteral("ab"));
    d.setRange(6, 8);
    Font f;
    f.size = 30.0f;
    d.setSelectionFont(f);
    d.endUndoGroup();
    ASSERT_TRUE(d.undo(1));
    EXPECT_EQ(story(d), QStringLiteral("neume \r"));
    EXPECT_TRUE(d.canRedo());
    ASSERT_TRUE(d.redo(1));
    EXPECT_EQ(story(d), QStringLiteral("neume ab\r"));
    EXPECT_EQ(d.charFormatAt(7).size, 30.0f);
    EXPECT_EQ(d.selectionStart(), 6);
    EXPECT_EQ(d.selectionEnd(), 8);
    EXPECT_FALSE(d.canRedo());
    // Undo and redo go on alternating over the same step.
    ASSERT_TRUE(d.undo(1));
    EXPECT_EQ(story(d), QStringLiteral("neume \r"));
    ASSERT_TRUE(d.redo(1));
    EXPECT_EQ(story(d), QStringLiteral("neume ab\r"));
}

// Typing after an undo drops the undone step, so redo reports false and leaves the text as it is.
TEST(Redo, ANewEditForgetsWhatCouldBeRedone)
{
    MemoryDocument d;
    d.typeText(QStringLiteral("a"));
    d.typeText(QStringLiteral("b"));
    ASSERT_TRUE(d.undo(1));
    d.typeText(QStringLiteral("c"));
    EXPECT_FALSE(d.canRedo());
    EXPECT_FALSE(d.redo(1));
    EXPECT_EQ(story(d), QStringLiteral("ac\r"));
}

TEST(Redo, TwoStepsInOrder)
{
    MemoryDocument d;
    d.typeText(QStringLiteral("a"));
    d.typeText(QStringLiteral("b"));
    d.typeText(QStringLiteral("c"));
    ASSERT_TRUE(d.undo(2));
    EXPECT_EQ(story(d), QStringLiteral("a\r"));
    ASSERT_TRUE(d.redo(1));
    EXPECT_EQ(story(d), QStringLiteral("ab\r"));
    // Only one step is left to redo, yet asking for five still returns true and redoes that step.
    ASSERT_TRUE(d.redo(5));
    EXPECT_EQ(story(d), QStringLiteral("abc\r"));
}

} // namespace
