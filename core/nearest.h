// Positions are whole points: a product brought to the nearest integer, an
// exact half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
#pragma once

#include <cmath>

namespace qz {

inline int nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace qz
