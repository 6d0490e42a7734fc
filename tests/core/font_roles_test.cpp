// Role tests, character categories, the separator test and the lowered-sign test.
#include "core/font_roles.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// The settings spell some families in lower case ("BZ loipa"), unlike the family names ("BZ
// Loipa"). The tests can then tell a match on the setting from a match on the family.
const RoleFonts kDefaults{"BZ Byzantina", "BZ loipa", "BZ xronos", "BZ Fthores", "BZ ison", "BZ palaia", "QZ2015"};

// Puts the code in the U+F000 range where the music fonts' characters are reported. For example
// sym('a') is U+F061.
QString sym(char16_t c) { return QString(QChar(0xF000 | c)); }

// Matching is exact and case-sensitive. "bz loipa" fails, and "BZ loipa" stops counting once the
// setting changes, yet the family name "BZ Loipa" still counts. "QZ" and "QZ2015" both pass as qz,
// and Times New Roman belongs to no role.
TEST(FontRoles, NamesCompareExactlyAndTheCurrentSettingCounts)
{
    EXPECT_TRUE(isLoipaFont("BZ Loipa", kDefaults));
    EXPECT_TRUE(isLoipaFont("BZ loipa", kDefaults));  // the setting
    RoleFonts other = kDefaults;
    other.loipa = "QZLoipa";
    EXPECT_FALSE(isLoipaFont("BZ loipa", other));
    EXPECT_FALSE(isLoipaFont("bz loipa", kDefaults));
    EXPECT_TRUE(isQzFont("QZ", other));
    EXPECT_TRUE(isQzFont("QZ2015", other));
    EXPECT_TRUE(isByzantinaFont("DL Byzantina Bold bold", kDefaults));
    EXPECT_FALSE(isPalaiaFont("DL Palaia", kDefaults));
    EXPECT_TRUE(isIsonFont("CCS NewIson", kDefaults));
    for (FontRole r : {FontRole::Normal, FontRole::Loipa, FontRole::Xronos, FontRole::Fthores, FontRole::Ison,
                       FontRole::Palaia, FontRole::Qz})
        EXPECT_FALSE(isRoleFont(r, "Times New Roman", kDefaults));
}

// The same code can fall in different categories by font. sym('A') is 1 in Byzantina but 2 in
// Palaia or Loipa, and a plain "A" is 7. In Loipa, U+00A0 and U+F0A0 both give 1. Empty text and a
// non-music font give 7.
TEST(FontRoles, CharacterCategories)
{
    struct Case {
        QString text, font;
        int category;
    };
    const Case cases[] = {
        {sym('A'), "BZ Byzantina", 1}, {sym('A'), "BZ Palaia", 2},   {sym('A'), "BZ Loipa", 2},
        {"A", "BZ Byzantina", 7},      {sym('Y'), "BZ Fthores", 6},  {sym('Y'), "BZ Byzantina", 7},
        {sym(0xA0), "BZ Loipa", 1},    {QString(QChar(0x00A0)), "BZ Loipa", 1},
        {sym(0x9E), "QZLoipa", 2},     {sym(0x9F), "BZ Loipa", 3},   {sym('x'), "BZ Byzantina", 3},
        {sym('_'), "BZ Byzantina", 4}, {sym('p'), "BZ Loipa", 4},    {sym('h'), "BZ Byzantina", 5},
        {sym('h'), "BZ Palaia", 5},    {sym('|'), "BZ Byzantina", 6}, {sym('\\'), "BZ Byzantina", 6},
        {sym(0xA7), "BZ Byzantina", 6}, {sym('q'), "BZ Loipa", 7},  {"", "BZ Byzantina", 7},
        {sym('s'), "Times New Roman", 7}, {sym(0xCE), "BZ Byzantina", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(charCategory(c.text, c.font, kDefaults), c.category)
            << c.text.toStdString() << " in " << c.font.toStdString();
}

// Plain "a" and sym('a') agree in Byzantina, so the 0xF000 prefix does not change the answer. The
// font does: sym(0xA2) needs a separator in Palaia but not in Loipa, and "m" the other way round.
TEST(FontRoles, SeparatorTestUsesTheLowByte)
{
    struct Case {
        QString ch, font;
        bool separator;
    };
    const Case cases[] = {
        {"a", "BZ Byzantina", true},   {sym('a'), "BZ Byzantina", true}, {"q", "BZ Byzantina", false},
        {"q", "BZ Loipa", false},      {sym(0xA0), "BZ Loipa", true},    {sym(0xA2), "BZ Palaia", true},
        {sym(0xA2), "BZ Loipa", false}, {"s", "BZ xronos", false},       {"a", "BZ Fthores", false},
        {"a", "Times New Roman", false}, {"m", "BZ Loipa", true},        {"m", "BZ Palaia", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(needsSeparator(c.ch, c.font, kDefaults), c.separator)
            << c.ch.toStdString() << " in " << c.font.toStdString();
}

// Only the plain code counts in Byzantina. "1" is lowered but sym('1') is not, and "x" is lowered
// in Fthores but not in Byzantina.
TEST(FontRoles, LoweredSignsAreThePlainCharactersOfByzantinaAndFthores)
{
    EXPECT_TRUE(isLoweredSign("1", "BZ Byzantina", kDefaults));
    EXPECT_FALSE(isLoweredSign(sym('1'), "BZ Byzantina", kDefaults));
    EXPECT_TRUE(isLoweredSign("x", "BZ Fthores", kDefaults));
    EXPECT_FALSE(isLoweredSign("x", "BZ Byzantina", kDefaults));
    EXPECT_FALSE(isLoweredSign("s", "BZ xronos", kDefaults));  // the xronos rule is the insertion's own
}

} // namespace
} // namespace qz
