/*
 * These tests cover where the home folder is found and how it is filled. resolveHomePath picks the
 * folder from an explicit path or a HomeEnvironment. shippedDirFor finds an installed share/qz
 * from the executable's folder. openHome resolves, creates and prepares a home, and prepareHome
 * copies in only the factory files that are missing. QZ.ini itself is never created by
 * preparation.
 */
#include "settings/ini_file.h"
#include "settings/qz_home.h"

#include "settings_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::readBytes;
using test::writeBytes;

// Lookup order: the given path, then qzHome, then the executable's folder when it has a files
// subfolder, then xdgDataHome plus "/qz" when absolute, and last userHome plus "/.local/share/qz".
// A relative xdgDataHome is ignored.
TEST(QzHome, ChosenInItsOrder)
{
    QTemporaryDir dir;
    const QString portable = dir.path() + QStringLiteral("/portable");
    const QString plain = dir.path() + QStringLiteral("/plain");
    QDir().mkpath(portable + QStringLiteral("/files"));
    QDir().mkpath(plain);

    HomeEnvironment env;
    env.qzHome = dir.path() + QStringLiteral("/env");
    env.executableDir = portable;
    env.xdgDataHome = dir.path() + QStringLiteral("/xdg");
    env.userHome = dir.path() + QStringLiteral("/user");

    const QString given = dir.path() + QStringLiteral("/given");
    EXPECT_EQ(resolveHomePath(given, env), given);
    EXPECT_EQ(resolveHomePath(QString(), env), env.qzHome);
    env.qzHome.clear();
    EXPECT_EQ(resolveHomePath(QString(), env), portable) << "a files folder beside the executable";
    env.executableDir = plain;
    EXPECT_EQ(resolveHomePath(QString(), env), env.xdgDataHome + QStringLiteral("/qz"));
    env.xdgDataHome = QStringLiteral("relative/path");
    EXPECT_EQ(resolveHomePath(QString(), env), env.userHome + QStringLiteral("/.local/share/qz"));
    env.xdgDataHome.clear();
    EXPECT_EQ(resolveHomePath(QString(), env), env.userHome + QStringLiteral("/.local/share/qz"));
}

TEST(QzHome, AFirstRunMakesTheHomeWithTheFactoryFile)
{
    QTemporaryDir dir;
    // The default environment has no executable folder, so default.ini comes from the built-in
    // copy in the source tree, and the files and set folders are created.
    const QzHome home = openHome(dir.path() + QStringLiteral("/new/home"), HomeEnvironment());
    EXPECT_EQ(home.mainFile(), dir.path() + QStringLiteral("/new/home/files/QZ.ini"));
    EXPECT_TRUE(QFileInfo(home.setDir()).isDir());
    EXPECT_EQ(readBytes(home.defaultFile()), readBytes(QStringLiteral(QZ_SOURCE_DIR "/files/default.ini")));
    EXPECT_FALSE(QFileInfo::exists(home.mainFile()));
}

TEST(QzHome, AnExistingFactoryFileIsNeverReplaced)
{
    QTemporaryDir dir;
    const QzHome home(dir.path());
    QDir().mkpath(home.filesDir());
    writeBytes(home.defaultFile(), "[Fonts]\nNormal=Edited by hand\n");
    // prepareHome leaves an existing default.ini untouched, even one edited by hand.
    prepareHome(home);
    EXPECT_EQ(readBytes(home.defaultFile()), QByteArray("[Fonts]\nNormal=Edited by hand\n"));
}

// An installed program: <prefix>/bin/qz and <prefix>/share/qz/files, anywhere.
class InstalledHome : public ::testing::Test {
protected:
    // Builds <prefix>/bin and <prefix>/share/qz/files with two shipped files, and points the
    // executable folder at bin.
    InstalledHome()
    {
        QDir().mkpath(prefix() + QStringLiteral("/bin"));
        QDir().mkpath(shippedFiles());
        writeBytes(shippedFiles() + QStringLiteral("/default.ini"), "[Fonts]\nMMegethos=31\n");
        writeBytes(shippedFiles() + QStringLiteral("/KeyBoard.ini"), "[97]\n1=a1\n");
        env.executableDir = prefix() + QStringLiteral("/bin");
    }
    QString prefix() const { return dir.path() + QStringLiteral("/moved/usr"); }
    QString shippedFiles() const { return prefix() + QStringLiteral("/share/qz/files"); }

    QTemporaryDir dir;
    HomeEnvironment env;
};

TEST_F(InstalledHome, TheShippedFolderIsFoundFromTheExecutable)
{
    EXPECT_EQ(shippedDirFor(env), prefix() + QStringLiteral("/share/qz"));
    // The ".." segment is cleaned away. An empty folder, a folder with no share/qz next to it, and
    // a share/qz without files/ all give an empty result.
    env.executableDir = dir.path() + QStringLiteral("/moved/usr/bin/../bin");
    EXPECT_EQ(shippedDirFor(env), prefix() + QStringLiteral("/share/qz")) << "the path is cleaned";
    env.executableDir = dir.path();
    EXPECT_EQ(shippedDirFor(env), QString()) << "no share/qz beside: a build tree";
    env.executableDir.clear();
    EXPECT_EQ(shippedDirFor(env), QString());
    // A share/qz without its files/ folder is not an install of this program.
    QDir(prefix() + QStringLiteral("/share/qz")).removeRecursively();
    QDir().mkpath(prefix() + QStringLiteral("/share/qz"));
    env.executableDir = prefix() + QStringLiteral("/bin");
    EXPECT_EQ(shippedDirFor(env), QString());
}

TEST_F(InstalledHome, AFirstRunCopiesEveryShippedFile)
{
    // Every shipped file is copied, and the shipped default.ini wins over the built-in one.
    const QzHome home = openHome(dir.path() + QStringLiteral("/home"), env);
    EXPECT_EQ(home.shippedDir(), prefix() + QStringLiteral("/share/qz"));
    EXPECT_EQ(readBytes(home.defaultFile()), QByteArray("[Fonts]\nMMegethos=31\n")) << "the shipped copy, not the built-in one";
    EXPECT_EQ(readBytes(home.filesDir() + QStringLiteral("/KeyBoard.ini")), QByteArray("[97]\n1=a1\n"));
    EXPECT_FALSE(QFileInfo::exists(home.mainFile()));
    EXPECT_TRUE(QFileInfo(home.setDir()).isDir());
}

TEST_F(InstalledHome, TheUsersFilesAreNeverReplaced)
{
    const QzHome home(dir.path() + QStringLiteral("/home"), shippedDirFor(env));
    QDir().mkpath(home.filesDir());
    writeBytes(home.filesDir() + QStringLiteral("/KeyBoard.ini"), "[98]\n1=a2\n");
    // Only the missing default.ini is copied, and the user's KeyBoard.ini stays.
    prepareHome(home);
    EXPECT_EQ(readBytes(home.filesDir() + QStringLiteral("/KeyBoard.ini")), QByteArray("[98]\n1=a2\n"));
    EXPECT_EQ(readBytes(home.defaultFile()), QByteArray("[Fonts]\nMMegethos=31\n")) << "a missing one is still added";
}

TEST_F(InstalledHome, WithoutAShippedFactoryFileTheBuiltInOneIsUsed)
{
    // With the shipped default.ini gone, the built-in copy is used, while the other shipped files
    // are still copied.
    QFile::remove(shippedFiles() + QStringLiteral("/default.ini"));
    const QzHome home = openHome(dir.path() + QStringLiteral("/home"), env);
    EXPECT_EQ(readBytes(home.defaultFile()), readBytes(QStringLiteral(QZ_SOURCE_DIR "/files/default.ini")));
    EXPECT_EQ(readBytes(home.filesDir() + QStringLiteral("/KeyBoard.ini")), QByteArray("[97]\n1=a1\n"));
}

TEST(QzHome, AHomeThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    writeBytes(dir.path() + QStringLiteral("/file"), "not a folder");
    // A path through a regular file cannot become a folder, so openHome throws IniWriteError.
    EXPECT_THROW(openHome(dir.path() + QStringLiteral("/file/home"), HomeEnvironment()), IniWriteError);
}

} // namespace
} // namespace qz
