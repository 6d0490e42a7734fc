// Ison signs: the form chosen from the base, the combined sign, the kerning
// against the last character, and the pen signs rewritten after the base.
#include "phthora_test_support.h"

namespace qz::test::imp {
namespace {

// Adds nothing to CompositionTest; it gives the single-scenario ison tests below their own suite
// name, apart from the table-driven IsonCases.
class IsonTest : public CompositionTest {};

// One table row: the characters typed with given() before the test, the commands pressed in order,
// every sign the document must hold afterwards, and the undo step count left by the last press.
struct IsonCase {
    const char* name;
    std::vector<Given> before;
    std::vector<QString> commands;
    std::vector<Sign> after;
    int undoSteps;
};

// gtest calls this to name a failing row, so the output shows the case name instead of the
// struct's raw bytes.
void PrintTo(const IsonCase& c, std::ostream* os) { *os << c.name; }

class IsonCases : public CompositionTest, public ::testing::WithParamInterface<IsonCase> {};

// Each row is built in a fresh fixture, so no state carries from one case to the next.
TEST_P(IsonCases, BeforeCommandsAfter)
{
    const IsonCase& c = GetParam();
    given(c.before);
    press(c.commands);
    // The whole document is compared, which also checks that nothing before the base was changed.
    EXPECT_EQ(signs(), c.after);
    EXPECT_EQ(session.undoSteps(), c.undoSteps);
    // The insertion point must end right after the last sign. With the next line, this also
    // requires a collapsed selection.
    EXPECT_EQ(caret(), static_cast<int>(c.after.size()));
    EXPECT_EQ(doc().selectionStart(), caret());
    // A successful press shows no prompt at all.
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The base before the insertion point picks the form. For example, 0xF06A gives the capital 0xF044
// and 0xF061 gives the plain 0xF064. Kerned rows put equal and opposite spacing on the last
// character and on the ison, and leave 12 undo steps instead of 10. A second press of the same
// button replaces the single sign with a pair.
INSTANTIATE_TEST_SUITE_P(
    Ison, IsonCases,
    ::testing::Values(
        IsonCase{"CapitalAfterCategory3", {{kByz, 0xF06A}}, {"k1Click"}, {{0xF06A, kByz}, {0xF044, kIson}}, 10},
        IsonCase{"PlainAfterCategory2", {{kByz, 0xF061}}, {"k1Click"}, {{0xF061, kByz}, {0xF064, kIson}}, 10},
        IsonCase{"PlainAtTheStartOfTheDocument", {}, {"k1Click"}, {{0xF064, kIson}}, 10},
        IsonCase{"SecondPressCombines",
                 {{kByz, 0xF061}},
                 {"k1Click", "k1Click"},
                 {{0xF061, kByz}, {0xF065, kIson}, {0xF045, kIson}},
                 10},
        IsonCase{"CombinesAFamilyIsonFontInItsOwnFont",
                 {{kByz, 0xF061}, {kIsonFamily, 0xF022}},
                 {"l3Click"},
                 {{0xF061, kByz}, {0xF069, kIsonFamily}, {0xF049, kIson}},
                 10},
        IsonCase{"ColonCombinesToo",
                 {{kByz, 0xF061}, {kIson, 0xF03A}},
                 {"k5Click"},
                 {{0xF061, kByz}, {0xF075, kIson}, {0xF055, kIson}},
                 10},
        IsonCase{"MIsNoCombinationSoItRepeats",
                 {{kByz, 0xF061}},
                 {"k8Click", "k8Click"},
                 {{0xF061, kByz}, {0xF061, kIson}, {0xF061, kIson}},
                 10},
        IsonCase{"ACombinationLetterInAnotherFontIsNot",
                 {{kByz, 0xF061}, {kLoipa, 0xF064}},
                 {"k1Click"},
                 {{0xF061, kByz}, {0xF064, kLoipa}, {0xF064, kIson}},
                 10},
        IsonCase{"CapitalAfterLoipaA", {{kLoipa, 0xF041}}, {"k2Click"}, {{0xF041, kLoipa}, {0xF046, kIson}}, 10},
        IsonCase{"CapitalAfterPalaiaS", {{kPalaia, 0xF053}}, {"k2Click"}, {{0xF053, kPalaia}, {0xF046, kIson}}, 10},
        IsonCase{"LoipaSKernsTheCapitalUnderIt",
                 {{kLoipa, 0xF053}},
                 {"k3Click"},
                 {{0xF053, kLoipa, sp(0.25)}, {0xF047, kIson, sp(-0.25)}},
                 12},
        IsonCase{"LoipaSmallFKernsThePlainForm",
                 {{kLoipa, 0xF066}},
                 {"k3Click"},
                 {{0xF066, kLoipa, sp(-0.35)}, {0xF067, kIson, sp(0.35)}},
                 12},
        IsonCase{"PalaiaFKernsLikeLoipaSmallF",
                 {{kPalaia, 0xF046}},
                 {"k3Click"},
                 {{0xF046, kPalaia, sp(-0.35)}, {0xF067, kIson, sp(0.35)}},
                 12},
        IsonCase{"LoipaFKernsLess",
                 {{kLoipa, 0xF046}},
                 {"k3Click"},
                 {{0xF046, kLoipa, sp(-0.15)}, {0xF067, kIson, sp(0.15)}},
                 12},
        IsonCase{"TheLastCharacterIsKernedNotTheBase",
                 {{kLoipa, 0xF053}, {kXronos, 0xF073}},
                 {"k3Click"},
                 {{0xF053, kLoipa}, {0xF073, kXronos, sp(0.25)}, {0xF047, kIson, sp(-0.25)}},
                 12},
        IsonCase{"WideCategory1GlyphTakesTheCapitalUnderIt",
                 {{kByz, 0xF041}},
                 {"k1Click"},
                 {{0xF041, kByz, sp(-0.1818)}, {0xF044, kIson, sp(0.1818)}},
                 12}));

TEST_F(IsonTest, KerningDoesNotReachWhatIsTypedNext)
{
    // Loipa S is the kerned case from the table. It leaves spacing on both typed characters.
    given({{kLoipa, 0xF053}});
    press({"k3Click"});
    // The spacing is dereferenced, so the test also requires the insertion point to report one
    // definite spacing, reset to 0 after the kerned pair.
    EXPECT_FLOAT_EQ(*doc().selectionFont().spacing, 0.0f);
}

TEST_F(IsonTest, IsonTakesTheIsonColourShadowAndBold)
{
    // Colour, shadow and bold come from the ison settings. The size stays at the default music
    // size of 22.
    session.settings().xison = 0x123456;
    session.settings().Sison = true;
    session.settings().Bison = true;
    given({{kByz, 0xF061}});
    press({"k4Click"});
    const Char typed = chars().back();
    EXPECT_EQ(typed.code, 0xF068);
    EXPECT_EQ(typed.color, 0x123456);
    EXPECT_TRUE(typed.shadow);
    EXPECT_TRUE(typed.bold);
    EXPECT_EQ(typed.size, 22.0f);
}

// A measure that finds the base glyph "A" of the neume font only 3 pixels wide.
class NarrowA : public TextMeasure {
public:
    // Only a lone 0xF041 in the neume font is narrowed. Its requested size is recorded before
    // returning 3, and every other text goes to the fixed measure.
    int textWidth(const QString& text, const QString& font, double size, bool bold, bool italic) const override
    {
        if (text == QString(QChar(0xF041)) && font == kByz) {
            seen.push_back(size);
            return 3;
        }
        return fixed.textWidth(text, font, size, bold, italic);
    }
    int dpi() const override { return 96; }
    FixedTextMeasure fixed;
    // This is mutable because textWidth is const and still has to record each size it is asked
    // for.
    mutable std::vector<double> seen;
};

TEST_F(IsonTest, NarrowCategory1GlyphTakesThePlainFormUnkerned)
{
    NarrowA narrow;
    // A second session on the same host and registry uses the narrow measure. Only commands run
    // through narrowSession see the 3-pixel width.
    Session narrowSession(host, Platform{prompts, keys, narrow, os, clipboard, timers}, registry);
    given({{kByz, 0xF041}});
    registry.run(narrowSession, "k1Click");
    // By the same rule as the 16-point case below, 3 pixels fall short of 0.1818 x 22 = 4.0. So
    // the plain form is typed and neither character is spaced.
    EXPECT_EQ(signs(), (std::vector<Sign>{{0xF041, kByz}, {0xF064, kIson}}));
    EXPECT_EQ(narrowSession.undoSteps(), 9);
    // Exactly one measurement is made, at the music size, which shows the width is read once per
    // press.
    EXPECT_EQ(narrow.seen, (std::vector<double>{22.0}));  // measured at the music size
    EXPECT_FLOAT_EQ(*doc().selectionFont().spacing, 0.0f);

    // 3 pixels is wide enough at a size of 16 (0.1818 x 16 = 2.9): the kerned capital.
    host.setDocument(std::make_unique<MemoryDocument>());
    // The size is set on the session that runs the command, so the next press reads 16.
    narrowSession.settings().MMegethos = "16";
    given({{kByz, 0xF041}});
    registry.run(narrowSession, "k1Click");
    const auto out = chars();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].code, 0xF044);
    // The spacing is in points at the new size: -0.1818 x 16 = -2.9088.
    EXPECT_FLOAT_EQ(out[0].spacing, static_cast<float>(-0.1818 * 16));
    EXPECT_EQ(narrowSession.undoSteps(), 12);
}

// Pen rows carry no undo count; only the signs and the insertion point are checked.
struct PenCase {
    const char* name;
    std::vector<Given> before;
    QString command;
    std::vector<Sign> after;
};

void PrintTo(const PenCase& c, std::ostream* os) { *os << c.name; }

class PenCases : public CompositionTest, public ::testing::WithParamInterface<PenCase> {};

TEST_P(PenCases, RewriteThenType)
{
    const PenCase& c = GetParam();
    given(c.before);
    press({c.command});
    EXPECT_EQ(signs(), c.after);
    // Undo steps and prompts are not checked for pen presses.
    EXPECT_EQ(caret(), static_cast<int>(c.after.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Pen, PenCases,
    ::testing::Values(
        PenCase{"ShortFormAfterTheBaseMakesTheFullFormKerned",
                {{kByz, 0xF061}, {kIson, 0xF089}},
                "pen1Click",
                {{0xF061, kByz, sp(-0.25)}, {0xF089, kIson}, {0xF08B, kIson, sp(0.25)}}},
        PenCase{"FullFormAfterTheBaseBecomesShort",
                {{kByz, 0xF061}, {kIsonFamily, 0xF08B}},
                "pen1Click",
                {{0xF061, kByz}, {0xF089, kIson}, {0xF089, kIson}}},
        PenCase{"TheRewriteIsTheSameForEveryPen",
                {{kByz, 0xF061}, {kIson, 0xF08A}, {kIson, 0xF08F}},
                "pen2Click",
                {{0xF061, kByz}, {0xF088, kIson}, {0xF08D, kIson}, {0xF08D, kIson}}},
        PenCase{"BothWaysInOnePress",
                {{kByz, 0xF061}, {kIson, 0xF08E}, {kIson, 0xF08C}},
                "pen4Click",
                {{0xF061, kByz}, {0xF08C, kIson, sp(-0.25)}, {0xF08C, kIson}, {0xF08E, kIson, sp(0.25)}}},
        PenCase{"OnlyIsonFontsAreRewritten",
                {{kByz, 0xF061}, {kLoipa, 0xF08B}},
                "pen3Click",
                {{0xF061, kByz}, {0xF08B, kLoipa}, {0xF088, kIson}}},
        PenCase{"SignsBeforeTheBaseAreLeftAlone",
                {{kIson, 0xF08B}, {kByz, 0xF061}},
                "pen1Click",
                {{0xF08B, kIson}, {0xF061, kByz}, {0xF089, kIson}}}));

// The parameter is a command name. The same failure checks therefore run for both the ison and the
// pen path.
class IsonFailures : public CompositionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IsonFailures, NoMusicSizeShowsTheNoDocumentMessageAndTypesNothing)
{
    given({{kByz, 0xF061}, {kIson, 0xF089}});
    // "22pt" does not parse as a number. The press must stop before typing, and the two characters
    // stay exactly as given.
    session.settings().MMegethos = "22pt";
    press({GetParam()});
    EXPECT_EQ(codes(), (std::vector<char16_t>{0xF061, 0xF089}));
    // The shown text is the title and the body joined by ": ".
    EXPECT_EQ(prompts.messages(),
              QStringList{"Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-"});
}

TEST_P(IsonFailures, AClosedDocumentShowsTheNoDocumentMessage)
{
    given({{kByz, 0xF061}});
    // A failing document gives the same message here. The martyria buttons, by contrast, stop
    // silently.
    doc().setFailing(true);
    press({GetParam()});
    EXPECT_EQ(prompts.messages(),
              QStringList{"Προσοχή!: Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-"});
}

INSTANTIATE_TEST_SUITE_P(Ison, IsonFailures, ::testing::Values("k1Click", "pen1Click"));

} // namespace
} // namespace qz::test::imp
