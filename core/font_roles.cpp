/*
 * Classifies characters read back from the document by the role of their font. isRoleFont decides
 * a role from the settings' current font, the family table, or for Qz two fixed names;
 * charCategory, needsSeparator and isLoweredSign all build on it. Characters are compared either
 * in their symbol-font form or by the low byte of their code.
 */
#include "font_roles.h"

#include "font_families.h"

#include <vector>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// The symbol-font forms (U+F000 + code) of the characters of a plain list.
QString forms(const QString& plain, std::initializer_list<char16_t> hex = {})
{
    // Each code is ORed with 0xF000, so plain "A" (0x41) becomes U+F041; codes given in hex are
    // appended after the plain ones.
    QString out;
    for (QChar c : plain)
        out.append(QChar(0xF000 | c.unicode()));
    for (char16_t h : hex)
        out.append(QChar(0xF000 | h));
    return out;
}

struct CategoryRow {
    std::optional<FontRole> role;  // empty: any font
    QString characters;            // one-character texts, in their symbol-font forms
    int lowByte;                   // -1: none; or a code modulo 256 that also counts
    int category;
};

// Rows are tried in order and the first hit wins, so the order of rows decides the category of a
// character listed in more than one row.
const std::vector<CategoryRow>& categoryRows()
{
    static const std::vector<CategoryRow> rows = {
        {FontRole::Normal, forms(u"ASDFGJKL\"kl;="_s), -1, 1},
        {FontRole::Loipa, forms(u"SDFGHJKL\":ZXCVBNxcvbnm,."_s), 0xA0, 1},
        {FontRole::Normal, forms(u"asdfgZVzcv+-"_s, {0xD7, 0xCE}), -1, 2},
        {FontRole::Loipa, forms(u"Aasdfghjkl'\":?/TYUIOtyuio)-+0_="_s, {0xD6}), 0x9E, 2},
        {FontRole::Palaia, forms(u"AaSsdDfFgGjkl;'ZXCVBNzcvbno"_s), -1, 2},
        {FontRole::Normal, forms(u"x:j'"_s), -1, 3},
        {FontRole::Loipa, forms(u"WERwer"_s, {0xA4}), 0x9F, 3},
        {FontRole::Normal, forms(u"_"_s, {0xA2}), -1, 4},
        {FontRole::Loipa, forms(u"P{p["_s), -1, 4},
        {FontRole::Palaia, forms(u"HJKL:"_s, {0xA2}), -1, 4},
        {FontRole::Normal, forms(u"Hh"_s), -1, 5},
        {FontRole::Palaia, forms(u"h"_s), -1, 5},
        {FontRole::Normal, forms(u"|]}qQoOpP[{"_s, {0xA5, 0xA6, 0xA7}) + QChar(0xF05C), -1, 6},
        {FontRole::Fthores, forms(u"Y"_s), -1, 6},
        {std::nullopt, QString(), -1, 7},
    };
    return rows;
}

struct SeparatorRule {
    FontRole role;
    QString characters;  // plain characters; compared by code modulo 256
    std::initializer_list<char16_t> hex;
};

// Plain characters compare by their full code against c, which is a low byte.
bool lowByteIn(int c, const QString& plain, std::initializer_list<char16_t> hex)
{
    for (QChar p : plain)
        if (p.unicode() == c)
            return true;
    for (char16_t h : hex)
        if (h == c)
            return true;
    return false;
}

// U+F041 and a plain "A" both give 0x41; an empty string gives -1, which no row or list holds.
int lowByte(const QString& s) { return s.isEmpty() ? -1 : (s[0].unicode() & 0xFF); }

} // namespace

const QString& RoleFonts::of(FontRole role) const
{
    switch (role) {
    case FontRole::Normal: return normal;
    case FontRole::Loipa: return loipa;
    case FontRole::Xronos: return xronos;
    case FontRole::Fthores: return fthores;
    case FontRole::Ison: return ison;
    case FontRole::Palaia: return palaia;
    case FontRole::Qz: return qz;
    }
    // Reached only for a value outside the enumerators; it keeps the function returning a
    // reference.
    return normal;
}

bool isRoleFont(FontRole role, const QString& name, const RoleFonts& current)
{
    // The current font is checked first, so the user's own font counts even when no family lists
    // it; for Qz the family table is never consulted.
    if (name == current.of(role))
        return true;
    if (role == FontRole::Qz)
        return name == u"QZ"_s || name == u"QZ2015"_s;
    for (const FontFamily& family : fontFamilies())
        if (family.roles[static_cast<std::size_t>(role)].contains(name))
            return true;
    return false;
}

int charCategory(const QString& text, const QString& font, const RoleFonts& current)
{
    for (const CategoryRow& row : categoryRows()) {
        // A row with a role is skipped unless the font is of that role; the role-less last row
        // returns 7 at once, ending the search.
        if (row.role && !isRoleFont(*row.role, font, current))
            continue;
        if (!row.role)
            return row.category;
        // A listed symbol form must be the whole one-character text, but the low-byte test looks
        // only at the first character, whatever the text's length.
        const bool oneOf = text.size() == 1 && row.characters.contains(text[0]);
        const bool byLowByte = row.lowByte >= 0 && lowByte(text) == row.lowByte;
        if (oneOf || byLowByte)
            return row.category;
    }
    // Not reached while the last row has no role; it keeps the function returning a value.
    return 7;
}

bool needsSeparator(const QString& ch, const QString& font, const RoleFonts& current)
{
    const int c = lowByte(ch);
    if (c < 0)
        return false;
    // A font may be of more than one role, and each role's list is then tried in turn.
    const bool byz = isByzantinaFont(font, current);
    const bool loipa = isLoipaFont(font, current);
    const bool palaia = isPalaiaFont(font, current);
    if (byz && lowByteIn(c, u"\"'+-:;=ADFGHJKLOPSVXZ[\\_acdfghjklopsvxz{"_s, {0xCE}))
        return true;
    if (loipa && lowByteIn(c, u"\"')+,-./0:;=?ABCDEFGHIJKLNOPRSTUVWXYZ[_abcdefghijklmnoprstuvwxy{"_s,
                           {0x9F, 0xA0, 0xA4}))
        return true;
    if (palaia && lowByteIn(c, u"\"':;ABCDFGHJKLNOPSVXZ[abcdfghjklnopsvz{"_s, {}))
        return true;
    // Codes above the plain range are also listed here: 0xA2 for Byzantina and Palaia fonts, 0x9E
    // and 0xA0 for Loipa fonts.
    return (c == 0xA2 && (byz || palaia)) || ((c == 0x9E || c == 0xA0) && loipa);
}

bool isLoweredSign(const QString& ch, const QString& font, const RoleFonts& current)
{
    // These lists are matched as whole strings, so a text matches only when it equals one entry
    // exactly, unlike the low-byte tests above.
    static const QStringList byzantina = {u"~"_s, u"`"_s, u"!"_s, u"@"_s, u"#"_s, u"$"_s, u"%"_s, u"^"_s, u"&"_s,
                                          u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s};
    static const QStringList fthores = {u"A"_s, u"a"_s, u"S"_s, u"s"_s, u"Z"_s,
                                        u"z"_s, u"X"_s, u"x"_s, u"|"_s, u"\\"_s};
    return (byzantina.contains(ch) && isByzantinaFont(font, current)) ||
           (fthores.contains(ch) && isFthoresFont(font, current));
}

} // namespace qz
