// What the keyboard keeps for the whole session: where its files are, the
// keyboard table, the current layer and the Ctrl+Alt+H switch. Windows follow
// it through its signals; it never calls a window.
#pragma once

#include "keyboard_table.h"

#include <QObject>
#include <QString>

namespace qz {

class Session;

// The qz home the keyboard reads its files from. The front end sets it once the
// home is known (qz-cli: the --home folder, the GUI: the program's home); with no
// home the table and the buttons live in memory only.
struct KeyboardFiles {
    QString home;  // the root of the qz home, without a trailing separator
    QString keyboardIni() const;  // <home>/files/KeyBoard.ini, empty with no home
    QString macroIni() const;     // <home>/files/macro.ini, empty with no home
};

class KeyboardState : public QObject {
    Q_OBJECT
public:
    KeyboardTable table;
    bool tableRead = false;  // the table was read from the home at least once

    // The layer the capture field types in, 1 to 5; the three Label1 show it.
    int layer() const { return layer_; }
    void setLayer(int layer);

    // The hidden controls of the lyrics, font-conversion and settings windows.
    bool hiddenControlsShown() const { return hiddenControlsShown_; }
    void toggleHiddenControls();

Q_SIGNALS:
    void layerChanged(int layer);
    void hiddenControlsChanged(bool shown);
    void tableReloaded();

private:
    int layer_ = 1;
    bool hiddenControlsShown_ = false;
};

KeyboardFiles& keyboardFiles(Session& session);
KeyboardState& keyboardState(Session& session);

// Re-reads KeyBoard.ini into the table, as each activation of a palette does; a
// missing file (or no home) leaves the table as it was.
void reloadKeyboardTable(Session& session);

// Sets the home and reads what start-up reads: the programmable buttons of
// macro.ini and the keyboard table.
void openKeyboardFiles(Session& session, const QString& homeRoot);

} // namespace qz
