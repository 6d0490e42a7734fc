// The questions the settings files ask. settings/ sits below the session and
// its Prompts, so a question comes in as a callback: true means Yes. The GUI
// shows a message box with the question icon and Yes/No; the command line
// answers from an option.
#pragma once

#include <QString>

#include <functional>

namespace qz {

using AskYesNo = std::function<bool(const QString& caption, const QString& text)>;

// At exit, when the settings recovery changed the settings.
QString recoveredSettingsCaption();
QString recoveredSettingsQuestion();

// Before a named set is deleted.
QString deleteSetCaption();
QString deleteSetQuestion();

} // namespace qz
