// Reads and writes by position, and anchors. The memory document answers the
// reads and writes itself; the port's own versions select the range and select
// back. Both must give what selecting the range and reading or formatting it
// gives, and the memory document must leave the selection exactly as it was.
#include "tests/support/counting_port.h"

#include "core/document_port.h"
#include "core/memory_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// The port's own reads and writes by position on top of a memory document: the versions
// a backend without positions of its own gets.
class PortDefaults : public CountingPort {
public:
    using CountingPort::CountingPort;
    RangeRead readRange(int start, int end) const override { return DocumentPort::readRange(start, end); }
    std::vector<RangeRead> readEach(int start, int end) const override
    {
        return DocumentPort::readEach(start, end);
    }
    void formatRange(int start, int end, const Font& font) override { DocumentPort::formatRange(start, end, font); }
};

CharFormat look(const QString& font, float size, int position = 0)
{
    CharFormat f = MemoryDocument::defaultCharFormat();
    f.name = font;
    f.size = size;
    f.position = position;
    return f;
}

// "ab" in a music font, "cd" in a text font, a paragraph mark, "e" lowered:
// a\tb c d \r e \r, with the first paragraph's mark in the text font.
std::unique_ptr<MemoryDocument> fixture()
{
    DocumentContent content;
    Paragraph first;
    first.runs = {{u"ab"_s, look(u"BZ Byzantina"_s, 22)}, {u"cd"_s, look(u"Palatino Linotype"_s, 12)}};
    first.markFormat = look(u"Palatino Linotype"_s, 12);
    Paragraph second;
    second.runs = {{u"e"_s, look(u"Palatino Linotype"_s, 12, -3)}};
    second.markFormat = look(u"Times New Roman"_s, 10);
    content.paragraphs = {first, second};
    return MemoryDocument::fromContent(content);
}

// What selecting the range and reading it gives.
RangeRead selectAndRead(DocumentPort& d, int start, int end)
{
    d.setRange(start, end);
    return {d.selectionText(), d.selectionFont()};
}

// Every character with its whole format, and the selection: what a user could see.
struct Seen {
    std::vector<RangeRead> chars;
    int selStart, selEnd;
    bool operator==(const Seen&) const = default;
};

Seen seen(MemoryDocument& d)
{
    Seen s{{}, d.selectionStart(), d.selectionEnd()};
    for (int i = 0; i < d.charactersCount(); ++i)
        s.chars.push_back({QString(QChar(d.storedCode(i))), Font::of(d.charFormatAt(i))});
    return s;
}

struct RangeCase {
    const char* name;
    int start, end;
};

// Inside a run, across runs, the final mark, both ends of the document, ranges that
// clamp, and empty ranges (which read the format text typed there would take).
const RangeCase kRanges[] = {
    {"one music character", 0, 1},
    {"across two fonts", 1, 3},
    {"a paragraph mark", 4, 5},
    {"the final mark", 6, 7},
    {"the whole story", 0, 7},
    {"before the start", -1, 0},
    {"past the end", 6, 9},
    {"reversed", 3, 1},
    {"empty mid-run", 1, 1},
    {"empty after a paragraph mark", 5, 5},
    {"empty at the end", 7, 7},
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ReadByPosition : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ReadByPosition, GivesWhatSelectingAndReadingGivesAndLeavesTheSelection)
{
    const RangeCase c = GetParam();
    auto reference = fixture();
    const RangeRead want = selectAndRead(*reference, c.start, c.end);

    auto direct = fixture();
    direct->setRange(2, 5);
    EXPECT_EQ(direct->readRange(c.start, c.end), want);
    EXPECT_EQ(direct->selectionStart(), 2);
    EXPECT_EQ(direct->selectionEnd(), 5);

    auto inner = fixture();
    inner->setRange(2, 5);
    PortDefaults defaults(*inner);
    EXPECT_EQ(defaults.readRange(c.start, c.end), want);
    EXPECT_EQ(inner->selectionStart(), 2);
    EXPECT_EQ(inner->selectionEnd(), 5);
}

TEST_P(ReadByPosition, ReadEachReadsOneCharacterRangeAfterAnother)
{
    const RangeCase c = GetParam();
    auto reference = fixture();
    std::vector<RangeRead> want;
    for (int p = c.start; p < c.end; ++p)
        want.push_back(selectAndRead(*reference, p, p + 1));

    auto direct = fixture();
    EXPECT_EQ(direct->readEach(c.start, c.end), want);
    auto inner = fixture();
    PortDefaults defaults(*inner);
    EXPECT_EQ(defaults.readEach(c.start, c.end), want);
}

class FormatByPosition : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FormatByPosition, FormatsAsSelectingAndFormattingDoesAndLeavesTheSelection)
{
    const RangeCase c = GetParam();
    Font f;
    f.position = 2;
    f.spacing = -1.5f;
    f.name = u"QZ"_s;

    auto reference = fixture();
    reference->setRange(2, 5);
    const bool empty = selectAndRead(*reference, c.start, c.end).text.isEmpty();
    if (!empty)  // an empty range formats nothing (a collapsed selection would take the format)
        reference->setSelectionFont(f);
    reference->setRange(2, 5);

    auto direct = fixture();
    direct->setRange(2, 5);
    direct->formatRange(c.start, c.end, f);
    EXPECT_EQ(seen(*direct), seen(*reference));

    auto inner = fixture();
    inner->setRange(2, 5);
    PortDefaults defaults(*inner);
    defaults.formatRange(c.start, c.end, f);
    EXPECT_EQ(seen(*inner), seen(*reference));
}

INSTANTIATE_TEST_SUITE_P(Ranges, ReadByPosition, ::testing::ValuesIn(kRanges));
INSTANTIATE_TEST_SUITE_P(Ranges, FormatByPosition, ::testing::ValuesIn(kRanges));

TEST(FormatByPosition, ARefusedValueThrowsAndChangesNothing)
{
    Font bad;
    bad.color = 0x1000000;
    bad.name = u"QZ"_s;
    auto direct = fixture();
    direct->setRange(1, 1);
    const Seen before = seen(*direct);
    EXPECT_THROW(direct->formatRange(0, 3, bad), PortError);
    EXPECT_EQ(seen(*direct), before);

    auto inner = fixture();
    inner->setRange(1, 1);
    PortDefaults defaults(*inner);
    EXPECT_THROW(defaults.formatRange(0, 3, bad), PortError);
    EXPECT_EQ(seen(*inner), before);
}

TEST(FormatByPosition, TheFormatPendingAtACollapsedSelectionStays)
{
    // A font set on a caret waits for the next typed text; a write elsewhere keeps it.
    auto d = fixture();
    d->setRange(1, 1);
    Font bold;
    bold.bold = true;
    d->setSelectionFont(bold);
    Font lowered;
    lowered.position = -4;
    d->formatRange(0, 1, lowered);
    EXPECT_EQ(d->readRange(0, 1).font.position, -4);
    (void)d->readRange(2, 4);
    d->typeText(u"x"_s);
    EXPECT_EQ(d->charFormatAt(1).bold, true);
    EXPECT_EQ(d->charFormatAt(1).position, 0);
}

TEST(FormatByPosition, IsOneUndoStepWithTheRestOfTheGroup)
{
    auto d = fixture();
    const Seen before = seen(*d);
    d->beginUndoGroup();
    Font f;
    f.size = 30.0f;
    d->formatRange(0, 2, f);
    d->formatRange(5, 6, f);
    d->endUndoGroup();
    EXPECT_EQ(d->charFormatAt(5).size, 30.0f);
    EXPECT_TRUE(d->undo(1));
    EXPECT_EQ(seen(*d), before);
}

// ---------------------------------------------------------------- anchors

struct AnchorCase {
    const char* name;
    int anchor;
    bool moveOnInsert;
    int editStart, editEnd;  // selected, then replaced by text
    const char* text;
    int want;
};

// The document "abcdefgh\r"; the anchor stands at 4 (before "e").
const AnchorCase kAnchorCases[] = {
    {"insert before", 4, false, 1, 1, "xyz", 7},
    {"insert right at it, staying", 4, false, 4, 4, "xyz", 4},
    {"insert right at it, moving", 4, true, 4, 4, "xyz", 7},
    {"insert after", 4, true, 5, 5, "xyz", 4},
    {"delete before", 4, false, 0, 2, "", 2},
    {"delete up to it", 4, false, 2, 4, "", 2},
    {"delete around it", 4, false, 2, 6, "", 2},
    {"delete from it", 4, true, 4, 6, "", 4},
    {"delete after", 4, false, 5, 7, "", 4},
    {"replace around it by longer text", 4, false, 3, 5, "wxyz", 3},
    {"replace around it by shorter text", 4, false, 2, 6, "w", 2},
    {"replace around it, moving", 4, true, 3, 5, "wxyz", 7},
    {"replace before it", 4, false, 0, 2, "wxyz", 6},
};

void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, FollowTheEdits)
{
    const AnchorCase c = GetParam();
    MemoryDocument d;
    d.typeText(u"abcdefgh"_s);
    Anchor anchor(d, c.anchor, c.moveOnInsert ? Anchor::OnInsert::Move : Anchor::OnInsert::Stay);
    d.setRange(c.editStart, c.editEnd);
    if (*c.text)
        d.typeText(QString::fromUtf8(c.text));
    else
        d.typeBackspace();
    EXPECT_EQ(anchor.position(), c.want);
}

INSTANTIATE_TEST_SUITE_P(Edits, Anchors, ::testing::ValuesIn(kAnchorCases));

TEST(AnchorsOverTime, FollowInsertAfterFormattingAndUndoAndAreGoneWhenRemoved)
{
    MemoryDocument d;
    d.typeText(u"abcdef"_s);
    int id = 0;
    {
        Anchor end(d, 6, Anchor::OnInsert::Move);
        Anchor start(d, 2);
        d.setRange(0, 2);
        Font f;
        f.size = 40.0f;
        d.setSelectionFont(f);  // a reformat moves nothing
        d.formatRange(1, 5, f);
        EXPECT_EQ(start.position(), 2);
        EXPECT_EQ(end.position(), 6);
        d.setRange(2, 2);
        d.insertAfter(u"xy"_s);  // inserted at the start anchor: it stays
        EXPECT_EQ(start.position(), 2);
        EXPECT_EQ(end.position(), 8);
        d.undo(1);  // the insertion taken back
        EXPECT_EQ(end.position(), 6);
        id = d.setAnchor(100, false);  // clamped to the end
        EXPECT_EQ(d.anchorPosition(id), d.charactersCount());
    }
    d.removeAnchor(id);
    EXPECT_THROW(d.anchorPosition(id), PortError);
}

} // namespace
} // namespace qz::test
