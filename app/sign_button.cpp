/*
 * Paints palette buttons by hand: the style draws only the frame and pressed state, then one
 * content is drawn, chosen in order as the caption, the bare button name when there is no face,
 * the name plus a hex code when the face's font is missing, or the glyph fitted to the box.
 * setFace and setCaption each clear the other's state, so a button shows whichever was set last.
 * Installed font families are read once into a lower-cased set that stays until
 * forgetInstalledFonts drops it.
 */
#include "sign_button.h"

#include <QFontDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <optional>

namespace qz::app {

namespace {

std::optional<QSet<QString>>& installedFamilies()
{
    // Empty until the first fontInstalled call; reset makes the next call read the font database
    // again.
    static std::optional<QSet<QString>> families;
    return families;
}

QColor colourOf(int bgr)
{
    // The integer holds red in its lowest byte and blue in the third: 0x0000FF gives pure red,
    // 0xFF0000 pure blue.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The largest point size at which text fits into the box.
QFont fitted(QFont font, const QString& text, const QSizeF& box)
{
    // Measured once at 40 pt, then scaled linearly: text 80 wide and 20 high in a 30×24 box gives
    // min(0.375, 1.2) = 0.375, so 15 pt.
    font.setPointSizeF(40);
    const QRectF bounds = QFontMetricsF(font).tightBoundingRect(text);
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    // The larger of ink width and advance is used, so neither overhanging ink nor trailing spacing
    // is cut off.
    const double width = std::max(bounds.width(), advance);
    const double height = std::max(bounds.height(), 1.0);
    // Empty text measures zero wide; returning early avoids dividing by zero and leaves the font
    // at 40 pt.
    if (width <= 0)
        return font;
    const double scale = std::min(box.width() / width, box.height() / height);
    // The clamp keeps sizes between 4 and 40 pt, so a very small box can still overflow at 4 pt.
    font.setPointSizeF(std::clamp(40 * scale, 4.0, 40.0));
    return font;
}

} // namespace

bool fontInstalled(const QString& family)
{
    auto& families = installedFamilies();
    if (!families) {
        families.emplace();
        for (const QString& f : QFontDatabase::families())
            families->insert(f.toLower());
    }
    // Matching ignores case, and an empty family is never installed.
    return !family.isEmpty() && families->contains(family.toLower());
}

void forgetInstalledFonts() { installedFamilies().reset(); }

SignButton::SignButton(const QString& command, const QString& buttonName, QWidget* parent)
    : QToolButton(parent), command_(command), buttonName_(buttonName)
{
    // A click types into the document; the keyboard stays with it.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setObjectName(buttonName);
}

void SignButton::setFace(const ButtonFace& face)
{
    face_ = face;
    caption_.clear();
    // Decided here, not while painting, so after forgetInstalledFonts a button keeps its old
    // fallback state until setFace is called again.
    fallback_ = !face.text.isEmpty() && !fontInstalled(face.font);
    update();
}

void SignButton::setCaption(const QString& caption, bool red)
{
    caption_ = caption;
    red_ = red;
    face_ = {};
    fallback_ = false;
    update();
}

void SignButton::setMarked(bool marked)
{
    if (marked_ == marked)
        return;
    marked_ = marked;
    update();
}

void SignButton::mousePressEvent(QMouseEvent* event)
{
    // A right click is not handed to QToolButton, so it never presses the button or fires its
    // click.
    if (event->button() == Qt::RightButton) {
        Q_EMIT rightClicked();
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void SignButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Text and icon are removed so the style paints only the button itself; the content is drawn
    // below.
    option.text.clear();
    option.icon = QIcon();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    if (marked_) {
        painter.setPen(QPen(QColor(0, 120, 215), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

    if (!caption_.isEmpty()) {
        QFont font = this->font();
        font = fitted(font, caption_, box.size());
        // A caption never grows beyond 10 pt, even when it would fit larger.
        font.setPointSizeF(std::min(font.pointSizeF(), 10.0));
        painter.setFont(font);
        painter.setPen(red_ ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
        painter.drawText(box, Qt::AlignCenter, caption_);
        return;
    }
    if (face_.text.isEmpty()) {
        QFont font = this->font();
        font.setPointSizeF(6.5);
        painter.setFont(font);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(box, Qt::AlignCenter, buttonName_);
        return;
    }
    if (fallback_) {
        // The music font is missing: the button's name and the code it types, so the
        // palette stays usable and a tester can tell the buttons apart.
        QFont font = this->font();
        font.setPointSizeF(6.5);
        painter.setFont(font);
        painter.setPen(colourOf(face_.colour));
        // The hex code of the first UTF-16 unit, e.g. a face of U+E000 shows "E000" under the
        // name.
        const QString code = QString::number(face_.text.at(0).unicode(), 16).toUpper();
        painter.drawText(box, Qt::AlignCenter, buttonName_ + u'\n' + code);
        return;
    }
    QFont font(face_.font);
    font.setBold(face_.bold);
    font = fitted(font, face_.text, box.size());
    painter.setFont(font);
    painter.setPen(colourOf(face_.colour));
    painter.drawText(box, Qt::AlignCenter, face_.text);
}

} // namespace qz::app
