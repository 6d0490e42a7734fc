// Moving from neume to neume: counts and directions, the syllable read back,
// the highlight, the preview, the search depth and the messages at the ends.
#include "lyrics_fixture.h"

#include "flaky_document.h"

#include "core/command_names.h"
#include "core/messages.h"
#include "lyrics/lyric_layout.h"
#include "lyrics/neume_navigation.h"

namespace qz::test {
namespace {

using lyrics::Direction;

// Fixture for moving between neumes, with helpers that read the selection, the highlight of one
// character and an information message as it is shown.
class Navigation : public LyricsTest {
protected:
    // "·Nα_·ΚNύ_·λNε_·N": four neumes at 1, 6, 11 and 15, the first three with syllables.
    void lineWithSyllables()
    {
        neumes(4);
        enterFromStart({u"α"_s, u"Κύ"_s, u"λε"_s});
        ASSERT_EQ(layout(), u"·Nα_·ΚNύ_·λNε_·N"_s);
        prompts.clear();
    }

    // Reads the highlight of one character by selecting it, so it moves the document's selection;
    // callers that go on navigating must set the selection back.
    int highlightAt(int p)
    {
        doc().setRange(p, p + 1);
        return *doc().selectionFont().highlight;
    }

    std::pair<int, int> selection() { return {doc().selectionStart(), doc().selectionEnd()}; }

    QString info(const QString& text) { return lyrics::kInformation + u": "_s + text; }
};

TEST_F(Navigation, CountsNeumesInBothDirectionsAndReadsTheirSyllables)
{
    lineWithSyllables();
    struct Step {
        Direction direction;
        int count;
        std::pair<int, int> selected;
        const char16_t* syllable;
    };
    // In "·Nα_·ΚNύ_·λNε_·N" the neumes stand at 1, 6, 11 and 15, with a leading Κ at 5 and λ at
    // 10. From 1, two forward passes 6 and lands on 11; one back gives 6; two forward gives 11 and
    // then 15, which has no syllable and selects only itself; three back gives 11, 6 and 1.
    const Step steps[] = {
        {Direction::Forward, 2, {11, 13}, u"λε"},  // the leading letter is read back in front
        {Direction::Backward, 1, {6, 8}, u"Κύ"},
        {Direction::Forward, 2, {15, 16}, u""},
        {Direction::Backward, 3, {1, 3}, u"α"},
    };
    lyrics::navigateToFirst(session);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.count);
        lyrics::find(session, s.direction, s.count);
        const auto [start, end] = selection();
        EXPECT_EQ(std::make_pair(start, end), s.selected);
        EXPECT_EQ(window().Edit1.text, QString::fromUtf16(s.syllable));
        // Every character of the found selection, the neume and its syllable letters alike,
        // carries the neume highlight.
        for (int p = start; p < end; ++p)
            EXPECT_EQ(highlightAt(p), lyrics::kHighlightNeume);
        // Puts the selection back on the found neume after highlightAt moved it, so the next step
        // counts from there.
        doc().setRange(start, end);
    }
    // Only the last neume found stays highlighted.
    for (int p : {6, 7, 11, 12})
        EXPECT_EQ(highlightAt(p), 0);
}

TEST_F(Navigation, ForwardFromInsideASyllableOrFromASelectedNeumeGoesToTheNextNeume)
{
    lineWithSyllables();
    // A caret inside ύ at 7, the neume alone and the neume with its syllable all count from the
    // neume at 6, so one step forward reaches 11.
    for (const std::pair<int, int>& from : {std::pair{7, 7}, std::pair{6, 7}, std::pair{6, 8}}) {
        doc().setRange(from.first, from.second);
        EXPECT_TRUE(lyrics::find(session, Direction::Forward, 1));
        EXPECT_EQ(selection(), std::make_pair(11, 13));
    }
}

TEST_F(Navigation, TheSearchGivesUpAfterBathosCharactersWithoutANeume)
{
    neumes(1);
    Font text;
    text.name = u"Times New Roman"_s;
    doc().setSelectionFont(text);
    // Sixty letters in a non-neume font fill positions 2 to 61, between the first neume and the
    // next blank.
    doc().typeText(QString(60, u'x'));
    neumes(2);  // after its blank at 62, the next neume stands at 63
    lyrics::navigateToFirst(session);
    prompts.clear();

    EXPECT_FALSE(lyrics::find(session, Direction::Forward, 1));
    EXPECT_EQ(prompts.messages(), QStringList{info(lyrics::kNoNeumeWithinDepth)});
    EXPECT_EQ(selection(), std::make_pair(52, 53));  // the 50th character after the first examined

    // With a depth of 70 the search reaches past the 60 letters and the blank at 62 to the neume
    // at 63.
    session.settings().bathos = u"70"_s;
    lyrics::navigateToFirst(session);
    EXPECT_TRUE(lyrics::find(session, Direction::Forward, 1));
    EXPECT_EQ(selection().first, 63);
}

TEST_F(Navigation, ABathosThatIsNoIntegerIsReportedByTheButton)
{
    neumes(2);
    doc().setRange(0, 0);
    session.settings().bathos = u"fifty"_s;
    // The command itself runs and returns true, but a depth that is no integer is shown with the
    // generic message and the caret stays where it was.
    EXPECT_TRUE(run(cmd::TpoihtikoForm_BitBtn10Click));
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + messages::kNoActiveDocument});
    EXPECT_EQ(selection(), std::make_pair(0, 0));
}

TEST_F(Navigation, TextInAForeignFontAfterTheNeumeIsReportedButTheNeumeIsSelected)
{
    // raw types without the palette's blank, so the neume is at 0 and the Arial x follows it at 1.
    raw(session.settings().normal, u'l');
    raw(u"Arial"_s, u'x');
    lyrics::navigateToFirst(session);
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + u": "_s + lyrics::kForeignFont});
    EXPECT_EQ(selection(), std::make_pair(0, 1));
    EXPECT_EQ(highlightAt(0), lyrics::kHighlightNeume);
    EXPECT_TRUE(lyrics::kForeignFont.contains(u'\r'));
}

TEST_F(Navigation, BackwardFromTheStartOfTheDocumentReachesTheStart)
{
    neumes(1);
    doc().setRange(0, 0);
    // No neume lies before the caret at 0, so the search reports kEndOrStart as information and
    // returns false.
    EXPECT_FALSE(lyrics::find(session, Direction::Backward, 1));
    EXPECT_EQ(prompts.messages(), QStringList{info(lyrics::kEndOrStart)});
}

TEST_F(Navigation, ThePreviewShowsTheLowByteAndMeasuresTwoNeumesByAnotherCharacter)
{
    struct Case {
        char16_t neume;
        char16_t measured;
    };
    // Each neume is shown in RichEdit1 by its low byte (for u'l' that byte is 0x6C, the same
    // character), while MikosTemp gets the character paired with it here, at size 22.
    const Case cases[] = {{0xCE, 0xF063}, {0xD7, 0xF076}, {u'l', u'l'}};
    const QString font = session.settings().normal;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.neume));
        // A fresh document for each case makes the typed neume the first and only one.
        host.setDocument(std::make_unique<MemoryDocument>());
        raw(font, c.neume);
        lyrics::navigateToFirst(session);
        EXPECT_EQ(window().MikosTemp.text, QString(QChar(c.measured)));
        EXPECT_EQ(window().MikosTemp.font, font);
        EXPECT_EQ(window().MikosTemp.size, u"22"_s);
        EXPECT_EQ(window().RichEdit1.text, QString(QChar(c.neume & 0xFF)));
        EXPECT_EQ(window().RichEdit1.font, font);
    }
    // With proepiskopish set, the low-byte preview is left empty; MikosTemp still measures the 'l'
    // from the last case's document.
    window().proepiskopish = true;
    lyrics::navigateToFirst(session);
    EXPECT_TRUE(window().RichEdit1.text.isEmpty());
    EXPECT_EQ(window().MikosTemp.text, u"l"_s);
}

TEST_F(Navigation, TheButtonsGoToTheFirstTheLastAndByTheirCounts)
{
    lineWithSyllables();
    struct Press {
        const char16_t* handler;
        int selectedStart;
    };
    window().Edit3.setText(u"2"_s);
    window().Edit2.setText(u"2"_s);
    // Both count fields hold 2. From the last neume at 15 the presses go to the first at 1,
    // forward two to 11, back one to 6, forward one to 11 and back two to 1, so 14 and 13 step by
    // the count of 2 while 11 and 10 step one here.
    const Press presses[] = {
        {u"BitBtn15Click", 15}, {u"BitBtn12Click", 1}, {u"BitBtn14Click", 11},
        {u"BitBtn11Click", 6},  {u"BitBtn10Click", 11}, {u"BitBtn13Click", 1},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(QString::fromUtf16(p.handler).toStdString());
        ASSERT_TRUE(run(lyrics::lyricsCommand(QString::fromUtf16(p.handler))));
        EXPECT_EQ(selection().first, p.selectedStart);
    }
    // Back from the very start nothing moves.
    doc().setRange(0, 0);
    // Unlike find at the start of the document, the backward button leaves the caret at (0, 0) and
    // shows no message.
    prompts.clear();
    run(cmd::TpoihtikoForm_BitBtn13Click);
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(Navigation, HomeAndEndInTheSyllableFieldMoveAndSelectTheField)
{
    lineWithSyllables();
    lyrics::navigateToFirst(session);
    // End moves to the next neume at 6 and selects its syllable "Κύ" in the field; Home then
    // returns to the neume at 1.
    lyrics::syllableKeyReleased(session, lyrics::SyllableKey::End);
    EXPECT_EQ(selection().first, 6);
    EXPECT_EQ(window().Edit1.selectedText(), u"Κύ"_s);
    lyrics::syllableKeyReleased(session, lyrics::SyllableKey::Home);
    EXPECT_EQ(selection().first, 1);
    EXPECT_EQ(window().Edit1.selectedText(), u"α"_s);
}

TEST_F(Navigation, FindsTheFirstMusicTextInAKnownFontWhenTheSettingsFontIsAbsent)
{
    doc().typeText(u"Ήχος"_s);
    raw(u"QZByzantine"_s, u'l');
    raw(u"QZByzantine"_s, u'l');
    // The settings name a font the document does not use, so the search goes by the QZByzantine
    // neumes that follow the four letters of "Ήχος".
    session.settings().normal = u"My Neumes"_s;
    doc().setRange(0, 0);
    EXPECT_TRUE(lyrics::findFirstMusicText(session));
    EXPECT_EQ(selection().first, 4);

    host.setDocument(std::make_unique<MemoryDocument>());
    doc().typeText(u"Ήχος"_s);
    doc().setRange(1, 1);
    // With only plain text there is no music: the result is false and the caret at (1, 1) is left
    // alone.
    EXPECT_FALSE(lyrics::findFirstMusicText(session));
    EXPECT_EQ(selection(), std::make_pair(1, 1));
}

// A document failure on the way is stepped over: the search starts again past it.
TEST(NavigationRetry, AFailingCharacterIsSteppedOver)
{
    // Built by hand instead of through the fixture, so that the session works on the flaky
    // document.
    FlakyHost host;
    HeadlessPlatform fakes;
    CommandRegistry registry;
    Session session(host, fakes.platform(), registry);
    const Settings& s = session.settings();
    for (int i = 0; i < 5; ++i)
        eisagogi(session, u"l"_s, s.normal, s.xnormal, false, false);  // neumes at 1, 3, 5, 7, 9
    host.document.setRange(1, 2);
    // Reading the next neume, at 3, fails once; the neumes stand at odd positions because each one
    // follows its blank.
    host.document.failOnceAt = 3;

    EXPECT_TRUE(lyrics::find(session, Direction::Forward, 1));
    // Searching again from two past the failure, the search counts from the end of (5, 6).
    EXPECT_EQ(host.document.selectionStart(), 7);
    EXPECT_EQ(host.document.selectionEnd(), 8);
    // Stepping over the failure shows no message.
    EXPECT_TRUE(fakes.prompts.messages().isEmpty());
}

} // namespace
} // namespace qz::test
