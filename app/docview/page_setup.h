// The page the document is laid out on, in points: A4 with 2.5 cm margins
// unless the file says otherwise.
#pragma once

namespace qz::docview {

struct PageSetup {
    float width = 595.276f;   // 210 mm
    float height = 841.890f;  // 297 mm
    float left = 70.866f;     // 2.5 cm
    float right = 70.866f;
    float top = 70.866f;
    float bottom = 70.866f;

    float textWidth() const { return width - left - right; }
    float textHeight() const { return height - top - bottom; }
};

} // namespace qz::docview
