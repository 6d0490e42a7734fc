#include "settings/ini_file.h"
#include "settings/qz_home.h"

#include "settings_test_support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::readBytes;
using test::writeBytes;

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
    prepareHome(home);
    EXPECT_EQ(readBytes(home.defaultFile()), QByteArray("[Fonts]\nNormal=Edited by hand\n"));
}

TEST(QzHome, AHomeThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    writeBytes(dir.path() + QStringLiteral("/file"), "not a folder");
    EXPECT_THROW(openHome(dir.path() + QStringLiteral("/file/home"), HomeEnvironment()), IniWriteError);
}

} // namespace
} // namespace qz
