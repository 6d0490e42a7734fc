/*
 * Tests loading and saving the main settings file against the table of rows that ties each key to
 * a field of Settings or SessionValues. setDistinctValues walks that table to give every
 * exit-saved field a non-factory value, so round trips notice any key that is dropped, misnamed or
 * misparsed. Other tests cover the prompt at exit after a recovery, the server section only the
 * server window writes, factory reset from default.ini, the shipped default file, and damaged
 * files: garbage, huge lines, and files or folders that cannot be read or written, where the old
 * file must stay as it was.
 */
#include "settings/settings_files.h"
#include "settings/settings_table.h"

#include "settings_test_support.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <unistd.h>

namespace qz {
namespace {

using test::readBytes;
using test::TempHome;
using test::writeBytes;

// Every value of the main file set to something no default holds.
void setDistinctValues(Settings& s, SessionValues& v)
{
    // The counter rises for every row, skipped ones included, so each value differs from every
    // other row's.
    int i = 0;
    for (const MainFileRow& row : mainFileRows()) {
        ++i;
        // Rows without kExitSave keep their factory value here, as exit saves do not write them.
        if (!(row.flags & kExitSave))
            continue;
        const ValueRef ref = row.ref(s, v);
        QString text;
        switch (row.type) {
        case IniType::Text:
            text = QStringLiteral("Τιμή %1 value").arg(i);
            break;
        case IniType::Integer:
        case IniType::Colour:
            // Gives each row its own signed number: row 1 becomes -28991 and row 30 becomes 270,
            // none of them likely factory values.
            text = QString::number(i * 1009 - 30000);
            break;
        case IniType::Boolean:
            // A boolean takes the opposite of its factory text, so each one is flipped.
            text = QString::fromUtf8(row.factory) == u"1" ? QStringLiteral("0") : QStringLiteral("1");
            break;
        }
        ASSERT_TRUE(setValueText(ref, text)) << row.field;
        // Guards the premise of the round-trip tests: a field still at its factory value would
        // hide a key that was never read.
        ASSERT_NE(valueText(ref), QString::fromUtf8(row.factory)) << row.field;
    }
}

// The keys and section names of a file in lower case, values as they were.
QByteArray lowerCaseNames(const QByteArray& bytes)
{
    // Section lines are lowered whole and key lines only up to the first '=', so
    // "ColorNormal=0x0000FF" becomes "colornormal=0x0000FF"; other lines pass through unchanged.
    QByteArray out;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (line.startsWith('['))
            out += line.toLower();
        else if (eq >= 0)
            out += line.left(eq).toLower() + line.mid(eq);
        else
            out += line;
        out += '\n';
    }
    // Drops the newline added after the last piece; for "a\n" the split gives "a" and "", so this
    // restores "a\n" rather than "a\n\n".
    out.chop(1);
    return out;
}

// Loading with no file keeps every factory value and does not create the file.
TEST(MainFile, AFirstRunWithoutAFileKeepsTheFactoryValues)
{
    TempHome home;
    Settings s;
    SessionValues v;
    loadSettings(home.home(), s, v);
    EXPECT_EQ(s, Settings());
    EXPECT_EQ(v, SessionValues());
    EXPECT_FALSE(QFileInfo::exists(home.home().mainFile()));
}

// A first save must match the fixture byte for byte, pinning the key order of a new file.
TEST(MainFile, ANewFileTakesTheKeysInTheirOrder)
{
    TempHome home;
    saveSettings(home.home(), Settings(), SessionValues());
    EXPECT_EQ(readBytes(home.home().mainFile()), readBytes(test::fixturePath(QStringLiteral("first_run_QZ.ini"))));
}

// Every exit-saved key must load back into the same field, and saving the loaded values again must
// reproduce the earlier bytes exactly.
TEST(MainFile, EveryKeySurvivesASaveAndALoad)
{
    TempHome home;
    Settings s;
    SessionValues v;
    setDistinctValues(s, v);
    saveSettings(home.home(), s, v);
    const QByteArray saved = readBytes(home.home().mainFile());

    Settings s2;
    SessionValues v2;
    loadSettings(home.home(), s2, v2);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(v2, v);

    saveSettings(home.home(), s2, v2);
    EXPECT_EQ(readBytes(home.home().mainFile()), saved) << "a round trip changes no byte";
}

// Section and key names are matched regardless of case, so a file with every name lowered still
// fills every field.
TEST(MainFile, AFileWithLowerCaseNamesIsReadInFull)
{
    TempHome home;
    Settings s;
    SessionValues v;
    setDistinctValues(s, v);
    saveSettings(home.home(), s, v);
    writeBytes(home.home().mainFile(), lowerCaseNames(readBytes(home.home().mainFile())));

    Settings s2;
    SessionValues v2;
    loadSettings(home.home(), s2, v2);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(v2, v);
}

// Covers the parse rules key by key: a hex colour is read, a word leaves the colour unchanged,
// trailing spaces are trimmed from a text value, a missing key keeps its value, a bad number keeps
// the old position, and a negative one is accepted.
TEST(MainFile, MissingKeysAndBadNumbersKeepTheValues)
{
    TempHome home;
    writeBytes(home.home().mainFile(), "[Fonts]\nColorNormal=0x0000FF\nColorFthores=red\nMMegethos=22 \n"
                                       "[Placement]\nVH=V\n[Placement_H]\nTop=abc\nLeft=-40\n");
    Settings s;
    SessionValues v;
    s.normal = QStringLiteral("Before");
    s.xfthores = 77;
    v.paletteHTop = 5;
    loadSettings(home.home(), s, v);
    EXPECT_EQ(s.xnormal, 255) << "0x0000FF is red";
    EXPECT_EQ(s.xfthores, 77) << "a word leaves the colour";
    EXPECT_EQ(s.MMegethos, QStringLiteral("22"));
    EXPECT_EQ(s.normal, QStringLiteral("Before"));
    EXPECT_EQ(v.placement, QStringLiteral("V"));
    EXPECT_EQ(v.paletteHTop, 5);
    EXPECT_EQ(v.paletteHLeft, -40);
    // A position with no key stays unset rather than taking zero.
    EXPECT_FALSE(v.paletteVTop.has_value());
}

// Records each question's caption and text and gives a fixed answer, so tests can check both the
// wording and how many times the prompt came.
class ExitSaveTest : public ::testing::Test {
protected:
    struct Asked {
        QString caption, text;
    };
    AskYesNo answer(bool yes)
    {
        return [this, yes](const QString& caption, const QString& text) {
            asked.push_back({caption, text});
            return yes;
        };
    }
    TempHome home;
    std::vector<Asked> asked;
};

// After a recovery, declining leaves the flag set and the file unchanged, byte for byte, even
// though the values in memory differ.
TEST_F(ExitSaveTest, NoAfterARecoveryWritesNothingAtAll)
{
    const QByteArray before = "[Fonts]\nNormal=Old\n[Placement_H]\nTop=10\nLeft=20\n";
    writeBytes(home.home().mainFile(), before);
    Settings s;
    SessionValues v;
    loadSettings(home.home(), s, v);
    s.normal = QStringLiteral("Recovered");
    v.paletteHTop = 300;
    bool recovered = true;

    EXPECT_EQ(saveAtExit(home.home(), s, v, recovered, answer(false)), ExitSave::Declined);
    EXPECT_TRUE(recovered);
    EXPECT_EQ(readBytes(home.home().mainFile()), before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, QStringLiteral("Νευμοθέτης - QZ"));
    EXPECT_EQ(asked[0].text, QStringLiteral("Οι ρυθμίσεις των Γραμματοσειρών και των Χρωμάτων πιθανόν ανακτήθηκαν "
                                            "από το ενεργό έγγραφο.\n\nΘέλεις να γίνει αποθήκευση τους ;"));

    // An empty callback counts as No, so an exit with no window to ask writes nothing.
    EXPECT_EQ(saveAtExit(home.home(), s, v, recovered, AskYesNo()), ExitSave::Declined) << "no one to ask is No";
    EXPECT_EQ(readBytes(home.home().mainFile()), before);
}

// Saying yes clears the recovery flag and writes values that load back.
TEST_F(ExitSaveTest, YesClearsTheFlagAndWrites)
{
    Settings s;
    SessionValues v;
    s.normal = QStringLiteral("Recovered");
    bool recovered = true;
    EXPECT_EQ(saveAtExit(home.home(), s, v, recovered, answer(true)), ExitSave::Written);
    EXPECT_FALSE(recovered);
    Settings back;
    SessionValues vb;
    loadSettings(home.home(), back, vb);
    EXPECT_EQ(back.normal, QStringLiteral("Recovered"));
}

// Without a recovery no question is asked, so the No this callback would give never matters.
TEST_F(ExitSaveTest, WithoutARecoveryItWritesWithoutAsking)
{
    bool recovered = false;
    EXPECT_EQ(saveAtExit(home.home(), Settings(), SessionValues(), recovered, answer(false)), ExitSave::Written);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(QFileInfo::exists(home.home().mainFile()));
}

// The ordinary save leaves out the server section; saveServerSettings adds it at the end of the
// file, and an ordinary load reads it back.
TEST(MainFile, TheServerSectionIsTheServerWindowsOwn)
{
    TempHome home;
    SessionValues v;
    v.serverPort = QStringLiteral("7000");
    v.serverEnable = false;
    saveSettings(home.home(), Settings(), v);
    EXPECT_FALSE(readBytes(home.home().mainFile()).contains("[server]"));

    saveServerSettings(home.home(), v);
    const QByteArray bytes = readBytes(home.home().mainFile());
    EXPECT_TRUE(bytes.endsWith("[server]\nport=7000\nenable=0\n"));

    SessionValues back;
    Settings s;
    loadSettings(home.home(), s, back);
    EXPECT_EQ(back.serverPort, QStringLiteral("7000"));
    EXPECT_FALSE(back.serverEnable);
}

// Reset returns the record to its factory values except barxigramma and ProtoPlano; in the session
// only Micro, CheckBox4 and zoomSteps change, the rest keep the distinct values.
TEST(FactoryReset, BringsBackTheSettingsWindowsValuesOnly)
{
    TempHome home;
    Settings s;
    SessionValues v;
    setDistinctValues(s, v);
    const Settings changed = s;
    const SessionValues changedSession = v;

    factoryReset(home.home(), s, v);

    Settings expected;
    expected.barxigramma = changed.barxigramma; // not read by the reset
    expected.ProtoPlano = changed.ProtoPlano;
    EXPECT_EQ(s, expected);

    SessionValues expectedSession = changedSession;
    expectedSession.Micro = QStringLiteral("0"); // Diafora belongs to the settings window
    expectedSession.CheckBox4 = true;
    expectedSession.zoomSteps = 0;
    EXPECT_EQ(v, expectedSession) << "the other windows' keys stay";
}

// Without default.ini nothing is read, yet the zoom steps still go to zero, so that step does not
// depend on the file.
TEST(FactoryReset, WithoutTheFactoryFileOnlyTheZoomStepsChange)
{
    TempHome home(false);
    Settings s;
    SessionValues v;
    setDistinctValues(s, v);
    const Settings before = s;
    SessionValues expected = v;
    expected.zoomSteps = 0;
    factoryReset(home.home(), s, v);
    EXPECT_EQ(s, before);
    EXPECT_EQ(v, expected);
}

// The embedded default must equal files/default.ini in the source tree, and reading it over
// distinct values must bring back every factory field.
TEST(FactoryFile, TheShippedFileHoldsTheFactoryValues)
{
    const QByteArray source = readBytes(QStringLiteral(QZ_SOURCE_DIR "/files/default.ini"));
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(shippedDefaultIni(), source);

    // Read as a main file into a record that holds other values everywhere.
    Settings s;
    SessionValues v;
    setDistinctValues(s, v);
    // Reads from bytes in memory through the same path the main file takes, with no disk access.
    loadMainFile(IniFile::fromBytes(source), s, v);
    EXPECT_EQ(s, Settings());
    SessionValues expected = SessionValues();
    // Fields whose keys default.ini lacks keep the distinct values set above.
    expected.placement = v.placement; // default.ini has no placement keys
    expected.paletteHTop = v.paletteHTop;
    expected.paletteHLeft = v.paletteHLeft;
    expected.paletteVTop = v.paletteVTop;
    expected.paletteVLeft = v.paletteVLeft;
    expected.lyricsTop = v.lyricsTop;
    expected.lyricsLeft = v.lyricsLeft;
    expected.zoomSteps = v.zoomSteps;
    EXPECT_EQ(v, expected);
}

// 64 KiB of seeded random bytes load as nothing; a save keeps them as the file's opening bytes and
// adds its keys after them, and a reload gives the same values.
TEST(BadFiles, BinaryGarbageLoadsAndIsKept)
{
    TempHome home;
    QRandomGenerator random(4);
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    for (char& c : garbage)
        c = char(random.bounded(256));
    writeBytes(home.home().mainFile(), garbage);

    Settings s;
    SessionValues v;
    loadSettings(home.home(), s, v);
    EXPECT_EQ(s, Settings());
    saveSettings(home.home(), s, v);

    const QByteArray after = readBytes(home.home().mainFile());
    EXPECT_TRUE(after.startsWith(garbage)) << "the old lines stay as they were";
    Settings back;
    SessionValues vb;
    loadSettings(home.home(), back, vb);
    EXPECT_EQ(back, s);
}

// A 10 MiB value is cut to 2047 characters in memory, but a save rewrites only the changed Loipa
// key and keeps both huge lines whole, the value and the line without '='.
TEST(BadFiles, ATenMegabyteLineIsCutOnReadAndKeptOnWrite)
{
    TempHome home;
    const QByteArray huge(10 * 1024 * 1024, 'A');
    const QByteArray before = "[Fonts]\nNormal=" + huge + "\nLoipa=X\n" + huge + "\n";
    writeBytes(home.home().mainFile(), before);

    Settings s;
    SessionValues v;
    loadSettings(home.home(), s, v);
    EXPECT_EQ(s.normal, QString(2047, u'A'));
    EXPECT_EQ(s.loipa, QStringLiteral("X"));

    s.loipa = QStringLiteral("Y");
    saveSettings(home.home(), s, v);
    const QByteArray after = readBytes(home.home().mainFile());
    EXPECT_TRUE(after.startsWith("[Fonts]\nNormal=" + huge + "\nLoipa=Y\n" + huge + "\n"));
}

// With the folder gone the save throws, and what() gives the message with the full main-file path.
TEST(BadFiles, AMissingFilesFolderStopsTheSaveWithItsPath)
{
    TempHome home;
    ASSERT_TRUE(QDir(home.home().filesDir()).removeRecursively());
    try {
        saveSettings(home.home(), Settings(), SessionValues());
        FAIL() << "no exception";
    } catch (const IniWriteError& e) {
        EXPECT_STREQ(e.what(), ("Unable to write to " + home.home().mainFile()).toUtf8().constData());
    }
}

// A write-only file loads as factory values; the save must then throw rather than replace content
// it could not read.
TEST(BadFiles, AFileThatCannotBeReadIsNotReplaced)
{
    // Running as root would ignore the permission, so the test could not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    TempHome home;
    const QByteArray before = "[Fonts]\nNormal=Mine\n";
    writeBytes(home.home().mainFile(), before);
    QFile::setPermissions(home.home().mainFile(), QFileDevice::WriteOwner);

    Settings s;
    SessionValues v;
    loadSettings(home.home(), s, v);
    EXPECT_EQ(s, Settings());
    EXPECT_THROW(saveSettings(home.home(), s, v), IniWriteError);

    QFile::setPermissions(home.home().mainFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(home.home().mainFile()), before);
}

// With the folder read-only the save throws and the earlier file stays byte for byte.
TEST(BadFiles, AnUnwritableFolderLeavesThePreviousFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    TempHome home;
    const QByteArray before = "[Fonts]\nNormal=Mine\n";
    writeBytes(home.home().mainFile(), before);
    QFile::setPermissions(home.home().filesDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    Settings s;
    s.normal = QStringLiteral("Other");
    EXPECT_THROW(saveSettings(home.home(), s, SessionValues()), IniWriteError);

    QFile::setPermissions(home.home().filesDir(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(home.home().mainFile()), before);
}

} // namespace
} // namespace qz
