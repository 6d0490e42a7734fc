// The width of a text drawn in a font at screen resolution, in whole pixels.
// The GUI measures with the real fonts; tests and scripts use a fixed measure
// so that layouts are reproducible.
#pragma once

#include <QString>

namespace qz {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(const QString& text, const QString& font, double size, bool bold = false,
                          bool italic = false) const = 0;
    virtual int dpi() const = 0;  // logical pixels per inch of the screen
};

// Every character is round(0.6 x size x 96 / 72) pixels wide, on a 96 dpi screen.
class FixedTextMeasure : public TextMeasure {
public:
    int textWidth(const QString& text, const QString& font, double size, bool bold, bool italic) const override;
    int dpi() const override { return 96; }
};

} // namespace qz
