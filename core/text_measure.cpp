/*
 * Gives a font-blind width in which each UTF-16 unit costs the same pixels, worked out from the
 * size alone.
 */
#include "text_measure.h"

#include <cmath>

namespace qz {

int FixedTextMeasure::textWidth(const QString& text, const QString&, double size, bool, bool) const
{
    // Points to pixels at 96 dpi: size 12 gives lround(9.6) = 10 pixels per character.
    const int perChar = static_cast<int>(std::lround(0.6 * size * 96.0 / 72.0));
    return perChar * static_cast<int>(text.size());
}

} // namespace qz
