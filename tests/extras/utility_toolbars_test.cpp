// The toolbar switch: what it hides, what it brings back, its message and its
// caption.
#include "tidy_fixture.h"

#include "extras/utility_state.h"
#include "extras/utility_toolbars.h"

#include "core/command_names.h"
#include "core/messages.h"

namespace qz::test {
namespace {

// Toolbars by index from 1: their type and visibility; one may refuse to change.
class FakeBars : public CommandBars {
public:
    // type sorts the toolbar into a kind. In these tests only type 0 toolbars are hidden; kMenuBar
    // and kPopup keep their visibility.
    struct Bar {
        int type;
        bool visible;
    };
    std::vector<Bar> bars;
    // Indexes start at 1, so the default 0 never matches and no call throws.
    int failAt = 0;  // this index throws when set

    int count() override { return static_cast<int>(bars.size()); }
    // Indexes from 1 are mapped to vector slots with i - 1. at() throws std::out_of_range for an
    // index outside the list.
    int type(int i) override { return bars.at(static_cast<std::size_t>(i - 1)).type; }
    bool visible(int i) override { return bars.at(static_cast<std::size_t>(i - 1)).visible; }
    // The throw comes before the assignment, so the refusing toolbar keeps the visibility it had.
    void setVisible(int i, bool v) override
    {
        if (i == failAt)
            throw PortError("the word processor is busy");
        bars.at(static_cast<std::size_t>(i - 1)).visible = v;
    }
    // A snapshot of every toolbar's visibility in index order, for comparing whole states.
    std::vector<bool> visibility() const
    {
        std::vector<bool> out;
        for (const Bar& b : bars)
            out.push_back(b.visible);
        return out;
    }
};

constexpr int kMenuBar = 1;
constexpr int kPopup = 2;

class Toolbars : public ::testing::Test {
protected:
    FakeBars bars;
    RecordingPrompts prompts;
    ToolbarSwitch state;
};

// Trace with types [0,1,0,2,0] and visibility [T,T,F,F,T]. The first press hides only the visible
// type-0 bars 1 and 5, giving [F,T,F,F,F], and flips the caption and direction. The second press
// shows bars 1 and 5 again. Bar 3 was already hidden, so it is not remembered and stays hidden.
TEST_F(Toolbars, TwoPressesBringBackExactlyTheToolbarsThatShowedAndNeverTouchOtherTypes)
{
    bars.bars = {{0, true}, {kMenuBar, true}, {0, false}, {kPopup, false}, {0, true}};
    const auto before = bars.visibility();

    toggleToolbars(bars, prompts, state);
    EXPECT_EQ(bars.visibility(), (std::vector<bool>{false, true, false, false, false}));
    // The warning is prefixed with the attention title and is shown only on the hiding press.
    EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + QStringLiteral(": ") + kToolbarWarning});
    EXPECT_EQ(state.caption, QStringLiteral("Εμφάνιση Γραμμών Εργαλείων"));
    EXPECT_FALSE(state.hideNext);

    toggleToolbars(bars, prompts, state);
    EXPECT_EQ(bars.visibility(), before);
    EXPECT_EQ(prompts.messages().size(), 1);  // no message on the way back
    EXPECT_EQ(state.caption, QStringLiteral("Απόκρυψη Γραμμών Εργαλείων"));
    EXPECT_TRUE(state.hideNext);
}

// With zero toolbars nothing is prompted and the direction stays on hide. The caption keeps its
// starting text, which differs from the caption a full round trip sets.
TEST_F(Toolbars, NoToolbarsMeansNothingAtAll)
{
    toggleToolbars(bars, prompts, state);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(state.hideNext);
    EXPECT_EQ(state.caption, QStringLiteral("Απόκρυψη Γραμμών Εργαλείων Word "));
}

// Bar 2 throws partway through hiding. The exception reaches the caller and hideNext stays true,
// so the next press, with nothing failing, hides again and only then flips.
TEST_F(Toolbars, AFailureLeavesTheDirectionAsItWas)
{
    bars.bars = {{0, true}, {0, true}, {0, true}};
    bars.failAt = 2;
    EXPECT_THROW(toggleToolbars(bars, prompts, state), PortError);
    EXPECT_TRUE(state.hideNext);
    bars.failAt = 0;
    toggleToolbars(bars, prompts, state);
    EXPECT_FALSE(state.hideNext);
}

// The bar pushed after the first press was not among the ones hidden. The restoring press brings
// back bar 1 and leaves the new bar hidden.
TEST_F(Toolbars, AToolbarThatCameAfterTheHidingIsLeftAlone)
{
    bars.bars = {{0, true}};
    toggleToolbars(bars, prompts, state);
    bars.bars.push_back({0, false});
    toggleToolbars(bars, prompts, state);
    EXPECT_EQ(bars.visibility(), (std::vector<bool>{true, false}));
}

using ToolbarCommand = TidyUtilityTest;

// Through the command, portToolbarsShown follows each press. Each press emits the new caption,
// first the "show" text, then the "hide again" text. Only the first press shows the warning.
TEST_F(ToolbarCommand, N18SwitchesTheDocumentsToolbarsAndAnnouncesTheCaption)
{
    UtilityState& state = utilityState(session);
    QStringList captions;
    QObject::connect(&state, &UtilityState::toolbarCaptionChanged, [&](const QString& c) { captions << c; });
    run(cmd::N18Click);
    EXPECT_FALSE(state.portToolbarsShown);
    run(cmd::N18Click);
    EXPECT_TRUE(state.portToolbarsShown);
    EXPECT_EQ(captions, (QStringList{kToolbarMenuShow, kToolbarMenuHideAgain}));
    EXPECT_EQ(prompts.messages().size(), 1);
}

// A CommandBars that throws yields two prompts: the warning, then a report captioned "QZ" carrying
// the exception's text. The direction is left on hide.
TEST_F(ToolbarCommand, AFailureIsTheGeneralErrorReport)
{
    auto fake = std::make_shared<FakeBars>();
    fake->bars = {{0, true}};
    fake->failAt = 1;
    utilityState(session).commandBars = fake;
    run(cmd::N18Click);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].caption, QStringLiteral("QZ"));
    EXPECT_EQ(prompts.shown()[1].text, QStringLiteral("the word processor is busy"));
    EXPECT_TRUE(utilityState(session).toolbars.hideNext);

    // With commandBars reset, the command works through doc(). A failing document is reported in
    // the same way, after the warning.
    doc().setFailing(true);
    utilityState(session).commandBars.reset();
    prompts.clear();
    run(cmd::N18Click);  // the warning comes first, then the word processor fails
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].caption, QStringLiteral("QZ"));
    EXPECT_TRUE(utilityState(session).toolbars.hideNext);
}

} // namespace
} // namespace qz::test
