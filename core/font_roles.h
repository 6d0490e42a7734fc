// Recognising music from font names and characters read back from the
// document: the role tests, the character category 1 to 7, the separator
// test and the lowered-sign test.
#pragma once

#include <QString>

namespace qz {

enum class FontRole { Normal, Loipa, Xronos, Fthores, Ison, Palaia, Qz };

// The current font of each role, as the settings give them: a role test also
// accepts the user's own choice of font.
struct RoleFonts {
    QString normal, loipa, xronos, fthores, ison, palaia, qz;
    const QString& of(FontRole role) const;
};

// A name is of the role when the family table lists it for that role or it equals
// the role's current font; exact and case-sensitive.
bool isRoleFont(FontRole role, const QString& name, const RoleFonts& current);

inline bool isByzantinaFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Normal, n, c); }
inline bool isLoipaFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Loipa, n, c); }
inline bool isXronosFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Xronos, n, c); }
inline bool isFthoresFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Fthores, n, c); }
inline bool isIsonFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Ison, n, c); }
inline bool isPalaiaFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Palaia, n, c); }
inline bool isQzFont(const QString& n, const RoleFonts& c) { return isRoleFont(FontRole::Qz, n, c); }

// Categories 1 to 5 are music characters a composition may build on; 6 are signs
// stepped over that also take no separator after them; 7 is everything else.
int charCategory(const QString& text, const QString& font, const RoleFonts& current);

// Whether typing ch in font needs a one-point separator before it.
bool needsSeparator(const QString& ch, const QString& font, const RoleFonts& current);

// Whether ch in font is a sign the insertion lowers (Byzantina and Fthores rules).
bool isLoweredSign(const QString& ch, const QString& font, const RoleFonts& current);

} // namespace qz
