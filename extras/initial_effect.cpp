/*
 * Builds the two Font records for an initial letter. textEffect turns on the shadow and outline
 * with the fixed effect constants; plainEffect only sets the shadow's visibility and hides the
 * outline.
 */
#include "initial_effect.h"

namespace qz {

// A size of 112 gives 2 points; 56 gives 1.
double effectLineWeight(double size) { return size * 2.0 / 112.0; }

Font textEffect(double size)
{
    Font f;
    f.textShadowVisible = true;
    f.textShadowType = kEffectShadowType;
    f.textShadowTransparency = kEffectShadowTransparency;
    f.textShadowBlur = kEffectShadowBlur;
    f.lineVisible = true;
    f.lineWeight = static_cast<float>(effectLineWeight(size));
    f.lineDashStyle = kEffectLineDashStyle;
    f.lineForeColor = kEffectLineColour;
    return f;
}

Font plainEffect(bool shadow)
{
    Font f;
    f.textShadowVisible = shadow;
    f.lineVisible = false;
    return f;
}

} // namespace qz
