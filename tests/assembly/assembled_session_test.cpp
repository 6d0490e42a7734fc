// The one assembly every front end opens: every layer's commands, the home's
// files in their order, .docx files of the in-memory document, the exit save,
// and the timers the step-by-step passes ask of the platform.
#include "assembly/all_commands.h"
#include "assembly/assembled_session.h"

#include "core/memory_document.h"
#include "extras/initial_pass.h"
#include "extras/recovery.h"
#include "extras/utility_state.h"
#include "keyboard/keyboard_state.h"
#include "lyrics/lyrics_commands.h"
#include "lyrics/lyrics_window.h"
#include "lyrics/tidy_pass.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace qz::test {
namespace {

using namespace Qt::StringLiterals;

class Assembly : public ::testing::Test {
protected:
    Assembly() : assembled(fakes.platform()) {}
    QString home() const { return dir.filePath(u"home"_s); }

    QTemporaryDir dir;
    HeadlessPlatform fakes;
    AssembledSession assembled;
};

TEST_F(Assembly, EveryLayerHasItsCommandsRegistered)
{
    // One command of each layer, as palettes, keys and the remote reach them.
    for (const char* name : {"a1Click",                     // core: a simple sign
                             "i5Click",                     // compose: the gorgon
                             "TpoihtikoForm.BitBtn13Click", // lyrics: the lyrics window
                             "LyricsTidyTimer",             // lyrics: the tidy-up pass
                             "SpeedButton30Click",          // keyboard editor (extras)
                             "move_clientClick",            // the tidy-up window (extras)
                             "InitialLetterConvertTimer",   // the initial-letter pass
                             "show2Click"})                 // the palettes' page switches
        EXPECT_TRUE(assembled.commands().contains(QString::fromLatin1(name))) << name;
}

TEST_F(Assembly, TheHomeIsOpenedForEveryLayer)
{
    assembled.openHome(home());
    ASSERT_TRUE(assembled.home());
    EXPECT_EQ(assembled.home()->root(), home());
    EXPECT_TRUE(QFile::exists(assembled.home()->mainFile()) || QFile::exists(assembled.home()->filesDir()));
    Session& s = assembled.session();
    EXPECT_EQ(utilityState(s).home, home());
    EXPECT_EQ(keyboardFiles(s).home, home());

    EXPECT_TRUE(assembled.set(u"normal"_s, u"DejaVu Sans"_s));
    EXPECT_EQ(s.settings().normal, u"DejaVu Sans"_s);
    EXPECT_FALSE(assembled.set(u"no_such_field"_s, u"1"_s));
}

TEST_F(Assembly, DocumentsOpenAndSaveAsDocx)
{
    assembled.connect();
    ASSERT_TRUE(assembled.session().run(u"a1Click"_s));
    const QString file = dir.filePath(u"chant.docx"_s);
    assembled.saveDocument(file);
    const auto text = [](MemoryDocument& d) {
        d.setRange(0, d.charactersCount());
        return d.selectionText();
    };
    const QString typed = text(assembled.memoryHost()->memoryDocument());
    ASSERT_GT(typed.size(), 1);

    AssembledSession other(fakes.platform());
    other.openDocument(file);
    EXPECT_EQ(text(other.memoryHost()->memoryDocument()), typed);
    EXPECT_EQ(other.memoryHost()->memoryDocument().name(), u"chant.docx"_s);
    EXPECT_THROW(other.openDocument(dir.filePath(u"missing.docx"_s)), std::exception);
}

TEST_F(Assembly, AnotherHostOpensNoDocxFiles)
{
    AssembledSession onOther(fakes.platform(), std::make_unique<MemoryHost>());
    EXPECT_EQ(onOther.memoryHost(), nullptr);
    EXPECT_THROW(onOther.openDocument(dir.filePath(u"x.docx"_s)), std::runtime_error);
}

TEST_F(Assembly, TheExitSaveAsksFirstAfterARecovery)
{
    assembled.openHome(home());
    Session& s = assembled.session();
    const auto mainFile = [&] {
        QFile f(assembled.home()->mainFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = mainFile();
    s.settings().normal = u"Changed At Run Time"_s;
    recoveredSettingsFlag(s) = true;

    fakes.prompts.answer = Answer::No;  // No: QZ.ini stays as it was
    EXPECT_EQ(assembled.saveAtExit(), ExitSave::Declined);
    EXPECT_EQ(fakes.prompts.shown().size(), 1u);
    EXPECT_EQ(mainFile(), before);

    fakes.prompts.answer = Answer::Yes;
    EXPECT_EQ(assembled.saveAtExit(), ExitSave::Written);
    EXPECT_FALSE(recoveredSettingsFlag(s));
    EXPECT_TRUE(mainFile().contains("Changed At Run Time"));
}

TEST_F(Assembly, NoHomeNoExitSave)
{
    EXPECT_EQ(assembled.saveAtExit(), ExitSave::Declined);
    EXPECT_TRUE(fakes.prompts.shown().empty());
}

// The passes ask the platform for their timers, and each timer's tick is the pass's command.
class CountingTimers : public TimerFactory {
public:
    std::unique_ptr<TickTimer> makeTimer(Tick tick) override
    {
        ticks.push_back(std::move(tick));
        return std::make_unique<ManualTickTimer>();
    }
    std::vector<Tick> ticks;
};

TEST(AssemblyTimers, EachPassAsksTheFactoryOnceAndTicksThroughItsCommand)
{
    HeadlessPlatform fakes;
    CountingTimers timers;
    CommandRegistry registry = allCommands();
    QStringList ran;
    const QString tickNames[] = {lyrics::lyricsCommand(u"Timer1Timer"_s), u"LyricsTidyTimer"_s,
                                 u"InitialLetterConvertTimer"_s};
    for (const QString& name : tickNames) {
        ASSERT_TRUE(registry.contains(name)) << name.toStdString();
        registry.add(name, [&ran, name](Session&) { ran << name; });
    }
    MemoryHost host;
    Session s(host, Platform{fakes.prompts, fakes.keys, fakes.measure, fakes.os, fakes.clipboard, timers}, registry);
    lyrics::lyricsWindow(s);
    lyrics::lyricsTidyPass(s);
    initialLetterPass(s);
    lyrics::lyricsWindow(s);  // made once
    ASSERT_EQ(timers.ticks.size(), 3u);
    EXPECT_FALSE(lyrics::lyricsWindow(s).Timer1->active());
    for (const Tick& tick : timers.ticks)
        tick();
    EXPECT_EQ(ran, QStringList(std::begin(tickNames), std::end(tickNames)));
}

} // namespace
} // namespace qz::test
