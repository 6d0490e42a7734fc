// The buttons that open a menu of further commands.
#include "palette_logic_test_support.h"

#include "core/command_names.h"

namespace qz::test::spc {
namespace {

class SpecialMenus : public SpecialTest {
protected:
    // The menu answers, one per menu shown; -1 (dismissed) once they run out.
    void answer(std::vector<int> choices)
    {
        // next is not reset here, so callers set it back to 0 before each new run of answers.
        answers = std::move(choices);
        // Only shows of the Menu kind consume an answer, so a message shown between menus does not
        // shift the sequence.
        prompts.onShown = [this](const RecordingPrompts::Shown& shown) {
            if (shown.kind == RecordingPrompts::Shown::Menu)
                prompts.menuChoice = next < answers.size() ? answers[next++] : -1;
        };
    }
    // Renders each shown menu as caption, ": " and text, the same "anchor: items" form the kMenus
    // rows hold; other prompt kinds are skipped.
    QStringList menus() const
    {
        QStringList out;
        for (const auto& s : prompts.shown())
            if (s.kind == RecordingPrompts::Shown::Menu)
                out << s.caption + ": " + s.text;
        return out;
    }

    std::vector<int> answers;
    std::size_t next = 0;
};

struct MenuCase {
    const char* command;
    const char* menu;  // "anchor: items"; an empty anchor opens at the mouse pointer
    std::vector<const char*> runs;  // the command of each item
};

// For rythmClick the menu lists Greek labels rather than command names, and runs gives the command
// behind each label in the same order.
const MenuCase kMenus[] = {
    {"di6Click", ": dm13Click|dm14Click|dm15Click|dm16Click", {"dm13Click", "dm14Click", "dm15Click", "dm16Click"}},
    {"sa8Click", "sa8: is7Click|is6Click|is5Click|is4Click|is3Click|is2Click|is1Click",
     {"is7Click", "is6Click", "is5Click", "is4Click", "is3Click", "is2Click", "is1Click"}},
    {"sa9Click", "sa9: pen4Click|pen3Click|pen2Click|pen1Click", {"pen4Click", "pen3Click", "pen2Click", "pen1Click"}},
    {"endeikseisClick",
     "endeikseis: en1Click|en2Click|en3Click|en4Click|en5Click|en6Click|en7Click|en8Click|en9Click|en10Click|"
     "en11Click|en12Click|en13Click|en14Click|en15Click|en16Click",
     {"en1Click", "en2Click", "en3Click", "en4Click", "en5Click", "en6Click", "en7Click", "en8Click", "en9Click",
      "en10Click", "en11Click", "en12Click", "en13Click", "en14Click", "en15Click", "en16Click"}},
    {"par_popClick", "par_pop: par4Click|par3Click|par2Click|par1Click",
     {"par4Click", "par3Click", "par2Click", "par1Click"}},
    {"rythmClick",
     ": Ρύθμιση Πληκτρολογίου|Ρυθμίσεις QZ Server|Εντοπισμός Ρυθμίσεων από το Ενεργό Έγγραφο|Ρυθμίσεις",
     {"MenuItem17Click", "MenuItem18Click", "settingsRecoveryClick", "settingsWindowClick"}},
};

TEST_F(SpecialMenus, EveryItemRunsItsCommandOnce)
{
    // All item commands are registered through standIn first, so picking any item records its name
    // in ran.
    for (const MenuCase& m : kMenus)
        for (const char* command : m.runs)
            standIn(command);
    for (const MenuCase& m : kMenus) {
        // i starts at -1 to cover a dismissed menu, which must run nothing.
        for (int i = -1; i < static_cast<int>(m.runs.size()); ++i) {
            SCOPED_TRACE(std::string(m.command) + " item " + std::to_string(i));
            // Shown prompts, ran and next are cleared so each pick is judged on its own.
            prompts.clear();
            ran.clear();
            next = 0;
            answer({i, 0});  // a second answer would show if the menu opened again
            run(m.command);
            EXPECT_EQ(menus(), QStringList{QString::fromUtf8(m.menu)});
            if (i < 0)
                EXPECT_TRUE(ran.empty());
            else
                EXPECT_EQ(ran, std::vector<QString>{QString::fromUtf8(m.runs[i])});
        }
    }
}

TEST_F(SpecialMenus, TheFlatsMenuOpensAgainUntilClosed)
{
    for (const char* command : {"ft20Click", "sa6Click", "ft19Click", "sa3Click"})
        standIn(command);
    // The items are ft20Click, sa6Click, ft19Click, sa3Click and an empty fifth from the trailing
    // bar. Answers 1, 3 and 0 run sa6Click, sa3Click and ft20Click, each reopening the menu, and
    // answer 4 closes it, so four menus are shown.
    answer({1, 3, 0, 4, 2});  // the fifth item closes the menu
    run(cmd::sa7Click);
    EXPECT_EQ(ran, (std::vector<QString>{"sa6Click", "sa3Click", "ft20Click"}));
    const QString flats = "sa7: ft20Click|sa6Click|ft19Click|sa3Click|";
    EXPECT_EQ(menus(), (QStringList{flats, flats, flats, flats}));

    ran.clear();
    prompts.clear();
    next = 0;
    answer({2});  // then dismissed
    // Item 2 runs ft19Click and reopens the menu; with no answers left onShown sets -1, dismissing
    // it, so two menus are shown.
    run(cmd::sa7Click);
    EXPECT_EQ(ran, std::vector<QString>{"ft19Click"});
    EXPECT_EQ(menus().size(), 2);
}

// No onShown hook here, so menuChoice stays 0 for every menu. The test requires only that the
// repeat ends after more than one run, with one run per menu shown.
TEST_F(SpecialMenus, AFlatsMenuThatAlwaysAnswersTheSameStillCloses)
{
    standIn(cmd::ft20Click);
    prompts.menuChoice = 0;
    run(cmd::sa7Click);
    EXPECT_GT(ran.size(), 1u);
    EXPECT_EQ(ran.size(), static_cast<std::size_t>(menus().size()));  // each menu shown ran its item
}

TEST_F(SpecialMenus, TheMeasureMenuTypesThroughItsItems)
{
    given({{kByz, 0xF050}});
    // Answer 2 is dm15Click in the di6Click menu; it types 0xF0A7 after the 0xF050 base.
    answer({2});
    run(cmd::di6Click);
    ASSERT_EQ(signs().size(), 2u);
    EXPECT_EQ(signs()[1].code, 0xF0A7);
}

} // namespace
} // namespace qz::test::spc
