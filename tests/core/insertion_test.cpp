// The core insertion: separators, the keep-on-line mark, lowered positions,
// colour refusal, the phthora group and failures.
#include "tests/support/session_fixture.h"

#include "core/command_names.h"
#include "core/insertion.h"
#include "core/messages.h"

namespace qz::test {
namespace {

// The blank the insertion types as a separator. The tests also check that it is in the qz font at
// size 1.
constexpr char16_t kSep = u' ';

class Insertion : public SessionTest {
protected:
    // Types with the normal role's font and colour settings and its bold flag bkanonika, as the
    // palette's normal signs do.
    void typeNormal(const QString& ch)
    {
        const Settings& s = session.settings();
        eisagogi(session, ch, s.normal, s.xnormal, false, s.bkanonika);
    }
};

struct SeparatorCase {
    const char* what;
    QString font;       // empty: nothing before
    char16_t before;
    bool separator;
};

// After a category-6 character no blank is typed and the undo count is 10; otherwise a blank comes
// first and the count is 15. For the "A" case out is A, blank, sign, which is 1 + 2 = 3
// characters.
TEST_F(Insertion, SeparatorDependsOnTheCategoryOfTheCharacterBefore)
{
    const SeparatorCase cases[] = {
        {"start of the document", {}, 0, true},
        {"category 6 (a measure bar p)", "BZ Byzantina", u'p', false},
        {"category 6 in a Fthores font (Y)", "BZ Fthores", u'Y', false},
        {"a space", "Times New Roman", u' ', true},
        {"a lyric letter", "Palatino Linotype", u'λ', true},
        {"category 1 (A in Byzantina)", "BZ Byzantina", u'A', true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document per case, so the character before is only the one raw() types.
        host.setDocument(std::make_unique<MemoryDocument>());
        if (!c.font.isEmpty())
            raw(c.font, c.before);
        typeNormal("a");
        const auto out = chars();
        // Index of the first character the insertion typed, after the optional one typed by raw().
        const std::size_t first = c.font.isEmpty() ? 0 : 1;
        ASSERT_EQ(out.size(), first + (c.separator ? 2 : 1));
        EXPECT_EQ(session.undoSteps(), c.separator ? 15 : 10);
        if (c.separator) {
            EXPECT_EQ(out[first].code, kSep);
            EXPECT_EQ(out[first].font, session.settings().qz);
            EXPECT_EQ(out[first].size, 1.0f);
        }
        const Char& sign = out.back();
        EXPECT_EQ(sign.code, 0xF061);
        EXPECT_EQ(sign.font, session.settings().normal);
        EXPECT_EQ(sign.size, 22.0f);
        // The caret ends collapsed right after the new sign.
        EXPECT_EQ(doc().selectionStart(), doc().charactersCount() - 1);
        EXPECT_EQ(doc().selectionEnd(), doc().charactersCount() - 1);
    }
}

TEST_F(Insertion, ElafronKeepsTheLineWithAWhiteFullStopWhenAsked)
{
    session.settings().diatirisi_synexes_elafron = true;
    raw("BZ Byzantina", u'p');  // category 6 would take no blank: the mark comes all the same
    typeNormal("H");
    auto out = chars();
    // p, the white full stop, then H.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].code, u'.');
    EXPECT_EQ(out[1].font, session.settings().qz);
    EXPECT_EQ(out[1].size, 1.0f);
    EXPECT_EQ(out[1].color, kColorWhite);
    EXPECT_EQ(out[2].code, 0xF048);
    EXPECT_EQ(session.undoSteps(), 15);

    // With the option off, h after H (category 5) gets a blank in the ordinary colour. The result
    // is p . H blank h, five characters.
    session.settings().diatirisi_synexes_elafron = false;
    typeNormal("h");  // after H (category 5): the ordinary blank
    out = chars();
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[3].code, kSep);
    EXPECT_NE(out[3].color, kColorWhite);
}

// An ison "d" after a Times New Roman letter gets no blank, hence 10 undo steps. A Byzantina "q"
// after it gets none either, since needsSeparator rejects q.
TEST_F(Insertion, CharactersOutsideTheSeparatorSetsNeverTakeOne)
{
    raw("Times New Roman", u'x');
    const Settings& s = session.settings();
    eisagogi(session, "d", s.ison, s.xison, s.Sison, s.Bison);
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'x', 0xF064}));
    EXPECT_EQ(session.undoSteps(), 10);
    typeNormal("q");  // q is no separator character in a Byzantina font
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'x', 0xF064, 0xF071}));
}

// The same signs at different music sizes. "1" in normal sits at -3 at sizes 22 and 25, -1 at 11
// and -4 at 26, while in loipa and fthores it stays at 0. Xronos "s" is lowered although
// isLoweredSign says no.
TEST_F(Insertion, LoweredPositionsFollowTheRoleAndTheMusicSize)
{
    struct Case {
        QString ch;
        // A pointer to member, so each case picks its role font from the current settings.
        QString Settings::*role;
        QString size;
        int position;
    };
    const Case cases[] = {
        {"1", &Settings::normal, "22", -3}, {"1", &Settings::normal, "11", -1}, {"1", &Settings::normal, "26", -4},
        {"1", &Settings::normal, "25", -3}, {"1", &Settings::loipa, "22", 0},   {"1", &Settings::fthores, "22", 0},
        {"s", &Settings::xronos, "22", -3}, {"s", &Settings::normal, "22", 0},  {"a", &Settings::fthores, "22", -3},
        {"|", &Settings::fthores, "26", -4}, {"~", &Settings::normal, "11", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.ch + " size " + c.size).toStdString());
        host.setDocument(std::make_unique<MemoryDocument>());
        // The size is set before the settings are read, so eisagogi sees this case's size.
        session.settings().MMegethos = c.size;
        const Settings& s = session.settings();
        eisagogi(session, c.ch, s.*c.role, 0, false, false);
        const Char sign = chars().back();
        EXPECT_EQ(sign.position, c.position);
        // The sign also takes the music size itself.
        EXPECT_EQ(sign.size, c.size.toFloat());
    }
}

// With "ab" selected, nothing is removed. The blank and the sign go in at 2, before c.
TEST_F(Insertion, ASelectionIsNotReplacedTheSignGoesAfterItsEnd)
{
    doc().typeText("abc");
    doc().setRange(0, 2);
    typeNormal("s");
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'a', u'b', kSep, 0xF073, u'c'}));
}

// 0x1000000 is one past the largest 24-bit colour. The sign is typed black (0) in its own font,
// with one warning.
TEST_F(Insertion, ARefusedColourBecomesBlackWithItsMessage)
{
    const Settings& s = session.settings();
    eisagogi(session, "s", s.normal, 0x1000000, false, false);
    EXPECT_EQ(chars().back().color, 0);
    EXPECT_EQ(chars().back().font, s.normal);
    EXPECT_EQ(prompts.messages(),
              QStringList{"Προσοχή!: Επέλεξε ένα βασικό χρώμα από τις ρυθμίσεις Γραμματοσειρών"});
}

// Only a Fthores "q" leaves the group open. A Fthores "a" closes it, and so does a normal "q"
// after an open one.
TEST_F(Insertion, PhthoraGroupStaysOpenOnlyAfterAnOpeningPhthora)
{
    const Settings& s = session.settings();
    eisagogi(session, "q", s.fthores, 0, false, false);
    EXPECT_TRUE(session.phthoraGroupVisible());
    eisagogi(session, "a", s.fthores, 0, false, false);
    EXPECT_FALSE(session.phthoraGroupVisible());
    eisagogi(session, "q", s.fthores, 0, false, false);
    typeNormal("q");
    EXPECT_FALSE(session.phthoraGroupVisible());
}

// "22pt" does not parse as a size. The failure comes after the blank and the sign have been typed,
// and they stay.
TEST_F(Insertion, FailuresShowTheNoDocumentMessageAndKeepWhatWasTyped)
{
    session.settings().MMegethos = "22pt";
    typeNormal("s");
    EXPECT_EQ(prompts.messages(), QStringList{"Προσοχή!: " + messages::kNoActiveDocument});
    // The blank and the character were typed before the size failed; they stay.
    EXPECT_EQ(codes(), (std::vector<char16_t>{kSep, 0xF073}));

    prompts.clear();
    session.settings().MMegethos = "22";
    eisagogi(session, "q", session.settings().fthores, 0, false, false);
    // Every later document edit fails, yet the insertion still closes the phthora group and shows
    // the same message.
    doc().setFailing(true);
    typeNormal("s");  // the phthora group still closes
    EXPECT_FALSE(session.phthoraGroupVisible());
    EXPECT_EQ(prompts.messages(), QStringList{"Προσοχή!: " + messages::kNoActiveDocument});
}

// undoSteps is 15 after two commands, the count of one insertion with a blank, so it measures only
// the last command. One SpeedButton4Click then removes that whole pair.
TEST_F(Insertion, OneUndoTakesBackTheWholeLastCommand)
{
    run(cmd::a1Click);
    run(cmd::a1Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{kSep, 0xF073, kSep, 0xF073}));
    EXPECT_EQ(session.undoSteps(), 15);
    run(cmd::SpeedButton4Click);
    EXPECT_EQ(codes(), (std::vector<char16_t>{kSep, 0xF073}));
    EXPECT_EQ(doc().selectionEnd(), 2);
    EXPECT_GE(host.disconnects(), 1);
}

} // namespace
} // namespace qz::test

namespace qz::test {
namespace {

// A composition that goes on after its sign stops once the insertion has shown a failure:
// the user sees the message once, and nothing after it is tried.
TEST_F(Insertion, AFailureShownByTheInsertionIsShownOnce)
{
    // Records whether the composition went on after the insertion.
    bool after = false;
    registry.add("composeClick", [&](Session& s) {
        eisagogiOrStop(s, "s", s.settings().normal, 0, false, false);
        after = true;
        // Would show a second message if reached. The test needs only one.
        throw PortError("a second failure");
    });
    // "x" is no number, so the insertion fails and eisagogiOrStop ends the command at once.
    session.settings().MMegethos = "x";
    run("composeClick");
    EXPECT_FALSE(after);
    EXPECT_EQ(prompts.messages(), QStringList{"Προσοχή!: " + messages::kNoActiveDocument});
}

} // namespace
} // namespace qz::test
