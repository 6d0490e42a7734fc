/*
 * Tests the record types and the table that binds them to file keys. The factory record is checked
 * against a text fixture, by-name get and set against a table of inputs with the value each
 * leaves, and SessionValues against its first-run values. The table is checked for unique field
 * names and keys, for each row belonging to exactly one record with a fitting type, and for the
 * startup load reading each key once. ConversionTargets is checked to copy the record on
 * activation but keep its effect choice.
 */
#include "settings/conversion_targets.h"
#include "settings/session_values.h"
#include "settings/settings.h"
#include "settings/settings_table.h"

#include "settings_test_support.h"

#include <QSet>

#include <gtest/gtest.h>

namespace qz {
namespace {

TEST(SettingsRecord, AFirstRunHoldsExactlyTheFactoryValues)
{
    const QString expected = QString::fromUtf8(test::readBytes(test::fixturePath(QStringLiteral("defaults.txt"))));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(formatSettings(Settings()), expected);
}

// Each case gives a field name, a text, whether set accepts it and what get returns after; a
// rejected text leaves the factory value, as the newline, "red", "maybe" and empty cases show.
TEST(SettingsRecord, ByNameAccess)
{
    struct Case {
        const char* field;
        const char16_t* value;
        bool accepted;
        const char16_t* readBack; // what get() gives afterwards
    };
    // Colours take 0x or $ hex and read back in decimal, so "$FF0000" reads back as 16711680;
    // booleans take "false", "0" and "TRUE" and read back as 0 or 1.
    const Case cases[] = {
        {"MMegethos", u"22 ", true, u"22 "},           // stored as typed; fails at use
        {"mmegethos", u"abc", true, u"abc"},           // names ignore case
        {"normal", u"Gentium Plus", true, u"Gentium Plus"},
        {"normal", u"two\nlines", false, u"BZ Byzantina"},
        {"xnormal", u"0x0000FF", true, u"255"},
        {"xPalaia", u"$FF0000", true, u"16711680"},
        {"xnormal", u"red", false, u"0"},
        {"entona", u"false", true, u"0"},
        {"CheckBox1", u"0", true, u"0"},
        {"ProtoPlano", u"TRUE", true, u"1"},
        {"entona", u"maybe", false, u"1"},
        {"Shape1", u"", false, u"128"},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so a rejected set is seen against the factory value.
        Settings s;
        const QString field = QString::fromUtf8(c.field);
        EXPECT_EQ(s.set(field, QString::fromUtf16(c.value)), c.accepted) << c.field;
        EXPECT_EQ(s.get(field), QString::fromUtf16(c.readBack)) << c.field;
    }
    Settings s;
    EXPECT_FALSE(s.set(QStringLiteral("nosuch"), QStringLiteral("1")));
    // get gives no value for an unknown name or a field of another record.
    EXPECT_FALSE(s.get(QStringLiteral("nosuch")));
    EXPECT_FALSE(s.get(QStringLiteral("Micro"))) << "Micro belongs to the lyrics window";
    // The failed sets above left the record unchanged.
    EXPECT_EQ(s, Settings());
}

// An empty text clears an optional position, dotted names reach into sources, an integer rejects
// "1.5", and a record field name is refused.
TEST(SettingsRecord, SessionValuesByName)
{
    SessionValues v;
    EXPECT_EQ(v.get(QStringLiteral("paletteHTop")), QString());
    EXPECT_TRUE(v.set(QStringLiteral("paletteHTop"), QStringLiteral("-120")));
    EXPECT_EQ(v.paletteHTop, -120);
    EXPECT_TRUE(v.set(QStringLiteral("paletteHTop"), QString()));
    EXPECT_FALSE(v.paletteHTop.has_value());
    EXPECT_TRUE(v.set(QStringLiteral("sources.qz"), QStringLiteral("QZ2021")));
    EXPECT_EQ(v.sources.qz, QStringLiteral("QZ2021"));
    EXPECT_FALSE(v.set(QStringLiteral("zoomSteps"), QStringLiteral("1.5")));
    EXPECT_FALSE(v.set(QStringLiteral("normal"), QStringLiteral("x"))) << "a record field";

    const SessionValues first;
    EXPECT_EQ(first.Micro, QStringLiteral("0"));
    EXPECT_TRUE(first.CheckBox4);
    EXPECT_FALSE(first.CheckBox20);
    EXPECT_TRUE(first.RadioButton1);
    EXPECT_TRUE(first.karxigramma);
    EXPECT_EQ(first.sources.qz, QStringLiteral("QZ2015"));
    EXPECT_EQ(first.sources.ArxigrammaFont, QStringLiteral("Palatino Linotype"));
    EXPECT_EQ(first.placement, QString());
    EXPECT_EQ(first.zoomSteps, 0);
    EXPECT_EQ(first.serverPort, QStringLiteral("6000"));
    EXPECT_TRUE(first.serverEnable);
}

TEST(SettingsTable, NamesAreUniqueAndTypesFit)
{
    QSet<QString> names;
    QSet<QString> keys;
    Settings s;
    SessionValues v;
    for (const MainFileRow& row : mainFileRows()) {
        const QString name = QString::fromUtf8(row.field).toLower();
        EXPECT_FALSE(names.contains(name)) << row.field;
        names.insert(name);
        const QString key = (QString::fromUtf8(row.section) + u'/' + QString::fromUtf8(row.key)).toLower();
        EXPECT_FALSE(keys.contains(key)) << row.key;
        keys.insert(key);
        // Exactly one of the two pointers is set, so each row belongs to either the record or the
        // session values.
        EXPECT_NE(row.inRecord == nullptr, row.inSession == nullptr) << row.field;
        EXPECT_TRUE(iniTypeFits(row.type, row.ref(s, v))) << row.field;
    }
    // With names unique, equal counts mean every field of both types has a row.
    EXPECT_EQ(Settings::fieldNames().size() + SessionValues::fieldNames().size(), qsizetype(mainFileRows().size()));
}

// A step with no key covers the whole section, so each row must be matched by exactly one step,
// either by name or through its section.
TEST(SettingsTable, TheStartupLoadReadsEveryKeyOnce)
{
    for (const MainFileRow& row : mainFileRows()) {
        int reads = 0;
        for (const LoadStep& step : startupLoadOrder()) {
            if (qstrcmp(row.section, step.section) == 0 && (!step.key || qstrcmp(row.key, step.key) == 0))
                ++reads;
        }
        EXPECT_EQ(reads, 1) << row.section << "/" << row.key;
    }
}

TEST(ConversionTargets, FilledFromTheRecordOnActivation)
{
    Settings s;
    SessionValues v;
    s.normal = QStringLiteral("N");
    s.qz = QStringLiteral("Q");
    s.MMegethos = QStringLiteral("30");
    s.apostash = QStringLiteral("-5");
    s.plagia = false;
    s.xgorthmiko = 0x123456;
    s.Bpalaia = true;
    s.Sentash = true;
    s.Shape1 = 7;
    s.CheckBox1 = false;
    s.barxigramma = true;
    v.Micro = QStringLiteral("40");

    ConversionTargets t;
    // The factory effect choice is checked before both flags are flipped, so the fill can be seen
    // to leave them.
    EXPECT_TRUE(t.effe1);
    EXPECT_FALSE(t.effe2);
    EXPECT_EQ(t.newnormal, QStringLiteral("BZ Byzantina"));
    t.effe1 = false;
    t.effe2 = true;
    t.fillFromSettings(s, v);
    EXPECT_EQ(t.newnormal, QStringLiteral("N"));
    EXPECT_EQ(t.newQZ, QStringLiteral("Q"));
    EXPECT_EQ(t.newSizeM, QStringLiteral("30"));
    EXPECT_EQ(t.NewApostasi, QStringLiteral("-5"));
    EXPECT_FALSE(t.newplagia);
    EXPECT_EQ(t.xgorthmiko, 0x123456);
    EXPECT_TRUE(t.Bpalaia);
    EXPECT_TRUE(t.Sentash);
    EXPECT_EQ(t.xarxigramma, 7);
    EXPECT_FALSE(t.sarxigramma);
    EXPECT_TRUE(t.barxigramma);
    EXPECT_EQ(t.Micro, QStringLiteral("40"));
    EXPECT_FALSE(t.effe1) << "the effect choice is not refilled";
    EXPECT_TRUE(t.effe2);
}

} // namespace
} // namespace qz
