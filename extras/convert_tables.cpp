/*
 * Holds the static step tables of the conversion run and the lookups on them. A font row names its
 * source fonts through FontSource. At resolve time, each one becomes a literal name or a field of
 * the window's sources or targets, so the same table serves whatever fonts the window holds.
 * Recolour rows give their characters as symbol-font codes, which pattern() turns into a wildcard
 * class, or as a plain pattern. recolourPattern lets other callers reuse a row's character set by
 * step number.
 */
#include "convert_tables.h"

#include "convert_steps.h"

namespace qz {

namespace {

using T = ConversionTargets;
using S = ConversionSources;

// Each helper fills exactly one of FontSource's three fields, which is what resolve's order of
// tests expects.
FontSource font(const char16_t* name) { return FontSource{name, nullptr, nullptr}; }
FontSource source(QString S::*field) { return FontSource{nullptr, field, nullptr}; }
FontSource target(QString T::*field) { return FontSource{nullptr, nullptr, field}; }

} // namespace

QString FontSource::resolve(const ConversionSources& sources, const ConversionTargets& targets) const
{
    // A literal name wins over a source field, which wins over a target field; font(u"QZ")
    // resolves to "QZ" whatever the window holds.
    if (name)
        return QString::fromUtf16(name);
    if (source)
        return sources.*source;
    return targets.*target;
}

// Built once on first call and returned by reference. Rows 6 and 7 take their source through
// target(&T::newQZ), so they search the font that the window's newQZ names. Row 4 sets the bar to
// 2 and rows 5 to 13 add 2 each, so 2 + 9 × 2 = 20 at the end. lyricsFlags is set only on rows 5
// to 7.
const std::vector<FontStepRow>& ownFontsTable()
{
    // step, pattern, source fonts, target, size, lyrics bold/italic, progress set, advance
    static const std::vector<FontStepRow> table = {
        {1, u"", {font(u"QZ")}, &T::newQZ, nullptr, false, -1, 0},
        {2, u"", {font(u"QZ2015")}, &T::newQZ, nullptr, false, -1, 0},
        {3, u"[abcd]", {font(u"QZ")}, &T::newQZ, &T::newSizeM, false, -1, 0},
        {4, u"[abcd]", {font(u"QZ2015")}, &T::newQZ, &T::newSizeM, false, 2, 0},
        {5, u"", {source(&S::keimeno)}, &T::newkeimeno, &T::newSizeP, true, -1, 2},
        {6, u"[nz]", {target(&T::newQZ)}, &T::newQZ, &T::NewgorMegethos, true, -1, 2},
        {7, u"[us]", {target(&T::newQZ)}, &T::newQZ, &T::NewusMegethos, true, -1, 2},
        {8, u"",
         {font(u"BZ Byzantina"), font(u"QZByzantine"), font(u"BZ Byzantina2"), font(u"DP_NRByzantina"),
          font(u"DL Byzantina"), font(u"DL Byzantina Bold bold"), font(u"Vellum Byzantina"), font(u"CCS Byzantine")},
         &T::newnormal, &T::newSizeM, false, -1, 2},
        {9, u"",
         {font(u"BZ loipa"), font(u"QZLoipa"), font(u"DP_NRLoipa"), font(u"DL Loipa"), font(u"DL Loipa bold bold"),
          font(u"Vellum Loipa"), font(u"CCS Loipa")},
         &T::newloipa, &T::newSizeM, false, -1, 2},
        {10, u"",
         {font(u"BZ Ison"), font(u"QZ Ison"), font(u"QZNewIson"), font(u"QZ Ison2"), font(u"DP_NRIson"),
          font(u"DL Ison"), font(u"Vellum Ison"), font(u"CCS NewIson")},
         &T::newison, &T::newSizeM, false, -1, 2},
        {11, u"",
         {font(u"BZ xronos"), font(u"QZXronos"), font(u"QZ Xronos2016"), font(u"DP_NRXronos"), font(u"DL Xronos"),
          font(u"Vellum Xronos"), font(u"CCS Xronos")},
         &T::newxronos, &T::newSizeM, false, -1, 2},
        {12, u"", {font(u"BZ palaia"), font(u"QZ Palaia"), font(u"DP_NRPalaia"), font(u"Vellum Palaia")},
         &T::newpalaia, &T::newSizeM, false, -1, 2},
        {13, u"",
         {font(u"BZ Fthores"), font(u"QZFthores"), font(u"DP_NRFthores"), font(u"DL Fthores"),
          font(u"Vellum Fthores"), font(u"CCS Fthores")},
         &T::newfthores, &T::newSizeM, false, -1, 2},
    };
    return table;
}

// The same steps driven entirely by the window's source fields: row 2 sets the bar to 2 and rows 3
// to 11 add 2 each, again ending at 20, and rows 3 to 5 take the lyrics' bold and italic.
const std::vector<FontStepRow>& otherMakersTable()
{
    static const std::vector<FontStepRow> table = {
        {1, u"", {source(&S::qz)}, &T::newQZ, nullptr, false, -1, 0},
        {2, u"[abcd]", {source(&S::qz)}, &T::newQZ, &T::newSizeM, false, 2, 0},
        {3, u"", {source(&S::keimeno)}, &T::newkeimeno, &T::newSizeP, true, -1, 2},
        {4, u"[nz]", {source(&S::qz)}, &T::newQZ, &T::NewgorMegethos, true, -1, 2},
        {5, u"[us]", {source(&S::qz)}, &T::newQZ, &T::NewusMegethos, true, -1, 2},
        {6, u"", {source(&S::normal)}, &T::newnormal, &T::newSizeM, false, -1, 2},
        {7, u"", {source(&S::loipa)}, &T::newloipa, &T::newSizeM, false, -1, 2},
        {8, u"", {source(&S::ison)}, &T::newison, &T::newSizeM, false, -1, 2},
        {9, u"", {source(&S::xronos)}, &T::newxronos, &T::newSizeM, false, -1, 2},
        {10, u"", {source(&S::palaia)}, &T::newpalaia, &T::newSizeM, false, -1, 2},
        {11, u"", {source(&S::fthores)}, &T::newfthores, &T::newSizeM, false, -1, 2},
    };
    return table;
}

// Each row recolours its characters in one target font, and several rows share one colour setting
// across fonts, such as rows 10 to 13 with xgorgo. Rows 10, 11 and 25 advance the bar by 0 and row
// 20 by 2, so the 25 rows add 23 in all.
const std::vector<RecolourRow>& recolourTable()
{
    // step, characters, all except, font, colour, bold, shadow, progress advance
    static const std::vector<RecolourRow> table = {
        {1, "27 22 A9 7C 5C 61 73 7A 78 41 53 5A 58 26 5E 25 35 36 37 59", true, &T::newfthores, &T::xfthores, &T::bfthores, &T::Sfthores, 1},
        {2, "54 59 42 4E 74 79 62 6E", false, &T::newnormal, &T::xfthores, &T::bfthores, &T::Sfthores, 1},
        {3, "43 42 4E 4D 56 63 76 62 6E 6D 2C 2F 3F 3C 3E 2E", false, &T::newison, &T::xendikseis, &T::bendikseis, &T::Sendikseis, 1},
        {4, "41", true, &T::newxronos, &T::xxronos, &T::bxronos, &T::Sxronos, 1},
        {5, "7E 60 21 40 23 24 25 5E 26 31 32 33 34 35 36 37", false, &T::newnormal, &T::xmartyries, &T::Bmartyries, &T::Smartyries, 1},
        {6, "7C 5C 61 73 7A 78 41 53 5A 58", false, &T::newfthores, &T::xmartyries, &T::Bmartyries, &T::Smartyries, 1},
        {7, "61 73 64 66 67 68 6A 6B 6C 3B 27 41 53 44 46 47 48 4A 4B 4C 3A 22 65 72 74 79 75 69 6F 45 52 54 59 55 49 4F", false, &T::newison, &T::xison, &T::Bison, &T::Sison, 1},
        {8, "6F 70 5B 5D 7C 4F 50 7B 7D", false, &T::newnormal, &T::xmetra, &T::Bmetra, &T::Smetra, 1},
        {9, "26 5E 25 35 36 37 59", false, &T::newfthores, &T::xmetra, &T::Bmetra, &T::Smetra, 1},
        {10, "A9 71 51", false, &T::newnormal, &T::xgorgo, &T::Bgorgo, nullptr, 0},
        {11, "4D 3C 3E", false, &T::newloipa, &T::xgorgo, &T::Bgorgo, nullptr, 0},
        {12, "57 77 45 65 52 72 D0 E4 D8", false, &T::newnormal, &T::xgorgo, &T::Bgorgo, nullptr, 1},
        {13, "60 7E 71 51 21 40 23 24 25 5E 26 2A 28 31 32 33 34 35 36 37 38 39 A1 A2 A3 A5 A6 A7 A8 AA AB AC A9", false, &T::newloipa, &T::xgorgo, &T::Bgorgo, nullptr, 1},
        {14, "3F FB FA F9", false, &T::newnormal, &T::xsyndesmos, &T::Bsyndesmos, nullptr, 1},
        {15, "7D", false, &T::newloipa, &T::xsyndesmos, &T::Bsyndesmos, nullptr, 1},
        {16, "5F", false, &T::newpalaia, &T::xsyndesmos, &T::Bsyndesmos, nullptr, 1},
        {17, "82 83 84 85 86 87", false, &T::newison, &T::xentash, &T::Bentash, &T::Sentash, 1},
        {18, "2E 3E 30 29 51 3D 71 2B 37 49 55 69 75", false, &T::newpalaia, &T::xPalaia, &T::Bpalaia, nullptr, 1},
        {19, "2E 3E", false, &T::newnormal, &T::xPalaia, &T::Bpalaia, nullptr, 1},
        // The small signs n and z of the lyrics: the conversion window has no bold or
        // shadow of its own for this colour, so it takes the bold the colour-change
        // window keeps for it (CheckBox20) and, like that window's row, no shadow.
        {20, nullptr, false, &T::newQZ, &T::xgorthmiko, nullptr, nullptr, 2, u"[nz]"},
        {21, "41 53 44 46 47 4A 4B 4C 22 6B 6C 3B 3D CE 61 73 64 66 67 5A 56 7A 63 76 2B 2D D7 78 3A 6A 27 5F A2 48 68 5C 28 29 2A 38 39 30 55 75 49 69 2C 2F 3C 4D 6D 91 FC FD 43", false, &T::newnormal, &T::xnormal, &T::bkanonika, nullptr, 1},
        {22, "53 44 46 47 48 4A 4B 4C 22 3A 5A 58 43 56 42 4E 78 63 76 62 6E 6D 2C 2E A0 41 61 73 64 66 67 68 6A 6B 6C 27 22 3A 3F 2F 54 59 55 49 4F 74 79 75 69 6F D6 9E 29 2D 2B 30 5F 3D 57 45 52 77 65 72 A4 9F 50 7B 70 5B 5C 5D 7A 7C", false, &T::newloipa, &T::xnormal, &T::bkanonika, nullptr, 1},
        {23, "41 61 53 73 64 44 66 46 67 47 6A 6B 6C 3B 27 5A 58 43 56 42 4E 7A 63 76 62 6E 6F 48 4A 4B 4C 3A A2 68 28 2A 2C 2D 2F 38 39 4D 6D 78", false, &T::newpalaia, &T::xnormal, &T::bkanonika, nullptr, 1},
        {24, "A9", false, &T::newfthores, &T::xnormal, &T::bkanonika, nullptr, 1},
        {25, "58 5A 78 7A", false, &T::newison, &T::xnormal, &T::bkanonika, nullptr, 0},
    };
    // Being a function-local static, the table is initialised once even if it is first called from
    // several threads.
    return table;
}

// Row 4, "41" with except, gives "[!" + U+F041 + "]". Row 20 has no codes and uses its plain
// "[nz]" unchanged, so n and z stay ordinary letters.
QString RecolourRow::pattern() const
{
    return codes ? symbolClass(codes, except) : QString::fromUtf16(plain);
}

QString recolourPattern(int step)
{
    // Steps are 1-based and each row's step equals its index plus one, so step n reads row n - 1.
    // A step of 0 or above 25 makes at() throw std::out_of_range.
    return recolourTable().at(static_cast<std::size_t>(step - 1)).pattern();
}

} // namespace qz
