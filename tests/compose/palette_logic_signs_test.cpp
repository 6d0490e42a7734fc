// Signs with a small logic of their own: b21, the lowered time signs, the
// breath mark, m8, the measure signs after a diastole, the reference marks,
// the new paragraph and pa2.
#include "palette_logic_test_support.h"

#include "core/command_names.h"

namespace qz::test::spc {
namespace {

// Adds fresh(), which lets a loop start each case over inside one test: it puts in a new empty
// document, clears the shown messages and types the given characters. Settings and the session are
// left as the previous case set them, so a case that needs a particular size must set it itself.
class SpecialSigns : public SpecialTest {
protected:
    void fresh(const std::vector<Given>& before = {})
    {
        host.setDocument(std::make_unique<MemoryDocument>());
        // Cleared so that a case's message checks see only the messages of its own run.
        prompts.clear();
        given(before);
    }
};

TEST_F(SpecialSigns, B21KeepsTheLookOfTheTextAndOnlySetsFontAndSize)
{
    // A text character typed at size 12, then given colour 7 and position 5. This is the look b21
    // must keep; the range is then set back to a caret after the character.
    raw(kText, u'λ', 12.0f);
    doc().setRange(0, 1);
    Font look;
    look.color = 7;
    look.position = 5;
    doc().setSelectionFont(look);
    doc().setRange(1, 1);
    // Set to 7 so the final check can show that b21 leaves the undo step count as it found it.
    session.setUndoSteps(7);
    run(cmd::b21Click);
    const std::vector<Char> s = chars();
    ASSERT_EQ(s.size(), 2u);
    // Colour 7 and position 5 come from the text character. Only the font, now Loipa, and the
    // size, 22.0 instead of the text's 12, are replaced.
    EXPECT_EQ(describe(s[1]), describe(Char{0xF09F, kLoipa, 22.0f, 7, false, false, 5, 0.0f}));
    EXPECT_EQ(caret(), 2);
    EXPECT_EQ(session.undoSteps(), 7);
}

TEST_F(SpecialSigns, LoweredTimeSigns)
{
    // One case: the command, the music size as the settings string, and the expected code, font
    // and position.
    struct Case {
        const char* command;
        const char* size;
        char16_t code;
        QString font;
        int position;
    };
    // Each expected position is −1.5 × the size, with a half going to the even neighbour. Size 22
    // gives −33, 25 gives −37.5 → −38, and 23 gives −34.5 → −34.
    const Case cases[] = {
        {"ka8Click", "22", 0xF0A9, kByz, -33},
        {"ka8Click", "25", 0xF0A9, kByz, -38},  // 37.5
        {"ka9Click", "23", 0xF04D, kLoipa, -34}, // 34.5
        {"ka9Click", "22", 0xF04D, kLoipa, -33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " at " + c.size);
        fresh();
        // Set in every case because fresh() keeps the size the previous case left.
        session.settings().MMegethos = c.size;
        run(c.command);
        const std::vector<Char> s = signs();
        ASSERT_EQ(s.size(), 1u);
        const float size = QString(c.size).toFloat();
        // Colour 2 with bold is the xgorgo/Bgorgo pair from SpecialTest, so the sign took that
        // role's format.
        EXPECT_EQ(describe(s[0]), describe(Char{c.code, c.font, size, 2, true, false, c.position, 0.0f}));
        EXPECT_EQ(session.undoSteps(), 10);
        EXPECT_EQ(caret(), 1);
    }
}

TEST_F(SpecialSigns, BreathMarkAlternatesInPlace)
{
    given({{kByz, 0xF061}, {kFthores, 0xF022}});
    // The Fthores sign 0xF022 is swapped in place on each press rather than followed by a new one.
    // Three presses go to 0xF027, back to 0xF022 and to 0xF027 again, and the character count
    // stays at two.
    const char16_t expected[] = {0xF027, 0xF022, 0xF027};
    for (const char16_t code : expected) {
        run(cmd::kar5Click);
        const std::vector<Char> s = chars();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(describe(s[1]), describe(Char{code, kFthores, 22.0f, 1, false, false, 0, 0.0f}));
        EXPECT_EQ(caret(), 2);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SpecialSigns, BreathMarkAfterADiastoleIsKernedIntoIt)
{
    given({{kByz, 0xF050}});
    run(cmd::kar5Click);
    const std::vector<Char> s = chars();
    ASSERT_EQ(s.size(), 2u);
    // 4.62 is 0.21 × 22. It is put on the preceding Byz 0xF050, not on the new mark, whose spacing
    // stays 0.
    EXPECT_EQ(describe(s[0]), describe(Char{0xF050, kByz, 22.0f, 0, false, false, 0, 4.62f}));
    EXPECT_EQ(describe(s[1]), describe(Char{0xF027, kFthores, 22.0f, 1, false, false, 0, 0.0f}));
    // The undo count is 12 here, against 10 when the mark is only added, as in the next test.
    EXPECT_EQ(session.undoSteps(), 12);
    EXPECT_EQ(caret(), 2);
}

TEST_F(SpecialSigns, BreathMarkElsewhereIsAdded)
{
    // Each given character matches neither the swapped Fthores sign nor the kerned Byz base in
    // both font and code. In all three cases the mark is appended and the base keeps spacing 0.
    for (const Given& before : {Given{kByz, 0xF061}, Given{kLoipa, 0xF022}, Given{kLoipa, 0xF050}}) {
        fresh({before});
        run(cmd::kar5Click);
        const std::vector<Char> s = chars();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].code, before.code);
        EXPECT_EQ(s[0].spacing, 0.0f);
        EXPECT_EQ(s[1].code, 0xF027);
        EXPECT_EQ(session.undoSteps(), 10);
    }
}

TEST_F(SpecialSigns, TildeAfterU25IsTypedPlainly)
{
    given({{kFthores, 0xF025}});
    run(cmd::m8Click);
    const std::vector<Char> s = chars();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].spacing, 0.0f);
    // After Fthores 0xF025 the tilde gets no spacing on either side, but it keeps the same
    // position −3 as in the kerned case.
    EXPECT_EQ(describe(s[1]), describe(Char{0xF07E, kByz, 22.0f, 1, false, false, -3, 0.0f}));
    EXPECT_EQ(session.undoSteps(), 10);
}

TEST_F(SpecialSigns, TildeElsewhereIsPulledIntoWhatItFollows)
{
    given({{kByz, 0xF061}});
    run(cmd::m8Click);
    const std::vector<Char> s = chars();
    ASSERT_EQ(s.size(), 2u);
    // 2.2 is 0.1 × 22. The preceding character is pulled back by 2.2 and the tilde gets +2.2 of
    // its own, and the change costs 13 undo steps.
    EXPECT_FLOAT_EQ(s[0].spacing, -2.2f);
    EXPECT_EQ(describe(s[1]), describe(Char{0xF07E, kByz, 22.0f, 1, false, false, -3, 2.2f}));
    EXPECT_EQ(session.undoSteps(), 13);
    EXPECT_EQ(caret(), 2);

    // With nothing before it, only the tilde's own +2.2 is set, and no message is shown.
    fresh();  // at the very start of the document
    run(cmd::m8Click);
    ASSERT_EQ(chars().size(), 1u);
    EXPECT_FLOAT_EQ(chars()[0].spacing, 2.2f);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SpecialSigns, MeasureSignsAfterADiastole)
{
    struct Case {
        const char* command;
        Given before;
        char16_t typed;
    };
    // The three commands type 0xF0A5–0xF0A7 only after Byz 0xF050. After another Byz code, or
    // 0xF050 in Loipa, they type other codes, and dm13 gives 0xF05D in both.
    const Case cases[] = {
        {"dm13Click", {kByz, 0xF050}, 0xF0A5}, {"dm14Click", {kByz, 0xF050}, 0xF0A6},
        {"dm15Click", {kByz, 0xF050}, 0xF0A7}, {"dm13Click", {kByz, 0xF061}, 0xF05D},
        {"dm14Click", {kByz, 0xF061}, 0xF07D}, {"dm15Click", {kByz, 0xF061}, 0xF07C},
        {"dm13Click", {kLoipa, 0xF050}, 0xF05D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        fresh({c.before});
        run(c.command);
        const std::vector<Char> s = signs();
        // signs() drops the one-point separators, so two means the base plus the typed sign.
        ASSERT_EQ(s.size(), 2u);
        // Colour 4 with bold and shadow is the xmetra/Bmetra/Smetra set from SpecialTest.
        EXPECT_EQ(describe(s[1]), describe(Char{c.typed, kByz, 22.0f, 4, true, true, 0, 0.0f}));
    }
}

TEST_F(SpecialSigns, ReferenceMarksAreRaised)
{
    struct Case {
        const char* command;
        const char* size;
        char16_t mark;
        int position;
    };
    // The positions grow with the size. par1–par3 sit at 18 at size 22 and par1 at 20 at size 25,
    // while par4 sits at 13 at 22 and 15 at 25.
    const Case cases[] = {
        {"par1Click", "22", u'a', 18}, {"par2Click", "22", u'b', 18}, {"par3Click", "22", u'c', 18},
        {"par4Click", "22", u'd', 13}, {"par1Click", "25", u'a', 20}, {"par4Click", "25", u'd', 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " at " + c.size);
        fresh({{kByz, 0xF061}});
        session.settings().MMegethos = c.size;
        run(c.command);
        const std::vector<Char> s = chars();
        ASSERT_EQ(s.size(), 2u);  // the small-sign font takes no separator
        EXPECT_EQ(describe(s[1]),
                  describe(Char{c.mark, kQz, QString(c.size).toFloat(), 5, true, false, c.position, 0.0f}));
        EXPECT_EQ(session.undoSteps(), 10);
        EXPECT_EQ(caret(), 2);
    }
}

TEST_F(SpecialSigns, NewParagraphTakesTheMusicParagraphFormat)
{
    // A text paragraph comes first, so the test can check afterwards that it keeps its left
    // alignment.
    doc().typeText("κείμενο");
    run(cmd::SpeedButton14Click);
    EXPECT_EQ(doc().paragraphsCount(), 2);
    ParagraphFormatPatch expected;
    expected.spaceBefore = 0.0f;
    expected.spaceAfter = 0.0f;
    expected.lineSpacingRule = LineSpacingRule::Exactly;
    expected.lineSpacing = 58.0f;
    expected.alignment = Alignment::Justify;
    const ParagraphFormatPatch now = doc().paragraphFormat();
    EXPECT_EQ(now.spaceBefore, expected.spaceBefore);
    EXPECT_EQ(now.spaceAfter, expected.spaceAfter);
    EXPECT_EQ(now.lineSpacingRule, expected.lineSpacingRule);
    EXPECT_EQ(now.lineSpacing, expected.lineSpacing);
    EXPECT_EQ(now.alignment, expected.alignment);
    doc().setRange(0, 0);
    EXPECT_EQ(doc().paragraphFormat().alignment, Alignment::Left);  // the paragraph before keeps its own
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(SpecialSigns, NewParagraphWithABadLineDistanceReportsIt)
{
    // With this line distance the command still adds the paragraph, but it shows one "QZ: "
    // message and leaves the format as it was.
    session.settings().ApostasiGrammon = "58pt";
    run(cmd::SpeedButton14Click);
    EXPECT_EQ(doc().paragraphsCount(), 2);  // the paragraph is there, its format is not
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("QZ: "));
    EXPECT_EQ(doc().paragraphFormat().alignment, Alignment::Left);
}

TEST_F(SpecialSigns, Pa2TypesTwoOldSigns)
{
    // One press types two signs. Both are in the Palaia font with colour 1, the normal role's
    // colour.
    run(cmd::pa2Click);
    const std::vector<Char> s = signs();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(describe(s[0]), describe(Char{0xF073, kPalaia, 22.0f, 1, false, false, 0, 0.0f}));
    EXPECT_EQ(describe(s[1]), describe(Char{0xF078, kPalaia, 22.0f, 1, false, false, 0, 0.0f}));
}

// The commands that look back show the no-document message; the others leave a
// failure to the general report.
TEST_F(SpecialSigns, FailureMessages)
{
    // With the Byz 0xF050 base given, the failing document stops each command while it reads back.
    // Only the no-document message is shown and the single given character is all that remains.
    const char* lookingBack[] = {"kar5Click", "m8Click", "dm13Click"};
    for (const char* command : lookingBack) {
        SCOPED_TRACE(command);
        fresh({{kByz, 0xF050}});
        doc().setFailing(true);
        run(command);
        doc().setFailing(false);
        EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});
        EXPECT_EQ(chars().size(), 1u);
    }
    fresh({{kByz, 0xF050}});
    // A size that cannot be read as a number stops kar5 the same way a document failure does.
    session.settings().MMegethos = "x";
    run(cmd::kar5Click);  // the kerning needs the size: nothing is typed
    EXPECT_EQ(prompts.messages(), QStringList{kNoDocument});
    EXPECT_EQ(chars().size(), 1u);

    fresh();
    // The size is set back to 22, so that only the document failure can stop b21 and its message
    // carries the general "QZ: " prefix.
    session.settings().MMegethos = "22";
    doc().setFailing(true);
    run(cmd::b21Click);
    doc().setFailing(false);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("QZ: "));
}

} // namespace
} // namespace qz::test::spc
