/*
 * Turns the panel state into one precomposed code for each of the fourteen letter buttons. Each
 * letter row holds the codes of its forms and is built by the helper for its family. chooseCode
 * picks a form from the mark, the diaeresis and the iota, and for the eight breathing marks it
 * adds the mark's offset to the letter's breathing base. polytonicCode then falls back to the
 * plain letter when the result is not an assigned character, and rho and the numeral signs have
 * their own small lookups.
 */
#include "polytonic_table.h"

#include "core/command_names.h"

#include <QChar>

namespace qz {

namespace {

// Marks 9 to 11 select an accent without a breathing.
constexpr int kOxia = 9;
constexpr int kVaria = 10;
constexpr int kPerispomeni = 11;

using F = LetterFamily;

// Each helper takes its codes in the column order listed in polytonicLetters and moves them into
// the struct's order of plain, oxia, varia, breathing; shortLetter, for one, takes varia before
// oxia.
PolytonicLetter longSmall(QLatin1StringView command, char16_t letter, char16_t plain, char16_t i, char16_t io,
                          char16_t iv, char16_t ip, char16_t o, char16_t v, char16_t p, char16_t b, char16_t bi)
{
    PolytonicLetter l{command, letter, F::Long, plain, o, v, b};
    l.iota = i, l.iotaOxia = io, l.iotaVaria = iv, l.iotaPerispomeni = ip, l.perispomeni = p, l.breathingIota = bi;
    return l;
}

PolytonicLetter longCap(QLatin1StringView command, char16_t letter, char16_t plain, char16_t i, char16_t o,
                        char16_t v, char16_t b, char16_t bi)
{
    PolytonicLetter l{command, letter, F::LongCap, plain, o, v, b};
    l.iota = i, l.breathingIota = bi;
    return l;
}

PolytonicLetter shortLetter(QLatin1StringView command, char16_t letter, char16_t plain, char16_t v, char16_t o,
                            char16_t b)
{
    return PolytonicLetter{command, letter, F::Short, plain, o, v, b};
}

PolytonicLetter narrowSmall(QLatin1StringView command, char16_t letter, char16_t plain, char16_t d, char16_t dv,
                            char16_t dox, char16_t dp, char16_t v, char16_t o, char16_t p, char16_t b)
{
    PolytonicLetter l{command, letter, F::Narrow, plain, o, v, b};
    l.diaeresis = d, l.diaeresisVaria = dv, l.diaeresisOxia = dox, l.diaeresisPerispomeni = dp, l.perispomeni = p;
    return l;
}

PolytonicLetter narrowCap(QLatin1StringView command, char16_t letter, char16_t plain, char16_t d, char16_t v,
                          char16_t o, char16_t b)
{
    PolytonicLetter l{command, letter, F::NarrowCap, plain, o, v, b};
    l.diaeresis = d;
    return l;
}

char16_t chooseCode(const PolytonicLetter& l, const PolytonicInput& in)
{
    const int m = in.mark;
    const bool none = m == 0;
    const bool oxia = m == kOxia, varia = m == kVaria, perispomeni = m == kPerispomeni;
    // For α with pn6 (offset 5) this gives 0x1F00 + 5 = 0x1F05; with the iota on, 0x1F80 + 5 =
    // 0x1F85.
    const auto breathing = [&](char16_t base) { return static_cast<char16_t>(base + in.offset); };
    switch (l.family) {
    // The checks run in order, so an iota or diaeresis form wins over the bare accent, and a mark
    // from 1 to 8 reaches the breathing line only after oxia, varia and perispomeni are ruled out.
    case F::Long:
        if (none) return in.iota ? l.iota : l.plain;
        if (oxia && in.iota) return l.iotaOxia;
        if (varia && in.iota) return l.iotaVaria;
        if (perispomeni && in.iota) return l.iotaPerispomeni;
        if (oxia) return l.oxia;
        if (varia) return l.varia;
        return perispomeni ? l.perispomeni : breathing(in.iota ? l.breathingIota : l.breathing);
    case F::LongCap:
        if (none) return in.iota ? l.iota : l.plain;
        if (oxia) return l.oxia;
        if (varia) return l.varia;
        return breathing(in.iota ? l.breathingIota : l.breathing);
    case F::Short:
        // For ε with pn7 this branch reaches 0x1F10 + 6 = 0x1F16; polytonicCode swaps such a code
        // for the plain letter if Qt reports it as unassigned.
        if (none) return l.plain;
        if (varia) return l.varia;
        if (oxia) return l.oxia;
        return breathing(l.breathing);
    case F::Narrow:
        if (none) return in.diaeresis ? l.diaeresis : l.plain;
        if (varia && in.diaeresis) return l.diaeresisVaria;
        if (oxia && in.diaeresis) return l.diaeresisOxia;
        if (perispomeni && in.diaeresis) return l.diaeresisPerispomeni;
        if (varia) return l.varia;
        if (oxia) return l.oxia;
        if (perispomeni) return l.perispomeni;
        return breathing(l.breathing);
    case F::NarrowCap:
        if (none) return in.diaeresis ? l.diaeresis : l.plain;
        if (varia) return l.varia;
        if (oxia) return l.oxia;
        return breathing(l.breathing);
    }
    // Reached only if family holds a value outside the enum.
    return l.plain;
}

} // namespace

// pn1 to pn8 give 0 to 7, so pn4 gives 3; pn9 to pn11 and 0 give 0.
int polytonicMarkOffset(int mark) { return mark >= 1 && mark <= 8 ? mark - 1 : 0; }

// Built on the first call and kept for the life of the program, so references into it, like the
// ones the registered letter commands hold, stay valid.
const std::vector<PolytonicLetter>& polytonicLetters()
{
    // α η ω:              plain   I       IO      IV      IP      O       V       P       B       BI
    // Α Η Ω:              plain   I       O       V       B       BI
    // ε ο, Ε Ο:           plain   V       O       B
    // ι υ:                plain   D       D+V     D+O     D+P     V       O       P       B
    // Ι Υ:                plain   D       V       O       B
    static const std::vector<PolytonicLetter> rows = {
        longSmall(cmd::SpeedButton42Click, u'α', 0x03B1, 0x1FB3, 0x1FB4, 0x1FB2, 0x1FB7, 0x1F71, 0x1F70, 0x1FB6, 0x1F00, 0x1F80),
        longCap(cmd::SpeedButton43Click, u'Α', 0x0391, 0x1FBC, 0x1FBB, 0x1FBA, 0x1F08, 0x1F88),
        shortLetter(cmd::SpeedButton44Click, u'ε', 0x03B5, 0x1F72, 0x1F73, 0x1F10),
        shortLetter(cmd::SpeedButton45Click, u'Ε', 0x0395, 0x1FC8, 0x1FC9, 0x1F18),
        longSmall(cmd::SpeedButton46Click, u'η', 0x03B7, 0x1FC3, 0x1FC4, 0x1FC2, 0x1FC7, 0x1F75, 0x1F74, 0x1FC6, 0x1F20, 0x1F90),
        longCap(cmd::SpeedButton47Click, u'Η', 0x0397, 0x1FCC, 0x1FCB, 0x1FCA, 0x1F28, 0x1F98),
        narrowSmall(cmd::SpeedButton48Click, u'ι', 0x03B9, 0x03CA, 0x1FD2, 0x1FD3, 0x1FD7, 0x1F76, 0x1F77, 0x1FD6, 0x1F30),
        narrowCap(cmd::SpeedButton49Click, u'Ι', 0x0399, 0x03AA, 0x1FDA, 0x1FDB, 0x1F38),
        shortLetter(cmd::SpeedButton50Click, u'ο', 0x03BF, 0x1F78, 0x1F79, 0x1F40),
        shortLetter(cmd::SpeedButton51Click, u'Ο', 0x039F, 0x1FF8, 0x1FF9, 0x1F48),
        narrowSmall(cmd::SpeedButton52Click, u'υ', 0x03C5, 0x03CB, 0x1FE2, 0x1FE3, 0x1FE7, 0x1F7A, 0x1F7B, 0x1FE6, 0x1F50),
        narrowCap(cmd::SpeedButton53Click, u'Υ', 0x03A5, 0x03AB, 0x1FEA, 0x1FEB, 0x1F58),
        longSmall(cmd::SpeedButton54Click, u'ω', 0x03C9, 0x1FF3, 0x1FF4, 0x1FF2, 0x1FF7, 0x1F7D, 0x1F7C, 0x1FF6, 0x1F60, 0x1FA0),
        longCap(cmd::SpeedButton55Click, u'Ω', 0x03A9, 0x1FFC, 0x1FFB, 0x1FFA, 0x1F68, 0x1FA8),
    };
    return rows;
}

char16_t polytonicCode(const PolytonicLetter& letter, const PolytonicInput& input)
{
    const char16_t code = chooseCode(letter, input);
    // Relies on the Unicode category that Qt knows for the code rather than a list of gaps.
    if (QChar(code).category() == QChar::Other_NotAssigned)
        return letter.plain;
    return code;
}

char16_t smallRhoCode(int mark)
{
    // pn1 and pn2 each have their own small rho form; any other mark, including 0, types the plain
    // small rho 0x03C1.
    if (mark == 1)
        return 0x1FE4;
    if (mark == 2)
        return 0x1FE5;
    return 0x03C1;
}

// Only pn2 changes the capital; every other mark types 0x03A1.
char16_t capitalRhoCode(int mark) { return mark == 2 ? 0x1FEC : 0x03A1; }

const std::vector<NumeralSign>& numeralSigns()
{
    // Each code is typed regardless of the mark, diaeresis or iota.
    static const std::vector<NumeralSign> rows = {
        {cmd::stigmaClick, 0x03DA},   {cmd::koppaClick, 0x03DE}, {cmd::sampiClick, 0x03E0},
        {cmd::xiliadesClick, 0x0375}, {cmd::ateleiaClick, 0x00B7},
    };
    return rows;
}

} // namespace qz
