// The palette as data: every simple sign command with what it types and how
// it is formatted, in the groups the palettes show, one row per command.
#pragma once

#include "settings/settings.h"

#include <QString>

#include <vector>

namespace qz {

struct PaletteRow {
    QString command;                 // handler name, e.g. "a1Click"
    char16_t character;              // what it types (plain, or U+F0xx)
    QString Settings::*font;         // the font role
    int Settings::*colour;           // the colour role
    bool Settings::*bold;            // nullptr: off whatever the settings say
    bool Settings::*shadow;          // nullptr: off
    char16_t oldSign;                // 0: none; else typed in the palaia role in old-sign mode
};

struct PaletteGroup {
    QString caption;                 // as the palette shows it; empty for buttons outside the groups
    std::vector<PaletteRow> rows;
};

const std::vector<PaletteGroup>& paletteGroups();

} // namespace qz
