// One press of a gorgon-type button: what the routine read from the document
// (the base neume B, the last character L), the sign it chose (S in SF), and
// the small tests its rules are written in. Inside the gorgon composition only.
#pragma once

#include "context.h"
#include "core/font.h"
#include "core/font_roles.h"

#include <QString>

#include <string_view>

namespace qz {

class DocumentPort;
class Session;

struct GorgonPress {
    GorgonPress(Session& session, const QString& aristera_echar, const QString& aristera_efont,
                const QString& deksia_echar, const QString& deksia_efont);

    Session& session;
    DocumentPort& doc;
    const RoleFonts roles;
    const QString aristera_echar, aristera_efont, deksia_echar, deksia_efont;

    PreChar B;     // the previous base neume
    QString S;     // the chosen sign
    QString SF;    // its font
    int e0 = 0;    // the insertion point
    QString L;     // the last character, (e0 - 1, e0), as read back

    // B is the symbol-font character code in a font of the role.
    bool baseIs(FontRole role, char16_t code) const;
    // B is in a font of the role and its code ends in the byte.
    bool baseHasLowByte(FontRole role, int lowByte) const;
    // L is exactly the character code (its symbol-font form).
    bool lastIs(char16_t code) const;
    bool lastHasLowByte(int lowByte) const;
    // L is the sign: the low byte of L's code is the sign's single-byte code, so U+F065 and
    // "e" are the same sign.
    bool lastIsSign(const QString& sign) const;
    bool signIs(char16_t code) const;
    bool signIn(std::u16string_view codes) const;
    bool chosenFontIs(FontRole role) const;
    // L's format (selects L).
    Font lastFont();

    // The music size in points, read from the settings at each use (throws on a bad value).
    int size() const;
    // factor x size brought to whole points, halves to the even neighbour.
    int points(double factor) const;
    // factor x size as a letter spacing, in single precision.
    float spacing(double factor) const;
    // The current font of a role.
    const QString& fontOf(FontRole role) const { return roles.of(role); }
};

// Chooses the left or the right variant from the base (and the old-sign gorgon flag) and sets
// S and SF.
void chooseVariant(GorgonPress& press);

} // namespace qz
