// Prompts that record what was shown and answer from fixed choices: for
// tests and for the headless command line.
#pragma once

#include "prompts.h"

#include <functional>
#include <vector>

namespace qz {

class RecordingPrompts : public Prompts {
public:
    struct Shown {
        enum Kind { Message, Question, Menu, OpenFile, SaveFile } kind;
        QString caption;
        QString text;
        bool operator==(const Shown&) const = default;
    };

    // What every question answers (Yes / No / Cancel; Ok for an OK-only box).
    Answer answer = Answer::No;
    int menuChoice = -1;
    QString fileName;
    // Called for everything shown, as it is shown (the command line prints here).
    std::function<void(const Shown&)> onShown;

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList messages() const;  // "Caption: text" of every message and question
    void clear() { shown_.clear(); }

    void message(const QString& caption, const QString& text, Severity severity) override;
    Answer question(const QString& caption, const QString& text, Buttons buttons, Answer defaultButton) override;
    // The default button of the last question.
    Answer lastDefaultButton = Answer::Yes;
    int menu(const QString& anchor, const QStringList& items) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;

private:
    void record(Shown s);
    std::vector<Shown> shown_;
};

} // namespace qz
