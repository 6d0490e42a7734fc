// The music fonts the settings name: which are missing on this computer, the
// fonts a qz home carries in its fonts/ folder, and installing font files the
// user chooses for this user, usable at once.
#pragma once

#include "settings/settings.h"

#include <QStringList>

#include <functional>

class QWidget;

namespace qz::app {

// The music fonts of the settings' roles that are not installed, each named once.
QStringList missingMusicFonts(const Settings& settings);
// Loads every .ttf and .otf of <home>/fonts for this run; the number loaded. onLoaded
// hears each file with the id the font database gave it.
using FontLoaded = std::function<void(const QString& file, int id)>;
int loadHomeFonts(const QString& homeRoot, const FontLoaded& onLoaded = {});
// Copies the files into the user's font folder and loads them; the families added.
QStringList installFontFiles(const QStringList& files, const QString& userFontFolder = {});
// Says which fonts are missing and offers to choose font files; true when fonts were added.
bool offerFontInstall(QWidget* parent, const QStringList& missing);
// The chooser alone (the menu's "Εγκατάσταση Γραμματοσειρών").
bool chooseAndInstallFonts(QWidget* parent);

} // namespace qz::app
