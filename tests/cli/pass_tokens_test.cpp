// The qz-cli tokens of the document-wide passes: what they accept and what they
// do to a small document.
#include "tests/support/session_fixture.h"

#include "cli/pass_tokens.h"
#include "extras/convert_commands.h"
#include "extras/recovery.h"

#include <stdexcept>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// Fixture with the pass tokens and a context sharing the session, its settings and its prompts.
class PassTokens : public SessionTest {
protected:
    PassTokens()
    {
        doc();
    }

    const cli::TokenExtension& token(const QString& head)
    {
        for (const cli::TokenExtension& t : extensions)
            if (t.head == head)
                return t;
        throw std::logic_error("no such token");
    }

    void runToken(const QString& head, const QString& rest = {})
    {
        const cli::TokenExtension& t = token(head);
        ASSERT_TRUE(t.validate(rest).isEmpty()) << rest.toStdString();
        t.run(context, rest);
    }

    // A neume in another family, red at 24; returns its position.
    int foreignNeume(const QString& font = u"QZByzantine"_s)
    {
        const int at = doc().selectionEnd();
        raw(font, u'a', 24.0f);
        doc().setRange(at, at + 1);
        Font f;
        f.color = 255;
        doc().setSelectionFont(f);
        doc().setRange(at + 1, at + 1);
        return at;
    }

    const CharFormat& at(int p) { return doc().charFormatAt(p); }

    std::vector<cli::TokenExtension> extensions = cli::passTokenExtensions();
    cli::TokenContext context{session, keys};
};

TEST_F(PassTokens, MalformedTokensAreRejectedBeforeAnythingRuns)
{
    // recolour needs a row number from 1 to 12. convert and convert-other accept nothing or
    // "keep", and recover, paragraph and connect accept nothing.
    const std::pair<const char16_t*, const char16_t*> bad[] = {
        {u"convert", u"colours"}, {u"convert-other", u"x"}, {u"recolour", u""},   {u"recolour", u"0"},
        {u"recolour", u"13"},     {u"recolour", u"one"},    {u"recover", u"now"}, {u"paragraph", u"58"},
        {u"connect", u"x"},
    };
    for (const auto& [head, rest] : bad)
        EXPECT_FALSE(token(QString::fromUtf16(head)).validate(QString::fromUtf16(rest)).isEmpty())
            << QString::fromUtf16(head).toStdString() << ":" << QString::fromUtf16(rest).toStdString();
    const std::pair<const char16_t*, const char16_t*> good[] = {
        {u"convert", u""},  {u"convert", u"keep"}, {u"convert-other", u""}, {u"convert-other", u"keep"},
        {u"recolour", u"1"}, {u"recolour", u"12"},  {u"recover", u""},       {u"paragraph", u""},
        {u"connect", u""},
    };
    for (const auto& [head, rest] : good)
        EXPECT_TRUE(token(QString::fromUtf16(head)).validate(QString::fromUtf16(rest)).isEmpty());
}

TEST_F(PassTokens, ConvertBringsTheDocumentToTheSettingsAndKeepLeavesColours)
{
    const int a = foreignNeume();
    // Without keep, the neume takes the settings' font, 22 points and colour 0 from xnormal.
    runToken(u"convert"_s);
    EXPECT_EQ(at(a).name, u"BZ Byzantina"_s);
    EXPECT_EQ(at(a).size, 22.0f);
    EXPECT_EQ(at(a).color, 0) << "the basic neume takes xnormal";

    const int b = foreignNeume();
    // With keep, the font still changes but the 255 colour stays.
    runToken(u"convert"_s, u"keep"_s);
    EXPECT_EQ(at(b).name, u"BZ Byzantina"_s);
    EXPECT_EQ(at(b).color, 255);
}

TEST_F(PassTokens, ConvertOtherTakesTheSessionsSourceFonts)
{
    // Only the neume in the font named as the session's source normal is converted; the neume in
    // the default foreign font is left as it was.
    session.values().sources.normal = u"Foreign Neumes"_s;
    const int a = foreignNeume(u"Foreign Neumes"_s);
    const int b = foreignNeume();
    runToken(u"convert-other"_s);
    EXPECT_EQ(at(a).name, u"BZ Byzantina"_s);
    EXPECT_EQ(at(b).name, u"QZByzantine"_s);
}

TEST_F(PassTokens, RecolourTakesTheRowsColourFromTheSettings)
{
    const int ison = doc().selectionEnd();
    raw(u"BZ ison"_s, u'a', 22.0f);
    session.settings().xison = 0x00AB00;
    // Row 1 takes its colour from xison, so the ison-font character turns 0x00AB00.
    runToken(u"recolour"_s, u"1"_s);
    EXPECT_EQ(at(ison).color, 0x00AB00);
}

TEST_F(PassTokens, RecoverAsksAndFollowsTheAnswer)
{
    foreignNeume();
    // No leaves normal as it was. Yes takes the foreign neume's font into the settings and sets
    // the recovered flag. Each run asked once, hence two messages.
    prompts.answer = Answer::No;
    runToken(u"recover"_s);
    EXPECT_EQ(session.settings().normal, u"BZ Byzantina"_s);
    prompts.answer = Answer::Yes;
    runToken(u"recover"_s);
    EXPECT_EQ(session.settings().normal, u"QZByzantine"_s);
    EXPECT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(recoveredSettingsFlag(session));
}

TEST_F(PassTokens, ParagraphAndConnect)
{
    session.settings().ApostasiGrammon = u"40"_s;
    // The paragraph's line spacing comes from ApostasiGrammon, 40 here.
    runToken(u"paragraph"_s);
    EXPECT_EQ(doc().paragraphFormat().lineSpacing, 40.0f);

    foreignNeume();
    prompts.answer = Answer::Yes;
    // With a foreign neume present, connect first asks the recovery question, then disconnects the
    // host once.
    runToken(u"connect"_s);
    EXPECT_EQ(prompts.messages(), QStringList{recoveryCaption() + u": "_s + recoveryOfferQuestion()});
    EXPECT_EQ(host.disconnects(), 1);
}

} // namespace
} // namespace qz::test
