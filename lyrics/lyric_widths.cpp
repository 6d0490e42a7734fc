/*
 * Maps neume code points to the characters they are shown and measured as, and measures neumes and
 * syllables in pixels through the session's TextMeasure. pointsPerPixel turns those pixels into
 * points for character spacing. LyricFonts gathers the fonts and sizes from the settings once, so
 * that syllableWidth can be called with them.
 */
#include "lyric_widths.h"

#include "core/session.h"
#include "core/text_measure.h"
#include "settings/number.h"

namespace qz::lyrics {

namespace {

// Neumes measured by another character than their low byte.
struct MeasuredAs {
    char16_t neume;
    char16_t measured;
};
constexpr MeasuredAs kMeasuredAs[] = {
    {0xF0CE, 0xF063},
    {0xF0D7, 0xF076},
};

// The small signs: the letter and which of the two small-sign sizes it takes.
struct SmallSign {
    char16_t letter;
    bool gorthmiko;  // "n" and "z" take gorMegethos, "u" and "s" usMegethos
};
constexpr SmallSign kSmallSigns[] = {
    {u'u', false},
    {u's', false},
    {u'n', true},
    {u'z', true},
};

} // namespace

// Masking with 0xFF keeps only the low byte of the code point.
QChar previewCharacter(QChar neume) { return QChar(neume.unicode() & 0xFF); }

QChar displayCharacter(QChar neume)
{
    // The table is checked first, and any neume not listed falls back to the low byte.
    for (const MeasuredAs& m : kMeasuredAs)
        if (neume.unicode() == m.neume)
            return QChar(m.measured);
    return previewCharacter(neume);
}

// 72 points per inch divided by the screen's dots per inch: at 96 dpi one pixel is 0.75 points.
double pointsPerPixel(const TextMeasure& measure) { return 72.0 / measure.dpi(); }

LyricFonts LyricFonts::of(const Session& session)
{
    const Settings& s = session.settings();
    LyricFonts f;
    f.keimeno = s.keimeno;
    f.qz = s.qz;
    f.size = requireInt(s.Pmegethos);
    f.usSize = requireInt(s.usMegethos);
    f.nzSize = requireInt(s.gorMegethos);
    f.bold = s.entona;
    f.italic = s.plagia;
    f.smallSigns = session.values().CheckBox4;
    return f;
}

int syllableWidth(const TextMeasure& measure, const LyricFonts& fonts, const QString& text)
{
    int width = measure.textWidth(text, fonts.keimeno, fonts.size, fonts.bold, fonts.italic);
    if (!fonts.smallSigns)
        return width;
    // Suppose "u" is 8 px in the lyrics font and 5 px in the small-sign font: a syllable holding
    // two "u"s is then corrected by -3 px, not -6.
    for (const SmallSign& sign : kSmallSigns) {
        const QString letter(QChar(sign.letter));
        if (!text.contains(letter))
            continue;
        const int size = sign.gorthmiko ? fonts.nzSize : fonts.usSize;
        width += measure.textWidth(letter, fonts.qz, size, fonts.bold, fonts.italic) -
                 measure.textWidth(letter, fonts.keimeno, fonts.size, fonts.bold, fonts.italic);
    }
    return width;
}

int neumeWidth(const TextMeasure& measure, QChar display, const QString& font, int musicSize)
{
    return measure.textWidth(QString(display), font, musicSize, false, false);
}

} // namespace qz::lyrics
