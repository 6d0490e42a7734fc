/*
 * Records each prompt as a Shown entry, in order, and answers it from the public fields: answer
 * for questions, menuChoice for menus, fileName for both file choosers. The optional onShown
 * callback sees each entry right after it is stored.
 */
#include "recording_prompts.h"

namespace qz {

void RecordingPrompts::record(Shown s)
{
    shown_.push_back(s);
    if (onShown)
        onShown(shown_.back());
}

QStringList RecordingPrompts::messages() const
{
    QStringList out;
    for (const Shown& s : shown_)
        if (s.kind == Shown::Message || s.kind == Shown::Question)
            out << s.caption + QStringLiteral(": ") + s.text;
    return out;
}

void RecordingPrompts::message(const QString& caption, const QString& text, Severity)
{
    record({Shown::Message, caption, text});
}

Answer RecordingPrompts::question(const QString& caption, const QString& text, Buttons buttons, Answer defaultButton)
{
    lastDefaultButton = defaultButton;
    record({Shown::Question, caption, text});
    // An OK-only box answers Ok; with Yes/No a stored Cancel becomes No; with OK/Cancel, Yes or Ok
    // give Ok and anything else Cancel; otherwise the stored answer is returned, e.g. No by
    // default.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (answer == Answer::Cancel && buttons == Buttons::YesNo)
        return Answer::No;
    if (buttons == Buttons::OkCancel)
        return answer == Answer::Yes || answer == Answer::Ok ? Answer::Ok : Answer::Cancel;
    return answer;
}

int RecordingPrompts::menu(const QString& anchor, const QStringList& items)
{
    // The anchor fills the caption and the items, joined by '|', fill the text, e.g. "Cut|Copy".
    record({Shown::Menu, anchor, items.join(u'|')});
    // A menuChoice beyond the items, e.g. 3 with three items, answers -1 like a dismissed menu.
    return menuChoice < items.size() ? menuChoice : -1;
}

QString RecordingPrompts::openFileName(const QString& caption, const QString& folder, const QString&)
{
    // The folder is recorded as the text; the filter is not recorded.
    record({Shown::OpenFile, caption, folder});
    return fileName;
}

QString RecordingPrompts::saveFileName(const QString& caption, const QString& folder, const QString&)
{
    record({Shown::SaveFile, caption, folder});
    return fileName;
}

} // namespace qz
