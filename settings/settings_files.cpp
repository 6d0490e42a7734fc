/*
 * Reads and writes QZ.ini and default.ini by matching table rows against the start-up steps or the
 * save flags. The load walks the steps in order and reads each matching row. Each save loads the
 * existing file, writes the flagged rows into it and saves it, so unrelated lines stay.
 */
#include "settings_files.h"

#include "settings_table.h"

#include <cstring>

namespace qz {

namespace {

bool inStep(const MainFileRow& row, const LoadStep& step)
{
    // A step with no key takes the whole section; names compare exactly, case included.
    return std::strcmp(row.section, step.section) == 0 && (!step.key || std::strcmp(row.key, step.key) == 0);
}

void readRow(const MainFileRow& row, const IniFile& ini, Settings& settings, SessionValues& session)
{
    readIniValue(row.ref(settings, session), ini, QString::fromUtf8(row.section), QString::fromUtf8(row.key));
}

} // namespace

void loadMainFile(const IniFile& ini, Settings& settings, SessionValues& session)
{
    for (const LoadStep& step : startupLoadOrder()) {
        for (const MainFileRow& row : mainFileRows()) {
            if (inStep(row, step))
                readRow(row, ini, settings, session);
        }
    }
}

void loadSettings(const QzHome& home, Settings& settings, SessionValues& session)
{
    loadMainFile(IniFile::load(home.mainFile()), settings, session);
}

void writeMainFile(IniFile& ini, const Settings& settings, const SessionValues& session)
{
    // The accessors hand out pointers; writing only reads through them.
    auto& s = const_cast<Settings&>(settings);
    auto& v = const_cast<SessionValues&>(session);
    for (const MainFileRow& row : mainFileRows()) {
        // Only rows flagged for the exit save are written; the server rows carry no flag.
        if (row.flags & kExitSave)
            writeIniValue(row.ref(s, v), ini, QString::fromUtf8(row.section), QString::fromUtf8(row.key));
    }
}

void saveSettings(const QzHome& home, const Settings& settings, const SessionValues& session)
{
    IniFile ini = IniFile::load(home.mainFile());
    writeMainFile(ini, settings, session);
    ini.save();
}

ExitSave saveAtExit(const QzHome& home, const Settings& settings, const SessionValues& session, bool& recovered,
                    const AskYesNo& ask)
{
    // Yes clears recovered and the save goes ahead; No, or no callback, leaves it set and returns
    // Declined without touching QZ.ini. When recovered is false nothing is asked.
    if (recovered && ask && ask(recoveredSettingsCaption(), recoveredSettingsQuestion()))
        recovered = false;
    if (recovered)
        return ExitSave::Declined;
    saveSettings(home, settings, session);
    return ExitSave::Written;
}

void saveServerSettings(const QzHome& home, const SessionValues& session)
{
    IniFile ini = IniFile::load(home.mainFile());
    Settings unused;
    for (const MainFileRow& row : mainFileRows()) {
        // Only session rows of section "server" are written; a fresh record fills the record
        // parameter and is never written.
        if (row.inSession && std::strcmp(row.section, "server") == 0)
            writeIniValue(row.ref(unused, const_cast<SessionValues&>(session)), ini, QString::fromUtf8(row.section),
                          QString::fromUtf8(row.key));
    }
    ini.save();
}

void factoryReset(const QzHome& home, Settings& settings, SessionValues& session)
{
    const IniFile ini = IniFile::load(home.defaultFile());
    for (const LoadStep& step : startupLoadOrder()) {
        if (!step.settingsWindow)
            continue;
        for (const MainFileRow& row : mainFileRows()) {
            // Rows marked K keep their values; zoomSteps is one of them and is set to 0 below
            // whether or not default.ini exists.
            if (inStep(row, step) && !(row.flags & kKeptByFactoryReset))
                readRow(row, ini, settings, session);
        }
    }
    session.zoomSteps = 0;
}

} // namespace qz
