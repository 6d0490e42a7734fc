// The music-font families: for each maker, the font names that count as each
// of the six music roles. Names compare exactly and with case.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qz {

enum class MusicRole { Normal, Loipa, Xronos, Fthores, Ison, Palaia };
inline constexpr int kMusicRoleCount = 6;

struct FontFamily {
    QString maker;
    std::array<QStringList, kMusicRoleCount> roles;  // indexed by MusicRole
};

const std::vector<FontFamily>& fontFamilies();

// Every music font name of the table (the fonts whose characters the word
// processor reports in the symbol form U+F000 + code).
QSet<QString> familyMusicFontNames();

} // namespace qz
