/*
 * Opens targets by starting the desktop's xdg-open as a detached process, so the call returns
 * without waiting for the opened program.
 */
#include "os_services.h"

#include <QProcess>
#include <QStringList>

namespace qz {

bool SystemOsServices::open(const QString& target)
{
    // An empty target starts nothing and reports false.
    if (target.isEmpty())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{target});
}

bool SystemOsServices::openKeyboardEditor(const QString& keyboardIni) { return open(keyboardIni); }

bool SystemOsServices::removeFontResource(const QString&) { return false; }

} // namespace qz
