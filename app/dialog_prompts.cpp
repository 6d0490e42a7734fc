/*
 * Implements the engine's prompts with Qt message boxes, a popup menu and the file dialogs, each
 * parented to the window that parentWindow gives. When unattended is set, every prompt returns at
 * once without a dialog. Messages and questions are passed on as text, questions get a fixed
 * answer, menus return -1 and the file choosers return an empty name.
 */
#include "dialog_prompts.h"

#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace qz::app {

using namespace Qt::StringLiterals;

namespace {

// Warning, and any value not listed, gives the warning icon.
QMessageBox::Icon iconOf(Severity severity)
{
    switch (severity) {
    case Severity::Information:
        return QMessageBox::Information;
    case Severity::Error:
        return QMessageBox::Critical;
    case Severity::Warning:
        break;
    }
    return QMessageBox::Warning;
}

// The buttons of a question, captioned in Greek, with the answer each gives.
struct Choice {
    QString text;
    Answer answer;
    QMessageBox::ButtonRole role;
};

// The order matters: question treats the last choice as the Esc and no-click answer.
std::vector<Choice> choicesOf(Buttons buttons)
{
    const Choice yes{u"Ναι"_s, Answer::Yes, QMessageBox::YesRole};
    const Choice no{u"Όχι"_s, Answer::No, QMessageBox::NoRole};
    const Choice cancel{u"Άκυρο"_s, Answer::Cancel, QMessageBox::RejectRole};
    const Choice ok{u"OK"_s, Answer::Ok, QMessageBox::AcceptRole};
    switch (buttons) {
    case Buttons::Ok:
        return {ok};
    case Buttons::YesNo:
        return {yes, no};
    case Buttons::YesNoCancel:
        return {yes, no, cancel};
    case Buttons::OkCancel:
        return {ok, cancel};
    }
    return {ok};
}

} // namespace

void DialogPrompts::message(const QString& caption, const QString& text, Severity severity)
{
    // unattended returns void, so returning its call simply ends the message here.
    if (unattended)
        return unattended(caption + u": "_s + text);
    QMessageBox box(iconOf(severity), caption, text, QMessageBox::NoButton, parent());
    box.addButton(u"OK"_s, QMessageBox::AcceptRole);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

Answer DialogPrompts::question(const QString& caption, const QString& text, Buttons buttons, Answer defaultButton)
{
    if (unattended) {
        unattended(caption + u": "_s + text);
        // Questions with an OK button answer Cancel and the rest answer No, so a plain OK question
        // still reads as not accepted.
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
    }
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const std::vector<Choice> choices = choicesOf(buttons);
    std::vector<QAbstractButton*> made;
    for (const Choice& c : choices)
        made.push_back(box.addButton(c.text, c.role));
    // The first button is the default unless a choice matches defaultButton; YesNoCancel with
    // default Cancel makes "Άκυρο" the default.
    QAbstractButton* preferred = made.front();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (choices[i].answer == defaultButton)
            preferred = made[i];
    // Buttons added by text are QPushButtons, so the cast yields a real button.
    box.setDefaultButton(qobject_cast<QPushButton*>(preferred));
    // Closing the box by its frame or Esc is the last choice (No, Cancel or OK).
    box.setEscapeButton(made.back());
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return choices[i].answer;
    // When no button was clicked, the last choice answers, the same as the escape button.
    return choices.back().answer;
}

int DialogPrompts::menu(const QString& anchor, const QStringList& items)
{
    if (unattended)
        return -1;
    QMenu menu(parent());
    // Each action carries its index, so the chosen action maps back to its position in items.
    for (int i = 0; i < items.size(); ++i)
        menu.addAction(items[i])->setData(i);
    // With no callback, or an anchor the palette does not know, the menu opens at the mouse
    // pointer; a dismissed menu returns -1.
    std::optional<QPoint> at = anchorPosition ? anchorPosition(anchor) : std::nullopt;
    QAction* chosen = menu.exec(at.value_or(QCursor::pos()));
    return chosen ? chosen->data().toInt() : -1;
}

QString DialogPrompts::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    if (unattended)
        return {};
    // Qt returns an empty name when the user cancels the chooser.
    return QFileDialog::getOpenFileName(parent(), caption, folder, filter);
}

QString DialogPrompts::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    if (unattended)
        return {};
    return QFileDialog::getSaveFileName(parent(), caption, folder, filter);
}

} // namespace qz::app
