// The keyboard table and KeyBoard.ini: which cells a file sets, what it leaves,
// and that writing keeps the rest of the file.
#include "keyboard_fixture.h"

#include "keyboard/macro_store.h"

#include "settings/ini_file.h"

namespace qz::test {
namespace {

// Cells named in the file replace what was set and other cells stay; codes 29 and 256 and layers 0
// and 6 lie outside the table and read back empty.
TEST(KeyboardTableIni, TheFileSetsTheCellsItNamesAndLeavesTheRest)
{
    KeyboardTable table;
    // Set before reading and absent from the file, so reading must keep it.
    table.setCommand(98, 1, QStringLiteral("c1"));  // not in the file: stays
    table.setCommand(97, 3, QStringLiteral("old"));  // in the file: replaced
    // Layer 2 of code 32 is " b3 " with spaces, which must come back as "b3".
    const IniFile ini = IniFile::fromBytes("[97]\n1=a1\n3=kar5\n[32]\n2= b3 \n"
                                           "[29]\n1=low\n[256]\n1=high\n[255]\n6=nolayer\n0=zero\n5=last\n");
    table.readFrom(ini);
    struct Case {
        int code, layer;
        const char* name;
    };
    const Case cases[] = {
        {97, 1, "a1"}, {97, 3, "kar5"}, {97, 2, ""}, {98, 1, "c1"}, {32, 2, "b3"},  // blanks dropped
        {255, 5, "last"}, {29, 1, ""}, {256, 1, ""}, {255, 6, ""}, {255, 0, ""},  // outside the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.command(c.code, c.layer), QString::fromUtf8(c.name)) << c.code << "/" << c.layer;
    // Setting a cell outside the table is refused and returns false, for a low code and for layer
    // 6 alike.
    EXPECT_FALSE(table.setCommand(29, 1, QStringLiteral("x")));
    EXPECT_FALSE(table.setCommand(30, 6, QStringLiteral("x")));
}

// Reloading with no KeyBoard.ini in the home keeps the cell set in memory.
TEST_F(KeyboardTest, AMissingFileLeavesTheTableAsItWas)
{
    keyboardState(session).table.setCommand(97, 1, QStringLiteral("a1"));
    reloadKeyboardTable(session);
    EXPECT_EQ(keyboardState(session).table.command(97, 1), QStringLiteral("a1"));
}

// The comment line and [Other] keep their places; the cleared cell is written as "2=", not
// removed, and the new cell [64] is written elsewhere in the file.
TEST_F(KeyboardTest, SavingWritesAssignedCellsClearsNamedOnesAndKeepsOtherLines)
{
    writeFile(QStringLiteral("KeyBoard.ini"), "; made by hand\n[97]\n1=a1\n2=c3\n[Other]\nx=1\n");
    KeyboardTable table;
    ASSERT_TRUE(table.load(filePath(QStringLiteral("KeyBoard.ini"))));
    table.setCommand(97, 2, QString());          // cleared
    table.setCommand(64, 5, QStringLiteral("o3"));  // new
    table.save(filePath(QStringLiteral("KeyBoard.ini")));

    const QByteArray bytes = readFile(QStringLiteral("KeyBoard.ini"));
    EXPECT_TRUE(bytes.startsWith("; made by hand\n[97]\n1=a1\n2=\n[Other]\nx=1\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[64]\n5=o3\n"));

    // "stale" is set before loading so the empty "2=" line must clear it, not just leave it alone.
    KeyboardTable again;
    again.setCommand(97, 2, QStringLiteral("stale"));
    ASSERT_TRUE(again.load(filePath(QStringLiteral("KeyBoard.ini"))));
    EXPECT_EQ(again.command(97, 1), QStringLiteral("a1"));
    EXPECT_EQ(again.command(97, 2), QString());
    EXPECT_EQ(again.command(64, 5), QStringLiteral("o3"));
}

// Opening the home reads both KeyBoard.ini and macro.ini and sets tableRead; button 5, absent from
// macro.ini, keeps its default name "Macro5".
TEST_F(KeyboardTest, OpeningTheHomeReadsTheTableAndTheButtons)
{
    writeFile(QStringLiteral("KeyBoard.ini"), "[97]\n2=a1\n");
    writeFile(QStringLiteral("macro.ini"), "[ch4]\nButtonName=Ισοκράτημα\n");
    openKeyboardFiles(session, home.path());
    EXPECT_EQ(keyboardState(session).table.command(97, 2), QStringLiteral("a1"));
    EXPECT_TRUE(keyboardState(session).tableRead);
    EXPECT_EQ(macroStore(session).button(4).name, QStringLiteral("Ισοκράτημα"));
    EXPECT_EQ(macroStore(session).button(5).name, QStringLiteral("Macro5"));
}

} // namespace
} // namespace qz::test
