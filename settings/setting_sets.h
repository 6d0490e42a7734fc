// Named sets in the home's set/ folder: the settings window's and the
// conversion window's ".set" files (one list, either window can apply a set
// the other saved: each reads only the keys it knows) and the conversion
// window's source-font sets (".spf").
//
// Saving writes into the existing file, so keys the window does not write
// stay; the name is used as typed (an empty name gives ".set"). A folder that
// is missing or not writable stops the save with IniWriteError ("Unable to
// write to <path>"), and the file keeps its previous content.
#pragma once

#include "conversion_targets.h"
#include "questions.h"
#include "qz_home.h"
#include "session_values.h"
#include "settings.h"

#include <QString>
#include <QStringList>

namespace qz {

enum class SetKind {
    Settings,    // ".set", settings window
    Conversion,  // ".set", conversion window's targets
    SourceFonts, // ".spf", conversion window's source fonts
};

QString setExtension(SetKind kind);
// <home>/set/<name><extension>
QString setFilePath(const QzHome& home, const QString& name, SetKind kind);
// The file names (with extension) a set list shows, sorted without regard to case.
QStringList listSetFiles(const QzHome& home, SetKind kind);
// Choosing a file in the list puts its name without the extension in the name box.
QString setNameOf(const QString& fileName);

void saveSettingsSet(const QzHome& home, const QString& name, const Settings& settings, const SessionValues& session);
void saveConversionSet(const QzHome& home, const QString& name, const ConversionTargets& targets);
void saveSourceFontSet(const QzHome& home, const QString& name, const SessionValues& session);

// Apply the set file fileName (as listed): false, and nothing changed, when
// fileName is empty (nothing selected) or the file is not there.
// The settings window's set fills the record and the lyrics window's Micro.
bool applySettingsSet(const QzHome& home, const QString& fileName, Settings& settings, SessionValues& session);
// Fills the conversion targets. A bold flag whose key the set lacks (or
// cannot read) takes the record's flag of the same name.
bool applyConversionSet(const QzHome& home, const QString& fileName, ConversionTargets& targets,
                        const Settings& record);
bool applySourceFontSet(const QzHome& home, const QString& fileName, SessionValues& session);

// "Διαγραφή": asks, and on Yes deletes the file. Nothing selected, a missing
// file or a file that cannot be deleted: no question, no effect. True when the
// file was deleted.
bool deleteSet(const QzHome& home, const QString& fileName, const AskYesNo& ask);

} // namespace qz
