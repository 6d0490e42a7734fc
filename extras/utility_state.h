// The utility commands' state for the whole session: the qz home their files
// are under, the desktop services, the online library's address, the toolbar
// switch and the command bars it works on. The desktop itself is the
// session's (Session::os()).
#pragma once

#include "utility_toolbars.h"

#include <QObject>
#include <QString>

#include <memory>

namespace qz {

class Session;

class UtilityState : public QObject {
    Q_OBJECT
public:
    // The root of the qz home (help.pdf, fonts/, files/ under it); the front end
    // sets it once the home is known.
    QString home;
    // The installed program's shared folder (its user guide help.html); empty
    // when the program runs from a build tree or a portable copy.
    QString shipped;
    // The online library page; empty opens nothing. The front end configures it.
    QString libraryUrl;
    // The word processor's command bars; none means the active document's port.
    std::shared_ptr<CommandBars> commandBars;
    bool portToolbarsShown = true;  // what the port's toolbars were last set to
    ToolbarSwitch toolbars;

    // <home>/help.pdf; when the home has none, the installed guide if there is one.
    QString helpFile() const;
    QString fontFile() const;        // <home>/fonts/BZbyzantina.ttf
    QString keyboardIni() const;     // <home>/files/KeyBoard.ini

    void announceToolbarCaption() { Q_EMIT toolbarCaptionChanged(toolbars.caption); }
    void requestAbout() { Q_EMIT aboutRequested(); }

Q_SIGNALS:
    void toolbarCaptionChanged(const QString& caption);
    void aboutRequested();  // the about window, shown modally
};

UtilityState& utilityState(Session& session);
void openUtilityHome(Session& session, const QString& homeRoot, const QString& shippedDir = {});

} // namespace qz
