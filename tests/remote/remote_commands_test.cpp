// What a received name does, on a session, without sockets.
#include "remote/remote_commands.h"
#include "extras/tidy_state.h"

#include "tests/support/session_fixture.h"

#include <gtest/gtest.h>

namespace {

using qz::remote::runRemoteCommand;

// Six command names are replaced by spies that each append their own name to ran, so a test sees
// which ran and in what order.
class RemoteCommands : public qz::test::SessionTest {
protected:
    RemoteCommands()
    {
        for (const char* name : {"c15Click", "c16Click", "a10Click", "a11Click", "c13Click", "a3Click"})
            registry.add(name, [this, name](qz::Session&) { ran << name; });
    }
    QStringList ran;
};

// A received name, the two apostrophe settings, and the one registry command expected to run.
struct ChoiceCase {
    const char* name;
    bool yporoi;
    bool kentimata;
    const char* runs;
};

// c13click picks c16Click only when yporoi is set, and a3click picks a11Click only when kentimata
// is set. Each setting leaves the other name's choice alone.
TEST_F(RemoteCommands, ApostropheAndKentimataRunTheChoiceTheirSettingMakes)
{
    const ChoiceCase cases[] = {
        {"c13click", false, false, "c15Click"},
        {"c13click", true, false, "c16Click"},
        {"c13click", false, true, "c15Click"},
        {"a3click", false, false, "a10Click"},
        {"a3click", false, true, "a11Click"},
        {"a3click", true, false, "a10Click"},
        {"C13CLICK", true, false, "c16Click"},  // names compare without regard to case
    };
    // ran is cleared before each case, so each case must run exactly one command.
    for (const ChoiceCase& c : cases) {
        ran.clear();
        session.settings().apostrofos_yporoi = c.yporoi;
        session.settings().apostrofos_kentimata = c.kentimata;
        runRemoteCommand(session, c.name);
        EXPECT_EQ(ran, QStringList{c.runs}) << c.name << " yporoi " << c.yporoi << " kentimata " << c.kentimata;
    }
}

// Each call flips composition().kato, whatever the case of the name. No registry command runs, and
// the document keeps its single character.
TEST_F(RemoteCommands, CheckBox1TogglesTheLowerRegisterBox)
{
    ASSERT_FALSE(session.composition().kato);
    runRemoteCommand(session, "CheckBox1click");
    EXPECT_TRUE(session.composition().kato);
    runRemoteCommand(session, "checkbox1click");
    EXPECT_FALSE(session.composition().kato);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(doc().charactersCount(), 1);  // nothing typed
}

// windowShownChanged fires once per change, so seen records exactly one true and one false.
TEST_F(RemoteCommands, MoveClientShowsThenClosesTheTidyUpWindow)
{
    // The same window the palette's button and the keyboard open.
    qz::TidyState& window = qz::tidyState(session);
    QList<bool> seen;
    QObject::connect(&window, &qz::TidyState::windowShownChanged, [&](bool on) { seen << on; });
    runRemoteCommand(session, "move_clientclick");
    EXPECT_TRUE(window.windowShown());
    runRemoteCommand(session, "move_clientclick");
    EXPECT_FALSE(window.windowShown());
    EXPECT_EQ(seen, (QList<bool>{true, false}));
}

// a1click reaches the registry and types 0xF073 in the normal font.
TEST_F(RemoteCommands, OtherNamesGoToTheRegistryAndUnknownOnesDoNothing)
{
    runRemoteCommand(session, "a1click");
    const std::vector<char16_t> typed = codes();
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.back(), 0xF073);
    EXPECT_EQ(chars().back().font, session.settings().normal);
    EXPECT_EQ(session.undoSteps(), 15);  // one undo takes the sign back, as for the button

    // Unknown names leave the typed codes as they were, show no message and run no spy, even with
    // control bytes or shell-like text in them.
    runRemoteCommand(session, "xyzclick");
    runRemoteCommand(session, QString::fromLatin1("\x01\xff;rm -rf /click"));
    EXPECT_EQ(codes(), typed);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(ran.isEmpty());
}

} // namespace
