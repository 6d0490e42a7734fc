// The one table of the main settings file QZ.ini: every value it keeps, with
// its field name, section, key (as the exit save spells it), type and factory
// value, in the order the exit save writes them. It drives the defaults of
// Settings and SessionValues, their by-name access, the start-up load, the
// exit save, the factory reset and the named sets of the settings window.
#pragma once

#include "session_values.h"
#include "settings.h"
#include "value_ref.h"

#include <QAnyStringView>

#include <span>

namespace qz {

enum MainFileFlag : unsigned {
    kExitSave = 1u,           // written by the exit save (the server keys are not)
    kKeptByFactoryReset = 2u, // a settings-window key the factory reset does not read
};

struct MainFileRow {
    const char* field;   // Settings or SessionValues field name
    const char* section;
    const char* key;
    IniType type;
    const char* factory; // the first-run value, as text
    unsigned flags;
    // Exactly one of the two is set: the row's value in the record, or in the
    // values other windows own.
    ValueRef (*inRecord)(Settings&);
    ValueRef (*inSession)(SessionValues&);

    ValueRef ref(Settings& settings, SessionValues& session) const
    {
        return inRecord ? inRecord(settings) : inSession(session);
    }
};

std::span<const MainFileRow> mainFileRows();

// The row of a field (of either record), by name without regard to case.
const MainFileRow* findMainFileRow(QAnyStringView field);

// The start-up load: the settings window reads its sections first, then the
// colour-change, conversion, initial-letter and remote-control windows read
// theirs. A step with no key reads every key of its section in table order.
// The factory reset reads the settings window's steps only.
struct LoadStep {
    const char* section;
    const char* key; // nullptr: the whole section
    bool settingsWindow;
};

std::span<const LoadStep> startupLoadOrder();

// Named set of the settings window: the fields it writes, in order, and the
// key spelling where it differs from the main file ("Qz").
struct SetEntry {
    const char* field;
    const char* key; // nullptr: as in the main file
};

std::span<const SetEntry> settingsWindowSetLayout();

// Source-font set (".spf") of the conversion window.
std::span<const SetEntry> sourceFontSetLayout();

} // namespace qz
