// The conversion window's target fields ("Νέες Γραμματοσειρές"): the fonts,
// sizes, colours and flags a document is converted to. Each time the window
// becomes active they are filled from the settings record; its named sets
// (".set", shared with the settings window) save and apply them.
#pragma once

#include "session_values.h"
#include "settings.h"
#include "value_ref.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace qz {

struct ConversionTargets {
    QString newnormal, newfthores, newloipa, newxronos, newpalaia, newison;
    QString newSizeM, newkeimeno, newSizeP;
    bool newplagia{}, NewEntona{};
    QString NewApostasi, newQZ, NewgorMegethos, NewusMegethos, Micro;

    // Colours and flags under the settings record's names.
    int xnormal{}, xfthores{}, xendikseis{}, xxronos{}, xmartyries{}, xison{}, xmetra{}, xgorgo{}, xsyndesmos{},
        xentash{}, xPalaia{}, xgorthmiko{};
    bool bkanonika{}, bfthores{}, bendikseis{}, bxronos{}, Bmartyries{}, Bison{}, Bmetra{}, Bgorgo{}, Bsyndesmos{},
        Bentash{}, Bpalaia{};
    bool Sfthores{}, Sendikseis{}, Sxronos{}, Smartyries{}, Sison{}, Smetra{}, Sentash{};

    // Initial letter.
    QString NewArxigrammaFont, NewArxigrammaSize;
    int xarxigramma{};
    bool effe1{}, effe2{}; // "Χωρίς εφέ" / "Με εφέ"
    bool sarxigramma{}, barxigramma{};

    // Filled from a first-run record, "Χωρίς εφέ" chosen.
    ConversionTargets();

    // What the window does on activation: every target that has a settings
    // field takes its value (Micro from the lyrics window's); effe1/effe2 stay.
    void fillFromSettings(const Settings& settings, const SessionValues& session);

    bool set(const QString& field, const QString& value);
    std::optional<QString> get(const QString& field) const;
    static QStringList fieldNames();

    bool operator==(const ConversionTargets&) const = default;
};

enum ConversionRowFlag : unsigned {
    // When a set lacks this key, the target takes the record's flag of the
    // same name instead of keeping its own value.
    kBoldFromRecord = 1u,
};

// One row per key of the conversion window's named set, in the order it
// writes them (section Fonts, Diafora, Fonts again, Arxigramma).
struct ConversionRow {
    const char* field;
    const char* fromField; // the settings (or session) field it is filled from; nullptr for none
    const char* section;   // nullptr: as the main file keeps fromField
    const char* key;       // nullptr: as the main file keeps fromField
    unsigned flags;
    ValueRef (*ref)(ConversionTargets&);
};

std::span<const ConversionRow> conversionSetLayout();
QString conversionRowSection(const ConversionRow& row);
QString conversionRowKey(const ConversionRow& row);

} // namespace qz
