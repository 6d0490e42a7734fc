// The quality and old-sign buttons that need no base neume: the fixed signs,
// the signs that turn into the next form of a small cycle when pressed again,
// and the ison signs of the quality group.
#pragma once

#include "quality_support.h"

#include <array>
#include <vector>

namespace qz::quality {

// Pressed again right after one of its forms, the sign becomes the next form; anywhere
// else it types the first. The last character must be in the role's current font.
void fourFormCycle(Session& session, const std::array<Sign, 4>& forms);

std::vector<NamedCommand> qualitySignCommands();

} // namespace qz::quality
