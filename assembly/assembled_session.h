// One session with everything in it, as every front end opens it: every
// layer's commands, the document host (the in-memory document unless another
// is handed in), the qz home's files opened in their order, the .docx files of
// the in-memory document and the save at exit. The front ends differ only in
// the platform they hand in and the windows they show.
#pragma once

#include "core/command_registry.h"
#include "core/memory_host.h"
#include "core/platform.h"
#include "core/session.h"
#include "settings/qz_home.h"
#include "settings/settings_files.h"

#include <QString>

#include <memory>
#include <optional>

namespace qz {

class AssembledSession {
public:
    // host: the document host to work on; none means the in-memory document.
    explicit AssembledSession(const Platform& platform, std::unique_ptr<DocumentHost> host = nullptr);
    ~AssembledSession();

    Session& session() { return *session_; }
    DocumentHost& host() { return *host_; }
    // The in-memory document's host, when that is the host in use.
    MemoryHost* memoryHost() { return memoryHost_; }
    const CommandRegistry& commands() const { return registry_; }

    // The qz home (explicitDir, or where qz keeps it by default): its settings, then the
    // keyboard files, then the home of the utility commands. Throws std::exception with
    // a message for the user when the home or a file cannot be used.
    void openHome(const QString& explicitDir = {});
    // The home opened last, if any.
    const std::optional<QzHome>& home() const { return home_; }
    // A settings or session field by name, after the home was read. False when no field
    // takes the value.
    bool set(const QString& field, const QString& value);

    // Opens a .docx file as the active in-memory document. Throws std::runtime_error
    // naming the file, or when the host is not the in-memory one.
    void openDocument(const QString& path);
    // Saves the active in-memory document as a .docx file; throws as openDocument.
    void saveDocument(const QString& path);

    // Connects to the active document from the start, as the program does, so that the
    // first command is one undo step like every other.
    void connect();

    // The save when the program closes: QZ.ini, asking first when a settings recovery
    // changed the settings. Nothing without a home. Throws IniWriteError.
    ExitSave saveAtExit();

private:
    MemoryHost& requireMemoryHost();

    std::unique_ptr<DocumentHost> host_;
    MemoryHost* memoryHost_ = nullptr;
    CommandRegistry registry_;
    std::unique_ptr<Session> session_;
    std::optional<QzHome> home_;
};

} // namespace qz
