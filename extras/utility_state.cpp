#include "utility_state.h"

#include "core/session.h"

#include <QDir>

namespace qz {

namespace {

QString underHome(const QString& home, const QString& relative)
{
    return home.isEmpty() ? QString() : QDir(home).filePath(relative);
}

} // namespace

QString UtilityState::helpFile() const { return underHome(home, QStringLiteral("help.pdf")); }
QString UtilityState::fontFile() const { return underHome(home, QStringLiteral("fonts/BZbyzantina.ttf")); }
QString UtilityState::keyboardIni() const { return underHome(home, QStringLiteral("files/KeyBoard.ini")); }

UtilityState& utilityState(Session& session) { return session.state<UtilityState>(); }

void openUtilityHome(Session& session, const QString& homeRoot) { utilityState(session).home = homeRoot; }

} // namespace qz
