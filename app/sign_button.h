// A palette button: it shows the glyph its command types (or a text caption),
// never takes the keyboard focus, and reports right clicks, which switch the
// page of the group it sits in.
#pragma once

#include "shell/button_faces.h"

#include <QToolButton>

namespace qz::app {

// Whether a font family is installed (Qt would otherwise draw a stand-in).
bool fontInstalled(const QString& family);
void forgetInstalledFonts();  // after fonts were added

class SignButton : public QToolButton {
    Q_OBJECT
public:
    SignButton(const QString& command, const QString& buttonName, QWidget* parent);

    const QString& command() const { return command_; }
    const QString& buttonName() const { return buttonName_; }

    // The glyph in its font and colour, fitted into the button; a font that is not
    // installed shows the button's name and the character's code instead.
    void setFace(const ButtonFace& face);
    // A text caption in the palette's own font (red when `red`).
    void setCaption(const QString& caption, bool red = false);
    bool showsFallback() const { return fallback_; }
    QString faceText() const { return face_.text; }

    // Marked by the palette's search field.
    void setMarked(bool marked);

Q_SIGNALS:
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString command_;
    QString buttonName_;
    ButtonFace face_;
    QString caption_;
    bool red_ = false;
    bool fallback_ = false;
    bool marked_ = false;
};

} // namespace qz::app
