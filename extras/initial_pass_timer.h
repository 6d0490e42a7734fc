// The initial-letter and text-box passes tick like every one-step-per-tick work.
#pragma once

#include "core/tick_timer.h"

namespace qz {

inline constexpr int kPassTickIntervalMs = kTickIntervalMs;
using PassTimer = TickTimer;
using ManualPassTimer = ManualTickTimer;

} // namespace qz
