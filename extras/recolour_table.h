// The colour-change window's twelve rows (what each is filled from and which
// recolour steps it performs) and the gorgon split of its row 7, which breaks
// the glyphs that draw a neume together with its gorgon into two glyphs so that
// the gorgon alone can take the gorgon colour.
#pragma once

#include "settings/settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace qz {

// One step of a row: a recolour step in a font of the settings, or the gorgon split.
struct ColourStep {
    int tableStep = 0;                     // the characters of this step of the recolour table, or
    const char* codes = nullptr;           // symbol-font codes of their own, or
    const char16_t* plain = nullptr;       // plain letters ("" = all text in the font)
    QString Settings::*font = nullptr;
    bool gorgonSplit = false;

    QString pattern() const;
};

struct ColourRowSpec {
    int row;
    const char16_t* caption;
    const char* swatch;
    const char* shadowBox;                 // nullptr: no shadow box (shadow off)
    const char* boldBox;
    int Settings::*colour;                 // filled on activation from these
    bool Settings::*shadow;                // nullptr: none
    bool Settings::*bold;                  // nullptr: not refilled (row 11's is the session's CheckBox20)
    int defaultColour;                     // before the first activation
    bool comparedOnClose;                  // whether closing compares the row with the settings
    std::vector<ColourStep> steps;
};

const std::vector<ColourRowSpec>& colourRows();
inline constexpr int kColourRowCount = 12;
inline constexpr int kGorgonRow = 7;

// A correction after a marked split: the marked character loses the mark and
// gets spacing factor × MMegethos and the position; an absent value stays.
struct SplitCorrection {
    int code;
    QString Settings::*font;
    std::optional<long double> factor;
    std::optional<int> position;
};

struct GorgonSplitRow {
    int step;
    int find;
    QString Settings::*findFont;
    int first, second;                     // the replacement: two symbol-font characters
    QString Settings::*replacementFont;
    bool marker;
    std::vector<SplitCorrection> corrections;
};

const std::vector<GorgonSplitRow>& gorgonSplitTable();

} // namespace qz
