/*
 * Stores a command name for each character code and layer in a fixed 226-by-5 array, and copies
 * that array to and from an IniFile with one section per code and one key per layer; load and save
 * wrap the file round trip.
 */
#include "keyboard_table.h"

#include "settings/ini_file.h"

namespace qz {

QString KeyboardTable::command(int code, int layer) const
{
    if (!validCode(code) || !validLayer(layer))
        return {};
    // Code 97 on layer 2 is cells_[67][1]; the range check above keeps both indexes inside the
    // arrays.
    return cells_[code - kFirstCode][layer - 1];
}

bool KeyboardTable::setCommand(int code, int layer, const QString& name)
{
    if (!validCode(code) || !validLayer(layer))
        return false;
    cells_[code - kFirstCode][layer - 1] = name;
    return true;
}

void KeyboardTable::clear()
{
    for (auto& row : cells_)
        for (QString& cell : row)
            cell.clear();
}

void KeyboardTable::readFrom(const IniFile& ini)
{
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const QString section = QString::number(code);
        for (int layer = 1; layer <= kLayers; ++layer)
            if (const auto name = ini.value(section, QString::number(layer)))
                cells_[code - kFirstCode][layer - 1] = *name;
    }
}

void KeyboardTable::writeTo(IniFile& ini) const
{
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        const QString section = QString::number(code);
        for (int layer = 1; layer <= kLayers; ++layer) {
            const QString key = QString::number(layer);
            const QString& name = cells_[code - kFirstCode][layer - 1];
            // A cleared cell that the file never named is skipped, so saving does not add an empty
            // key for every unassigned cell.
            if (!name.isEmpty() || ini.contains(section, key))
                ini.writeString(section, key, name);
        }
    }
}

bool KeyboardTable::load(const QString& path)
{
    const IniFile ini = IniFile::load(path);
    if (!ini.existed() || ini.unreadable())
        return false;
    readFrom(ini);
    return true;
}

void KeyboardTable::save(const QString& path) const
{
    // The existing file is loaded first so writeTo can see which keys it already holds.
    IniFile ini = IniFile::load(path);
    writeTo(ini);
    ini.save();
}

} // namespace qz
