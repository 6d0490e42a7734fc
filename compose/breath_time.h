// The time signs that sit on or beside a neume (h5 to h12, tr1, tr2), the
// chooser xr9 that cycles three of them, and the breath mark xr24.
#pragma once

#include "quality_support.h"

#include <vector>

namespace qz::quality {

std::vector<NamedCommand> timeSignCommands();

// xr24: the breath mark and its cycle of forms.
void breathMark(Session& session);

} // namespace qz::quality
