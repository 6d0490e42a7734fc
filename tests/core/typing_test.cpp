// The typing helpers by position give the document what the selection versions
// give: typeAt what typeAtStart gives at the same place, typeKeepingFontOver what
// typeKeepingFont gives on the range selected.
#include "core/document_port.h"
#include "core/memory_document.h"
#include "core/typing.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

CharFormat look(const QString& font, float size)
{
    CharFormat f = MemoryDocument::defaultCharFormat();
    f.name = font;
    f.size = size;
    return f;
}

// "ab" in a music font, "cd" in a text font, a paragraph mark, "e" in another text font.
std::unique_ptr<MemoryDocument> fixture()
{
    DocumentContent content;
    Paragraph first;
    first.runs = {{u"ab"_s, look(u"BZ Byzantina"_s, 22)}, {u"cd"_s, look(u"Palatino Linotype"_s, 12)}};
    first.markFormat = look(u"Palatino Linotype"_s, 12);
    Paragraph second;
    second.runs = {{u"e"_s, look(u"Gentium"_s, 11)}};
    second.markFormat = look(u"Times New Roman"_s, 10);
    content.paragraphs = {first, second};
    return MemoryDocument::fromContent(content);
}

// Every character with its whole format, and the selection.
struct Seen {
    std::vector<std::pair<char16_t, Font>> chars;
    int selStart, selEnd;
    bool operator==(const Seen&) const = default;
};

Seen seen(MemoryDocument& d)
{
    Seen s{{}, d.selectionStart(), d.selectionEnd()};
    for (int i = 0; i < d.charactersCount(); ++i)
        s.chars.push_back({d.storedCode(i), Font::of(d.charFormatAt(i))});
    return s;
}

struct TypingCase {
    const char* name;
    int start, end;
    QString text;
};

const TypingCase kCases[] = {
    {"over one font", 2, 4, u"xyz"_s},
    {"over two fonts (no one font to give back)", 1, 3, u"xy"_s},
    {"at a caret after a music character", 1, 1, u"x"_s},
    {"at the start of a paragraph", 5, 5, u"xy"_s},
    {"at the start of the document", 0, 0, u"x"_s},
    {"over the final mark, which stays", 5, 7, u"xy"_s},
    {"nothing typed over a range", 2, 3, QString()},
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingByPosition : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingByPosition, TypeKeepingFontOverGivesWhatTypingOverTheSelectionGives)
{
    const TypingCase c = GetParam();
    auto reference = fixture();
    reference->setRange(c.start, c.end);
    typeKeepingFont(*reference, c.text);

    auto d = fixture();
    d->setRange(0, 2);
    const int end = typeKeepingFontOver(*d, c.start, c.end, c.text);
    EXPECT_EQ(seen(*d), seen(*reference));
    EXPECT_EQ(end, reference->selectionEnd());
    // Text typed next takes the same format (the caret collapsed after the text).
    reference->typeText(u"z"_s);
    d->typeText(u"z"_s);
    EXPECT_EQ(seen(*d), seen(*reference));
}

TEST_P(TypingByPosition, TypeAtGivesWhatTypingAtTheSelectionStartGives)
{
    const TypingCase c = GetParam();
    auto reference = fixture();
    reference->setRange(c.start, c.end);
    typeAtStart(*reference, c.text);

    auto d = fixture();
    d->setRange(0, 2);
    typeAt(*d, c.start, c.text);
    EXPECT_EQ(seen(*d), seen(*reference));
    reference->typeText(u"z"_s);
    d->typeText(u"z"_s);
    EXPECT_EQ(seen(*d), seen(*reference));
}

INSTANTIATE_TEST_SUITE_P(Ranges, TypingByPosition, ::testing::ValuesIn(kCases));

} // namespace
} // namespace qz::test
