/*
 * Supplies the settings recovery's search table and the font-family lists it searches in. Each
 * section holds one or more searches, and each search pairs a symbol pattern with a font list and
 * the takes that copy attributes of the found character into Settings fields. A section's later
 * searches are the "else" searches, tried only while nothing has been found. The font lists live
 * at file scope, and the table stores pointers to them, so their static lifetime keeps those
 * pointers valid. The table is built once, on the first call.
 */
#include "recovery_sections.h"

#include "convert_steps.h"
#include "convert_tables.h"

#include <string>

namespace qz {

namespace {

using namespace Qt::StringLiterals;
using S = Settings;
using A = Attribute;

// Fonts in a list are tried in order until one gives a match, so an earlier family takes priority
// over a later one.
const QStringList kByzantina = {u"BZ Byzantina"_s, u"BZ Byzantina2"_s, u"DP_NRByzantina"_s, u"QZByzantine"_s,
                                u"DL Byzantina"_s, u"DL Byzantina Bold bold"_s, u"Vellum Byzantina"_s,
                                u"CCS Byzantine"_s};
const QStringList kFthores = {u"BZ Fthores"_s, u"QZFthores"_s, u"DP_NRFthores"_s, u"DL Fthores"_s,
                              u"Vellum Fthores"_s, u"CCS Fthores"_s};
const QStringList kLoipa = {u"BZ Loipa"_s, u"QZLoipa"_s, u"DP_NRLoipa"_s, u"DL Loipa"_s,
                            u"DL Loipa bold bold"_s, u"Vellum Loipa"_s, u"CCS Loipa"_s};
const QStringList kPalaia = {u"BZ Palaia"_s, u"QZ Palaia"_s, u"DP_NRPalaia"_s, u"Vellum Palaia"_s};
const QStringList kIson = {u"QZ Ison2"_s, u"QZ Ison"_s, u"QZNewIson"_s, u"DP_NRIson"_s, u"BZ Ison"_s,
                           u"DL Ison"_s, u"Vellum Ison"_s, u"CCS NewIson"_s};
const QStringList kXronos = {u"QZ Xronos2016"_s, u"QZXronos"_s, u"DP_NRXronos"_s, u"BZ Xronos"_s,
                             u"DL Xronos"_s, u"Vellum Xronos"_s, u"CCS Xronos"_s};
const QStringList kSmallSigns = {u"QZ2015"_s, u"QZ"_s};

// This is a thin wrapper, so the table entries below read by recolour step number.
QString tablePattern(int step) { return recolourPattern(step); }

// The gorgon signs of the further-signs font: step 13 of the recolour table with step 11's.
QString loipaGorgonPattern()
{
    // Joins the code strings of two recolour-table rows, separated by a space, into a single
    // symbol class, so one search covers the signs of both rows.
    return symbolClass(std::string(recolourTable()[12].codes) + " " + recolourTable()[10].codes);
}

// Colour, bold and shadow of a colour role.
std::vector<Take> colourRole(int S::*colour, bool S::*bold, bool S::*shadow)
{
    // The takes are built with the default unlessUsFound, which is false, so they apply whatever
    // the u/s search found.
    return {{A::Colour, colour}, {A::Bold, bold}, {A::Shadow, shadow}};
}
// This overload is for roles that have no shadow setting, so it takes only colour and bold.
std::vector<Take> colourRole(int S::*colour, bool S::*bold)
{
    return {{A::Colour, colour}, {A::Bold, bold}};
}

} // namespace

// These accessors return the same objects the table points to, so callers and the recovery see one
// list per family.
const QStringList& byzantinaFonts() { return kByzantina; }
const QStringList& fthoresFonts() { return kFthores; }
const QStringList& loipaFonts() { return kLoipa; }
const QStringList& palaiaFonts() { return kPalaia; }
const QStringList& isonFonts() { return kIson; }
const QStringList& xronosFonts() { return kXronos; }
const QStringList& smallSignFonts() { return kSmallSigns; }

QString basicNeumePattern()
{
    // The codes are given directly rather than taken from the recolour table.
    return symbolClass("61 73 64 66 67 68 6A 6B 6C 41 53 44 46 47 48 4A 4B 4C");
}

// The table is a function-local static, built on first use and then shared by reference by every
// caller.
const std::vector<RecoverySection>& recoverySections()
{
    // section: searches (pattern, fonts, fields taken), each later one an "else"
    static const std::vector<RecoverySection> sections = {
        {1, {{basicNeumePattern(), &kByzantina,
              {{A::Name, &S::normal}, {A::Colour, &S::xnormal}, {A::Size, &S::MMegethos}, {A::Bold, &S::bkanonika}}}},
         true},
        {2, {{tablePattern(1), &kFthores,
              {{A::Name, &S::fthores}, {A::Colour, &S::xfthores}, {A::Bold, &S::bfthores}, {A::Shadow, &S::Sfthores}}},
             {tablePattern(2), &kByzantina, colourRole(&S::xfthores, &S::bfthores, &S::Sfthores)}}},
        {3, {{u"?"_s, &kLoipa, {{A::Name, &S::loipa}}}}},
        {4, {{u"?"_s, &kPalaia, {{A::Name, &S::palaia}}}}},
        {5, {{tablePattern(7), &kIson,
              {{A::Name, &S::ison}, {A::Colour, &S::xison}, {A::Bold, &S::Bison}, {A::Shadow, &S::Sison}}}}},
        {6, {{u"[us]"_s, &kSmallSigns, {{A::Name, &S::qz}, {A::Size, &S::usMegethos}}}}, false, true},
        {7, {{u"[zn]"_s, &kSmallSigns,
              {{A::Name, &S::qz, true}, {A::Size, &S::gorMegethos}, {A::Colour, &S::xgorthmiko}}}}},
        {8, {{tablePattern(4), &kXronos,
              {{A::Name, &S::xronos}, {A::Colour, &S::xxronos}, {A::Bold, &S::bxronos}, {A::Shadow, &S::Sxronos}}}}},
        {9, {{tablePattern(3), &kIson,
              {{A::Name, &S::ison}, {A::Colour, &S::xendikseis}, {A::Bold, &S::bendikseis},
               {A::Shadow, &S::Sendikseis}}}}},
        {10, {{tablePattern(5), &kByzantina, colourRole(&S::xmartyries, &S::Bmartyries, &S::Smartyries)},
              {tablePattern(6), &kFthores, colourRole(&S::xmartyries, &S::Bmartyries, &S::Smartyries)}}},
        {11, {{tablePattern(8), &kByzantina, colourRole(&S::xmetra, &S::Bmetra, &S::Smetra)},
              {tablePattern(9), &kFthores, colourRole(&S::xmetra, &S::Bmetra, &S::Smetra)}}},
        {12, {{symbolClass("57 77 45 65 52 72 D0 E4 D8 A9 71 51"), &kByzantina, colourRole(&S::xgorgo, &S::Bgorgo)},
              {loipaGorgonPattern(), &kLoipa, colourRole(&S::xgorgo, &S::Bgorgo)}}},
        {13, {{tablePattern(14), &kByzantina, colourRole(&S::xsyndesmos, &S::Bsyndesmos)},
              {tablePattern(15), &kLoipa, colourRole(&S::xsyndesmos, &S::Bsyndesmos)},
              {tablePattern(16), &kPalaia, colourRole(&S::xsyndesmos, &S::Bsyndesmos)}}},
        {14, {{tablePattern(17), &kIson, colourRole(&S::xentash, &S::Bentash, &S::Sentash)}}},
        {15, {{tablePattern(19), &kByzantina, colourRole(&S::xPalaia, &S::Bpalaia)},
              {symbolClass("2E 3E 30 29 51 3D 71 2B"), &kPalaia, colourRole(&S::xPalaia, &S::Bpalaia)}}},
    };
    return sections;
}

} // namespace qz
