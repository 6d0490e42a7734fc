// The buttons that choose one of two commands from the music before them.
#include "palette_logic_test_support.h"

#include "core/command_names.h"

namespace qz::test::spc {
namespace {

// The chosen commands are replaced by stand-ins that only note that they ran.
class SpecialChoices : public SpecialTest {
protected:
    // Registers through standIn every name that appears in the ran column of kChoiceCases, eleven
    // in all, so each chooser's target is recorded in ran rather than typing into the document.
    SpecialChoices()
    {
        for (const char* name : {"h6Click", "h9Click", "h10Click", "h11Click", "h12Click", "tr1Click", "tr2Click",
                                 "ka8Click", "ka9Click", "ka4Click", "ka1Click"})
            standIn(name);
    }
};

// One row: the music given before the press, the chooser command pressed, and the one command it
// is expected to pick.
struct ChoiceCase {
    const char* name;
    std::vector<Given> before;
    const char* command;
    const char* ran;
};

// Each row fixes the preceding sign by font and code. For example, xr11Click after Byzantina
// 0xF03D picks h10Click, while after Byzantina 0xF041 or after lyrics it picks h9Click. In the
// LooksPast row a trailing time sign and kQz space are skipped to reach 0xF03D.
const ChoiceCase kChoiceCases[] = {
    {"Xr11AfterByzantinaEquals", {{kByz, 0xF03D}}, "xr11Click", "h10Click"},
    {"Xr11AfterByzantinaPlus", {{kByz, 0xF02B}}, "xr11Click", "h10Click"},
    {"Xr11AfterByzantinaH", {{kByz, 0xF048}}, "xr11Click", "h10Click"},
    {"Xr11AfterLoipaA0", {{kLoipa, 0xF0A0}}, "xr11Click", "h10Click"},
    {"Xr11AfterCategory3", {{kByz, 0xF078}}, "xr11Click", "h10Click"},
    {"Xr11AfterLoipaCategory3", {{kLoipa, 0xF077}}, "xr11Click", "h10Click"},
    {"Xr11AfterAnOrdinaryNeume", {{kByz, 0xF041}}, "xr11Click", "h9Click"},
    {"Xr11AfterLoipaH", {{kLoipa, 0xF048}}, "xr11Click", "h9Click"},
    {"Xr11AfterLyricsOnly", {{kText, u'α'}}, "xr11Click", "h9Click"},
    {"Xr11LooksPastTimeSignsAndMarks", {{kByz, 0xF03D}, {kXronos, 0xF073}, {kQz, u' '}}, "xr11Click", "h10Click"},
    {"Xr12AfterByzantinaPlus", {{kByz, 0xF02B}}, "xr12Click", "h12Click"},
    {"Xr12AfterByzantinaH", {{kByz, 0xF048}}, "xr12Click", "h11Click"},
    {"Xr12HasNoA0Rule", {{kLoipa, 0xF0A0}}, "xr12Click", "h11Click"},
    {"Xr12AfterCategory3", {{kByz, 0xF03A}}, "xr12Click", "h12Click"},
    {"Xr14AfterByzantinaEquals", {{kByz, 0xF03D}}, "xr14Click", "tr2Click"},
    {"Xr14AfterByzantinaSemicolon", {{kByz, 0xF03B}}, "xr14Click", "tr1Click"},
    {"Xr21AfterByzantinaH", {{kByz, 0xF048}}, "xr21Click", "ka8Click"},
    {"Xr21AfterLoipaH", {{kLoipa, 0xF048}}, "xr21Click", "ka9Click"},
    {"Xr21AfterLoipaCategory3", {{kLoipa, 0xF065}}, "xr21Click", "ka8Click"},
    {"Xr21AfterByzantinaSemicolon", {{kByz, 0xF03B}}, "xr21Click", "ka8Click"},
    {"Xr22AfterByzantinaSemicolon", {{kByz, 0xF03B}}, "xr22Click", "ka4Click"},
    {"Xr22AfterAnOrdinaryNeume", {{kByz, 0xF061}}, "xr22Click", "ka1Click"},
    {"Xr10AlwaysRunsH6", {{kByz, 0xF03D}}, "xr10Click", "h6Click"},
};

class ChoiceCases : public SpecialChoices, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceCases, BeforeCommandRan)
{
    const ChoiceCase& c = GetParam();
    given(c.before);
    // Taken after given, so the check below compares against the end of the given music.
    const int end = caret();
    run(c.command);
    // Exactly one entry, so a chooser that ran both targets, or neither, fails.
    EXPECT_EQ(ran, std::vector<QString>{QString::fromUtf8(c.ran)});
    EXPECT_EQ(caret(), end);  // the look back leaves the insertion point where it was
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The row's name becomes the test name, so names must stay unique and made only of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Choices, ChoiceCases, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SpecialChoices, WithoutADocumentNothingRuns)
{
    given({{kByz, 0xF03D}});
    // The document fails only for the xr21Click press; failing is switched off again before the
    // checks so the rest of the test sees a working document.
    doc().setFailing(true);
    run(cmd::xr21Click);
    doc().setFailing(false);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});
}

// With the real commands behind it: the lowered time sign of the chosen form.
class SpecialChoicesTyping : public SpecialTest {};

// Runs the real ka8Click and ka9Click. After Byzantina 0xF048 the typed sign is Byzantina 0xF0A9
// at position -33; after Loipa 0xF048 it is Loipa 0xF04D, matching the Xr21 rows of kChoiceCases.
TEST_F(SpecialChoicesTyping, Xr21TypesTheFormOfItsBase)
{
    given({{kByz, 0xF048}});
    run(cmd::xr21Click);
    EXPECT_EQ(signs().back().code, 0xF0A9);
    EXPECT_EQ(signs().back().font, kByz);
    EXPECT_EQ(signs().back().position, -33);

    // A fresh document, so the second given starts empty and signs().back() is the sign this press
    // typed.
    host.setDocument(std::make_unique<MemoryDocument>());
    given({{kLoipa, 0xF048}});
    run(cmd::xr21Click);
    EXPECT_EQ(signs().back().code, 0xF04D);
    EXPECT_EQ(signs().back().font, kLoipa);
}

} // namespace
} // namespace qz::test::spc
