// Values that other windows own but the main settings file keeps: the lyrics
// window's fine adjustment and small-sign switch, the colour-change window's
// bold flag of the gorthmiko colour, the initial-letter window's effect
// choice, the conversion window's blank removal and source fonts, which
// palette is shown, where the palettes and the lyrics window stand, the
// palette zoom steps, and the remote-control port and switch. The session owns
// one; it is read and written with QZ.ini (settings/settings_files.h).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qz {

// The conversion window's source fonts (section NewFonts, and ".spf" sets).
struct ConversionSources {
    QString normal, loipa, fthores, xronos, palaia, ison, keimeno, ArxigrammaFont, ArxigrammaSize, qz;
    bool operator==(const ConversionSources&) const = default;
};

struct SessionValues {
    QString Micro;          // lyrics window: fine adjustment, an integer as text
    bool CheckBox4{};       // lyrics window: use the small lyric signs
    bool CheckBox20{};      // colour-change window: bold of the gorthmiko colour
    bool RadioButton1{};    // initial-letter window: "Με εφέ"
    bool karxigramma{};     // conversion window: remove the blank after an initial letter
    ConversionSources sources;

    QString placement;      // "V" shows the vertical palette, anything else the horizontal one
    // Screen positions; nothing when the file has none (the window then
    // stands where the settings window stands).
    std::optional<int> paletteHTop, paletteHLeft, paletteVTop, paletteVLeft, lyricsTop, lyricsLeft;
    int zoomSteps{};        // palette zoom: +1 is 1053/1000, -1 is 950/1000

    QString serverPort;     // remote control: TCP port, an integer as text
    bool serverEnable{};    // remote control on or off

    // The values of a first run.
    SessionValues();

    // By-name access, as Settings::set/get; names are those of fieldNames()
    // ("Micro", "CheckBox4", "sources.normal", "paletteHTop", ...). Positions
    // take an integer, or an empty text for none.
    bool set(const QString& field, const QString& value);
    std::optional<QString> get(const QString& field) const;
    static QStringList fieldNames();

    bool operator==(const SessionValues&) const = default;
};

} // namespace qz
