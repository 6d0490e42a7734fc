/*
 * Holds the static data behind the colour-change window: twelve row specifications and the
 * eighteen-step gorgon split table used by row 7. Each row specification names the row's controls,
 * the settings fields it is filled from and the recolour steps it performs. Small helpers build
 * each kind of step, and ColourStep::pattern turns a step into the find text that recolourStep
 * receives. Both tables are built on first use and returned by reference from then on.
 */
#include "recolour_table.h"

#include "convert_steps.h"
#include "convert_tables.h"

namespace qz {

namespace {

using S = Settings;

// Each helper sets exactly one source (table step, symbol codes or plain letters), or only the
// split flag, to match the order in which pattern() checks them.
ColourStep pattern(int tableStep, QString S::*font) { return ColourStep{tableStep, nullptr, nullptr, font, false}; }
ColourStep codes(const char* codes, QString S::*font) { return ColourStep{0, codes, nullptr, font, false}; }
ColourStep plain(const char16_t* letters, QString S::*font) { return ColourStep{0, nullptr, letters, font, false}; }
ColourStep gorgonSplit() { return ColourStep{0, nullptr, nullptr, nullptr, true}; }

// Used only as each row's defaultColour, the swatch value before the window is first activated.
constexpr int kRed = 255, kGreen = 32768, kBlue = 16711680, kBlack = 0;

} // namespace

// A nonzero tableStep is used before codes, and codes before plain letters, so a step that sets
// more than one takes the first in that order.
QString ColourStep::pattern() const
{
    if (tableStep)
        return recolourPattern(tableStep);
    if (codes)
        return symbolClass(codes);
    return QString::fromUtf16(plain);
}

// Rows run in order 1 to 12, so row r is at index r - 1, which spec() and ColourWindow rely on. A
// null shadow field means the row always recolours with shadow off. Row 11's null bold field sends
// its bold box to CheckBox20. Row 12 alone is not compared on close. Row 7's gorgonSplit() sits
// between table steps 11 and 12, so performColourRow recolours with steps 10 and 11, splits, and
// then recolours with steps 12 and 13.
const std::vector<ColourRowSpec>& colourRows()
{
    // row, caption, swatch, shadow box, bold box, filled from (colour, shadow, bold), default colour,
    // compared on close, recolour steps
    static const std::vector<ColourRowSpec> rows = {
        {1, u"Ισοκράτημα", "Shape1", "CheckBox1", "CheckBox8", &S::xison, &S::Sison, &S::Bison, kGreen, true,
         {pattern(7, &S::ison)}},
        {2, u"Μαρτυρίες", "Shape2", "CheckBox2", "CheckBox9", &S::xmartyries, &S::Smartyries, &S::Bmartyries, kRed,
         true, {pattern(5, &S::normal), pattern(6, &S::fthores)}},
        {3, u"Φθορές-Υφέσεις Διέσεις", "Shape3", "CheckBox3", "CheckBox10", &S::xfthores, &S::Sfthores,
         &S::bfthores, kRed, true, {pattern(1, &S::fthores), pattern(2, &S::normal)}},
        {4, u"Μέτρα Διαστολές", "Shape4", "CheckBox4", "CheckBox11", &S::xmetra, &S::Smetra, &S::Bmetra, kRed, true,
         {pattern(8, &S::normal), pattern(9, &S::fthores)}},
        {5, u"Ενδείξεις Φθόγγου", "Shape5", "CheckBox5", "CheckBox12", &S::xendikseis, &S::Sendikseis,
         &S::bendikseis, kBlue, true, {pattern(3, &S::ison)}},
        {6, u"Χρονική Αγωγή", "Shape6", "CheckBox6", "CheckBox13", &S::xxronos, &S::Sxronos, &S::bxronos, kRed, true,
         {pattern(4, &S::xronos)}},
        {7, u"Γοργό Δίγοργο κ.α.", "Shape7", nullptr, "CheckBox14", &S::xgorgo, nullptr, &S::Bgorgo, kRed, true,
         {pattern(10, &S::normal), pattern(11, &S::loipa), gorgonSplit(), pattern(12, &S::normal),
          pattern(13, &S::loipa)}},
        {8, u"Σύνδεσμος", "Shape8", nullptr, "CheckBox15", &S::xsyndesmos, nullptr, &S::Bsyndesmos, kRed, true,
         {pattern(14, &S::normal), pattern(15, &S::loipa), pattern(16, &S::palaia)}},
        {9, u"Ένταση Φωνής", "Shape9", "CheckBox7", "CheckBox16", &S::xentash, &S::Sentash, &S::Bentash, kRed, true,
         {pattern(17, &S::ison)}},
        {10, u"Παλαιά Σημάδια", "Shape10", nullptr, "CheckBox17", &S::xPalaia, nullptr, &S::Bpalaia, kRed, true,
         {codes("2E 3E 30 29 51 3D 71 2B", &S::palaia), pattern(19, &S::normal)}},
        // The hidden shadow box CheckBox21 is never switched on.
        {11, u"Γορθμικόν - Πελαστικόν", "Shape11", nullptr, "CheckBox20", &S::xgorthmiko, nullptr, nullptr, kRed, true,
         {plain(u"[nz]", &S::qz)}},
        // The hidden shadow box CheckBox19 is never switched on.
        {12, u"Ποιητικό Κείμενο", "Shape12", nullptr, "CheckBox18", &S::xnormal, nullptr, &S::entona, kBlack, false,
         {plain(u"", &S::keimeno), plain(u"[us]", &S::qz)}},
    };
    return rows;
}

// Each row replaces every match of one character in its find font with two characters in the
// replacement font, and rows with marker set mark the result for their corrections. Rows without a
// marker have no corrections. Step 1's corrections have neither factor nor position, so they only
// clear the mark. In the other marked rows, the first glyph gets the negative factor and the
// second the positive factor of the same size, each with a position; only step 12's second glyph
// has position 1. With MMegethos 22, step 12 gives spacings of -14.9996 and 14.9996.
const std::vector<GorgonSplitRow>& gorgonSplitTable()
{
    // step, find (font), replacement (font), marker, corrections that follow
    static const std::vector<GorgonSplitRow> table = {
        // The marker of the first split is cleared at once, the two glyphs keeping the
        // spacing and position the combined glyph had: nothing else would clear it, and
        // an embossed neume is no part of the notation.
        {1, 0x56, &S::normal, 0x76, 0xD8, &S::normal, true,
         {{0x76, &S::normal, std::nullopt, std::nullopt}, {0xD8, &S::normal, std::nullopt, std::nullopt}}},
        {2, 0x3A, &S::normal, 0x27, 0xD0, &S::normal, false, {}},
        {3, 0x77, &S::loipa, 0xA4, 0xAA, &S::loipa, false, {}},
        {4, 0x57, &S::loipa, 0xA4, 0xAC, &S::loipa, false, {}},
        {5, 0x65, &S::loipa, 0xA4, 0xA5, &S::loipa, false, {}},
        {6, 0x45, &S::loipa, 0xA4, 0xA7, &S::loipa, false, {}},
        {7, 0x72, &S::loipa, 0xA4, 0xA8, &S::loipa, false, {}},
        {8, 0x52, &S::loipa, 0xA4, 0xA6, &S::loipa, false, {}},
        {9, 0x2F, &S::loipa, 0x76, 0xE4, &S::normal, false, {}},
        {10, 0x54, &S::loipa, 0x74, 0xAB, &S::loipa, false, {}},
        {11, 0x75, &S::loipa, 0x74, 0xA1, &S::loipa, false, {}},
        {12, 0x55, &S::loipa, 0xD6, 0x21, &S::loipa, true,
         {{0xD6, &S::loipa, -0.6818L, 0}, {0x21, &S::loipa, 0.6818L, 1}}},
        {13, 0x79, &S::loipa, 0xD6, 0xA3, &S::loipa, false, {}},
        {14, 0x69, &S::loipa, 0xD6, 0x23, &S::loipa, true,
         {{0xD6, &S::loipa, -0.7272L, 0}, {0x23, &S::loipa, 0.7272L, 0}}},
        {15, 0x49, &S::loipa, 0xD6, 0x25, &S::loipa, true,
         {{0xD6, &S::loipa, -0.7727L, 0}, {0x25, &S::loipa, 0.7727L, 0}}},
        {16, 0x59, &S::loipa, 0xD6, 0xA2, &S::loipa, false, {}},
        {17, 0x6F, &S::loipa, 0xD6, 0x26, &S::loipa, true,
         {{0xD6, &S::loipa, -0.8181L, 0}, {0x26, &S::loipa, 0.8181L, 0}}},
        {18, 0x4F, &S::loipa, 0xD6, 0x28, &S::loipa, true,
         {{0xD6, &S::loipa, -0.8181L, 0}, {0x28, &S::loipa, 0.8181L, 0}}},
    };
    return table;
}

} // namespace qz
