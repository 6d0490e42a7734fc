// Reading the previous base character back from the document.
#include "tests/support/session_fixture.h"

#include "compose/context.h"

namespace qz::test {
namespace {

class Context : public SessionTest {};

TEST_F(Context, BaseDirectlyBeforeTheInsertionPoint)
{
    raw("BZ Byzantina", 0xF041);
    const PreChar p = find_pre_char(session);
    EXPECT_EQ(p.Pr_char, QString(QChar(0xF041)));
    EXPECT_EQ(p.Pr_font, "BZ Byzantina");
    // A single base at position 0 gives 1, the position just after it, so Pr_thesi_meta points
    // past the base rather than at it.
    EXPECT_EQ(p.Pr_thesi_meta, 1);
}

TEST_F(Context, TheWalkPassesTimeSignsAndSeparators)
{
    raw("Times New Roman", u'λ');
    raw("BZ Byzantina", 0xF061);
    raw("BZ xronos", 0xF073);
    raw("QZ2015", u' ', 1);
    const PreChar p = find_pre_char(session);
    EXPECT_EQ(p.Pr_char, QString(QChar(0xF061)));
    // λ at 0, the base at 1, the time sign at 2 and the separator at 3 put selectionEnd at 4, so 4
    // - 2 = 2 is the position right after the base; the text character before it plays no part.
    EXPECT_EQ(p.Pr_thesi_meta, doc().selectionEnd() - 2);
}

TEST_F(Context, LyricsOnlyRunsBackToTheStart)
{
    // Lyrics with a paragraph break and no base anywhere: the walk reaches the document start,
    // giving position 0 and an empty character.
    doc().typeText("κύριε ἐλέησον\rἀμήν");
    const PreChar p = find_pre_char(session);
    EXPECT_EQ(p.Pr_thesi_meta, 0);
    EXPECT_TRUE(p.Pr_char.isEmpty());
}

TEST_F(Context, ASelectionIsCollapsedAtItsEndAfterwards)
{
    raw("BZ Byzantina", 0xF041);
    raw("Times New Roman", u'x');
    raw("Times New Roman", u'y');
    // Selects x and y; the base found is A at 0, hence 1, and the selection ends up collapsed at
    // 3.
    doc().setRange(1, 3);
    const PreChar p = find_pre_char(session);
    EXPECT_EQ(p.Pr_thesi_meta, 1);
    EXPECT_EQ(doc().selectionStart(), 3);
    EXPECT_EQ(doc().selectionEnd(), 3);
}

TEST_F(Context, OnlyFamilyFontsAndTheCurrentRoleFontAreBases)
{
    // My Neumes is listed as a symbol font, yet the first check gives 0: listing alone does not
    // make it a base. Once it is the normal role font it gives 1. BZ Byzantina still gives 1 while
    // the role font is Other.
    doc().setSymbolFonts({"My Neumes", "BZ Byzantina"});
    raw("My Neumes", 0xF041);
    EXPECT_EQ(find_pre_char(session).Pr_thesi_meta, 0);
    session.settings().normal = "My Neumes";
    EXPECT_EQ(find_pre_char(session).Pr_thesi_meta, 1);
    session.settings().normal = "BZ Byzantina";
    host.setDocument(std::make_unique<MemoryDocument>());
    raw("BZ Byzantina", 0xF041);
    session.settings().normal = "Other";
    EXPECT_EQ(find_pre_char(session).Pr_thesi_meta, 1);  // still a family font
}

TEST_F(Context, ScanVisitsEveryCharacterBetweenBaseAndCaret)
{
    doc().typeText("abcd");
    // The range is half-open, [1, 4): positions 1, 2 and 3 give b, c and d.
    const auto chars = scanRange(doc(), 1, 4);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].text, "b");
    EXPECT_EQ(chars[2].text, "d");
}

} // namespace
} // namespace qz::test
