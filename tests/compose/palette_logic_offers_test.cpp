// The kentimata and yporroi offers and the apostrophe with a gorgon.
#include "palette_logic_test_support.h"

#include "core/command_names.h"

namespace qz::test::spc {
namespace {

class SpecialOffers : public SpecialTest {
protected:
    // Lists the codes of signs() in order, for comparison with a row's after column.
    std::vector<char16_t> signCodes()
    {
        std::vector<char16_t> out;
        for (const Char& c : signs())
            out.push_back(c.code);
        return out;
    }
    int menusShown() const
    {
        int n = 0;
        // Adds one for each shown prompt of the Menu kind, the bool converting to 0 or 1.
        for (const auto& s : prompts.shown())
            n += s.kind == RecordingPrompts::Shown::Menu;
        return n;
    }
};

// kentimata and yporroi feed the two apostrofos settings, oldSigns toggles old sign mode, and
// menuChoice is the fixed menu answer, with -1 meaning dismissed.
struct OfferCase {
    const char* name;
    std::vector<Given> before;
    bool kentimata, yporroi, oldSigns;
    int menuChoice;
    const char* command;
    std::vector<char16_t> after;   // codes of the signs, separators left out
    const char* menu;              // "anchor: items" of the menu shown, or nullptr
};

// Trace of the a3 rows: with the kentimata option on, after Byzantina 0xF06A a menu of a10Click
// and a11Click is shown. Answer -1 types nothing, 0 adds 0xF078, and 1 replaces the base with the
// joined 0xF09E. The offer needs that exact code in Byzantina: 0xF06B, or 0xF06A in Loipa, gets
// 0xF078 directly with no menu even though menuChoice is 1.
const OfferCase kOfferCases[] = {
    // a3: the kentimata offer.
    {"KentimaWithoutTheOptionTypesX", {{kByz, 0xF06A}}, false, false, false, -1, "a3Click", {0xF06A, 0xF078}, nullptr},
    {"KentimaWithTheOptionOnlyOffers", {{kByz, 0xF06A}}, true, false, false, -1, "a3Click", {0xF06A},
     "a3: a10Click|a11Click"},
    {"KentimaOfferFirstItem", {{kByz, 0xF06A}}, true, false, false, 0, "a3Click", {0xF06A, 0xF078},
     "a3: a10Click|a11Click"},
    {"KentimaOfferSecondItemJoins", {{kByz, 0xF06A}}, true, false, false, 1, "a3Click", {0xF09E},
     "a3: a10Click|a11Click"},
    {"OfferLooksPastTimeSigns", {{kByz, 0xF06A}, {kXronos, 0xF073}}, true, false, false, -1, "a3Click",
     {0xF06A, 0xF073}, "a3: a10Click|a11Click"},
    {"NoOfferAfterAnotherNeume", {{kByz, 0xF06B}}, true, false, false, 1, "a3Click", {0xF06B, 0xF078}, nullptr},
    {"NoOfferAfterTheSameCodeInLoipa", {{kLoipa, 0xF06A}}, true, false, false, 1, "a3Click", {0xF06A, 0xF078},
     nullptr},
    {"A11WithoutKentimaTypesX", {{kByz, 0xF061}}, false, false, false, -1, "a11Click", {0xF061, 0xF078}, nullptr},
    // The joined sign takes the kentima's place, before what was typed after it.
    {"A11JoinsAtTheKentima", {{kByz, 0xF06A}, {kXronos, 0xF073}}, false, false, false, -1, "a11Click",
     {0xF09E, 0xF073}, nullptr},
    // c13: the yporroi offer.
    {"ApostropheWithoutTheOption", {{kByz, 0xF06A}}, false, false, false, -1, "c13Click", {0xF06A, 0xF027}, nullptr},
    {"ApostropheInOldSignMode", {{kByz, 0xF06A}}, false, false, true, -1, "c13Click", {0xF06A, 0xF027}, nullptr},
    {"YporroiOffer", {{kByz, 0xF06A}}, false, true, false, -1, "c13Click", {0xF06A}, "c13: c15Click|c16Click"},
    {"YporroiOfferSecondItemJoins", {{kByz, 0xF06A}}, false, true, false, 1, "c13Click", {0xF0A0},
     "c13: c15Click|c16Click"},
    {"KentimataOptionDoesNotOfferYporroi", {{kByz, 0xF06A}}, true, false, false, 1, "c13Click", {0xF06A, 0xF027},
     nullptr},
    {"C16WithoutKentimaActsAsC15", {{kByz, 0xF061}}, false, false, false, -1, "c16Click", {0xF061, 0xF027}, nullptr},
};

class OfferCases : public SpecialOffers, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferCases, BeforeCommandAfter)
{
    const OfferCase& c = GetParam();
    session.settings().apostrofos_kentimata = c.kentimata;
    session.settings().apostrofos_yporoi = c.yporroi;
    // toggleOldSignMode flips the mode, so it is called only for rows that ask for old signs.
    if (c.oldSigns)
        session.toggleOldSignMode();
    prompts.menuChoice = c.menuChoice;
    // Settings and the menu answer are set before given and run, so the command sees them when it
    // decides whether to offer.
    given(c.before);
    run(c.command);
    EXPECT_EQ(signCodes(), c.after);
    if (c.menu) {
        // A row with a menu expects exactly one, and front() is that menu because no messages may
        // be shown, as the last check requires.
        ASSERT_EQ(menusShown(), 1);
        const auto& shown = prompts.shown().front();
        EXPECT_EQ(shown.caption + ": " + shown.text, QString::fromUtf8(c.menu));
    } else {
        EXPECT_EQ(menusShown(), 0);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferCases, ::testing::ValuesIn(kOfferCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The joined 0xF09E is typed in Loipa at size 22; once old sign mode is switched on, the plain
// apostrophe from c13Click comes in kPalaia.
TEST_F(SpecialOffers, TheOfferedSignsHaveTheirRoles)
{
    session.settings().apostrofos_kentimata = true;
    prompts.menuChoice = 1;
    given({{kByz, 0xF06A}});
    run(cmd::a3Click);
    const std::vector<Char> s = signs();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(describe(s[0]), describe(Char{0xF09E, kLoipa, 22.0f, 1, false, false, 0, 0.0f}));

    session.toggleOldSignMode();
    host.setDocument(std::make_unique<MemoryDocument>());
    run(cmd::c13Click);
    EXPECT_EQ(signs().at(0).font, kPalaia);
}

// The apostrophe and gorgon: a diastole before them is kerned under the pair.
TEST_F(SpecialOffers, ApostropheWithGorgonAfterADiastole)
{
    // bar is the diastole typed before the press; gorgon and gorgonFont are the code and font the
    // command is expected to type after the apostrophe 0xF027.
    struct Case {
        const char* command;
        char16_t bar;
        char16_t gorgon;
        QString gorgonFont;
    };
    // c14Click is tried after two diastole codes, 0xF050 and 0xF04F, and c17Click types its gorgon
    // in Loipa.
    const Case cases[] = {
        {"c14Click", 0xF050, 0xF0D0, kByz},
        {"c14Click", 0xF04F, 0xF0D0, kByz},
        {"c17Click", 0xF07B, 0xF0A5, kLoipa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A fresh document for each case, so chars() holds only the diastole and the two typed
        // signs.
        host.setDocument(std::make_unique<MemoryDocument>());
        given({{kByz, c.bar}});
        run(c.command);
        const std::vector<Char> s = chars();
        ASSERT_EQ(s.size(), 3u);  // no separator after a diastole
        // The diastole is moved to position 7 with spacing 4.62 so it sits under the pair, and the
        // press takes 13 undo steps against 10 when no diastole precedes.
        EXPECT_EQ(describe(s[0]), describe(Char{c.bar, kByz, 22.0f, 0, false, false, 7, 4.62f}));
        EXPECT_EQ(describe(s[1]), describe(Char{0xF027, kByz, 22.0f, 1, false, false, 0, 0.0f}));
        EXPECT_EQ(describe(s[2]), describe(Char{c.gorgon, c.gorgonFont, 22.0f, 2, true, false, 0, 0.0f}));
        EXPECT_EQ(session.undoSteps(), 13);
        EXPECT_EQ(caret(), 3);
    }
}

TEST_F(SpecialOffers, ApostropheWithGorgonElsewhereLeavesTheNoteAlone)
{
    // Byzantina 0xF061 is not a diastole, and Loipa 0xF050 has a diastole's code but not its font.
    // Both keep position 0 and spacing 0 and take 10 undo steps.
    for (const Given& before : {Given{kByz, 0xF061}, Given{kLoipa, 0xF050}}) {
        host.setDocument(std::make_unique<MemoryDocument>());
        given({before});
        run(cmd::c14Click);
        const std::vector<Char> s = signs();
        ASSERT_EQ(s.size(), 3u);
        EXPECT_EQ(s[0].position, 0);
        EXPECT_EQ(s[0].spacing, 0.0f);
        EXPECT_EQ(s[1].code, 0xF027);
        EXPECT_EQ(s[2].code, 0xF0D0);
        EXPECT_EQ(session.undoSteps(), 10);
    }
}

TEST_F(SpecialOffers, FailuresShowTheNoDocumentMessage)
{
    given({{kByz, 0xF050}});
    // A music size that is not a number makes c14Click fail with the no-document message and type
    // nothing.
    session.settings().MMegethos = "large";
    run(cmd::c14Click);
    EXPECT_EQ(signs().size(), 1u);
    EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});

    prompts.clear();
    // The size is restored, so the next two failures come only from setFailing, each press giving
    // its own message.
    session.settings().MMegethos = "22";
    doc().setFailing(true);
    run(cmd::a3Click);
    run(cmd::c16Click);
    doc().setFailing(false);
    EXPECT_EQ(prompts.messages(), (QStringList{kNoDocument, kNoDocument}));
    EXPECT_EQ(signs().size(), 1u);
}

} // namespace
} // namespace qz::test::spc
