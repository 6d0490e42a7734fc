// The menu's small commands and what they ask of the desktop.
#include "tidy_fixture.h"

#include "core/command_names.h"

#include "extras/utility_state.h"
#include "core/os_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qz::test {
namespace {

class UtilityCommands : public TidyUtilityTest {
protected:
    UtilityCommands()
    {
        openUtilityHome(session, QStringLiteral("/opt/qz"));
    }
};

// Each row pairs a command name with the single desktop call it must record, as the recorder
// formats it (verb, then path). Three different commands open the same keyboard file in the
// editor.
TEST_F(UtilityCommands, EachCommandAsksTheDesktopForItsFile)
{
    struct Case {
        const char* command;
        const char* call;
    };
    const Case cases[] = {
        {"N10Click", "open /opt/qz/help.pdf"},
        {"N14Click", "remove font /opt/qz/fonts/BZbyzantina.ttf"},
        {"N16Click", "editor /opt/qz/files/KeyBoard.ini"},
        {"MenuItem17Click", "editor /opt/qz/files/KeyBoard.ini"},
        {"SpeedButton30Click", "editor /opt/qz/files/KeyBoard.ini"},
    };
    // os.calls is cleared for each row, so a row sees only its own call. SCOPED_TRACE puts the
    // command name on any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        os.calls.clear();
        run(QString::fromLatin1(c.command));
        EXPECT_EQ(os.calls, QStringList{QString::fromLatin1(c.call)});
    }
    // None of these commands may raise a prompt, whichever row ran.
    EXPECT_TRUE(prompts.shown().empty());
}

// With no libraryUrl set, N19Click records no call at all rather than opening an empty address.
// Once the URL is set, exactly that URL is opened.
TEST_F(UtilityCommands, TheOnlineLibraryOpensOnlyAConfiguredAddress)
{
    run(cmd::N19Click);
    EXPECT_TRUE(os.calls.isEmpty());
    utilityState(session).libraryUrl = QStringLiteral("https://library.example/psaltiki");
    run(cmd::N19Click);
    EXPECT_EQ(os.calls, QStringList{QStringLiteral("open https://library.example/psaltiki")});
}

// Both commands only emit aboutRequested on the utility state and leave the window to whoever
// listens. The lambda counts emissions, so two commands give 2, and neither touches the desktop.
TEST_F(UtilityCommands, AboutIsAskedOfTheWindows)
{
    int asked = 0;
    QObject::connect(&utilityState(session), &UtilityState::aboutRequested, [&] { ++asked; });
    run(cmd::N11Click);
    run(cmd::SpeedButton22Click);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(os.calls.isEmpty());
}

// Without a home the help path is an empty string. Once home is set, fontFile is home plus
// "/fonts/BZbyzantina.ttf". The real SystemOsServices returns false, rather than throwing, for
// removing that font path and for opening an empty target.
TEST(UtilityPaths, NoHomeNoPaths)
{
    UtilityState state;
    EXPECT_EQ(state.helpFile(), QString());
    state.home = QStringLiteral("/home/u/.local/share/qz");
    EXPECT_EQ(state.fontFile(), QStringLiteral("/home/u/.local/share/qz/fonts/BZbyzantina.ttf"));
    EXPECT_FALSE(SystemOsServices().removeFontResource(state.fontFile()));
    EXPECT_FALSE(SystemOsServices().open(QString()));
}

// The menu's help opens the home's help.pdf; an installed program without one
// opens the guide it ships.
TEST(UtilityPaths, TheHelpFileFallsBackToTheInstalledGuide)
{
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/home");
    const QString shipped = dir.path() + QStringLiteral("/usr/share/qz");
    QDir().mkpath(home);
    QDir().mkpath(shipped);
    // touch only creates an empty file; helpFile looks at whether a file exists, not at what it
    // holds.
    const auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // helpFile's choice, as traced below: the home's help.pdf if it exists, otherwise a shipped
    // help.html if one exists, otherwise the home's help.pdf path anyway.
    UtilityState state;
    state.home = home;
    EXPECT_EQ(state.helpFile(), home + QStringLiteral("/help.pdf")) << "no install: the home's file";
    state.shipped = shipped;
    EXPECT_EQ(state.helpFile(), home + QStringLiteral("/help.pdf")) << "an install without a guide";
    touch(shipped + QStringLiteral("/help.html"));
    EXPECT_EQ(state.helpFile(), shipped + QStringLiteral("/help.html"));
    touch(home + QStringLiteral("/help.pdf"));
    EXPECT_EQ(state.helpFile(), home + QStringLiteral("/help.pdf")) << "the user's own file comes first";
}

} // namespace
} // namespace qz::test
