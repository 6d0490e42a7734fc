/*
 * Locates the qz home, builds its fixed paths and fills it on first use. HomeEnvironment::current
 * gathers the inputs. resolveHomePath picks the home from them and shippedDirFor finds the
 * installed share folder. prepareHome then makes files/ and set/ and copies in whatever is
 * missing. openHome runs these steps in that order, and no existing file is ever overwritten.
 */
#include "qz_home.h"

#include "ini_file.h"
#include "whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>

namespace qz::detail {
// The factory default.ini built into the program, as raw bytes and their count; shippedDefaultIni
// wraps them.
extern const unsigned char kShippedDefaultIni[];
extern const std::size_t kShippedDefaultIniSize;
} // namespace qz::detail

namespace qz {

QzHome::QzHome(QString root, QString shippedDir)
    : root_(std::move(root)), shippedDir_(std::move(shippedDir))
{
}

// Paths are built by plain concatenation, so root_ must have no trailing slash, which is how
// cleanPath leaves the paths resolveHomePath returns.
QString QzHome::filesDir() const
{
    return root_ + QStringLiteral("/files");
}

QString QzHome::mainFile() const
{
    return filesDir() + QStringLiteral("/QZ.ini");
}

QString QzHome::defaultFile() const
{
    return filesDir() + QStringLiteral("/default.ini");
}

QString QzHome::setDir() const
{
    return root_ + QStringLiteral("/set");
}

HomeEnvironment HomeEnvironment::current()
{
    HomeEnvironment env;
    env.qzHome = qEnvironmentVariable("QZ_HOME");
    env.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    env.userHome = QDir::homePath();
    // Without a QCoreApplication the folder comes from /proc/self/exe: section drops the last path
    // part, so "/opt/qz/bin/qz" gives "/opt/qz/bin", and a link that cannot be resolved leaves it
    // empty.
    if (QCoreApplication::instance())
        env.executableDir = QCoreApplication::applicationDirPath();
    else
        env.executableDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    return env;
}

// An explicit folder or QZ_HOME may be relative and is made absolute against the current folder; a
// relative XDG_DATA_HOME such as "data" is ignored in favour of ~/.local/share.
QString resolveHomePath(const QString& explicitDir, const HomeEnvironment& env)
{
    if (!explicitDir.isEmpty())
        return QDir::cleanPath(QDir(explicitDir).absolutePath());
    if (!env.qzHome.isEmpty())
        return QDir::cleanPath(QDir(env.qzHome).absolutePath());
    if (!env.executableDir.isEmpty() && QFileInfo(env.executableDir + QStringLiteral("/files")).isDir())
        return QDir::cleanPath(env.executableDir);
    const QString data = QDir::isAbsolutePath(env.xdgDataHome) ? env.xdgDataHome
                                                                : env.userHome + QStringLiteral("/.local/share");
    return QDir::cleanPath(data + QStringLiteral("/qz"));
}

QString shippedDirFor(const HomeEnvironment& env)
{
    if (env.executableDir.isEmpty())
        return {};
    // From "/usr/local/bin" this gives "/usr/local/share/qz"; a build tree without that files/
    // folder gets an empty result, and nothing is copied.
    const QString dir = QDir::cleanPath(env.executableDir + QStringLiteral("/../share/qz"));
    return QFileInfo(dir + QStringLiteral("/files")).isDir() ? dir : QString();
}

namespace {

void writeNewFile(const QString& path, const QByteArray& bytes)
{
    if (writeWholeFile(path, bytes))
        throw IniWriteError(path);
}

} // namespace

void prepareHome(const QzHome& home)
{
    for (const QString& dir : {home.filesDir(), home.setDir()}) {
        // mkpath also makes missing parent folders and succeeds when the folder is already there.
        if (!QDir().mkpath(dir))
            throw IniWriteError(dir);
    }
    if (!home.shippedDir().isEmpty()) {
        const QDir shipped(home.shippedDir() + QStringLiteral("/files"));
        for (const QFileInfo& source : shipped.entryInfoList(QDir::Files | QDir::Readable)) {
            const QString target = home.filesDir() + u'/' + source.fileName();
            // A file the user already has is left untouched; an unreadable shipped file is skipped
            // without error, but a failed write throws.
            if (QFileInfo::exists(target))
                continue;
            QFile in(source.filePath());
            if (!in.open(QIODevice::ReadOnly))
                continue;
            writeNewFile(target, in.readAll());
        }
    }
    // Runs after the copy, so a shipped default.ini wins and the built-in one only fills the gap.
    if (!QFileInfo::exists(home.defaultFile()))
        writeNewFile(home.defaultFile(), shippedDefaultIni());
}

QzHome openHome(const QString& explicitDir, const HomeEnvironment& env)
{
    QzHome home(resolveHomePath(explicitDir, env), shippedDirFor(env));
    prepareHome(home);
    return home;
}

QByteArray shippedDefaultIni()
{
    return QByteArray(reinterpret_cast<const char*>(detail::kShippedDefaultIni),
                      qsizetype(detail::kShippedDefaultIniSize));
}

} // namespace qz
