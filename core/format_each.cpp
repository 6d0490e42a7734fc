/*
 * Reads each character of [start, end) once and asks change for its font. Each run of neighbours
 * given an equal font is written with one formatRange call.
 */
#include "format_each.h"

namespace qz {

void formatEach(DocumentPort& document, int start, int end,
                const std::function<std::optional<Font>(const RangeRead&)>& change)
{
    const std::vector<RangeRead> reads = document.readEach(start, end);
    std::optional<Font> pending;
    int runStart = start;
    auto flush = [&](int runEnd) {
        if (pending)
            document.formatRange(runStart, runEnd, *pending);
    };
    for (int p = start; p < end; ++p) {
        std::optional<Font> font = change(reads[static_cast<std::size_t>(p - start)]);
        if (font == pending)
            continue;
        flush(p);
        pending = std::move(font);
        runStart = p;
    }
    // Closes the final run, which the loop leaves open.
    flush(end);
}

} // namespace qz
