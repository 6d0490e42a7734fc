/*
 * Builds the fixed table of palette buttons, grouped under captions, that ties each command to the
 * character it types and to the Settings members that choose its font, colour, bold and shadow.
 * The table holds pointers to members of Settings, so a row names a setting rather than carrying
 * its value; whoever uses a row applies those pointers to a Settings object to get the current
 * font, colour and flags. The table is read-only once built and is shared by every caller.
 */
#include "palette_table.h"

#include "command_names.h"

using namespace Qt::StringLiterals;

namespace qz {

// The function-local static is built on the first call; C++ guarantees that building happens once
// even when threads race. Groups and rows keep the order written, which is not the order of the
// command names (a1, a6, a7, a15…), so anything laid out from this table follows the listed order.
// An old sign of 0 means the row has no old form and types its main character whatever the mode.
// For example, a19Click types 's' in the loipa role with xnormal colour and bkanonika bold; with
// the old-sign mode on, it types 'S' in the palaia role instead.
const std::vector<PaletteGroup>& paletteGroups()
{
    using S = Settings;
    // Each row types one character in a font role with a colour role, a bold
    // flag and a shadow flag (nullptr: always off). A row with an old sign
    // types that character in the palaia role instead while the old-sign mode
    // is on or Alt is held. A plain letter is whatever sign the music font
    // draws at that letter; U+F0xx are code points of the symbol-encoded fonts.
    //
    // {command, character, font role, colour, bold, shadow, old sign}
    static const std::vector<PaletteGroup> groups = {
        {u"Ανάβαση"_s, {
            {cmd::a1Click,  u's',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u's'},
            {cmd::a6Click,  0xF0A2, &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0xF0A2},
            {cmd::a7Click,  u'd',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'd'},
            {cmd::a15Click, u'f',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'f'},
            {cmd::a19Click, u's',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'S'},
            {cmd::a17Click, u'g',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'g'},
            {cmd::a18Click, u'G',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::a20Click, u'S',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::a4Click,  u'C',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'x'},
            {cmd::a9Click,  u'v',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'v'},
            {cmd::a8Click,  u'c',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'c'},
            {cmd::a2Click,  u'S',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::a5Click,  u'D',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::a16Click, u'F',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b1Click,  u'a',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'z'},
            {cmd::b5Click,  u'f',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'F'},
            {cmd::b3Click,  u'd',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'D'},
            {cmd::b4Click,  u'D',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b6Click,  u'F',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b2Click,  u'A',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'Z'},
            {cmd::a14Click, u'z',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::a13Click, u'Z',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::a12Click, u'?',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'X'},
            {cmd::a10Click, u'x',   &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'\''},
            {cmd::b7Click,  u'g',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'G'},
            {cmd::b12Click, u'k',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'B'},
            {cmd::b14Click, u'j',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'n'},
            {cmd::b9Click,  u'h',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'b'},
            {cmd::b16Click, u'l',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'N'},
            {cmd::b20Click, u'\'',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b11Click, u'"',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b17Click, u'L',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b10Click, u'H',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b13Click, u'J',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b15Click, u'K',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b8Click,  u'G',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b19Click, u':',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::b18Click, u';',   &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
        }},
        {u"Κατάβαση"_s, {
            {cmd::c4Click,  u'l',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'l'},
            {cmd::c3Click,  u'k',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'k'},
            {cmd::c2Click,  u'h',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'h'},
            {cmd::c1Click,  u'j',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'j'},
            {cmd::c9Click,  u'J',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c10Click, u'H',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c11Click, u'K',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c12Click, u'L',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c8Click,  u'v',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c7Click,  u'c',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c6Click,  u'x',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c5Click,  u';',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, u';'},
            {cmd::f2Click,  u'=',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::c15Click, u'\'', &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'\''},
            {cmd::d2Click,  u'b',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::e13Click, u'=',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::e12Click, u'_',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::e9Click,  u')',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d1Click,  u'"',  &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d7Click,  u'B',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d5Click,  u'C',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d3Click,  u'Z',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d8Click,  u'n',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d9Click,  u'N',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d4Click,  u'X',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d6Click,  u'V',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d10Click, u'm',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d11Click, u',',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::d12Click, u'.',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::f3Click,  u'+',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::e11Click, u'-',  &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, 0},
        }},
        {u"Χρονικά Σημεία"_s, {
            {cmd::ka1Click, u'M',   &S::loipa,  &S::xgorgo, &S::Bgorgo, nullptr, 0},
            {cmd::ka2Click, u'<',   &S::loipa,  &S::xgorgo, &S::Bgorgo, nullptr, 0},
            {cmd::ka3Click, u'>',   &S::loipa,  &S::xgorgo, &S::Bgorgo, nullptr, 0},
            {cmd::ka4Click, 0x00A9, &S::normal, &S::xgorgo, &S::Bgorgo, nullptr, 0},
        }},
        {u"Χρονικά Σημεία - Αναπνοές (Με αυτόματη τακτοποίηση)"_s, {
            {cmd::kar6Click, u'"',   &S::fthores, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::kar7Click, 0x00A9, &S::fthores, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::xr6Click,  u'w',   &S::normal,  &S::xgorgo,  &S::Bgorgo,    nullptr, 0},
            {cmd::xr7Click,  u'W',   &S::normal,  &S::xgorgo,  &S::Bgorgo,    nullptr, 0},
            {cmd::xr8Click,  u'q',   &S::loipa,   &S::xgorgo,  &S::Bgorgo,    nullptr, 0},
        }},
        {u"Μαρτυρίες"_s, {
            {cmd::o7Click, u'^', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
            {cmd::o3Click, u'@', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
            {cmd::o5Click, u'`', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
            {cmd::m1Click, u'7', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
            {cmd::m2Click, u'1', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
            {cmd::m3Click, u'2', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
            {cmd::m7Click, u'6', &S::normal, &S::xmartyries, &S::Bmartyries, &S::Smartyries, 0},
        }},
        {u"Ένταση Φωνής - Ισοκράτημα"_s, {
            {cmd::is4Click, 0xF085, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
            {cmd::is5Click, 0xF086, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
            {cmd::is6Click, 0xF087, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
            {cmd::is7Click, 0xF081, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
        }},
        {u"Ένταση Φωνής - Πένα"_s, {
            {cmd::is2Click, 0xF083, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
            {cmd::is3Click, 0xF084, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
            {cmd::is1Click, 0xF082, &S::ison, &S::xentash, &S::Bentash, &S::Sentash, 0},
        }},
        {u"Χρονική Αγωγή"_s, {
            {cmd::x3Click, u'F', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
            {cmd::x6Click, u'L', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
            {cmd::x4Click, u'J', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
            {cmd::x1Click, u'S', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
            {cmd::x2Click, u'D', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
            {cmd::x5Click, u'K', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
            {cmd::x7Click, u':', &S::xronos, &S::xxronos, &S::bxronos, &S::Sxronos, 0},
        }},
        {u"Λοιπά"_s, {
            {cmd::e8Click,  u'{', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u':'},
            {cmd::f4Click,  u't', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'o'},
            {cmd::f5Click,  u't', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'o'},
            {cmd::e6Click,  u'P', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'H'},
            {cmd::e3Click,  u'-', &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'J'},
            {cmd::f1Click,  u'+', &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::e7Click,  u'[', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'L'},
            {cmd::e4Click,  u'_', &S::normal, &S::xnormal, &S::bkanonika, nullptr, u'A'},
            {cmd::e10Click, u'0', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'a'},
            {cmd::e5Click,  u'p', &S::loipa,  &S::xnormal, &S::bkanonika, nullptr, u'K'},
            {cmd::e2Click,  u'A', &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
            {cmd::e1Click,  u'a', &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
        }},
        // The line-break button sits outside the captioned groups.
        {QString(), {
            {cmd::SpeedButton36Click, 0x000B, &S::normal, &S::xnormal, &S::bkanonika, nullptr, 0},
        }},
        {u"Διαστολές Μέτρα"_s, {
            {cmd::dm2Click,  u'p', &S::normal,  &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm3Click,  u'[', &S::normal,  &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm1Click,  u'o', &S::normal,  &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm7Click,  u'O', &S::normal,  &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm8Click,  u'P', &S::normal,  &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm9Click,  u'{', &S::normal,  &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm10Click, u'5', &S::fthores, &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm11Click, u'6', &S::fthores, &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm12Click, u'7', &S::fthores, &S::xmetra, &S::Bmetra, &S::Smetra, 0},
            {cmd::dm16Click, u'Y', &S::fthores, &S::xmetra, &S::Bmetra, &S::Smetra, 0},
        }},
        {u"Ενδείξεις Φθόγγου"_s, {
            {cmd::en1Click,  u'c', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en8Click,  u'/', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en7Click,  u'.', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en6Click,  u',', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en4Click,  u'n', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en3Click,  u'b', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en2Click,  u'v', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en5Click,  u'm', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en9Click,  u'C', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en10Click, u'V', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en11Click, u'B', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en12Click, u'N', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en13Click, u'M', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en14Click, u'<', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en15Click, u'>', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
            {cmd::en16Click, u'?', &S::ison, &S::xendikseis, &S::bendikseis, &S::Sendikseis, 0},
        }},
    };
    // Every call returns the same object, which lives until the program ends, so callers may keep
    // references or pointers into its groups and rows.
    return groups;
}

} // namespace qz
