#include "qz_home.h"

#include "ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstddef>

namespace qz::detail {
extern const unsigned char kShippedDefaultIni[];
extern const std::size_t kShippedDefaultIniSize;
} // namespace qz::detail

namespace qz {

QzHome::QzHome(QString root)
    : root_(std::move(root))
{
}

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
    if (QCoreApplication::instance())
        env.executableDir = QCoreApplication::applicationDirPath();
    else
        env.executableDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    return env;
}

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

void prepareHome(const QzHome& home)
{
    for (const QString& dir : {home.filesDir(), home.setDir()}) {
        if (!QDir().mkpath(dir))
            throw IniWriteError(dir);
    }
    if (QFileInfo::exists(home.defaultFile()))
        return;
    QSaveFile file(home.defaultFile());
    const QByteArray bytes = shippedDefaultIni();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniWriteError(home.defaultFile());
}

QzHome openHome(const QString& explicitDir, const HomeEnvironment& env)
{
    QzHome home(resolveHomePath(explicitDir, env));
    prepareHome(home);
    return home;
}

QByteArray shippedDefaultIni()
{
    return QByteArray(reinterpret_cast<const char*>(detail::kShippedDefaultIni),
                      qsizetype(detail::kShippedDefaultIniSize));
}

} // namespace qz
