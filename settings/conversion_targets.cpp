/*
 * Describes the conversion window's targets as one table of rows. Each row ties a field name to
 * the settings field it is filled from, the section and key it is stored under, its flags, and an
 * accessor that returns a ValueRef to the matching ConversionTargets member. Filling, setting,
 * getting and listing all walk this table, so a new target needs one member and one row. A row
 * without its own section or key borrows them from the main file's row for its fromField. Field
 * names are matched without regard to case.
 */
#include "conversion_targets.h"

#include "settings_table.h"

namespace qz {

namespace {

// Short alias that keeps the rows aligned; it marks the eleven b/B bold rows with kBoldFromRecord,
// while barxigramma is left without it.
constexpr unsigned F = kBoldFromRecord;

// A captureless lambda converts to the row's plain function pointer, which lets the table stay
// constexpr; it returns the address of member m, turned into a ValueRef.
#define TGT(m) [](ConversionTargets& t) -> ValueRef { return &t.m; }

// conversionSetLayout hands the rows out in this order. Every row with a null section or key has a
// fromField, so the lookups in conversionRowSection and conversionRowKey always have a name to
// search for; only effe1 and effe2 lack a fromField.
constexpr ConversionRow kConversionSet[] = {
    // field                fromField         section        key              flags
    {"newnormal",          "normal",          "Fonts",       "Normal",        0, TGT(newnormal)},
    {"newloipa",           "loipa",           "Fonts",       "Loipa",         0, TGT(newloipa)},
    {"newfthores",         "fthores",         "Fonts",       "Fthores",       0, TGT(newfthores)},
    {"newxronos",          "xronos",          "Fonts",       "Xronos",        0, TGT(newxronos)},
    {"newpalaia",          "palaia",          "Fonts",       "Palaia",        0, TGT(newpalaia)},
    {"newison",            "ison",            "Fonts",       "Ison",          0, TGT(newison)},
    {"newkeimeno",         "keimeno",         "Fonts",       "Keimeno",       0, TGT(newkeimeno)},
    {"newSizeM",           "MMegethos",       "Fonts",       "MMegethos",     0, TGT(newSizeM)},
    {"newSizeP",           "Pmegethos",       "Fonts",       "PMegethos",     0, TGT(newSizeP)},
    {"newQZ",              "qz",              "Fonts",       "QZ",            0, TGT(newQZ)},
    {"NewgorMegethos",     "gorMegethos",     "Fonts",       "GorMegethos",   0, TGT(NewgorMegethos)},
    {"NewusMegethos",      "usMegethos",      "Fonts",       "usMegethos",    0, TGT(NewusMegethos)},
    {"NewApostasi",        "apostash",        "Fonts",       "apostash",      0, TGT(NewApostasi)},
    {"NewEntona",          "entona",          "Fonts",       "bold",          0, TGT(NewEntona)},
    {"newplagia",          "plagia",          "Fonts",       "italic",        0, TGT(newplagia)},
    {"Micro",              "Micro",           "Diafora",     "Micro",         0, TGT(Micro)},
    // The twelve colours, seven shadows and eleven bold flags, keyed as in the main file.
    {"xnormal",            "xnormal",         nullptr,       nullptr,         0, TGT(xnormal)},
    {"xfthores",           "xfthores",        nullptr,       nullptr,         0, TGT(xfthores)},
    {"xendikseis",         "xendikseis",      nullptr,       nullptr,         0, TGT(xendikseis)},
    {"xxronos",            "xxronos",         nullptr,       nullptr,         0, TGT(xxronos)},
    {"xmartyries",         "xmartyries",      nullptr,       nullptr,         0, TGT(xmartyries)},
    {"xison",              "xison",           nullptr,       nullptr,         0, TGT(xison)},
    {"xmetra",             "xmetra",          nullptr,       nullptr,         0, TGT(xmetra)},
    {"xgorgo",             "xgorgo",          nullptr,       nullptr,         0, TGT(xgorgo)},
    {"xsyndesmos",         "xsyndesmos",      nullptr,       nullptr,         0, TGT(xsyndesmos)},
    {"xentash",            "xentash",         nullptr,       nullptr,         0, TGT(xentash)},
    {"xPalaia",            "xPalaia",         nullptr,       nullptr,         0, TGT(xPalaia)},
    {"xgorthmiko",         "xgorthmiko",      nullptr,       nullptr,         0, TGT(xgorthmiko)},
    {"Sfthores",           "Sfthores",        nullptr,       nullptr,         0, TGT(Sfthores)},
    {"Sendikseis",         "Sendikseis",      nullptr,       nullptr,         0, TGT(Sendikseis)},
    {"Sxronos",            "Sxronos",         nullptr,       nullptr,         0, TGT(Sxronos)},
    {"Smartyries",         "Smartyries",      nullptr,       nullptr,         0, TGT(Smartyries)},
    {"Sison",              "Sison",           nullptr,       nullptr,         0, TGT(Sison)},
    {"Smetra",             "Smetra",          nullptr,       nullptr,         0, TGT(Smetra)},
    {"Sentash",            "Sentash",         nullptr,       nullptr,         0, TGT(Sentash)},
    {"bkanonika",          "bkanonika",       nullptr,       nullptr,         F, TGT(bkanonika)},
    {"bfthores",           "bfthores",        nullptr,       nullptr,         F, TGT(bfthores)},
    {"bendikseis",         "bendikseis",      nullptr,       nullptr,         F, TGT(bendikseis)},
    {"bxronos",            "bxronos",         nullptr,       nullptr,         F, TGT(bxronos)},
    {"Bmartyries",         "Bmartyries",      nullptr,       nullptr,         F, TGT(Bmartyries)},
    {"Bmetra",             "Bmetra",          nullptr,       nullptr,         F, TGT(Bmetra)},
    {"Bentash",            "Bentash",         nullptr,       nullptr,         F, TGT(Bentash)},
    {"Bison",              "Bison",           nullptr,       nullptr,         F, TGT(Bison)},
    {"Bgorgo",             "Bgorgo",          nullptr,       nullptr,         F, TGT(Bgorgo)},
    {"Bsyndesmos",         "Bsyndesmos",      nullptr,       nullptr,         F, TGT(Bsyndesmos)},
    {"Bpalaia",            "Bpalaia",         nullptr,       nullptr,         F, TGT(Bpalaia)},
    {"NewArxigrammaFont",  "ArxigrammaFont",  "Arxigramma",  "ArxigrammaFont", 0, TGT(NewArxigrammaFont)},
    {"NewArxigrammaSize",  "ArxigrammaSize",  "Arxigramma",  "ArxigrammaSize", 0, TGT(NewArxigrammaSize)},
    {"xarxigramma",        "Shape1",          "Arxigramma",  "ColorArxigramma", 0, TGT(xarxigramma)},
    {"sarxigramma",        "CheckBox1",       "Arxigramma",  "Skia",          0, TGT(sarxigramma)},
    {"barxigramma",        "barxigramma",     "Arxigramma",  "Bold",          0, TGT(barxigramma)},
    {"effe1",              nullptr,           "Arxigramma",  "effe1",         0, TGT(effe1)},
    {"effe2",              nullptr,           "Arxigramma",  "effe2",         0, TGT(effe2)},
};

#undef TGT

// Linear search where the first match wins. An unknown name gives nullptr, which set() turns into
// false and get() into nullopt. Example: "NEWNORMAL" finds the newnormal row.
const ConversionRow* findRow(QStringView field)
{
    for (const ConversionRow& row : kConversionSet) {
        if (field.compare(QLatin1String(row.field), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const ConversionRow> conversionSetLayout()
{
    return kConversionSet;
}

// Example: newnormal names "Fonts" itself, while xnormal names none and takes the section that
// findMainFileRow gives for "xnormal".
QString conversionRowSection(const ConversionRow& row)
{
    if (row.section)
        return QString::fromUtf8(row.section);
    return QString::fromUtf8(findMainFileRow(QLatin1String(row.fromField))->section);
}

// Same rule as for the section: NewEntona is stored under "bold", and the colour, shadow and bold
// rows under the main file's key for their fromField.
QString conversionRowKey(const ConversionRow& row)
{
    if (row.key)
        return QString::fromUtf8(row.key);
    return QString::fromUtf8(findMainFileRow(QLatin1String(row.fromField))->key);
}

ConversionTargets::ConversionTargets()
{
    // Fills every target from default-constructed Settings and SessionValues.
    fillFromSettings(Settings(), SessionValues());
    // fillFromSettings skips the effe rows, so these are their only starting values; true and
    // false pick "Χωρίς εφέ".
    effe1 = true;
    effe2 = false;
}

// For each row, reads the text of its fromField and writes it into the member that the row's
// accessor points at.
void ConversionTargets::fillFromSettings(const Settings& settings, const SessionValues& session)
{
    for (const ConversionRow& row : kConversionSet) {
        // effe1 and effe2 have no fromField and keep whatever values they already hold.
        if (!row.fromField)
            continue;
        const QString name = QString::fromUtf8(row.fromField);
        // The settings value wins; the session is asked only when settings has nothing under this
        // name.
        const auto text = settings.get(name) ? settings.get(name) : session.get(name);
        setValueText(row.ref(*this), *text);
    }
}

// The && skips setValueText for an unknown field. The result is false in that case, and otherwise
// whatever setValueText reports.
bool ConversionTargets::set(const QString& field, const QString& value)
{
    const ConversionRow* row = findRow(field);
    return row && setValueText(row->ref(*this), value);
}

// Reads one target as text through the same accessor table; gives nullopt for an unknown name.
std::optional<QString> ConversionTargets::get(const QString& field) const
{
    const ConversionRow* row = findRow(field);
    if (!row)
        return std::nullopt;
    // The accessor only hands out a pointer; reading through it changes nothing.
    return valueText(row->ref(const_cast<ConversionTargets&>(*this)));
}

// Static because it lists the table rather than an instance: every field in row order, 53 names,
// from "newnormal" to "effe2".
QStringList ConversionTargets::fieldNames()
{
    QStringList names;
    for (const ConversionRow& row : kConversionSet)
        names << QString::fromUtf8(row.field);
    return names;
}

} // namespace qz
