// The session the desktop program works in: the engine's one assembly, handed
// the desktop's platform (dialogs, the screen's text measure, the keys held
// now, the desktop's "open", the system clipboard, timers on the event loop)
// and, as its document host, the document windows: the active window's
// document is the active document.
#pragma once

#include "dialog_prompts.h"
#include "gui_services.h"

#include "app/docview/window_host.h"
#include "assembly/assembled_session.h"
#include "cli/screen_text_measure.h"

#include <QString>
#include <QStringList>

namespace qz::app {

class DesktopSession {
public:
    DesktopSession();

    // Reads the home's files and applies FIELD=VALUE overrides; false (shown) on failure.
    bool openHome(const QString& home, const QStringList& sets);
    QString homeRoot() const;
    // Opens a .docx in a window of its own, which becomes the active document; false
    // (the reason shown) when it cannot be read.
    bool openDocument(const QString& path);
    // Connects to the active document, as the program does at start.
    void connect() { assembled_.connect(); }
    // The active document's name; a null text when there is none.
    QString documentName();

    Session& session() { return assembled_.session(); }
    const CommandRegistry& registry() const { return assembled_.commands(); }
    AssembledSession& assembled() { return assembled_; }
    DialogPrompts& prompts() { return prompts_; }
    DesktopOsServices& os() { return os_; }
    docview::WindowDocumentHost& windows() { return *windows_; }

    // The settings written at exit (asking first when a recovery changed them).
    void saveOnExit();

private:
    DialogPrompts prompts_;
    GuiKeyState keys_;
    cli::ScreenTextMeasure measure_;
    DesktopOsServices os_;
    SystemClipboard clipboard_;
    QtTimerFactory timers_;
    docview::WindowDocumentHost* windows_;  // owned by the assembly, as its host
    AssembledSession assembled_;
};

} // namespace qz::app
