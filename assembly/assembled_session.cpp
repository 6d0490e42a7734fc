/*
 * Builds a session from a platform, a document host and the full command registry, then loads the
 * user's home: settings, keyboard files and utility files. When no host is given, an in-memory
 * host is made and remembered, and only then can .docx files be opened and saved; with any other
 * host those calls throw. saveAtExit hands the settings and a yes/no question, asked through the
 * session's prompts, to the home's save.
 */
#include "assembled_session.h"

#include "all_commands.h"

#include "io/docx_document.h"

#include "core/prompts.h"
#include "extras/recovery.h"
#include "extras/utility_state.h"
#include "keyboard/keyboard_state.h"
#include "settings/questions.h"
#include "settings/settings_api.h"

#include <stdexcept>

namespace qz {

AssembledSession::AssembledSession(const Platform& platform, std::unique_ptr<DocumentHost> host)
    : host_(std::move(host)), registry_(allCommands())
{
    if (!host_) {
        auto memory = std::make_unique<MemoryHost>();
        // A non-owning pointer is taken before ownership moves into host_, so the in-memory host
        // stays reachable by its own type.
        memoryHost_ = memory.get();
        host_ = std::move(memory);
    }
    // Made only after host_ is settled, since the session is given the host and the registry.
    session_ = std::make_unique<Session>(*host_, platform, registry_);
}

AssembledSession::~AssembledSession() = default;

void AssembledSession::openHome(const QString& explicitDir)
{
    QzHome home = qz::openHome(explicitDir);
    loadSettings(home, session_->settings(), session_->values());
    openKeyboardFiles(*session_, home.root());
    openUtilityHome(*session_, home.root(), home.shippedDir());
    // Stored last: if an earlier step throws, home_ stays unset and saveAtExit declines.
    home_ = std::move(home);
}

bool AssembledSession::set(const QString& field, const QString& value)
{
    // Settings are tried first; values only get the field when settings reject it, and false means
    // neither knew it.
    return session_->settings().set(field, value) || session_->values().set(field, value);
}

MemoryHost& AssembledSession::requireMemoryHost()
{
    if (!memoryHost_)
        throw std::runtime_error("only the in-memory document opens and saves .docx files here");
    return *memoryHost_;
}

void AssembledSession::openDocument(const QString& path)
{
    MemoryHost& host = requireMemoryHost();
    host.setDocument(qz::openDocxDocument(path));
}

void AssembledSession::saveDocument(const QString& path)
{
    saveDocxDocument(requireMemoryHost().memoryDocument(), path);
}

void AssembledSession::connect()
{
    // Called only for what it does to the host; the document it returns is not used.
    host_->activeDocument();
    host_->refreshSymbolFonts();
}

ExitSave AssembledSession::saveAtExit()
{
    if (!home_)
        return ExitSave::Declined;
    Prompts& prompts = session_->prompts();
    const AskYesNo ask = [&prompts](const QString& caption, const QString& text) {
        return prompts.question(caption, text, Buttons::YesNo) == Answer::Yes;
    };
    return qz::saveAtExit(*home_, session_->settings(), session_->values(), recoveredSettingsFlag(*session_), ask);
}

} // namespace qz
