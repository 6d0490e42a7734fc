// The decorated look of an initial letter ("Με εφέ"): the word processor's
// text effects, a soft shadow and a thin blue outline whose weight follows the
// letter's size; and the plain look, which only keeps or drops the shadow.
#pragma once

#include "core/font.h"

namespace qz {

inline constexpr int kEffectShadowType = 26;
inline constexpr float kEffectShadowTransparency = 0.6f;
inline constexpr float kEffectShadowBlur = 4.0f;
inline constexpr int kEffectLineDashStyle = 1;           // solid
inline constexpr int kEffectLineColour = 12874308;       // red 68, green 114, blue 196

// The outline's weight in points for a letter of size points: size × 2 / 112
// (70 points give 1.25).
double effectLineWeight(double size);

// The text effect of a letter of that size, both effects shown.
Font textEffect(double size);

// No outline; the shadow effect shown or not as the shadow flag says.
Font plainEffect(bool shadow);

} // namespace qz
