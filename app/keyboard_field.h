// The palette's keyboard field Edit4: green while it has the keyboard, red
// otherwise. A character typed in it runs the command the user's keyboard
// table names for it (or types polytonic text while that panel is open); a
// released key empties the field on both palettes. Esc gives the keyboard back
// to the document.
#pragma once

#include <QLineEdit>

namespace qz::app {

class Desktop;

// 64100 in the settings' 0x00BBGGRR order.
QColor focusedFieldColour();

class KeyboardField : public QLineEdit {
    Q_OBJECT
public:
    KeyboardField(Desktop& desktop, QWidget* parent);
    QColor colour() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paint(const QColor& colour);
    Desktop& desktop_;
};

} // namespace qz::app
