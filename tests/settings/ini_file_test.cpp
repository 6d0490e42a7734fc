/*
 * These tests cover IniFile, which parses bytes into sections and keys, answers case-insensitive
 * lookups and edits lines in place so that untouched bytes survive. A file comes from fromBytes or
 * load, is read with value and the read* methods, and is changed with the write* methods. It goes
 * back out through toBytes or save. A write that matches the stored value leaves isModified false.
 * The file keeps the encoding it was read in, either UTF-8 or Windows-1253, until a written
 * character forces UTF-8. save throws IniWriteError when the path cannot be written.
 */
#include "settings/ini_file.h"

#include "settings_test_support.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::readBytes;
using test::writeBytes;

// Section and key names match regardless of case. value() yields an empty result for a missing key
// and for a missing section alike.
TEST(IniDialect, SectionsAndKeysIgnoreCase)
{
    const IniFile ini = IniFile::fromBytes("[FONTS]\nKEIMENO=Gentium\nqz=QZ2015\n");
    EXPECT_EQ(ini.value(u"Fonts", u"keimeno"), QStringLiteral("Gentium"));
    EXPECT_EQ(ini.value(u"fonts", u"Keimeno"), QStringLiteral("Gentium"));
    EXPECT_EQ(ini.value(u"Fonts", u"QZ"), QStringLiteral("QZ2015"));
    EXPECT_FALSE(ini.value(u"Fonts", u"Normal"));
    EXPECT_FALSE(ini.value(u"Diafora", u"keimeno"));
}

TEST(IniDialect, WritingAKeyRewritesOnlyItsLine)
{
    // CR LF endings, the comment, the line without '=' and the blank line all survive. Only the
    // matched line is rewritten, as Key=Value without blanks and with the key's case taken from
    // the write call, so "keimeno" becomes "Keimeno".
    const QByteArray before = "; hand-written\r\n"
                              "[Fonts]\r\n"
                              "keimeno = Old Font\r\n"
                              "  odd line without equals\r\n"
                              "\r\n"
                              "[Paragraph]\r\n"
                              "Apostasi=58\r\n";
    IniFile ini = IniFile::fromBytes(before);
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Keimeno"), QStringLiteral("Palatino Linotype"));
    EXPECT_EQ(ini.toBytes(), QByteArray("; hand-written\r\n"
                                        "[Fonts]\r\n"
                                        "Keimeno=Palatino Linotype\r\n"
                                        "  odd line without equals\r\n"
                                        "\r\n"
                                        "[Paragraph]\r\n"
                                        "Apostasi=58\r\n"));
}

TEST(IniDialect, NewKeysJoinTheirSectionAndNewSectionsGoToTheEnd)
{
    IniFile ini = IniFile::fromBytes("[Fonts]\nNormal=A\n\n[Paragraph]\nApostasi=58");
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Loipa"), QStringLiteral("B"));
    ini.writeInteger(QStringLiteral("Placement_V"), QStringLiteral("scale"), -2);
    ini.writeString(QStringLiteral("Paragraph"), QStringLiteral("Extra"), QStringLiteral("x"));
    ini.writeBool(QStringLiteral("Placement_V"), QStringLiteral("flag"), true);
    // A new key goes after the last key of its section, ahead of the blank line. A new section
    // goes at the end. The unterminated last line gains its "\n". Here -2 is written as "-2" and
    // true as "1".
    EXPECT_EQ(ini.toBytes(), QByteArray("[Fonts]\nNormal=A\nLoipa=B\n\n"
                                        "[Paragraph]\nApostasi=58\nExtra=x\n"
                                        "[Placement_V]\nscale=-2\nflag=1\n"));
}

TEST(IniDialect, AValueAlreadyThereLeavesTheLineAlone)
{
    // Neither write changes what these lines hold, so isModified stays false and the bytes are
    // identical, quotes and the blank before the equals sign included.
    const QByteArray before = "[Fonts]\nNormal = \"BZ Byzantina\"\nMMegethos=22 \n";
    IniFile ini = IniFile::fromBytes(before);
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("BZ Byzantina"));
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("MMegethos"), QStringLiteral("22 "));
    EXPECT_FALSE(ini.isModified());
    EXPECT_EQ(ini.toBytes(), before);
    // A value typed with a trailing blank is written as typed.
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("MMegethos"), QStringLiteral("24 "));
    EXPECT_EQ(ini.toBytes(), QByteArray("[Fonts]\nNormal = \"BZ Byzantina\"\nMMegethos=24 \n"));
}

TEST(IniDialect, ValuesLoseBlanksAndOnePairOfQuotes)
{
    struct Case {
        const char* line;
        const char16_t* value;
    };
    // After outer blanks are trimmed, one matching pair of double or single quotes is removed and
    // any blanks inside it are kept. Unbalanced or mixed quotes stay. Only the first '=' splits
    // key from value, so "a=b" is the value.
    const Case cases[] = {
        {"k=  padded  ", u"padded"},
        {"k=\"quoted\"", u"quoted"},
        {"k=\"  inner blanks  \"", u"  inner blanks  "},
        {"k='single'", u"single"},
        {"k=\"\"twice\"\"", u"\"twice\""},
        {"k=\"unbalanced", u"\"unbalanced"},
        {"k=\"mixed'", u"\"mixed'"},
        {"k=", u""},
        {"k=a=b", u"a=b"},
    };
    for (const Case& c : cases) {
        const IniFile ini = IniFile::fromBytes(QByteArray("[s]\n") + c.line + "\n");
        EXPECT_EQ(ini.value(u"s", u"k"), QString::fromUtf16(c.value)) << c.line;
    }
}

TEST(IniDialect, ValuesAreCutTo2047Characters)
{
    // The 3000-character value is cut to 2047, and the following line still parses as its own key.
    const IniFile ini = IniFile::fromBytes("[s]\nk=" + QByteArray(3000, 'a') + "\nnext=1\n");
    EXPECT_EQ(ini.value(u"s", u"k"), QString(2047, u'a'));
    EXPECT_EQ(ini.readInteger(u"s", u"next", 0), 1);
}

TEST(IniDialect, IntegersAndBooleans)
{
    // Integers follow toInt's rules, so "0x0000FF" gives 255 and "$FF00" gives 0xFF00, and a
    // non-number gives the fallback. For booleans "0" is false and any other integer is true. A
    // word such as "yes" returns the fallback, true with true and false with false.
    const IniFile ini = IniFile::fromBytes("[Fonts]\nColorNormal=0x0000FF\nColorFthores=$FF00\nColorIson=green\n"
                                           "on=1\noff=0\ntwo=2\nword=yes\nneg=-8\n");
    EXPECT_EQ(ini.readInteger(u"Fonts", u"ColorNormal", 7), 255);
    EXPECT_EQ(ini.readInteger(u"Fonts", u"ColorFthores", 7), 0xFF00);
    EXPECT_EQ(ini.readInteger(u"Fonts", u"ColorIson", 32768), 32768); // a word: the fallback
    EXPECT_EQ(ini.readInteger(u"Fonts", u"neg", 0), -8);
    EXPECT_EQ(ini.readInteger(u"Fonts", u"missing", 42), 42);
    EXPECT_TRUE(ini.readBool(u"Fonts", u"on", false));
    EXPECT_FALSE(ini.readBool(u"Fonts", u"off", true));
    EXPECT_TRUE(ini.readBool(u"Fonts", u"two", false));
    EXPECT_TRUE(ini.readBool(u"Fonts", u"word", true));
    EXPECT_FALSE(ini.readBool(u"Fonts", u"word", false));
    EXPECT_EQ(ini.readString(u"Fonts", u"missing", QStringLiteral("kept")), QStringLiteral("kept"));
}

TEST(IniDialect, FirstOfDuplicatesWins)
{
    // [s] and [S] are one name, but lookups and writes both use the first matching section and
    // key. Only "k=first" is replaced, and the later lines stay untouched.
    IniFile ini = IniFile::fromBytes("[s]\nk=first\nk=second\n[S]\nk=third\n");
    EXPECT_EQ(ini.value(u"s", u"k"), QStringLiteral("first"));
    ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("new"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[s]\nk=new\nk=second\n[S]\nk=third\n"));
}

TEST(IniDialect, AValueNeverSplitsItsLine)
{
    IniFile ini = IniFile::fromBytes("[Fonts]\nNormal=A\n");
    // Each CR and LF in a written value becomes a blank, so "\r\n" turns into two blanks. The text
    // after them stays inside the value and never starts a section of its own.
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("B\n[Evil]\r\nx=1"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[Fonts]\nNormal=B [Evil]  x=1\n"));
    EXPECT_FALSE(ini.value(u"Evil", u"x"));
}

TEST(IniEncoding, Utf8GreekAndByteOrderMark)
{
    // The leading bytes are the UTF-8 byte order mark. It is kept on output, and the appended key
    // is encoded in UTF-8.
    const QByteArray before = "\xEF\xBB\xBF[Fonts]\nKeimeno=\xCE\x91\xCE\xB2\xCE\xB3\n";
    IniFile ini = IniFile::fromBytes(before);
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf8);
    EXPECT_EQ(ini.value(u"Fonts", u"Keimeno"), QStringLiteral("Αβγ"));
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("Δ"));
    EXPECT_EQ(ini.toBytes(), before + "Normal=\xCE\x94\n");
}

TEST(IniEncoding, OldGreekFilesAreReadAndStayInTheirCodePage)
{
    // "Αβγ" and "ΆΏ" in Windows-1253: not valid UTF-8.
    const QByteArray before = "[Fonts]\r\nKeimeno=\xC1\xE2\xE3\r\nNormal=\xA2\xBF\r\n";
    // Bytes that are not valid UTF-8 are decoded as Windows-1253. A later write is encoded in that
    // same code page, not in UTF-8.
    IniFile ini = IniFile::fromBytes(before);
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Windows1253);
    EXPECT_EQ(ini.value(u"Fonts", u"Keimeno"), QStringLiteral("Αβγ"));
    EXPECT_EQ(ini.value(u"Fonts", u"Normal"), QStringLiteral("ΆΏ"));

    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("Ωμέγα"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[Fonts]\r\nKeimeno=\xC1\xE2\xE3\r\nNormal=\xD9\xEC\xDD\xE3\xE1\r\n"));

    // A character the code page lacks moves the whole file to UTF-8, text intact.
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Loipa"), QStringLiteral("字"));
    EXPECT_EQ(ini.encoding(), IniFile::Encoding::Utf8);
    const IniFile again = IniFile::fromBytes(ini.toBytes());
    EXPECT_EQ(again.value(u"Fonts", u"Keimeno"), QStringLiteral("Αβγ"));
    EXPECT_EQ(again.value(u"Fonts", u"Normal"), QStringLiteral("Ωμέγα"));
    EXPECT_EQ(again.value(u"Fonts", u"Loipa"), QStringLiteral("字"));
}

TEST(IniSave, WritesBesideAndReplacesOnlyWhenChanged)
{
    test::TempHome home;
    const QString path = home.home().mainFile();
    writeBytes(path, "[Fonts]\nNormal=A\n");

    IniFile unchanged = IniFile::load(path);
    EXPECT_TRUE(unchanged.existed());
    // Writing the same value and saving leaves the file as it was. The folder listing afterwards
    // shows no extra file remains beside QZ.ini.
    unchanged.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("A"));
    unchanged.save();
    EXPECT_EQ(readBytes(path), QByteArray("[Fonts]\nNormal=A\n"));

    IniFile changed = IniFile::load(path);
    changed.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("B"));
    changed.save();
    EXPECT_EQ(readBytes(path), QByteArray("[Fonts]\nNormal=B\n"));
    EXPECT_EQ(QDir(home.home().filesDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("QZ.ini"), QStringLiteral("default.ini")}))
        << "nothing left beside it";
}

TEST(IniSave, AMissingFolderStopsWithTheFileName)
{
    test::TempHome home;
    const QString path = home.path(QStringLiteral("no-such-folder/QZ.ini"));
    IniFile ini = IniFile::load(path);
    EXPECT_FALSE(ini.existed());
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("A"));
    try {
        // The missing folder makes save throw IniWriteError, which carries the path and the
        // message "Unable to write to <path>". No file is created, and existed() was already false
        // on load.
        ini.save();
        FAIL() << "no exception";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + path);
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(IniSave, AFolderInTheFilesPlaceIsNeitherReadNorReplaced)
{
    test::TempHome home;
    const QString path = home.home().mainFile();
    ASSERT_TRUE(QDir().mkpath(path));
    IniFile ini = IniFile::load(path);
    // A folder at the file's path loads as unreadable. Saving throws and leaves the folder in
    // place.
    EXPECT_TRUE(ini.unreadable());
    ini.writeString(QStringLiteral("Fonts"), QStringLiteral("Normal"), QStringLiteral("A"));
    EXPECT_THROW(ini.save(), IniWriteError);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

} // namespace
} // namespace qz
