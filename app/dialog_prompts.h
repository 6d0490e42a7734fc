// Prompts as the chanter meets them: message boxes with Greek buttons, popup
// menus at the control that asked, and the file choosers.
#pragma once

#include "core/prompts.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace qz::app {

class DialogPrompts : public Prompts {
public:
    // Where a named control stands on the screen (the palettes answer for their
    // buttons); nothing known opens the menu at the mouse pointer.
    std::function<std::optional<QPoint>(const QString& anchor)> anchorPosition;
    // The window the dialogs belong to (the visible palette), or none.
    std::function<QWidget*()> parentWindow;
    // When set, nobody is there to answer (drawing the screenshots): every message and
    // question goes here as "Caption: text" instead of a dialog, questions are answered
    // No, menus dismissed and file choosers cancelled.
    std::function<void(const QString&)> unattended;

    void message(const QString& caption, const QString& text, Severity severity) override;
    Answer question(const QString& caption, const QString& text, Buttons buttons, Answer defaultButton) override;
    int menu(const QString& anchor, const QStringList& items) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;

private:
    QWidget* parent() const { return parentWindow ? parentWindow() : nullptr; }
};

} // namespace qz::app
