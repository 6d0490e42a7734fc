// The user's keyboard table: for every character code 30 to 255 and every
// layer 1 to 5, the name of the palette command a key types (without its
// "Click" ending), empty when the key is unassigned.
//
// KeyBoard.ini keeps it as one section per character code ("97") with one key
// per layer ("2"). Reading leaves every cell the file does not name as it was;
// writing keeps whatever else the file holds.
#pragma once

#include <QString>

#include <array>

namespace qz {

class IniFile;

class KeyboardTable {
public:
    static constexpr int kFirstCode = 30;
    static constexpr int kLastCode = 255;
    static constexpr int kCodes = kLastCode - kFirstCode + 1;
    static constexpr int kLayers = 5;

    static bool validCode(int code) { return code >= kFirstCode && code <= kLastCode; }
    static bool validLayer(int layer) { return layer >= 1 && layer <= kLayers; }

    // The command name of a cell; empty for an unassigned cell or a code or layer
    // outside the table.
    QString command(int code, int layer) const;
    // False (and nothing changes) outside the table.
    bool setCommand(int code, int layer, const QString& name);
    void clear();
    bool operator==(const KeyboardTable&) const = default;

    // Every section and key the file has sets its cell; the rest stay.
    void readFrom(const IniFile& ini);
    // Assigned cells are written; a cleared cell is written empty only when the
    // file already names it, so a cleared key stays cleared on the next read.
    void writeTo(IniFile& ini) const;

    // A missing or unreadable file leaves the table as it is; false then.
    bool load(const QString& path);
    // Throws IniWriteError ("Unable to write to <path>") when the file cannot be written.
    void save(const QString& path) const;

private:
    std::array<std::array<QString, kLayers>, kCodes> cells_{};
};

} // namespace qz
