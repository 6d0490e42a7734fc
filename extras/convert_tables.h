// The tables of the conversion run: the font steps for the product's own font
// families and for other makers' fonts named in the window, and the recolour
// steps by sign category, whose character sets the colour-change window and the
// settings recovery use as well ("the characters of recolour step n").
#pragma once

#include "settings/conversion_targets.h"
#include "settings/session_values.h"

#include <QString>

#include <vector>

namespace qz {

// Where a step's source font comes from: a font name, one of the window's
// source fonts, or one of its targets.
struct FontSource {
    const char16_t* name = nullptr;
    QString ConversionSources::*source = nullptr;
    QString ConversionTargets::*target = nullptr;

    QString resolve(const ConversionSources& sources, const ConversionTargets& targets) const;
};

// One row of a font table: one font replacement step per source font, in order.
struct FontStepRow {
    int step;
    const char16_t* pattern;                  // u"" matches all text in the font
    std::vector<FontSource> sources;
    QString ConversionTargets::*target;
    QString ConversionTargets::*size;         // nullptr keeps the size
    bool lyricsFlags;                         // bold and italic from NewEntona / newplagia, else kept
    int progressSet;                          // after the row: the bar is set to this (-1: not set)
    int progressAdvance;                      // after the row: the bar advances by this
};

// One row of the recolour table.
struct RecolourRow {
    int step;
    const char* codes;                        // symbol-font codes; nullptr: the plain letters of plain
    bool except;                              // every character of the font but codes
    QString ConversionTargets::*font;
    int ConversionTargets::*colour;
    bool ConversionTargets::*bold;            // nullptr: the colour-change window's bold of this colour
    bool ConversionTargets::*shadow;          // nullptr: shadow off
    int progressAdvance;
    const char16_t* plain = nullptr;

    QString pattern() const;
};

const std::vector<FontStepRow>& ownFontsTable();      // the product's own families
const std::vector<FontStepRow>& otherMakersTable();   // the window's source fonts
const std::vector<RecolourRow>& recolourTable();      // colours by sign category

// The characters of step n of the recolour table, as a find pattern.
QString recolourPattern(int step);

} // namespace qz
