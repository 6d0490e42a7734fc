// A gap buffer: a vector with a movable hole at the place of the last edit,
// so that edits next to each other cost O(1) however long the sequence is.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace qz {

// Elements sit in data_ around a hole [gapStart_, gapEnd_) of unused slots. Logical index i maps
// to i below the gap, and to i plus the gap's length above it.
template <typename T>
class GapBuffer {
public:
    std::size_t size() const { return data_.size() - (gapEnd_ - gapStart_); }

    const T& operator[](std::size_t i) const { return data_[i < gapStart_ ? i : i + gapEnd_ - gapStart_]; }
    T& operator[](std::size_t i) { return data_[i < gapStart_ ? i : i + gapEnd_ - gapStart_]; }

    // Replaces count elements at pos with [first, last).
    template <typename It>
    void replace(std::size_t pos, std::size_t count, It first, It last)
    {
        assert(pos + count <= size());
        const std::size_t n = static_cast<std::size_t>(std::distance(first, last));
        // Moving the gap to the end of the replaced span lets the replaced elements be dropped
        // just by lowering gapStart_ to pos.
        moveGap(pos + count);
        gapStart_ = pos;  // the replaced elements join the gap
        reserveGap(n);
        std::copy(first, last, data_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
        // For example, replacing 2 elements at 5 with 3 new ones moves the gap to 7, drops it to
        // 5, copies into 5..7 and leaves it starting at 8.
        gapStart_ += n;
    }

    void assign(std::vector<T> items)
    {
        data_ = std::move(items);
        // The whole vector becomes content, with an empty gap at its end.
        gapStart_ = gapEnd_ = data_.size();
    }

    // Copies [pos, pos + count) out.
    std::vector<T> slice(std::size_t pos, std::size_t count) const
    {
        std::vector<T> out;
        out.reserve(count);
        for (std::size_t i = pos; i < pos + count; ++i)
            out.push_back((*this)[i]);
        return out;
    }

private:
    // Shifts the elements between pos and the gap across it, so that the gap begins at pos with
    // its length kept. pos is a logical index no greater than size().
    void moveGap(std::size_t pos)
    {
        const std::size_t gap = gapEnd_ - gapStart_;
        if (pos < gapStart_) {
            std::move_backward(data_.begin() + static_cast<std::ptrdiff_t>(pos),
                               data_.begin() + static_cast<std::ptrdiff_t>(gapStart_),
                               data_.begin() + static_cast<std::ptrdiff_t>(gapEnd_));
        } else if (pos > gapStart_) {
            std::move(data_.begin() + static_cast<std::ptrdiff_t>(gapEnd_),
                      data_.begin() + static_cast<std::ptrdiff_t>(pos + gap),
                      data_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
        }
        gapStart_ = pos;
        gapEnd_ = pos + gap;
    }

    void reserveGap(std::size_t n)
    {
        const std::size_t gap = gapEnd_ - gapStart_;
        if (gap >= n)
            return;
        // Grows by at least what is missing, and by at least 64 or half the storage, so that a
        // series of inserts rarely resizes.
        const std::size_t grow = std::max<std::size_t>(n - gap, std::max<std::size_t>(64, data_.size() / 2));
        const std::size_t tail = data_.size() - gapEnd_;
        data_.resize(data_.size() + grow);
        // The elements after the gap move to the new end, which widens the gap by grow.
        std::move_backward(data_.end() - static_cast<std::ptrdiff_t>(grow + tail),
                           data_.end() - static_cast<std::ptrdiff_t>(grow), data_.end());
        gapEnd_ += grow;
    }

    std::vector<T> data_;
    std::size_t gapStart_ = 0;
    std::size_t gapEnd_ = 0;
};

} // namespace qz
