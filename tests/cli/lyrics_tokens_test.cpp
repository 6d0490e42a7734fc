// The lyrics tokens of qz-cli: what they accept and what they do to a line of
// neumes typed by palette commands.
#include "tests/support/session_fixture.h"

#include "core/command_names.h"

#include "cli/lyrics_tokens.h"
#include "lyrics/lyrics_window.h"

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

class LyricsTokens : public SessionTest {
protected:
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

    // Types n neumes as the palette does ("l" of the neume font, each after its blank).
    void neumes(int n)
    {
        for (int i = 0; i < n; ++i)
            run(cmd::c4Click);
    }

    // The text of the document, neumes as "N", the blanks before them as "·".
    QString layout()
    {
        QString out;
        for (const Char& c : chars())
            out += c.code == 0xF06C ? u'N' : c.code == u' ' ? u'·' : QChar(c.code);
        return out;
    }

    std::vector<cli::TokenExtension> extensions = cli::lyricsTokenExtensions();
    cli::TokenContext context{session, keys};
};

TEST_F(LyricsTokens, MalformedTokensAreRejectedBeforeAnythingRuns)
{
    // find needs L or R and a positive count. lyrics-ten needs a positive number, and lyrics-all
    // takes no rest. lyric accepts an empty rest and text containing a colon.
    const std::pair<const char16_t*, const char16_t*> bad[] = {
        {u"find", u"X:1"}, {u"find", u"R:0"}, {u"find", u"R"}, {u"find", u"L:two"},
        {u"lyrics-ten", u"0"}, {u"lyrics-ten", u"ten"}, {u"lyrics-all", u"now"},
    };
    for (const auto& [head, rest] : bad)
        EXPECT_FALSE(token(QString::fromUtf16(head)).validate(QString::fromUtf16(rest)).isEmpty())
            << QString::fromUtf16(rest).toStdString();
    for (const auto& [head, rest] : {std::pair{u"find", u"L:3"}, std::pair{u"lyric", u""},
                                     std::pair{u"lyric", u"a:b"}, std::pair{u"lyrics-all", u""}})
        EXPECT_TRUE(token(QString::fromUtf16(head)).validate(QString::fromUtf16(rest)).isEmpty());
}

TEST_F(LyricsTokens, LyricEntersTheSyllableAndMovesOnAndFindMovesBack)
{
    neumes(3);
    doc().setRange(0, 0);
    // find R:1 moves onto the first neume. Each lyric puts its syllable around that neume,
    // followed by a low line, and moves to the next neume.
    runToken(u"find"_s, u"R:1"_s);
    runToken(u"lyric"_s, u"Κύ"_s);
    runToken(u"lyric"_s, u"ρι"_s);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·N"_s);
    // Going back two neumes lands on position 2, the first neume, and loads its syllable into the
    // window's edit box.
    runToken(u"find"_s, u"L:2"_s);
    EXPECT_EQ(doc().selectionStart(), 2);
    EXPECT_EQ(lyrics::lyricsWindow(session).Edit1.text, u"Κύ"_s);
}

TEST_F(LyricsTokens, OneUndoTakesBackOneLyric)
{
    neumes(2);
    doc().setRange(0, 0);
    runToken(u"find"_s, u"R:1"_s);
    runToken(u"lyric"_s, u"α"_s);
    ASSERT_EQ(layout(), u"·Nα_·N"_s);
    // A single undo step removes both the syllable and its low line, restoring the bare layout.
    doc().undo(1);
    EXPECT_EQ(layout(), u"·N·N"_s);
}

TEST_F(LyricsTokens, MassTextIsEnteredSomeOrAllAtATime)
{
    neumes(5);
    doc().setRange(0, 0);
    runToken(u"find"_s, u"R:1"_s);
    // Four syllables are queued. lyrics-ten 2 enters only the first two, and lyrics-all, answered
    // Yes, enters the other two. The fifth neume stays bare.
    runToken(u"lyrics-mass"_s, u"Κύ ρι ε λέ"_s);
    runToken(u"lyrics-ten"_s, u"2"_s);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·N·N·N"_s);
    prompts.answer = Answer::Yes;
    runToken(u"lyrics-all"_s);
    EXPECT_EQ(layout(), u"·ΚNύ_·ρNι_·Nε_·λNέ_·N"_s);
}

} // namespace
} // namespace qz::test
