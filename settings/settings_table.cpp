/*
 * Holds the one field table behind the record, the session values and QZ.ini. Each row ties a
 * field name to its INI section and key, a value type, the factory text, save flags and an
 * accessor into either Settings or SessionValues. The constructors, by-name access, the start-up
 * load, the exit save, the factory reset and the named sets all walk these rows. kStartupLoad
 * gives the order in which sections are read and marks the settings window's steps, while the two
 * set layouts pick rows by field name and may rename their key.
 */
#include "settings_table.h"

namespace qz {

namespace {

// One-letter aliases keep the rows short. Text rows hold what was typed or read, sizes and
// distances included: "22" for MMegethos stays text until a command turns it into an integer.
constexpr IniType T = IniType::Text;
// Integer rows are the screen positions and zoomSteps; a position's factory text is empty, which
// leaves it with no value, while zoomSteps starts at 0.
constexpr IniType I = IniType::Integer;
// Boolean rows take "1" or "0" as factory text; by name a flag also accepts "true" and "false".
constexpr IniType B = IniType::Boolean;
// Colour rows hold 0x00BBGGRR as decimal factory text: "255" is 0x0000FF, red in the low byte, and
// "16711680" is 0xFF0000, the blue byte.
constexpr IniType C = IniType::Colour;
// S marks every row of QZ.ini except the two server rows, which carry 0 so that writeMainFile
// skips them and only saveServerSettings, which picks section "server", writes them.
constexpr unsigned S = kExitSave;
// K is set on barxigramma, ProtoPlano and zoomSteps only; factoryReset skips those rows, then sets
// zoomSteps to 0 itself.
constexpr unsigned K = kKeptByFactoryReset;

// REC and SES each fill both accessor slots of a row, a captureless lambda in one and nullptr in
// the other; every row uses exactly one of them, which is how inRecord and inSession tell the
// record's rows from the session's.
#define REC(m) [](Settings& s) -> ValueRef { return &s.m; }, nullptr
// Rows stand in the order the exit save writes them, while the start-up load follows kStartupLoad
// instead. Keys repeat across sections ("bold" in Fonts and Arxigramma, "Top" and "Left" in three
// Placement sections, the font keys in Fonts and NewFonts), so a row is found by section and key
// together. Field names must stay unique, even without regard to case, because lookup by name
// returns the first match. The empty factory text of placement shows the horizontal palette.
#define SES(m) nullptr, [](SessionValues& v) -> ValueRef { return &v.m; }

// One row per key of QZ.ini, in the order the exit save writes them.
constexpr MainFileRow kMainFile[] = {
    // field                        section        key                     type factory             flags
    {"normal",                      "Fonts",       "Normal",               T, "BZ Byzantina",       S, REC(normal)},
    {"loipa",                       "Fonts",       "Loipa",                T, "BZ loipa",           S, REC(loipa)},
    {"fthores",                     "Fonts",       "Fthores",              T, "BZ Fthores",         S, REC(fthores)},
    {"xronos",                      "Fonts",       "Xronos",               T, "BZ xronos",          S, REC(xronos)},
    {"palaia",                      "Fonts",       "Palaia",               T, "BZ palaia",          S, REC(palaia)},
    {"ison",                        "Fonts",       "Ison",                 T, "BZ ison",            S, REC(ison)},
    {"keimeno",                     "Fonts",       "Keimeno",              T, "Palatino Linotype",  S, REC(keimeno)},
    {"qz",                          "Fonts",       "qz",                   T, "QZ",                 S, REC(qz)},
    {"xnormal",                     "Fonts",       "ColorNormal",          C, "0",                  S, REC(xnormal)},
    {"xfthores",                    "Fonts",       "ColorFthores",         C, "255",                S, REC(xfthores)},
    {"xendikseis",                  "Fonts",       "ColorEndikseis",       C, "16711680",           S, REC(xendikseis)},
    {"xxronos",                     "Fonts",       "ColorXronos",          C, "255",                S, REC(xxronos)},
    {"xmartyries",                  "Fonts",       "ColorMartyries",       C, "255",                S, REC(xmartyries)},
    {"xison",                       "Fonts",       "ColorIson",            C, "32768",              S, REC(xison)},
    {"xmetra",                      "Fonts",       "ColorMetra",           C, "255",                S, REC(xmetra)},
    {"xgorgo",                      "Fonts",       "ColorGorgo",           C, "0",                  S, REC(xgorgo)},
    {"xsyndesmos",                  "Fonts",       "ColorSyndesmos",       C, "0",                  S, REC(xsyndesmos)},
    {"xentash",                     "Fonts",       "ColorEntash",          C, "16711680",           S, REC(xentash)},
    {"xPalaia",                     "Fonts",       "ColorPalaia",          C, "255",                S, REC(xPalaia)},
    {"xgorthmiko",                  "Fonts",       "ColorGorthmiko",       C, "255",                S, REC(xgorthmiko)},
    {"Sfthores",                    "Fonts",       "SkiaFthores",          B, "0",                  S, REC(Sfthores)},
    {"Sendikseis",                  "Fonts",       "SkiaEndikseis",        B, "0",                  S, REC(Sendikseis)},
    {"Sxronos",                     "Fonts",       "SkiaXronos",           B, "0",                  S, REC(Sxronos)},
    {"Smartyries",                  "Fonts",       "SkiaMartyries",        B, "0",                  S, REC(Smartyries)},
    {"Sison",                       "Fonts",       "SkiaIson",             B, "0",                  S, REC(Sison)},
    {"Smetra",                      "Fonts",       "SkiaMetra",            B, "0",                  S, REC(Smetra)},
    {"Sentash",                     "Fonts",       "SkiaEntash",           B, "0",                  S, REC(Sentash)},
    {"MMegethos",                   "Fonts",       "MMegethos",            T, "22",                 S, REC(MMegethos)},
    {"Pmegethos",                   "Fonts",       "PMegethos",            T, "12",                 S, REC(Pmegethos)},
    {"gorMegethos",                 "Fonts",       "GorMegethos",          T, "12",                 S, REC(gorMegethos)},
    {"usMegethos",                  "Fonts",       "usMegethos",           T, "12",                 S, REC(usMegethos)},
    {"apostash",                    "Fonts",       "apostash",             T, "-8",                 S, REC(apostash)},
    {"entona",                      "Fonts",       "bold",                 B, "1",                  S, REC(entona)},
    {"plagia",                      "Fonts",       "italic",               B, "1",                  S, REC(plagia)},
    {"bkanonika",                   "Fonts",       "Kanonikabold",         B, "0",                  S, REC(bkanonika)},
    {"bfthores",                    "Fonts",       "Fthoresbold",          B, "0",                  S, REC(bfthores)},
    {"bendikseis",                  "Fonts",       "Endikseisbold",        B, "0",                  S, REC(bendikseis)},
    {"bxronos",                     "Fonts",       "Xronosbold",           B, "0",                  S, REC(bxronos)},
    {"Bmartyries",                  "Fonts",       "Martyriesbold",        B, "0",                  S, REC(Bmartyries)},
    {"Bmetra",                      "Fonts",       "Metrabold",            B, "0",                  S, REC(Bmetra)},
    {"Bentash",                     "Fonts",       "Entashbold",           B, "0",                  S, REC(Bentash)},
    {"Bison",                       "Fonts",       "Isonbold",             B, "0",                  S, REC(Bison)},
    {"Bgorgo",                      "Fonts",       "Gorgobold",            B, "0",                  S, REC(Bgorgo)},
    {"Bsyndesmos",                  "Fonts",       "Syndesmosbold",        B, "0",                  S, REC(Bsyndesmos)},
    {"Bpalaia",                     "Fonts",       "Palaiabold",           B, "0",                  S, REC(Bpalaia)},
    {"CheckBox20",                  "Auto color",  "GorthmikoBold",        B, "0",                  S, SES(CheckBox20)},
    {"diatirisi_grammis",           "Diafora",     "diatirisi",            B, "0",                  S, REC(diatirisi_grammis)},
    {"diatirisi_synexes_elafron",   "Diafora",     "diatirisi2",           B, "0",                  S, REC(diatirisi_synexes_elafron)},
    {"apostrofos_yporoi",           "Diafora",     "apostrofos_yporoi",    B, "0",                  S, REC(apostrofos_yporoi)},
    {"apostrofos_kentimata",        "Diafora",     "apostrofos_kentimata", B, "0",                  S, REC(apostrofos_kentimata)},
    {"format_auto",                 "Diafora",     "auto_format",          B, "1",                  S, REC(format_auto)},
    {"Micro",                       "Diafora",     "Micro",                T, "0",                  S, SES(Micro)},
    {"keimenoPolytoniko",           "Diafora",     "PolytonikoText",       T, "Times New Roman",    S, REC(keimenoPolytoniko)},
    {"polytonikoMegethos",          "Diafora",     "PolytonikoSize",       T, "20",                 S, REC(polytonikoMegethos)},
    {"CheckBox4",                   "Diafora",     "Xrisiusnz",            B, "1",                  S, SES(CheckBox4)},
    {"fthores_apokripsi",           "Diafora",     "fthores_visible",      B, "1",                  S, REC(fthores_apokripsi)},
    {"bathos",                      "Diafora",     "bathos",               T, "50",                 S, REC(bathos)},
    {"ArxigrammaFont",              "Arxigramma",  "ArxigrammaFont",       T, "PFKonstantinople",   S, REC(ArxigrammaFont)},
    {"ArxigrammaSize",              "Arxigramma",  "ArxigrammaSize",       T, "70",                 S, REC(ArxigrammaSize)},
    {"Shape1",                      "Arxigramma",  "ColorArxigramma",      C, "128",                S, REC(Shape1)},
    {"CheckBox1",                   "Arxigramma",  "Skia",                 B, "1",                  S, REC(CheckBox1)},
    {"barxigramma",                 "Arxigramma",  "bold",                 B, "0",                  S | K, REC(barxigramma)},
    {"RadioButton1",                "Arxigramma",  "efe",                  B, "1",                  S, SES(RadioButton1)},
    {"karxigramma",                 "Arxigramma",  "keno",                 B, "1",                  S, SES(karxigramma)},
    {"ApostasiGrammon",             "Paragraph",   "Apostasi",             T, "58",                 S, REC(ApostasiGrammon)},
    {"sources.normal",              "NewFonts",    "Normal",               T, "BZ Byzantina",       S, SES(sources.normal)},
    {"sources.loipa",               "NewFonts",    "Loipa",                T, "BZ loipa",           S, SES(sources.loipa)},
    {"sources.fthores",             "NewFonts",    "Fthores",              T, "BZ Fthores",         S, SES(sources.fthores)},
    {"sources.xronos",              "NewFonts",    "Xronos",               T, "BZ xronos",          S, SES(sources.xronos)},
    {"sources.palaia",              "NewFonts",    "Palaia",               T, "BZ palaia",          S, SES(sources.palaia)},
    {"sources.ison",                "NewFonts",    "Ison",                 T, "BZ ison",            S, SES(sources.ison)},
    {"sources.keimeno",             "NewFonts",    "Keimeno",              T, "Palatino Linotype",  S, SES(sources.keimeno)},
    {"sources.ArxigrammaFont",      "NewFonts",    "ArxigrammaFont",       T, "Palatino Linotype",  S, SES(sources.ArxigrammaFont)},
    {"sources.ArxigrammaSize",      "NewFonts",    "ArxigrammaSize",       T, "70",                 S, SES(sources.ArxigrammaSize)},
    {"sources.qz",                  "NewFonts",    "qz",                   T, "QZ2015",             S, SES(sources.qz)},
    {"ComboStyle",                  "Emfanisi",    "Style",                T, "Windows",            S, REC(ComboStyle)},
    {"ProtoPlano",                  "Emfanisi",    "ProtoPlano",           B, "0",                  S | K, REC(ProtoPlano)},
    {"placement",                   "Placement",   "VH",                   T, "",                   S, SES(placement)},
    {"paletteHTop",                 "Placement_H", "Top",                  I, "",                   S, SES(paletteHTop)},
    {"paletteHLeft",                "Placement_H", "Left",                 I, "",                   S, SES(paletteHLeft)},
    {"paletteVTop",                 "Placement_V", "Top",                  I, "",                   S, SES(paletteVTop)},
    {"paletteVLeft",                "Placement_V", "Left",                 I, "",                   S, SES(paletteVLeft)},
    {"zoomSteps",                   "Placement_V", "scale",                I, "0",                  S | K, SES(zoomSteps)},
    {"lyricsTop",                   "Placement_P", "Top",                  I, "",                   S, SES(lyricsTop)},
    {"lyricsLeft",                  "Placement_P", "Left",                 I, "",                   S, SES(lyricsLeft)},
    // Kept in QZ.ini but written by the remote-control window when it closes,
    // not by the exit save.
    {"serverPort",                  "server",      "port",                 T, "6000",               0, SES(serverPort)},
    {"serverEnable",                "server",      "enable",               B, "1",                  0, SES(serverEnable)},
};

#undef REC
#undef SES

// Each step names a section and optionally one key; a null key takes every row of that section.
// Every row of kMainFile falls in exactly one step, so the load reads each key once, in table
// order within a step. The third member marks the settings window's steps, the only ones
// factoryReset follows. Arxigramma is therefore split key by key: its five settings-window keys
// are marked true, and keno and efe, owned by the conversion and initial-letter windows, are
// marked false, as are Auto color, NewFonts and server.
constexpr LoadStep kStartupLoad[] = {
    {"Fonts", nullptr, true},
    {"Arxigramma", "ArxigrammaFont", true},
    {"Arxigramma", "ArxigrammaSize", true},
    {"Arxigramma", "ColorArxigramma", true},
    {"Arxigramma", "Skia", true},
    {"Arxigramma", "bold", true},
    {"Paragraph", nullptr, true},
    {"Placement", nullptr, true},
    {"Placement_V", "Top", true},
    {"Placement_V", "Left", true},
    {"Placement_V", "scale", true},
    {"Placement_H", nullptr, true},
    {"Placement_P", nullptr, true},
    {"Diafora", nullptr, true},
    {"Emfanisi", nullptr, true},
    {"Auto color", nullptr, false},
    {"NewFonts", nullptr, false},
    {"Arxigramma", "keno", false},
    {"Arxigramma", "efe", false},
    {"server", nullptr, false},
};

// The settings window's set. Each entry names a kMainFile row by field and takes that row's
// section; a non-null second member replaces the row's key, so qz is stored as "Qz" rather than
// "qz". Fonts, colours, shadows, sizes, bold flags, the initial letter and the paragraph distance
// are included. Of section Diafora only Micro is included, and the appearance keys and the other
// windows' values are left out.
constexpr SetEntry kSettingsWindowSet[] = {
    {"normal", nullptr}, {"loipa", nullptr}, {"fthores", nullptr}, {"xronos", nullptr},
    {"palaia", nullptr}, {"ison", nullptr}, {"keimeno", nullptr}, {"qz", "Qz"},
    {"xnormal", nullptr}, {"xfthores", nullptr}, {"xendikseis", nullptr}, {"xxronos", nullptr},
    {"xmartyries", nullptr}, {"xison", nullptr}, {"xmetra", nullptr}, {"xgorgo", nullptr},
    {"xsyndesmos", nullptr}, {"xentash", nullptr}, {"xPalaia", nullptr}, {"xgorthmiko", nullptr},
    {"Sfthores", nullptr}, {"Sendikseis", nullptr}, {"Sxronos", nullptr}, {"Smartyries", nullptr},
    {"Sison", nullptr}, {"Smetra", nullptr}, {"Sentash", nullptr},
    {"MMegethos", nullptr}, {"Pmegethos", nullptr}, {"gorMegethos", nullptr}, {"usMegethos", nullptr},
    {"apostash", nullptr}, {"entona", nullptr}, {"plagia", nullptr},
    {"bkanonika", nullptr}, {"bfthores", nullptr}, {"bendikseis", nullptr}, {"bxronos", nullptr},
    {"Bmartyries", nullptr}, {"Bmetra", nullptr}, {"Bentash", nullptr}, {"Bison", nullptr},
    {"Bgorgo", nullptr}, {"Bsyndesmos", nullptr}, {"Bpalaia", nullptr},
    {"ArxigrammaFont", nullptr}, {"ArxigrammaSize", nullptr}, {"Shape1", nullptr}, {"CheckBox1", nullptr},
    {"barxigramma", nullptr},
    {"ApostasiGrammon", nullptr},
    {"Micro", nullptr},
};

// The conversion window's source-font set: all ten sources fields of section NewFonts, with
// sources.qz stored under "QZ" instead of the row's "qz". All are session rows, which is why its
// save and apply pass a throwaway Settings.
constexpr SetEntry kSourceFontSet[] = {
    {"sources.normal", nullptr}, {"sources.loipa", nullptr}, {"sources.fthores", nullptr},
    {"sources.xronos", nullptr}, {"sources.palaia", nullptr}, {"sources.ison", nullptr},
    {"sources.keimeno", nullptr}, {"sources.qz", "QZ"}, {"sources.ArxigrammaFont", nullptr},
    {"sources.ArxigrammaSize", nullptr},
};

} // namespace

// The span covers the whole array, so callers see the rows in table order.
std::span<const MainFileRow> mainFileRows()
{
    return kMainFile;
}

// Linear match of the name against each row's field without regard to case ("micro" finds Micro);
// nullptr for an unknown name.
const MainFileRow* findMainFileRow(QAnyStringView field)
{
    for (const MainFileRow& row : kMainFile) {
        // QAnyStringView compares the caller's text, in any of its encodings, with the table's
        // ASCII field names.
        if (QAnyStringView::compare(field, QLatin1String(row.field), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

// The steps loadMainFile and factoryReset walk, in order.
std::span<const LoadStep> startupLoadOrder()
{
    return kStartupLoad;
}

// The layout saveSettingsSet and applySettingsSet walk.
std::span<const SetEntry> settingsWindowSetLayout()
{
    return kSettingsWindowSet;
}

// The layout of ".spf" sets.
std::span<const SetEntry> sourceFontSetLayout()
{
    return kSourceFontSet;
}

} // namespace qz
