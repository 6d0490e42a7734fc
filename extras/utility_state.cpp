/*
 * Stores the home and shipped directories and builds file paths from them when asked.
 * openUtilityHome only records the two roots.
 */
#include "utility_state.h"

#include "core/session.h"

#include <QDir>
#include <QFileInfo>

namespace qz {

namespace {

QString underHome(const QString& home, const QString& relative)
{
    // An empty home gives an empty path rather than one relative to the working directory.
    return home.isEmpty() ? QString() : QDir(home).filePath(relative);
}

} // namespace

QString UtilityState::helpFile() const
{
    const QString own = underHome(home, QStringLiteral("help.pdf"));
    // The help.pdf under home wins whenever it exists. The shipped help.html is used only when
    // help.pdf is missing and the guide exists, and otherwise the missing own path is returned.
    if (own.isEmpty() || shipped.isEmpty() || QFileInfo::exists(own))
        return own;
    const QString guide = QDir(shipped).filePath(QStringLiteral("help.html"));
    return QFileInfo::exists(guide) ? guide : own;
}

QString UtilityState::fontFile() const { return underHome(home, QStringLiteral("fonts/BZbyzantina.ttf")); }
QString UtilityState::keyboardIni() const { return underHome(home, QStringLiteral("files/KeyBoard.ini")); }

UtilityState& utilityState(Session& session) { return session.state<UtilityState>(); }

void openUtilityHome(Session& session, const QString& homeRoot, const QString& shippedDir)
{
    UtilityState& state = utilityState(session);
    state.home = homeRoot;
    state.shipped = shippedDir;
}

} // namespace qz
