// One of the two palettes, horizontal or vertical: the same buttons in two
// layouts, built from the command table and the layout table. A palette is a
// tool window that stays on top and never takes the keyboard from the
// document; only its keyboard field takes the focus, when clicked.
#pragma once

#include "extras/tidy_fold.h"

#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <optional>

class QGroupBox;
class QLabel;
class QMenuBar;
class QTabWidget;
class QRadioButton;

namespace qz::app {

class Desktop;
class KeyboardField;
class SignButton;
struct GroupSpec;

class PaletteWindow : public QWidget {
    Q_OBJECT
public:
    PaletteWindow(Desktop& desktop, PaletteKind kind);

    PaletteKind kind() const { return kind_; }
    // Everything shown from the session's state: pages, panels, toggles, title.
    void refresh();
    // The faces of the sign buttons, from the settings and the old-sign mode.
    void refreshFaces();
    void setTitle(const QString& title);

    SignButton* button(const QString& name) const { return buttons_.value(name.toLower()); }
    QList<SignButton*> buttons() const { return buttons_.values(); }
    QWidget* group(const QString& id) const { return groups_.value(id); }
    QWidget* indicator(const QString& shape) const { return indicators_.value(shape); }
    KeyboardField* keyboardField() const { return keyboardField_; }
    QLineEdit* searchField() const { return search_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // Where a control stands on the screen, for the menus that open at it.
    std::optional<QPoint> globalPositionOf(const QString& control) const;

    // Scales the palette's size by the zoom steps (rounded at each step).
    void applyZoom(int steps);
    // The keyboard field takes the focus (the window is let take it for that).
    void focusKeyboardField();

protected:
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar(QWidget* bar);
    QGroupBox* buildGroup(const GroupSpec& spec, QWidget* parent, int columns);
    void buildMainPanel();
    void buildPageIndicators();
    void buildInitialMartyriaePanel(const QRect& place);
    QWidget* buildFloatingPanel(const QString& id, int columns, const QPoint& at);
    SignButton* addButton(const QString& command, const QString& name, const QString& caption,
                          const QString& hint, QWidget* parent);
    void clickedButton(SignButton* button);
    void rightClickedGroup(const QString& group);
    void filterButtons(const QString& text);
    void runMarkedButton();
    void reportFrame();

    Desktop& desktop_;
    PaletteKind kind_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* mainPanel_ = nullptr;
    QWidget* backgroundLabel_ = nullptr;
    QTabWidget* martyriaTabs_ = nullptr;
    QRadioButton* martyriaKato_ = nullptr;
    QRadioButton* martyriaPano_ = nullptr;
    KeyboardField* keyboardField_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* tidyPreview_ = nullptr;
    QHash<QString, SignButton*> buttons_;   // key: lower-case button name
    QHash<QString, QWidget*> groups_;
    QHash<QString, QWidget*> indicators_;
    QPoint panelDragStart_;
    QPoint panelDragOrigin_;
    QSize designSize_;
};

} // namespace qz::app
