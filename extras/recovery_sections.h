// What the settings recovery looks for in a document: for each category of
// sign a pattern and the font families to try, and which attributes of the
// character found go into which settings fields.
#pragma once

#include "settings/settings.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace qz {

enum class Attribute { Name, Colour, Size, Bold, Shadow, Italic, Position };

// One settings field taking one attribute of the character found.
struct Take {
    Attribute attribute;
    std::variant<QString Settings::*, int Settings::*, bool Settings::*> field;
    bool unlessUsFound = false;  // only when the u/s small signs were not found
};

// One search: the pattern in each font of the list, in order, until one is found.
struct RecoverySearch {
    QString pattern;
    const QStringList* fonts;
    std::vector<Take> takes;
};

// A section: its search, then each "else" search while nothing is found.
struct RecoverySection {
    int section;
    std::vector<RecoverySearch> searches;
    bool lyricsAfter = false;  // a success goes on to the lyrics search
    bool usSigns = false;      // the section of the u/s small signs
};

const std::vector<RecoverySection>& recoverySections();

// The font lists.
const QStringList& byzantinaFonts();
const QStringList& fthoresFonts();
const QStringList& loipaFonts();
const QStringList& palaiaFonts();
const QStringList& isonFonts();
const QStringList& xronosFonts();
const QStringList& smallSignFonts();

// The basic neumes the recovery looks for first (section 1), also what the
// lyrics search jumps to.
QString basicNeumePattern();

} // namespace qz
