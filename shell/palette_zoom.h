// The palettes' zoom: each step up multiplies a size by 1053/1000, each step
// down by 950/1000, one step at a time and rounded at each step, as a window
// scaled by a ratio rounds its sizes.
#pragma once

namespace qz {

int zoomedSize(int size, int steps);

} // namespace qz
