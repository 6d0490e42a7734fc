// The polytonic keyboard's code tables: which precomposed Greek letter a letter
// button types for the selected mark (a breathing with its accent, or an accent
// alone), the diaeresis and the iota subscript.
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <vector>

namespace qz {

// The eleven mark buttons pn1 .. pn11; 0 is no mark.
//   pn1 psili, pn2 dasia, pn3 psili+varia, pn4 dasia+varia, pn5 psili+oxia,
//   pn6 dasia+oxia, pn7 psili+perispomeni, pn8 dasia+perispomeni (offsets 0 .. 7
//   from the letter's psili form), pn9 oxia, pn10 varia, pn11 perispomeni (offset 0).
inline constexpr int kPolytonicMarks = 11;
int polytonicMarkOffset(int mark);

struct PolytonicInput {
    int mark = 0;         // 0 .. 11
    int offset = 0;       // added to a breathing form
    bool diaeresis = false;
    bool iota = false;    // iota subscript
};

// How a letter's forms are chosen:
//   Long       α η ω: iota subscript and perispomeni forms;
//   LongCap    Α Η Ω: iota (prosgegrammeni) forms, no perispomeni;
//   Short      ε ο and Ε Ο: no iota, no perispomeni;
//   Narrow     ι υ: diaeresis forms with every accent;
//   NarrowCap  Ι Υ: diaeresis form without accents.
enum class LetterFamily { Long, LongCap, Short, Narrow, NarrowCap };

struct PolytonicLetter {
    QLatin1StringView command;  // the button's command
    char16_t letter;          // its caption
    LetterFamily family;
    char16_t plain, oxia, varia, breathing;
    // Long and LongCap
    char16_t iota = 0, iotaOxia = 0, iotaVaria = 0, iotaPerispomeni = 0, breathingIota = 0;
    // Long and Narrow
    char16_t perispomeni = 0;
    // Narrow and NarrowCap
    char16_t diaeresis = 0, diaeresisVaria = 0, diaeresisOxia = 0, diaeresisPerispomeni = 0;
};

// The fourteen letter buttons, SpeedButton42 (α) to SpeedButton55 (Ω).
const std::vector<PolytonicLetter>& polytonicLetters();

// The code the letter types in this state. A combination Greek has no letter
// for (a breathing over capital upsilon, a perispomeni breathing over epsilon or
// omicron) types the plain letter instead of a code point that is not a character.
char16_t polytonicCode(const PolytonicLetter& letter, const PolytonicInput& input);

// Rho: small with psili (pn1) or dasia (pn2), capital with dasia (pn2).
char16_t smallRhoCode(int mark);
char16_t capitalRhoCode(int mark);

// The numeral signs of the panel, typed as they are.
struct NumeralSign {
    QLatin1StringView command;
    char16_t code;
};
const std::vector<NumeralSign>& numeralSigns();

} // namespace qz
