// Paragraph formatting: no space around music paragraphs, the line distance of
// the settings exactly, justified.
#include "convert_fixture.h"

#include "core/command_names.h"
#include "core/paragraph_format.h"

#include "core/messages.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// Each test starts from one character and a loose paragraph format: 6 points before and after,
// single 12-point spacing, left aligned. Every field the command sets can therefore be seen to
// change.
class ParagraphTest : public PassTest {
protected:
    ParagraphTest()
    {
        put(u"BZ Byzantina"_s, u'a');
        ParagraphFormatPatch loose;
        loose.spaceBefore = 6.0f;
        loose.spaceAfter = 6.0f;
        loose.lineSpacingRule = LineSpacingRule::Single;
        loose.lineSpacing = 12.0f;
        loose.alignment = Alignment::Left;
        doc().setParagraphFormat(loose);
    }

    // The warning text both failure tests expect.
    const QString noDocument = messages::kAttention + u": "_s + messages::kNoActiveDocument;
};

TEST_F(ParagraphTest, GivesTheSelectedParagraphsTheMusicLayout)
{
    // ApostasiGrammon 58 becomes an exact 58-point line distance. The space before and after goes
    // to zero and the alignment to justified.
    session.settings().ApostasiGrammon = u"58"_s;
    EXPECT_TRUE(run(cmd::ParagraphFormatClick));
    const ParagraphFormatPatch p = doc().paragraphFormat();
    EXPECT_EQ(p.spaceBefore, 0.0f);
    EXPECT_EQ(p.spaceAfter, 0.0f);
    EXPECT_EQ(p.lineSpacingRule, LineSpacingRule::Exactly);
    EXPECT_EQ(p.lineSpacing, 58.0f);
    EXPECT_EQ(p.alignment, Alignment::Justify);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(ParagraphTest, ALineDistanceThatIsNoNumberKeepsWhatWasSetBeforeIt)
{
    // "58pt" is no number, and the format stops partway. Zero spacing and the exact rule were
    // already applied, while the 12-point distance and left alignment remain. The failure shows as
    // the no-document warning.
    session.settings().ApostasiGrammon = u"58pt"_s;
    run(cmd::ParagraphFormatClick);
    const ParagraphFormatPatch p = doc().paragraphFormat();
    EXPECT_EQ(p.spaceBefore, 0.0f);
    EXPECT_EQ(p.spaceAfter, 0.0f);
    EXPECT_EQ(p.lineSpacingRule, LineSpacingRule::Exactly);
    EXPECT_EQ(p.lineSpacing, 12.0f);
    EXPECT_EQ(p.alignment, Alignment::Left);
    EXPECT_EQ(prompts.messages(), QStringList{noDocument});
}

TEST_F(ParagraphTest, NoDocumentShowsTheMessage)
{
    doc().setFailing(true);
    // The command turns the failure into a message. formatMusicParagraphs itself throws PortError.
    paragraphFormatCommand(session);
    EXPECT_EQ(prompts.messages(), QStringList{noDocument});
    EXPECT_THROW(formatMusicParagraphs(session), PortError) << "the function itself lets callers decide";
}

} // namespace
} // namespace qz::test
