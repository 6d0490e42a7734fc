// The quality characters placed against the base neume: joined right after
// it with a kerning, lowered, scaled or raised, with the old-sign dashes and
// the keep-on-line mark made around them.
#pragma once

#include "quality_support.h"

#include <vector>

namespace qz::quality {

std::vector<NamedCommand> qualityPlacementCommands();

} // namespace qz::quality
