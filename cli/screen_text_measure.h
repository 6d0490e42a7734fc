// Text widths measured with the real fonts, as the screen draws them: the
// default of qz-cli when a GUI application object exists (--fixed-metrics
// asks for the reproducible measure instead).
#pragma once

#include "core/text_measure.h"

namespace qz::cli {

class ScreenTextMeasure : public TextMeasure {
public:
    int textWidth(const QString& text, const QString& font, double size, bool bold, bool italic) const override;
    int dpi() const override;
};

// True when fonts can be measured here (a QGuiApplication runs).
bool screenFontsAvailable();

} // namespace qz::cli
