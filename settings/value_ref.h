// One value of a record, whatever its type, so that a table of fields can
// drive defaults, by-name access and the INI files without a copy per field.
#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace qz {

class IniFile;

// How a value is written in an INI file: T text, I integer, B boolean, C colour.
enum class IniType { Text, Integer, Boolean, Colour };

using ValueRef = std::variant<QString*, int*, bool*, std::optional<int>*>;

// Text as held; integers in decimal; flags "1"/"0"; an absent position "".
QString valueText(const ValueRef& ref);

// False (and nothing changed) when the text does not fit the type: a line
// break in a text, a non-integer, a flag other than 1/0/true/false.
bool setValueText(const ValueRef& ref, const QString& text);

// Reads with the current value as the fallback, so a missing key or a bad
// number leaves the value as it is.
void readIniValue(const ValueRef& ref, const IniFile& ini, const QString& section, const QString& key);

// Writes the value; an absent position is not written.
void writeIniValue(const ValueRef& ref, IniFile& ini, const QString& section, const QString& key);

// True when the value's type is one that the INI type can carry.
bool iniTypeFits(IniType type, const ValueRef& ref);

} // namespace qz
