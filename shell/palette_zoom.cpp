/*
 * Zooms a size one rounded step at a time: 100 up one step gives 105, and down one step gives 95.
 */
#include "palette_zoom.h"

#include <cmath>

namespace qz {

int zoomedSize(int size, int steps)
{
    // Only the sign of steps picks the factor, so zero steps returns size unchanged.
    const int numerator = steps > 0 ? 1053 : 950;
    for (int i = 0; i < std::abs(steps); ++i)
        size = static_cast<int>(std::lround(static_cast<double>(size) * numerator / 1000.0));
    return size;
}

} // namespace qz
