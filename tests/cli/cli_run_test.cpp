// qz-cli's contract: tokens, the JSON dump, messages on standard error and exit codes.
#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Result {
    int code = 0;
    QString out;
    QString err;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

// Every run gets a home of its own, so no test reads or makes the user's.
Result run(QStringList args, const QString& input = {})
{
    static QTemporaryDir home;
    if (!args.isEmpty() && args.first() == "run")
        args.insert(1, "--home"), args.insert(2, home.path());
    Result r;
    QString inText = input;
    QTextStream out(&r.out), err(&r.err), in(&inText);
    r.code = qz::cli::runCli(args, out, err, &in);
    out.flush();
    err.flush();
    return r;
}

QList<int> codes(const QJsonObject& doc)
{
    QList<int> out;
    for (const auto& c : doc.value(QStringLiteral("chars")).toArray())
        out << c.toObject().value(QStringLiteral("code")).toInt();
    return out;
}

TEST(CliRun, RawTextCaretAndSelectBuildTheDocumentTheDumpShows)
{
    const Result r = run({"run", "--dump", "raw:BZ Byzantina:F073", "text:abc", "caret:1", "select:0:2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject doc = r.json();
    EXPECT_EQ(doc.value("selection").toArray(), (QJsonArray{0, 2}));
    EXPECT_EQ(doc.value("undoSteps").toInt(), 0);
    EXPECT_EQ(codes(doc), (QList<int>{0xF073, 0xF061, 0xF062, 0xF063, 0x0D}));
    const QJsonObject sign = doc.value("chars").toArray().at(0).toObject();
    EXPECT_EQ(sign.value("font").toString(), "BZ Byzantina");
    EXPECT_EQ(sign.value("size").toDouble(), 22.0);
    EXPECT_EQ(sign.value("color").toInt(), 0);
    EXPECT_EQ(sign.value("position").toInt(), 0);
    EXPECT_EQ(sign.value("scaling").toInt(), 100);
    EXPECT_EQ(sign.value("language").toInt(), 1032);
    // Text typed at a caret takes the format of the character before it, so "abc" is in the
    // music font too and reads back in its symbol form.
    const QJsonObject a = doc.value("chars").toArray().at(1).toObject();
    EXPECT_EQ(a.value("font").toString(), "BZ Byzantina");
}

TEST(CliRun, CaretCountsFromTheEndWhenNegative)
{
    const Result r = run({"run", "--dump", "text:abcd", "caret:-1"});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.json().value("selection").toArray(), (QJsonArray{4, 4}));
    const Result r2 = run({"run", "--dump", "text:abcd", "caret:-3"});
    EXPECT_EQ(r2.json().value("selection").toArray(), (QJsonArray{2, 2}));
}

TEST(CliRun, RawSizeAndUnknownNamesAndUndo)
{
    const Result r = run({"run", "--dump", "raw:QZ2015:0020:1", "NoSuchButton", "undo", "raw:Times New Roman:0041"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The undo button took back the last command that changed the document (the raw blank).
    const QJsonArray chars = r.json().value("chars").toArray();
    ASSERT_EQ(chars.size(), 2);
    EXPECT_EQ(chars.at(0).toObject().value("code").toInt(), 'A');
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

TEST(CliRun, ScriptTokensFollowTheCommandLineOnes)
{
    const Result r = run({"run", "--dump", "--script", "-", "text:x"}, "text:y\n\ncaret:0\n");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(codes(r.json()), (QList<int>{'x', 'y', 0x0D}));
    EXPECT_EQ(r.json().value("selection").toArray(), (QJsonArray{0, 0}));
}

TEST(CliRun, BadUsageExitsTwoAndRunsNothing)
{
    for (const QStringList& args : {QStringList{"run", "--answer", "maybe"}, QStringList{"run", "caret:x"},
                                    QStringList{"run", "select:1"}, QStringList{"run", "raw:Font:ZZZZ"},
                                    QStringList{"run", "alt:sideways"}, QStringList{"run", "--bogus"},
                                    QStringList{"frobnicate"}, QStringList{}, QStringList{"dump"}}) {
        const Result r = run(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
    }
}

TEST(CliRun, UnreadableFilesExitOneAndTheTargetIsNotWritten)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.docx");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a package");
    }
    const QString out = dir.filePath("out.docx");
    Result r = run({"run", "--doc", bad, "--out", out, "text:a"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("bad.docx")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    r = run({"dump", dir.filePath("missing.docx")});
    EXPECT_EQ(r.code, 1);
    r = run({"run", "--script", dir.filePath("missing.txt")});
    EXPECT_EQ(r.code, 1);
}

TEST(CliRun, SavedDocumentDumpsTheSameAfterOpening)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("chant.docx");
    const Result made = run({"run", "--out", file, "--dump", "raw:BZ Byzantina:F073", "raw:QZ2015:0020:1",
                             "raw:BZ Byzantina:0061", "text:λό", "caret:0"});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    const Result dumped = run({"dump", file});
    ASSERT_EQ(dumped.code, 0) << dumped.err.toStdString();
    QJsonObject expected = made.json();
    expected.remove("undoSteps");
    EXPECT_EQ(dumped.json().value("chars"), expected.value("chars"));
    // Opening the saved file and saving it again over itself keeps it readable.
    const Result again = run({"run", "--doc", file, "--out", file, "--dump"});
    ASSERT_EQ(again.code, 0) << again.err.toStdString();
    EXPECT_EQ(again.json().value("chars"), expected.value("chars"));
}

} // namespace

namespace {

TEST(CliSettings, AnEmptyHomePrintsTheFactoryValues)
{
    QTemporaryDir home;
    const Result r = run({"settings", "--home", home.path()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile expected(QStringLiteral(QZ_TEST_DATA_DIR "/settings/defaults.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(r.out, QString::fromUtf8(expected.readAll()));
}

TEST(CliSettings, SetChangesTheRunAndSetsRoundTripThroughTheHome)
{
    QTemporaryDir home;
    // --set reaches the commands: a1 at music size 11 is an 11-point sign.
    Result r = run({"run", "--home", home.path(), "--set", "MMegethos=11", "--dump", "a1"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.json().value("chars").toArray().at(1).toObject().value("size").toDouble(), 11.0);
    EXPECT_EQ(run({"run", "--home", home.path(), "--set", "NoSuchField=1"}).code, 2);

    // A named set saved, the record changed by a factory reset, the set applied again.
    QFile ini(home.filePath("files/QZ.ini"));
    ASSERT_EQ(run({"set-save", "mine", "--home", home.path()}).code, 0);
    EXPECT_TRUE(QFile::exists(home.filePath("set/mine.set")));
    ASSERT_EQ(run({"factory-reset", "--home", home.path()}).code, 0);
    ASSERT_EQ(run({"set-apply", "mine", "--home", home.path()}).code, 0);
    EXPECT_EQ(run({"set-apply", "nosuch", "--home", home.path()}).code, 1);
    r = run({"set-delete", "mine", "--home", home.path(), "--answer", "no"});
    EXPECT_TRUE(QFile::exists(home.filePath("set/mine.set")));
    r = run({"set-delete", "mine", "--home", home.path()});
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(QFile::exists(home.filePath("set/mine.set")));
}

} // namespace

namespace {

// qz-cli as a program: with fonts to measure (its own GUI application object, offscreen when
// there is no display) lyrics are spaced by the real font widths unless --fixed-metrics asks
// for the reproducible measure.
TEST(CliProgram, FixedMetricsGiveTheReproducibleLayout)
{
    QTemporaryDir home;
    auto spacings = [&](const QStringList& extra) {
        QProcess p;
        p.start(QStringLiteral(QZ_CLI_PATH), QStringList{"run", "--home", home.path(), "--dump"} + extra +
                                                   QStringList{"a1", "c4", "caret:0", "find:R:1", "lyric:Κύ"});
        p.waitForFinished(30000);
        QList<double> out;
        for (const auto& c : QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("chars").toArray())
            out << c.toObject().value("spacing").toDouble();
        return out;
    };
    const QList<double> fixed = spacings({"--fixed-metrics"});
    ASSERT_FALSE(fixed.isEmpty());
    EXPECT_EQ(fixed, spacings({"--fixed-metrics"}));
    // The fixed measure: every character is round(0.6 x 22 x 96/72) = 18 pixels, and the neume
    // moves back by half of one, 9 pixels at 0.75 points a pixel.
    EXPECT_DOUBLE_EQ(fixed.at(1), -6.75);
}

} // namespace
