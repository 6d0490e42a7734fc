/*
 * A line edit used as a key capture field. It is red when unfocused and takes the capture-focus
 * colour when focused. Printable keys and Enter go to the desktop as characters instead of being
 * typed, while Escape hands focus back through the desktop. A click registers the field with the
 * desktop, and every key release asks the desktop to clear the fields.
 */
#include "keyboard_field.h"

#include "desktop.h"

#include "keyboard/capture_field.h"

#include <QKeyEvent>

namespace qz::app {

QColor focusedFieldColour()
{
    // The constant is stored blue-green-red from the high byte down, so 0x123456 gives red 0x56,
    // green 0x34, blue 0x12.
    const int bgr = kCaptureFocusedColor;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

KeyboardField::KeyboardField(Desktop& desktop, QWidget* parent) : QLineEdit(parent), desktop_(desktop)
{
    // Only a click gives the field focus; tabbing passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(QStringLiteral("Πληκτρολόγιο: τα πλήκτρα τρέχουν τις εντολές του πίνακα πλήκτρων"));
    paint(Qt::red);
}

QColor KeyboardField::colour() const { return palette().color(QPalette::Base); }

void KeyboardField::paint(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void KeyboardField::focusInEvent(QFocusEvent* event)
{
    paint(focusedFieldColour());
    QLineEdit::focusInEvent(event);
}

void KeyboardField::focusOutEvent(QFocusEvent* event)
{
    paint(Qt::red);
    QLineEdit::focusOutEvent(event);
}

void KeyboardField::mousePressEvent(QMouseEvent* event)
{
    desktop_.focusKeyboardField(this);
    QLineEdit::mousePressEvent(event);
}

void KeyboardField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        desktop_.giveFocusBack();
        return;
    }
    QChar c;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        c = QChar(u'\r');
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        c = event->text().at(0);
    if (c.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The key is accepted and not passed on to QLineEdit, so the character never appears in the
    // field.
    desktop_.captureKey(c);
    event->accept();
}

void KeyboardField::keyReleaseEvent(QKeyEvent* event)
{
    desktop_.clearKeyboardFields();
    QLineEdit::keyReleaseEvent(event);
}

} // namespace qz::app
