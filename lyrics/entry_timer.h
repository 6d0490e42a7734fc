// Continuous entry ticks like every one-step-per-tick work.
#pragma once

#include "core/tick_timer.h"

namespace qz::lyrics {

inline constexpr int kContinuousEntryIntervalMs = kTickIntervalMs;
using EntryTimer = TickTimer;
using ManualEntryTimer = ManualTickTimer;

} // namespace qz::lyrics
