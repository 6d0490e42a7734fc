// Message boxes, questions, menus and file choosers, as the user meets them.
// The GUI shows dialogs; tests record; the command line prints and answers
// from an option.
#pragma once

#include <QString>
#include <QStringList>

namespace qz {

enum class Answer { Ok, Yes, No, Cancel };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Severity { Information, Warning, Error };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void message(const QString& caption, const QString& text, Severity severity = Severity::Warning) = 0;
    // defaultButton: the answer Enter gives (the first button, Yes or OK, unless a
    // question is safer answered No).
    virtual Answer question(const QString& caption, const QString& text, Buttons buttons = Buttons::YesNo,
                            Answer defaultButton = Answer::Yes) = 0;
    // A popup menu opened at the named control; the index chosen, or -1 when dismissed.
    virtual int menu(const QString& anchor, const QStringList& items) = 0;
    // File choosers; an empty text when cancelled.
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
};

} // namespace qz
