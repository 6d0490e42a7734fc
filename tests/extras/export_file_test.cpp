// The export command: the name asked for, the file written in one piece, and
// what happens when the file or the document fails.
#include "export_fixture.h"

#include "core/command_names.h"

#include <QDir>

namespace qz::test {
namespace {

// Fixture for the export command. path places a name in the temporary directory, and files lists
// only the plain files there, so left-over files can be counted.
class ExportFile : public ExportTest {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
};

// ".qz3" is appended even when the name already ends with it, so "hymn.qz3" becomes
// "hymn.qz3.qz3".
TEST_F(ExportFile, QzThreeIsAlwaysAppendedToTheChosenName)
{
    EXPECT_EQ(exportFileName(u"hymn"_s), u"hymn.qz3"_s);
    EXPECT_EQ(exportFileName(u"hymn.qz3"_s), u"hymn.qz3.qz3"_s);
}

// Both command names run the same export. The prompts are cleared on each pass, so the count of 1
// covers only that pass's save dialog.
TEST_F(ExportFile, BothCommandsAskForTheNameAndWriteTheMusic)
{
    put(u"BZ Byzantina"_s, u's');
    for (const QString& command : {u"SpeedButton28Click"_s, u"ExportFileClick"_s}) {
        prompts.clear();
        prompts.fileName = path(command);
        ASSERT_TRUE(run(command));
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].kind, RecordingPrompts::Shown::SaveFile);
        EXPECT_EQ(read(path(command + u".qz3"_s)), kStar + "B115 sz=22 v=0 h=0 ");
    }
    // Choosing a name that already ends in ".qz3" still gets a second extension.
    prompts.fileName = path(u"hymn.qz3"_s);
    run(cmd::SpeedButton28Click);
    EXPECT_TRUE(QFile::exists(path(u"hymn.qz3.qz3"_s)));
}

// An empty file name acts as a cancelled dialog: no file is written and no message is shown.
TEST_F(ExportFile, CancellingTheDialogWritesNothing)
{
    prompts.fileName.clear();
    run(cmd::SpeedButton28Click);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// The document is empty here, so the new file must hold only kStar. Any leftover tail of the
// longer old text would show up in the read.
TEST_F(ExportFile, AnExistingFileIsReplaced)
{
    {
        QFile old(path(u"hymn.qz3"_s));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older export that is much longer than the new one");
    }
    prompts.fileName = path(u"hymn"_s);
    run(cmd::SpeedButton28Click);
    EXPECT_EQ(read(path(u"hymn.qz3"_s)), kStar);
    EXPECT_EQ(files(), QStringList{u"hymn.qz3"_s});  // nothing left aside
}

// The folder does not exist, so creating the file fails. The failure is reported once, naming the
// full path with ".qz3" appended, and no file appears.
TEST_F(ExportFile, AFileThatCannotBeCreatedGoesToTheGeneralErrorReport)
{
    put(u"BZ Byzantina"_s, u's');
    prompts.fileName = path(u"no such folder/hymn"_s);
    run(cmd::SpeedButton28Click);
    const QStringList shown = prompts.messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(u"QZ: Cannot create file \""_s + path(u"no such folder/hymn.qz3"_s) + u"\"."_s))
        << shown[0].toStdString();
    EXPECT_TRUE(files().isEmpty());
}

// A document that cannot be read gives one message. The earlier file keeps its content "earlier",
// and no other file is left in the directory.
TEST_F(ExportFile, AnEarlierFileSurvivesADocumentThatCannotBeRead)
{
    {
        QFile old(path(u"hymn.qz3"_s));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    doc().setFailing(true);
    prompts.fileName = path(u"hymn"_s);
    run(cmd::SpeedButton28Click);
    doc().setFailing(false);
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(read(path(u"hymn.qz3"_s)), "earlier");
    EXPECT_EQ(files(), QStringList{u"hymn.qz3"_s});
}

} // namespace
} // namespace qz::test
