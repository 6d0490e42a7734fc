/*
 * Measures text widths with the real fonts at the primary screen's logical resolution, rounding
 * the advance to whole pixels.
 */
#include "screen_text_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace qz::cli {

bool screenFontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

int ScreenTextMeasure::dpi() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the resolution falls back to 96.
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

int ScreenTextMeasure::textWidth(const QString& text, const QString& font, double size, bool bold,
                                 bool italic) const
{
    // At 96 dpi a 12-point size becomes round(12 × 96 / 72) = 16 pixels, and any size that rounds
    // below one pixel is clamped to 1.
    QFont f(font);
    // Sizes in points become pixels at the screen's resolution, as a canvas measures them.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size * dpi() / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    return static_cast<int>(std::lround(QFontMetricsF(f).horizontalAdvance(text)));
}

} // namespace qz::cli
