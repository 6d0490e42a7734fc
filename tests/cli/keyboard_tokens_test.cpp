// The keyboard's qz-cli tokens: key:, type:, macro-record:, macro-play:.
#include "cli/keyboard_tokens.h"

#include "core/command_names.h"

#include "tests/support/session_fixture.h"

#include "extras/tidy_state.h"
#include "extras/utility_commands.h"
#include "keyboard/keyboard_commands.h"
#include "keyboard/keyboard_state.h"
#include "keyboard/polytonic_keyboard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qz::test {
namespace {

class KeyboardTokens : public SessionTest {
protected:
    KeyboardTokens()
    {
        doc();
    }

    // Unlike the other token fixtures, an unknown head records a failure and returns the first
    // token so the test goes on. Its result only matters when the head exists.
    const cli::TokenExtension& extension(const QString& head)
    {
        for (const cli::TokenExtension& e : extensions)
            if (e.head == head)
                return e;
        ADD_FAILURE() << "no token " << head.toStdString();
        return extensions.front();
    }

    // Runs "head:rest" as qz-cli would: validated first, then run.
    void token(const QString& text)
    {
        // Splits at the first colon. For "type::" the head is "type" and the rest is ":", which is
        // how a colon itself is typed.
        const qsizetype colon = text.indexOf(u':');
        const cli::TokenExtension& e = extension(text.left(colon));
        const QString rest = text.mid(colon + 1);
        // Comparing with a null QString requires validate to return no message at all.
        ASSERT_EQ(e.validate(rest), QString()) << text.toStdString();
        e.run(context, rest);
    }

    std::vector<cli::TokenExtension> extensions = cli::keyboardTokenExtensions();
    cli::TokenContext context{session, keys};
};

TEST_F(KeyboardTokens, MalformedTokensAreRefusedBeforeAnythingRuns)
{
    struct Case {
        const char* head;
        const char* rest;
        bool ok;
    };
    // key takes a name up to F12 with ctrl, alt or shift in any letter case, but not meta. type
    // takes one character or a key name such as Enter. Macro slots run from 1 to 12, and 0, 13 and
    // non-numbers are refused.
    const Case cases[] = {
        {"key", "F1", true},         {"key", "z+ctrl", true},      {"key", "H+Ctrl+ALT", true},
        {"key", "A+shift", true},    {"key", "F13", false},        {"key", "Z+meta", false},
        {"key", "", false},          {"type", "a", true},          {"type", ":", true},
        {"type", "Enter", true},     {"type", "Space", true},      {"type", "ab", false},
        {"type", "", false},         {"macro-record", "1", true},  {"macro-record", "12", true},
        {"macro-record", "0", false}, {"macro-play", "13", false}, {"macro-play", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.head << ":" << c.rest);
        EXPECT_EQ(extension(QString::fromLatin1(c.head)).validate(QString::fromLatin1(c.rest)).isEmpty(), c.ok);
    }
}

// Slot 3 records the two characters already typed. On a fresh document it is played once by
// Ctrl+F3 and once by number, so the pair appears twice.
TEST_F(KeyboardTokens, RecordThenPlayWithAFunctionKeyAndByNumber)
{
    raw(QStringLiteral("Arial"), u'a');
    raw(QStringLiteral("BZ Byzantina"), u's');
    token(QStringLiteral("macro-record:3"));
    host.setDocument(std::make_unique<MemoryDocument>());
    token(QStringLiteral("key:F3+ctrl"));
    token(QStringLiteral("macro-play:3"));
    EXPECT_EQ(codes(), (std::vector<char16_t>{u'a', 0xF073, u'a', 0xF073}));
    EXPECT_EQ(chars()[3].font, QStringLiteral("BZ Byzantina"));
}

TEST_F(KeyboardTokens, TypeReadsTheHomesKeyboardTableAndRunsWhatItNames)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("files"));
    // The keyboard table is written under files/KeyBoard.ini in a temporary home, and the session
    // is pointed at that home. The table names a1 and SpeedButton12.
    QFile f(home.filePath(QStringLiteral("files/KeyBoard.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[97]\n1=a1\n[98]\n2=SpeedButton12\n");
    f.close();
    keyboardFiles(session).home = home.path();

    token(QStringLiteral("type:a"));
    ASSERT_FALSE(codes().empty());
    EXPECT_EQ(codes().back(), 0xF073);
    // type:2 switches the layer to 2, and on that layer the next key opens the polytonic panel.
    token(QStringLiteral("type:2"));
    EXPECT_EQ(keyboardState(session).layer(), 2);
    token(QStringLiteral("type:b"));  // opens the polytonic panel: the next key is text
    EXPECT_TRUE(polytonicKeyboard(session).panelOpen());
    token(QStringLiteral("type:ω"));
    // With the panel open, ω goes in as text in the polytonic lyric font.
    EXPECT_EQ(codes().back(), u'ω');
    EXPECT_EQ(chars().back().font, session.settings().keimenoPolytoniko);
}

TEST_F(KeyboardTokens, KeysWithTheirModifiersAndTheHeldOnes)
{
    token(QStringLiteral("key:NumPlus+ctrl"));
    token(QStringLiteral("key:NumPlus+ctrl"));
    // Two ctrl zoom-ins and the held-ctrl NumMinus end at one step net. So the bare NumMinus after
    // ctrl is released does not change zoomSteps.
    keys.ctrl = true;  // ctrl:on
    token(QStringLiteral("key:NumMinus"));
    keys.ctrl = false;
    token(QStringLiteral("key:NumMinus"));
    EXPECT_EQ(session.values().zoomSteps, 1);

    token(QStringLiteral("key:Q+alt"));
    EXPECT_TRUE(session.oldSignMode());
}

TEST_F(KeyboardTokens, EscClosesWhatTheEngineKeepsOpen)
{
    // Opens the tidy panel and window, the polytonic panel and the phthora group. A single Esc
    // must then close all four.
    run(cmd::SpeedButton18Click);
    run(cmd::move_clientClick);
    run(cmd::SpeedButton12Click);
    session.setPhthoraGroupVisible(true);
    token(QStringLiteral("key:Esc"));
    EXPECT_FALSE(tidyState(session).panelShownOnEither());
    EXPECT_FALSE(tidyState(session).windowShown());
    EXPECT_FALSE(polytonicKeyboard(session).panelOpen());
    EXPECT_FALSE(session.phthoraGroupVisible());
}

TEST_F(KeyboardTokens, BackspaceDeletesInTheDocument)
{
    raw(QStringLiteral("Arial"), u'a');
    raw(QStringLiteral("Arial"), u'b');
    // Backspace removes only the last character typed, leaving the first.
    token(QStringLiteral("key:Backspace"));
    EXPECT_EQ(codes(), std::vector<char16_t>{u'a'});
}

} // namespace
} // namespace qz::test
