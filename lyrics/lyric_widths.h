// Widths of neumes and syllables in whole screen pixels, measured through the
// session's text measure, and the points per pixel that turn them into
// character spacing.
#pragma once

#include <QString>

namespace qz {
class Session;
class TextMeasure;
}

namespace qz::lyrics {

// The character a neume is shown and measured as: the single-byte character of its low
// byte, except the two neumes whose glyphs are measured by a related character.
QChar displayCharacter(QChar neume);
// The character the preview shows: always the one of the low byte.
QChar previewCharacter(QChar neume);

// Points per pixel of the screen the widths were measured on.
double pointsPerPixel(const TextMeasure& measure);

// The lyrics fonts of the moment, read from the settings (sizes as integers: a size that is
// no integer fails here).
struct LyricFonts {
    QString keimeno, qz;
    int size = 0;        // Pmegethos
    int usSize = 0;      // usMegethos: "u" and "s"
    int nzSize = 0;      // gorMegethos: "n" and "z"
    bool bold = false;   // entona
    bool italic = false; // plagia
    bool smallSigns = false;  // CheckBox4: u, s, n, z stand in the small-sign font

    static LyricFonts of(const Session& session);
};

// The width of a syllable as it will stand: in the lyrics font, with the first "u", "s",
// "n" and "z" measured in the small-sign font when the small signs are in use (each
// letter corrected once, however often it occurs).
int syllableWidth(const TextMeasure& measure, const LyricFonts& fonts, const QString& text);

// The width of a neume's display character in its font at the music size, regular.
int neumeWidth(const TextMeasure& measure, QChar display, const QString& font, int musicSize);

} // namespace qz::lyrics
