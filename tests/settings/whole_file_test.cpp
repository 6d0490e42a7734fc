// A file is replaced only when its new content reached the disk whole. A small
// file fails late, when Qt flushes its buffer: under a file-size limit (with
// SIGXFSZ ignored, as a full disk or a quota behaves) the old file must stay
// byte for byte and the failure be reported.
#include "settings/whole_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the write in a child process whose files may not grow beyond limit bytes;
// the child's exit status is 0 when the write reported success.
int writeUnderLimit(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limit, limit};
        setrlimit(RLIMIT_FSIZE, &l);
        _exit(qz::writeWholeFile(path, bytes) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(WholeFile, WritesAndReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QZ.ini"));
    EXPECT_FALSE(qz::writeWholeFile(path, "old"));
    EXPECT_FALSE(qz::writeWholeFile(path, "new content"));
    EXPECT_EQ(readAll(path), QByteArray("new content"));
}

TEST(WholeFile, ASmallFileThatDoesNotFitLeavesTheOldOneAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chant.docx"));
    const QByteArray old(2824, 'o');  // smaller than Qt's write buffer
    ASSERT_FALSE(qz::writeWholeFile(path, old));
    const QByteArray larger(14478, 'n');
    EXPECT_EQ(writeUnderLimit(path, larger, 4096), 1);
    EXPECT_EQ(readAll(path), old);
    // Under a limit it fits in, the same write goes through.
    EXPECT_EQ(writeUnderLimit(path, larger, 1 << 20), 0);
    EXPECT_EQ(readAll(path), larger);
}

TEST(WholeFile, AFolderThatIsNotThereIsReported)
{
    QTemporaryDir dir;
    const auto failure = qz::writeWholeFile(dir.filePath(QStringLiteral("missing/QZ.ini")), "x");
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->created);
    EXPECT_FALSE(failure->why.isEmpty());
}

} // namespace
