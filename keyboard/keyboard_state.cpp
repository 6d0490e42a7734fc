/*
 * Holds the per-session keyboard state: the home folder the keyboard files live under, the current
 * layer, the hidden-controls switch and the table read from KeyBoard.ini. openKeyboardFiles must
 * set the home folder first, because both file paths are derived from it; it then loads the macro
 * file and the table. Signals announce changes to the layer, the switch and the table.
 */
#include "keyboard_state.h"

#include "macro_file.h"

#include "core/session.h"

#include <QDir>

namespace qz {

namespace {

QString underFiles(const QString& home, const QString& name)
{
    // With no home folder there is no path, and reloadKeyboardTable then loads nothing.
    if (home.isEmpty())
        return {};
    return QDir(home).filePath(QStringLiteral("files/") + name);
}

} // namespace

QString KeyboardFiles::keyboardIni() const { return underFiles(home, QStringLiteral("KeyBoard.ini")); }
QString KeyboardFiles::macroIni() const { return underFiles(home, QStringLiteral("macro.ini")); }

void KeyboardState::setLayer(int layer)
{
    // Neither an invalid layer nor the current one emits layerChanged.
    if (!KeyboardTable::validLayer(layer) || layer == layer_)
        return;
    layer_ = layer;
    Q_EMIT layerChanged(layer);
}

void KeyboardState::toggleHiddenControls()
{
    hiddenControlsShown_ = !hiddenControlsShown_;
    Q_EMIT hiddenControlsChanged(hiddenControlsShown_);
}

KeyboardFiles& keyboardFiles(Session& session) { return session.state<KeyboardFiles>(); }
KeyboardState& keyboardState(Session& session) { return session.state<KeyboardState>(); }

void reloadKeyboardTable(Session& session)
{
    const QString path = keyboardFiles(session).keyboardIni();
    KeyboardState& state = keyboardState(session);
    if (path.isEmpty())
        return;
    // tableRead is set even if loading fails; tableReloaded is emitted only when the load
    // succeeds.
    state.tableRead = true;
    if (state.table.load(path))
        Q_EMIT state.tableReloaded();
}

void openKeyboardFiles(Session& session, const QString& homeRoot)
{
    keyboardFiles(session).home = homeRoot;
    loadMacroFile(session);
    reloadKeyboardTable(session);
}

} // namespace qz
