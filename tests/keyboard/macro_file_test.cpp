// macro.ini: the key order of a new file, round trips, renaming, and files that
// are damaged or written elsewhere.
#include "keyboard_fixture.h"

#include "keyboard/macro_file.h"

#include "settings/ini_file.h"

namespace qz::test {
namespace {

// Button 1 gets two characters with negative and fractional values, and button 3 a Greek name, so
// both number parsing and UTF-8 are covered.
MacroStore sampleStore()
{
    MacroStore store;
    MacroButton& b = store.button(1);
    b.count = 2;
    b.chars[0] = MacroChar{QStringLiteral("a"), QStringLiteral("Arial"), 14.5f, 255, -1, 3, 1.5f};
    b.chars[1] = MacroChar{QString(QChar(0xF073)), QStringLiteral("BZ Byzantina"), 22.0f, -16777216, 0, -3, -0.25f};
    store.button(3).name = QStringLiteral("Ισοκράτημα");
    return store;
}

// A new file lists each slot as char, font, spacing, position, size, color, bold, writes the
// character as its decimal code (97 for "a") and 22.0 as "22", and writes all twelve sections,
// empty ones with plithos=0.
TEST(MacroFile, ANewFileHoldsEachSectionInItsKeyOrder)
{
    IniFile ini;
    writeMacros(sampleStore(), ini);
    const QString text = QString::fromUtf8(ini.toBytes());
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "[ch1]\nButtonName=Macro1\nplithos=2\n"
        "char1=97\nfont1=Arial\nspacing1=1.5\nposition1=3\nsize1=14.5\ncolor1=255\nbold1=-1\n"
        "char2=61555\nfont2=BZ Byzantina\nspacing2=-0.25\nposition2=-3\nsize2=22\ncolor2=-16777216\nbold2=0\n"
        "[ch2]\nButtonName=Macro2\nplithos=0\n[ch3]\nButtonName=Ισοκράτημα\nplithos=0\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("[ch12]\nButtonName=Macro12\nplithos=0\n")));
}

// Parsing the written bytes again gives back the same counts, slots and names.
TEST(MacroFile, WhatIsWrittenReadsBack)
{
    IniFile ini;
    const MacroStore written = sampleStore();
    writeMacros(written, ini);
    MacroStore read;
    readMacros(IniFile::fromBytes(ini.toBytes()), read);
    EXPECT_EQ(read.button(1).count, 2);
    // Slots are compared whole, so every field, including the negative color, survives the trip.
    EXPECT_EQ(read.button(1).chars[0], written.button(1).chars[0]);
    EXPECT_EQ(read.button(1).chars[1], written.button(1).chars[1]);
    EXPECT_EQ(read.button(3).name, QStringLiteral("Ισοκράτημα"));
}

// An expected slot with only the fields the damaged files can set; the font stays as MacroChar{}
// leaves it.
MacroChar slot(const char* text, float size = 0.0f, int color = 0, int bold = 0, float spacing = 0.0f)
{
    MacroChar c;
    c.text = QString::fromUtf8(text);
    c.size = size;
    c.color = color;
    c.bold = bold;
    c.spacing = spacing;
    return c;
}

// Each case damages only ch1; ch2 must still load with its name and one "z" slot, its char2 key
// beyond the count ignored.
TEST(MacroFile, DamagedFilesAreBoundedAndTheRestStillLoads)
{
    struct Case {
        const char* name;
        const char* ch1;  // the body of section ch1
        int count;
        MacroChar first;
        MacroChar second;
    };
    // The expected slot when nothing could be read for it.
    const MacroChar empty{};
    // plithos is bounded to 0..100; a missing or unreadable char copies the slot before it, and
    // comma decimals and hex colours are read.
    const Case cases[] = {
        {"plithos above 100", "plithos=250\nchar1=97\nchar250=98\n", 100, slot("a"), slot("a")},
        {"negative plithos", "plithos=-5\nchar1=97\n", 0, empty, empty},
        {"plithos not a number", "plithos=many\nchar1=97\n", 0, empty, empty},
        {"missing plithos", "char1=97\n", 0, empty, empty},
        {"a missing char repeats the one before", "plithos=2\nchar1=97\n", 2, slot("a"), slot("a")},
        {"a char that is no code counts as missing", "plithos=2\nchar1=98\nchar2=x\n", 2, slot("b"),
         slot("b")},
        {"codes out of range count as missing", "plithos=2\nchar1=-4\nchar2=70000\n", 2, empty, empty},
        {"sizes and spacings with a comma", "plithos=1\nchar1=97\nsize1=22,5\nspacing1=-1,25\n", 1,
         slot("a", 22.5f, 0, 0, -1.25f), empty},
        {"numbers that are words leave the slot", "plithos=1\nchar1=97\nsize1=big\nposition1=up\ncolor1=red\n", 1,
         slot("a"), empty},
        {"hexadecimal colour", "plithos=1\nchar1=97\ncolor1=0x0000FF\nbold1=1\n", 1,
         slot("a", 0.0f, 255, 1), empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In ch2 char2 comes before char1, so the key order in a section does not matter.
        const QByteArray file = QByteArray("[ch1]\n") + c.ch1 + "[ch2]\nButtonName=Δεύτερο\nplithos=1\nchar2=1\nchar1=122\n";
        MacroStore store;
        readMacros(IniFile::fromBytes(file), store);
        const MacroButton& b = store.button(1);
        EXPECT_EQ(b.count, c.count);
        // ch1 has no ButtonName, so the default name stays.
        EXPECT_EQ(b.name, QStringLiteral("Macro1"));
        if (c.count >= 1) {
            EXPECT_EQ(b.chars[0], c.first);
        }
        if (c.count >= 2) {
            EXPECT_EQ(b.chars[1], c.second);
        }
        // char250 lies beyond the bound of 100, so the last slot is a copy of "a", not "b".
        if (c.count == 100) {
            EXPECT_EQ(b.chars[99].text, QStringLiteral("a"));
        }
        EXPECT_EQ(store.button(2).name, QStringLiteral("Δεύτερο"));
        EXPECT_EQ(store.button(2).count, 1);
        EXPECT_EQ(store.button(2).chars[0].text, QStringLiteral("z"));
    }
}

// Reading into a filled store changes only what the file names: slot 2 takes "b" and size 9 but
// keeps its font, and button 3 keeps its name.
TEST(MacroFile, AMissingKeyLeavesWhatTheSlotHeld)
{
    MacroStore store = sampleStore();
    readMacros(IniFile::fromBytes("[ch1]\nplithos=2\nchar2=98\nsize2=9\n"), store);
    const MacroButton& b = store.button(1);
    EXPECT_EQ(b.chars[0].text, QStringLiteral("a"));  // no char1, nothing before it: as it was
    EXPECT_EQ(b.chars[0].font, QStringLiteral("Arial"));
    EXPECT_EQ(b.chars[1].text, QStringLiteral("b"));
    EXPECT_EQ(b.chars[1].size, 9.0f);
    EXPECT_EQ(b.chars[1].font, QStringLiteral("BZ Byzantina"));
    EXPECT_EQ(store.button(3).name, QStringLiteral("Ισοκράτημα"));  // no section: kept
}

// Saving keeps the hand-written comment, puts the new name in ch3's own ButtonName line, and adds
// the sections the file lacked, up to ch12.
TEST_F(KeyboardTest, RenamingAndSavingWritesTheNameIntoItsSection)
{
    writeFile(QStringLiteral("macro.ini"), "; kept\n[ch3]\nButtonName=Macro3\nplithos=0\n");
    loadMacroFile(session);
    macroStore(session).button(3).name = QStringLiteral("Ισοκράτημα");
    saveMacroFile(session);
    const QString text = QString::fromUtf8(readFile(QStringLiteral("macro.ini")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("; kept\n[ch3]\nButtonName=Ισοκράτημα\nplithos=0\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[ch12]\nButtonName=Macro12\nplithos=0\n")));

    // Loading again replaces the in-memory name with the saved one.
    MacroStore& store = macroStore(session);
    store.button(3).name = QStringLiteral("changed in memory");
    loadMacroFile(session);
    EXPECT_EQ(store.button(3).name, QStringLiteral("Ισοκράτημα"));
}

// Saving into a folder that does not exist throws IniWriteError.
TEST_F(KeyboardTest, SavingWhereNothingCanBeWrittenSaysSo)
{
    keyboardFiles(session).home = home.filePath(QStringLiteral("no/such/folder"));
    EXPECT_THROW(saveMacroFile(session), IniWriteError);
}

} // namespace
} // namespace qz::test
