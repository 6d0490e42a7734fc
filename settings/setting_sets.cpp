/*
 * Saves and applies the named sets of set/ by walking a layout of table rows, each read or written
 * under the row's section and the entry's key. Saving loads the existing file first and writes
 * into it. Applying opens the file only when it is present and readable, then reads each entry
 * over the current value. Conversion sets walk their own row layout, and deletion asks through the
 * callback before removing anything.
 */
#include "setting_sets.h"

#include "ini_file.h"
#include "settings_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qz {

namespace {

// An entry's own key replaces the row's, as with "Qz" for qz in the settings window's set.
QString entryKey(const SetEntry& entry, const MainFileRow& row)
{
    return QString::fromUtf8(entry.key ? entry.key : row.key);
}

void saveEntries(const QString& path, std::span<const SetEntry> layout, Settings& settings, SessionValues& session)
{
    IniFile ini = IniFile::load(path);
    for (const SetEntry& entry : layout) {
        // Every layout field names a table row, so the lookup is dereferenced without a check.
        const MainFileRow& row = *findMainFileRow(QLatin1String(entry.field));
        writeIniValue(row.ref(settings, session), ini, QString::fromUtf8(row.section), entryKey(entry, row));
    }
    ini.save();
}

// The set file to apply, or nothing when none is selected or it is gone.
std::optional<IniFile> openSetToApply(const QzHome& home, const QString& fileName)
{
    // fileName is the listed name with its extension; an empty one means nothing is selected.
    if (fileName.isEmpty())
        return std::nullopt;
    const QString path = home.setDir() + u'/' + fileName;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    IniFile ini = IniFile::load(path);
    // A file that exists but cannot be read counts as gone, so nothing changes.
    if (ini.unreadable())
        return std::nullopt;
    return ini;
}

void applyEntries(const IniFile& ini, std::span<const SetEntry> layout, Settings& settings, SessionValues& session)
{
    for (const SetEntry& entry : layout) {
        const MainFileRow& row = *findMainFileRow(QLatin1String(entry.field));
        readIniValue(row.ref(settings, session), ini, QString::fromUtf8(row.section), entryKey(entry, row));
    }
}

} // namespace

QString setExtension(SetKind kind)
{
    return kind == SetKind::SourceFonts ? QStringLiteral(".spf") : QStringLiteral(".set");
}

QString setFilePath(const QzHome& home, const QString& name, SetKind kind)
{
    return home.setDir() + u'/' + name + setExtension(kind);
}

QStringList listSetFiles(const QzHome& home, SetKind kind)
{
    // Settings and Conversion share ".set", so both windows list the same files.
    const QStringList masks{u'*' + setExtension(kind)};
    // A set saved with an empty name is ".set", hidden on this system but listed all the same.
    return QDir(home.setDir()).entryList(masks, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

QString setNameOf(const QString& fileName)
{
    // Both extensions have four characters: "Choir.set" gives "Choir", and a name shorter than
    // four characters gives an empty text.
    return fileName.size() >= 4 ? fileName.chopped(4) : QString();
}

void saveSettingsSet(const QzHome& home, const QString& name, const Settings& settings, const SessionValues& session)
{
    // The accessors hand out pointers; saving only reads through them.
    saveEntries(setFilePath(home, name, SetKind::Settings), settingsWindowSetLayout(),
                const_cast<Settings&>(settings), const_cast<SessionValues&>(session));
}

void saveSourceFontSet(const QzHome& home, const QString& name, const SessionValues& session)
{
    // The source-font layout holds only session rows, so this default record is never read; it
    // only fills the parameter.
    Settings unused;
    saveEntries(setFilePath(home, name, SetKind::SourceFonts), sourceFontSetLayout(), unused,
                const_cast<SessionValues&>(session));
}

void saveConversionSet(const QzHome& home, const QString& name, const ConversionTargets& targets)
{
    IniFile ini = IniFile::load(setFilePath(home, name, SetKind::Conversion));
    auto& t = const_cast<ConversionTargets&>(targets);
    for (const ConversionRow& row : conversionSetLayout())
        writeIniValue(row.ref(t), ini, conversionRowSection(row), conversionRowKey(row));
    ini.save();
}

bool applySettingsSet(const QzHome& home, const QString& fileName, Settings& settings, SessionValues& session)
{
    const auto ini = openSetToApply(home, fileName);
    if (!ini)
        return false;
    applyEntries(*ini, settingsWindowSetLayout(), settings, session);
    return true;
}

bool applySourceFontSet(const QzHome& home, const QString& fileName, SessionValues& session)
{
    const auto ini = openSetToApply(home, fileName);
    if (!ini)
        return false;
    Settings unused;
    applyEntries(*ini, sourceFontSetLayout(), unused, session);
    return true;
}

bool applyConversionSet(const QzHome& home, const QString& fileName, ConversionTargets& targets,
                        const Settings& record)
{
    const auto ini = openSetToApply(home, fileName);
    if (!ini)
        return false;
    for (const ConversionRow& row : conversionSetLayout()) {
        const ValueRef ref = row.ref(targets);
        // A bold flag taken from the record is set first and then read from the file over it, so a
        // missing or unreadable key leaves the record's flag; fromField must name a record field
        // for get to return a value.
        if (row.flags & kBoldFromRecord)
            setValueText(ref, *record.get(QString::fromUtf8(row.fromField)));
        readIniValue(ref, *ini, conversionRowSection(row), conversionRowKey(row));
    }
    return true;
}

bool deleteSet(const QzHome& home, const QString& fileName, const AskYesNo& ask)
{
    // The checks come before the question, so when nothing is selected or the file does not exist
    // nothing is asked; a missing callback counts as No.
    if (fileName.isEmpty())
        return false;
    const QString path = home.setDir() + u'/' + fileName;
    if (!QFileInfo(path).isFile())
        return false;
    if (!ask || !ask(deleteSetCaption(), deleteSetQuestion()))
        return false;
    return QFile::remove(path);
}

} // namespace qz
