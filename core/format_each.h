// Per-character format changes over a range, written by position: the routines
// that nudge or resize every character of a selection or a line.
#pragma once

#include "document_port.h"

#include <functional>
#include <optional>

namespace qz {

// Gives each character of [start, end) the font that change makes of what it reads
// (nothing: the character stays as it is). Neighbours that take the same font are
// written at once, which is the same as one by one; the selection stays.
void formatEach(DocumentPort& document, int start, int end,
                const std::function<std::optional<Font>(const RangeRead&)>& change);

} // namespace qz
