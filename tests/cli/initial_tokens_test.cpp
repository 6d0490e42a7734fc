// The qz-cli tokens of the export, the initial letter and the conversion
// window's initial-letter and lyrics passes.
#include "cli/cli_app.h"
#include "tests/support/session_fixture.h"

#include "cli/cli_session.h"
#include "io/docx_document.h"
#include "cli/initial_tokens.h"
#include "core/document_content.h"
#include "core/insertion.h"
#include "core/messages.h"
#include "extras/initial_pass.h"
#include "lyrics/lyrics_actions.h"
#include "lyrics/lyrics_window.h"
#include "lyrics/tidy_pass.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

// Start of every expected export file in the export test below; the rest of the expected bytes is
// appended to it there.
const QByteArray kStar = " \"*\" ";

// Finds a token by a linear scan over the list. An unknown head throws instead of returning
// something, so a misspelt head in a test fails loudly rather than running another token.
const cli::TokenExtension& tokenOf(const std::vector<cli::TokenExtension>& all, const QString& head)
{
    for (const cli::TokenExtension& t : all)
        if (t.head == head)
            return t;
    throw std::logic_error("no such token");
}

// Reads a whole file. A file that cannot be opened gives the marker text instead of an empty
// array, so a missing export shows in the failed expectation as "<missing>".
QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Fixture over the shared session test. It holds the initial-letter tokens, a context tied to the
// fixture's session and keys, and a scratch folder. Settings changed on session in a test body are
// what the tokens then read.
class InitialTokens : public SessionTest {
protected:
    // The document is touched once before any test body runs, so every test starts with it in
    // place.
    InitialTokens() { doc(); }

    // Mirrors qz-cli: the rest must first validate to an empty message. ASSERT_TRUE returns from
    // this helper on failure, so a rejected rest never reaches run.
    void runToken(const QString& head, const QString& rest = {})
    {
        const cli::TokenExtension& t = tokenOf(extensions, head);
        ASSERT_TRUE(t.validate(rest).isEmpty()) << rest.toStdString();
        t.run(context, rest);
    }

    // tokenOf returns references into this vector, so it must stay unchanged while a test holds
    // one.
    std::vector<cli::TokenExtension> extensions = cli::initialTokenExtensions();
    cli::TokenContext context{session, keys};
    // Holds the docx and export files; it is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(InitialTokens, MalformedTokensAreRejectedBeforeAnythingRuns)
{
    // A non-empty validate result means rejection. Export without a path and arxigramma without a
    // letter are refused, and the other three refuse any rest.
    const std::pair<const char16_t*, const char16_t*> bad[] = {
        {u"export", u""},           {u"arxigramma", u""},      {u"initial-convert", u"all"},
        {u"textbox-initials", u"1"}, {u"lyrics-tidy", u"now"},
    };
    for (const auto& [head, rest] : bad)
        EXPECT_FALSE(tokenOf(extensions, QString::fromUtf16(head)).validate(QString::fromUtf16(rest)).isEmpty())
            << QString::fromUtf16(head).toStdString();
    // The same heads with rests they accept: a path, one letter, and nothing for the three passes.
    const std::pair<const char16_t*, const char16_t*> good[] = {
        {u"export", u"/tmp/x"},    {u"arxigramma", u"Α"}, {u"initial-convert", u""},
        {u"textbox-initials", u""}, {u"lyrics-tidy", u""},
    };
    for (const auto& [head, rest] : good)
        EXPECT_TRUE(tokenOf(extensions, QString::fromUtf16(head)).validate(QString::fromUtf16(rest)).isEmpty());
}

TEST_F(InitialTokens, ExportWritesTheMusicOfADocxOpenedAsQzCliOpensIt)
{
    // The document qz-cli run --doc X.docx would open, in the session qz-cli builds.
    {
        // Built and saved in its own scope, so the in-memory document is gone before qz-cli opens
        // the file.
        MemoryDocument made;
        typeRawCharacter(made, u"BZ Byzantina"_s, u's', 22.0f);
        typeRawCharacter(made, u"Palatino Linotype"_s, u'κ', 12.0f);
        saveDocxDocument(made, dir.filePath(u"X.docx"_s));
    }
    QString errors;
    QTextStream err(&errors);
    // A separate session, not the fixture's, as qz-cli builds it. Open problems go to errors, and
    // open must return kExitOk before the export runs.
    cli::CliSession cliSession(err);
    cli::RunOptions options;
    options.home = dir.filePath(u"home"_s);
    options.doc = dir.filePath(u"X.docx"_s);
    ASSERT_EQ(cliSession.open(options), cli::kExitOk) << errors.toStdString();
    cli::TokenContext cliContext{cliSession.session(), cliSession.keys()};
    // The path is given without an extension, and the file checked is x.qz3.
    tokenOf(extensions, u"export"_s).run(cliContext, dir.filePath(u"x"_s));
    EXPECT_EQ(contentsOf(dir.filePath(u"x.qz3"_s)), kStar + "B115 sz=22 v=0 h=0 ");
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST_F(InitialTokens, ExportToAFolderThatIsNotThereReportsTheFailure)
{
    // qz-cli shows a failure no command caught as the general error report does, and goes on.
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // The full command line runs a1, then an export into a folder that does not exist, then
    // --dump. Exit code 0 and non-empty output show the run went on past the failed export.
    const int code = cli::runCli({u"run"_s, u"--home"_s, dir.path(), u"a1"_s,
                                  u"export:"_s + dir.filePath(u"missing/x"_s), u"--dump"_s},
                                 outStream, errStream);
    errStream.flush();
    outStream.flush();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(err.startsWith(messages::kApplicationTitle + u": Cannot create file"_s)) << err.toStdString();
    EXPECT_FALSE(out.isEmpty());
}

TEST_F(InitialTokens, ArxigrammaInsertsTheLetterWithTheEffectChoice)
{
    // With RadioButton1 on, the letter gets the effect: a 1.25 line weight on it and a one-point
    // blank after it. That brings the count to 3.
    session.settings().ArxigrammaSize = u"70"_s;
    session.values().RadioButton1 = true;
    runToken(u"arxigramma"_s, u"Β"_s);
    ASSERT_EQ(doc().charactersCount(), 3) << "the letter and its one-point blank";
    EXPECT_EQ(doc().charFormatAt(0).lineWeight, 1.25f);
    EXPECT_EQ(doc().charFormatAt(1).size, 1.0f);

    // With the choice off, the second letter takes ArxigrammaSize, 70, has no visible line and
    // gets no blank. The count only goes from 3 to 4.
    session.values().RadioButton1 = false;
    runToken(u"arxigramma"_s, u"Γ"_s);
    EXPECT_EQ(doc().charactersCount(), 4);
    EXPECT_FALSE(doc().charFormatAt(2).lineVisible);
    EXPECT_EQ(doc().charFormatAt(2).size, 70.0f);
}

TEST_F(InitialTokens, InitialConvertRunsThePassUntilItStopsOrOnceRoundWhenLettersAreAlike)
{
    // Three paragraphs, each a 70-point initial followed by a 12-point letter. With the paragraph
    // mark between them, the initials sit at 0, 3 and 6.
    for (int i = 0; i < 3; ++i) {
        typeRawCharacter(doc(), u"Palatino Linotype"_s, u'Α', 70.0f);
        typeRawCharacter(doc(), u"Palatino Linotype"_s, u'ν', 12.0f);
        if (i < 2)
            doc().typeText(u"\r"_s);
    }
    session.settings().ArxigrammaFont = u"PFKonstantinople"_s;
    session.settings().ArxigrammaSize = u"64"_s;
    runToken(u"initial-convert"_s);
    for (int p : {0, 3, 6})
        EXPECT_EQ(doc().charFormatAt(p).name, u"PFKonstantinople"_s) << p;
    // The pass has stopped and its bar is down, so it ended by itself.
    EXPECT_FALSE(initialLetterPass(session).running());
    EXPECT_FALSE(initialLetterPass(session).barShown) << "ended by itself";

    // The letters now in the old font and size again: every tick would find one.
    session.values().sources.ArxigrammaFont = u"PFKonstantinople"_s;
    session.values().sources.ArxigrammaSize = u"64"_s;
    session.settings().Shape1 = 0xAA0000;
    runToken(u"initial-convert"_s);
    EXPECT_FALSE(initialLetterPass(session).running());
    EXPECT_FALSE(initialLetterPass(session).barShown) << "stopped after one round, as the stop button does";
    for (int p : {0, 3, 6})
        EXPECT_EQ(doc().charFormatAt(p).color, 0xAA0000) << p;
    // Neither run raised a prompt.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(InitialTokens, TextboxInitialsMovesTheLetters)
{
    // One paragraph and one text box holding a letter and a paragraph mark. The token must leave
    // no shapes and put the box's letter before the paragraph's text.
    DocumentContent content;
    Paragraph paragraph;
    paragraph.runs.push_back({u"λόγος"_s, CharFormat{}});
    content.paragraphs.push_back(paragraph);
    content.textBoxes.push_back({u"Α\r"_s, 0});
    host.setDocument(MemoryDocument::fromContent(content));
    runToken(u"textbox-initials"_s);
    EXPECT_EQ(doc().shapesCount(), 0);
    doc().wholeStory();
    EXPECT_EQ(doc().selectionText(), u"Αλόγος\r"_s);
}

TEST_F(InitialTokens, LyricsTidyAsksThenTidiesEveryNeume)
{
    // Three neumes, each given a syllable through the lyrics window. Pmegethos is then raised to
    // 14 so tidying has something to change.
    const Settings& s = session.settings();
    for (int i = 0; i < 3; ++i)
        eisagogi(session, u"l"_s, s.normal, s.xnormal, false, s.bkanonika);
    lyrics::navigateToFirst(session);
    for (const QString& syllable : {u"Κύ"_s, u"ρι"_s, u"ε"_s}) {
        lyrics::lyricsWindow(session).Edit1.setText(syllable);
        lyrics::enterSyllable(session);
    }
    session.settings().Pmegethos = u"14"_s;
    doc().setRange(0, 0);
    // Messages from the setup are dropped, so only the tidy question is compared below.
    prompts.clear();

    // With No, the question is asked exactly once, and the lyric at position 1 keeps its 12
    // points.
    prompts.answer = Answer::No;
    runToken(u"lyrics-tidy"_s);
    EXPECT_EQ(prompts.messages(), QStringList{lyrics::kTidyCaption + u": "_s + lyrics::kTidyQuestion});
    EXPECT_EQ(doc().charFormatAt(1).size, 12.0f) << "No leaves the lyrics as they were";

    prompts.answer = Answer::Yes;
    runToken(u"lyrics-tidy"_s);
    EXPECT_FALSE(lyrics::lyricsTidyPass(session).running());
    int lyrics = 0;
    // The bound p + 1 skips the last character. Every character in the lyric font must now be 14
    // points: Κύ, ρι and ε give 2 + 2 + 1 = 5.
    for (int p = 0; p + 1 < doc().charactersCount(); ++p) {
        if (doc().charFormatAt(p).name == s.keimeno) {
            ++lyrics;
            EXPECT_EQ(doc().charFormatAt(p).size, 14.0f) << p;
        }
    }
    EXPECT_EQ(lyrics, 5);
}

} // namespace
} // namespace qz::test
