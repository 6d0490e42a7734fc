/*
 * Tests saving, applying, listing and deleting the three kinds of set file (settings-window and
 * conversion-window sets sharing the .set extension, and source-font sets ending in .spf) inside a
 * throw-away home. Each test saves through one window's function and reads back through the same
 * or the other window's, so the key names both windows share are checked in both directions.
 * Written bytes are compared with stored fixtures to pin key order and spelling. The failure paths
 * check that a missing or empty selection returns false and a garbage file returns true, both
 * leaving every record at its factory value, and that a missing set folder throws IniWriteError.
 */
#include "settings/setting_sets.h"
#include "settings/settings_files.h"

#include "settings_test_support.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::fixturePath;
using test::readBytes;
using test::TempHome;
using test::writeBytes;

// Default records are saved and compared byte for byte with the fixtures, so a change in the
// order, case or spelling of any key one window writes makes this test fail.
TEST(SettingSets, FilesTakeTheKeysInEachWindowsOrder)
{
    TempHome home;
    saveSettingsSet(home.home(), QStringLiteral("plain"), Settings(), SessionValues());
    saveConversionSet(home.home(), QStringLiteral("conv"), ConversionTargets());
    // Only the source-font set takes the .spf extension, as the path read below shows; the other
    // two both become .set files in the same folder.
    saveSourceFontSet(home.home(), QStringLiteral("src"), SessionValues());
    EXPECT_EQ(readBytes(home.home().setDir() + QStringLiteral("/plain.set")),
              readBytes(fixturePath(QStringLiteral("settings_window_default.set"))));
    EXPECT_EQ(readBytes(home.home().setDir() + QStringLiteral("/conv.set")),
              readBytes(fixturePath(QStringLiteral("conversion_default.set"))));
    EXPECT_EQ(readBytes(home.home().setDir() + QStringLiteral("/src.spf")),
              readBytes(fixturePath(QStringLiteral("source_fonts_default.spf"))));
}

// A set carries fonts, colours and Micro, but not switches such as diatirisi_grammis, the
// ComboStyle text or the zoom steps.
TEST(SettingSets, ApplyingASetRestoresItsFieldsAndNothingElse)
{
    TempHome home;
    Settings s;
    SessionValues v;
    s.xmetra = 0x00FF00;
    s.normal = QStringLiteral("Saved Font");
    v.Micro = QStringLiteral("25");
    saveSettingsSet(home.home(), QStringLiteral("mine"), s, v);

    // Every saved field is changed and some unsaved ones are set too, so the apply can be seen to
    // restore the first group and leave the second alone.
    s.xmetra = 0;
    s.normal = QStringLiteral("Changed");
    v.Micro = QStringLiteral("-3");
    s.diatirisi_grammis = true;
    s.ComboStyle = QStringLiteral("Fusion");
    v.zoomSteps = 3;

    // Apply takes the file name with its extension, as listSetFiles returns it, not the bare name
    // given to save.
    ASSERT_TRUE(applySettingsSet(home.home(), QStringLiteral("mine.set"), s, v));
    EXPECT_EQ(s.xmetra, 0x00FF00);
    EXPECT_EQ(s.normal, QStringLiteral("Saved Font"));
    EXPECT_EQ(v.Micro, QStringLiteral("25"));
    EXPECT_TRUE(s.diatirisi_grammis) << "switches are not part of a set";
    EXPECT_EQ(s.ComboStyle, QStringLiteral("Fusion"));
    EXPECT_EQ(v.zoomSteps, 3);
}

// A set saved by the settings window is read by the conversion window, whose fields have other
// names (normal to newnormal, Pmegethos to newSizeP, entona to NewEntona); the keys must match
// regardless of case.
TEST(SettingSets, ASettingsWindowSetFillsTheConversionWindow)
{
    TempHome home;
    Settings s;
    SessionValues v;
    s.normal = QStringLiteral("N2");
    s.qz = QStringLiteral("Q2");
    s.Pmegethos = QStringLiteral("14");
    s.entona = false;
    s.xison = 0x0000AA;
    s.Sison = true;
    s.Bison = true;
    s.ArxigrammaFont = QStringLiteral("Initials");
    s.barxigramma = true;
    s.ApostasiGrammon = QStringLiteral("99");
    v.Micro = QStringLiteral("12");
    saveSettingsSet(home.home(), QStringLiteral("from settings"), s, v);

    ConversionTargets t;
    // Both effect flags start opposite to their ConversionTargets defaults, so any write to them
    // from the file would show.
    t.effe1 = false;
    t.effe2 = true;
    // A default Settings is passed as the record; it only supplies bold flags the file lacks, as
    // the test below shows.
    ASSERT_TRUE(applyConversionSet(home.home(), QStringLiteral("from settings.set"), t, Settings()));
    EXPECT_EQ(t.newnormal, QStringLiteral("N2"));
    EXPECT_EQ(t.newQZ, QStringLiteral("Q2")) << "Qz and QZ are one key";
    EXPECT_EQ(t.newSizeP, QStringLiteral("14"));
    EXPECT_FALSE(t.NewEntona);
    EXPECT_EQ(t.xison, 0x0000AA);
    EXPECT_TRUE(t.Sison);
    EXPECT_TRUE(t.Bison);
    EXPECT_EQ(t.NewArxigrammaFont, QStringLiteral("Initials"));
    EXPECT_TRUE(t.barxigramma) << "bold and Bold are one key";
    EXPECT_EQ(t.Micro, QStringLiteral("12"));
    EXPECT_FALSE(t.effe1) << "a settings-window set has no effect choice";
    EXPECT_TRUE(t.effe2);
}

// The reverse direction: conversion fields map back onto the settings record, with xarxigramma
// becoming Shape1, sarxigramma becoming CheckBox1 and NewApostasi becoming apostash.
TEST(SettingSets, AConversionSetFillsTheSettingsWindow)
{
    TempHome home;
    ConversionTargets t;
    t.newfthores = QStringLiteral("F3");
    t.newQZ = QStringLiteral("Q3");
    t.NewApostasi = QStringLiteral("-4");
    t.xarxigramma = 0x400040;
    t.sarxigramma = false;
    t.barxigramma = true;
    t.Bgorgo = true;
    t.Micro = QStringLiteral("-7");
    saveConversionSet(home.home(), QStringLiteral("conv"), t);

    Settings s;
    SessionValues v;
    // Given a non-factory value, so a reset to the default would be told apart from the field
    // being left alone.
    s.ApostasiGrammon = QStringLiteral("61");
    ASSERT_TRUE(applySettingsSet(home.home(), QStringLiteral("conv.set"), s, v));
    EXPECT_EQ(s.fthores, QStringLiteral("F3"));
    EXPECT_EQ(s.qz, QStringLiteral("Q3"));
    EXPECT_EQ(s.apostash, QStringLiteral("-4"));
    EXPECT_EQ(s.Shape1, 0x400040);
    EXPECT_FALSE(s.CheckBox1);
    EXPECT_TRUE(s.barxigramma);
    EXPECT_TRUE(s.Bgorgo);
    EXPECT_EQ(v.Micro, QStringLiteral("-7"));
    EXPECT_EQ(s.ApostasiGrammon, QStringLiteral("61")) << "the conversion set has no Paragraph section";
}

// The file has Isonbold=0, no kanonika or palaia key, and an unparseable Gorgobold; each missing
// or unreadable bold flag is taken from the record, and a readable key overrides it.
TEST(SettingSets, BoldFlagsMissingFromASetComeFromTheRecord)
{
    TempHome home;
    writeBytes(home.home().setDir() + QStringLiteral("/old.set"),
               "[Fonts]\nNormal=Old\nIsonbold=0\nGorgobold=maybe\n");
    Settings record;
    record.bkanonika = true;
    record.Bison = true;
    record.Bgorgo = true;
    ConversionTargets t;
    // The target starts at true while the default record holds false, so the expected false proves
    // the record, not the target's current value, supplies missing flags.
    t.Bpalaia = true; // the record says false
    ASSERT_TRUE(applyConversionSet(home.home(), QStringLiteral("old.set"), t, record));
    EXPECT_EQ(t.newnormal, QStringLiteral("Old"));
    EXPECT_TRUE(t.bkanonika);
    EXPECT_FALSE(t.Bpalaia);
    EXPECT_FALSE(t.Bison) << "a key that is there wins";
    EXPECT_TRUE(t.Bgorgo) << "an unreadable key falls back to the record";
}

// Saving over an existing file rewrites the keys the settings window writes (Normal goes back to
// the factory font) and leaves every other key and section as it was, including the conversion
// window's effe2 and a section no window knows.
TEST(SettingSets, SavingOverASetKeepsKeysItDoesNotWrite)
{
    TempHome home;
    const QString path = setFilePath(home.home(), QStringLiteral("keep"), SetKind::Settings);
    writeBytes(path, "[Fonts]\nNormal=Old\n[Arxigramma]\neffe1=0\neffe2=1\n[Mine]\nnote=hello\n");
    saveSettingsSet(home.home(), QStringLiteral("keep"), Settings(), SessionValues());
    const IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value(u"Fonts", u"Normal"), QStringLiteral("BZ Byzantina"));
    EXPECT_EQ(ini.value(u"Arxigramma", u"effe2"), QStringLiteral("1"));
    EXPECT_EQ(ini.value(u"Mine", u"note"), QStringLiteral("hello"));
}

// An empty name saves as ".set" and lists first; the listing matches the extension regardless of
// case, takes in conversion sets because they share it, and sorts without regard to case, so
// "UPPER.SET" follows "beta.set".
TEST(SettingSets, ListChooseAndTheEmptyName)
{
    TempHome home;
    saveSettingsSet(home.home(), QStringLiteral("beta"), Settings(), SessionValues());
    saveConversionSet(home.home(), QStringLiteral("Alpha"), ConversionTargets());
    saveSettingsSet(home.home(), QString(), Settings(), SessionValues());
    saveSourceFontSet(home.home(), QStringLiteral("sources"), SessionValues());
    writeBytes(home.home().setDir() + QStringLiteral("/UPPER.SET"), "[Fonts]\n");

    EXPECT_EQ(listSetFiles(home.home(), SetKind::Settings),
              (QStringList{QStringLiteral(".set"), QStringLiteral("Alpha.set"), QStringLiteral("beta.set"),
                           QStringLiteral("UPPER.SET")}));
    EXPECT_EQ(listSetFiles(home.home(), SetKind::SourceFonts), QStringList{QStringLiteral("sources.spf")});
    EXPECT_EQ(setNameOf(QStringLiteral("beta.set")), QStringLiteral("beta"));
    // Stripping the extension from ".set" leaves an empty name, the one the unnamed save used.
    EXPECT_EQ(setNameOf(QStringLiteral(".set")), QString());
}

// A source-font set round-trips the whole sources block and touches nothing else, as the preset
// Micro shows.
TEST(SettingSets, SourceFontSetsRoundTrip)
{
    TempHome home;
    SessionValues v;
    v.sources.normal = QStringLiteral("Other Byzantina");
    v.sources.qz = QStringLiteral("QZ Old");
    v.sources.ArxigrammaSize = QStringLiteral("80");
    saveSourceFontSet(home.home(), QStringLiteral("old fonts"), v);

    SessionValues back;
    back.Micro = QStringLiteral("9");
    ASSERT_TRUE(applySourceFontSet(home.home(), QStringLiteral("old fonts.spf"), back));
    EXPECT_EQ(back.sources, v.sources);
    EXPECT_EQ(back.Micro, QStringLiteral("9"));
}

// An empty selection and each kind of missing file return false and leave all three records equal
// to freshly built ones.
TEST(SettingSets, NothingSelectedOrAMissingFileChangesNothing)
{
    TempHome home;
    Settings s;
    SessionValues v;
    ConversionTargets t;
    EXPECT_FALSE(applySettingsSet(home.home(), QString(), s, v));
    EXPECT_FALSE(applySettingsSet(home.home(), QStringLiteral("gone.set"), s, v));
    EXPECT_FALSE(applyConversionSet(home.home(), QStringLiteral("gone.set"), t, s));
    EXPECT_FALSE(applySourceFontSet(home.home(), QStringLiteral("gone.spf"), v));
    EXPECT_EQ(s, Settings());
    EXPECT_EQ(v, SessionValues());
    EXPECT_EQ(t, ConversionTargets());
}

// Deleting asks once through the callback, with fixed Greek caption and text, and removes the file
// only on a yes.
TEST(SettingSets, DeleteAsksAndHonoursTheAnswer)
{
    TempHome home;
    saveSettingsSet(home.home(), QStringLiteral("doomed"), Settings(), SessionValues());
    const QString path = setFilePath(home.home(), QStringLiteral("doomed"), SetKind::Settings);
    int questions = 0;
    // Builds a callback that counts each question, checks its wording and returns a fixed answer.
    auto answer = [&questions](bool yes) {
        return [&questions, yes](const QString& caption, const QString& text) {
            ++questions;
            EXPECT_EQ(caption, QStringLiteral("Ερώτηση."));
            EXPECT_EQ(text, QStringLiteral("Θέλεις σίγουρα τη διαγραφή των ρυθμίσεων;"));
            return yes;
        };
    };
    EXPECT_FALSE(deleteSet(home.home(), QStringLiteral("doomed.set"), answer(false)));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(deleteSet(home.home(), QStringLiteral("doomed.set"), answer(true)));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(questions, 2);

    // An empty name and an already deleted file both return false before the question, so the
    // count stays at two.
    EXPECT_FALSE(deleteSet(home.home(), QString(), answer(true)));
    EXPECT_FALSE(deleteSet(home.home(), QStringLiteral("doomed.set"), answer(true)));
    EXPECT_EQ(questions, 2) << "nothing to delete, nothing asked";
}

// With the set folder gone, saving throws IniWriteError naming the full target path, and the
// folder is not created again.
TEST(SettingSets, AMissingSetFolderStopsTheSave)
{
    TempHome home;
    ASSERT_TRUE(QDir(home.home().setDir()).removeRecursively());
    const QString path = setFilePath(home.home(), QStringLiteral("x"), SetKind::Settings);
    try {
        saveSettingsSet(home.home(), QStringLiteral("x"), Settings(), SessionValues());
        FAIL() << "no exception";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + path);
    }
    EXPECT_FALSE(QFileInfo::exists(home.home().setDir()));
}

TEST(SettingSets, GarbageSetsChangeNothing)
{
    TempHome home;
    // A fixed seed makes the 32 KiB of random bytes the same on every run.
    QRandomGenerator random(11);
    QByteArray garbage(32 * 1024, Qt::Uninitialized);
    for (char& c : garbage)
        c = char(random.bounded(256));
    writeBytes(home.home().setDir() + QStringLiteral("/garbage.set"), garbage);
    writeBytes(home.home().setDir() + QStringLiteral("/garbage.spf"), garbage);

    Settings s;
    SessionValues v;
    ConversionTargets t;
    // The apply functions return true because the files exist and are read, yet no line parses as
    // a key, so no field changes.
    EXPECT_TRUE(applySettingsSet(home.home(), QStringLiteral("garbage.set"), s, v));
    EXPECT_TRUE(applyConversionSet(home.home(), QStringLiteral("garbage.set"), t, s));
    EXPECT_TRUE(applySourceFontSet(home.home(), QStringLiteral("garbage.spf"), v));
    EXPECT_EQ(s, Settings());
    EXPECT_EQ(v, SessionValues());
    EXPECT_EQ(t, ConversionTargets());
}

} // namespace
} // namespace qz
