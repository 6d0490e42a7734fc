// The settings record: everything the system needs to format what it types.
// There is one in the running program (the session owns it). Every command
// reads the field it needs at the moment it runs.
//
// Fields bear the names of the settings window's controls. Text fields hold
// exactly what was typed or read; sizes and distances are text and are turned
// into integers at each use (settings/number.h: toInt, requireInt), so a bad
// size fails the command that uses it, not the edit. Colours are 0x00BBGGRR
// (red in the low byte). Defaults, by-name access and the files are all driven
// by the one field table of settings/settings_table.h.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qz {

struct Settings {
    // Font roles: font face names.
    QString normal, fthores, loipa, xronos, palaia, ison, keimeno, qz, ArxigrammaFont, keimenoPolytoniko;

    // Sizes and distances, as text.
    QString MMegethos, Pmegethos, apostash, gorMegethos, usMegethos, ApostasiGrammon, ArxigrammaSize,
        polytonikoMegethos, bathos;

    // Colour roles with their bold and shadow flags.
    int xnormal{}, xfthores{}, xendikseis{}, xxronos{}, xmartyries{}, xison{}, xmetra{}, xgorgo{}, xsyndesmos{},
        xentash{}, xPalaia{}, xgorthmiko{};
    bool bkanonika{}, bfthores{}, bendikseis{}, bxronos{}, Bmartyries{}, Bison{}, Bmetra{}, Bgorgo{}, Bsyndesmos{},
        Bentash{}, Bpalaia{};
    bool Sfthores{}, Sendikseis{}, Sxronos{}, Smartyries{}, Sison{}, Smetra{}, Sentash{};

    // Lyrics bold and italic.
    bool entona{}, plagia{};

    // Initial letter: colour, shadow, bold.
    int Shape1{};
    bool CheckBox1{}, barxigramma{};

    // Behaviour switches.
    bool diatirisi_grammis{}, diatirisi_synexes_elafron{}, apostrofos_yporoi{}, apostrofos_kentimata{},
        fthores_apokripsi{}, format_auto{};

    // Appearance.
    QString ComboStyle;
    bool ProtoPlano{};

    // The factory values.
    Settings();

    // By-name access (the command line's --set and `settings`). Text fields
    // take any one-line text; colours take an integer in the usual forms
    // ("255", "$FF", "0x0000FF"); flags take "1", "0", "true" or "false".
    // Names compare without regard to case. set() is false, and changes
    // nothing, for an unknown name or a value the field's type cannot take.
    bool set(const QString& field, const QString& value);
    // Text as held; colours in decimal; flags "1" or "0". Nothing for an
    // unknown name.
    std::optional<QString> get(const QString& field) const;
    // Every field, in the order of the main settings file.
    static QStringList fieldNames();

    bool operator==(const Settings&) const = default;
};

// "FIELD=VALUE" lines, one per field, in fieldNames() order.
QString formatSettings(const Settings& settings);

} // namespace qz
