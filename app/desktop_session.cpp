/*
 * Wraps the engine's assembled session with the desktop platform services and a window-based
 * document host. Engine exceptions from opening the home and from the exit save become error
 * messages, so callers only see true or false.
 */
#include "desktop_session.h"

#include "core/messages.h"

#include <exception>

namespace qz::app {

using namespace Qt::StringLiterals;

namespace {

// Stores the host's raw address before ownership moves into the assembly, so windows() can still
// reach the window methods.
std::unique_ptr<docview::WindowDocumentHost> makeWindowHost(Prompts& prompts, docview::WindowDocumentHost*& raw)
{
    auto host = std::make_unique<docview::WindowDocumentHost>(prompts);
    raw = host.get();
    return host;
}

} // namespace

DesktopSession::DesktopSession()
    : assembled_(Platform{prompts_, keys_, measure_, os_, clipboard_, timers_}, makeWindowHost(prompts_, windows_))
{
}

bool DesktopSession::openHome(const QString& home, const QStringList& sets)
{
    try {
        assembled_.openHome(home);
    } catch (const std::exception& e) {
        prompts_.message(messages::kAttention, QString::fromUtf8(e.what()), Severity::Error);
        return false;
    }
    for (const QString& line : sets) {
        // Each override splits at its first '=': "FIELD=a=b" sets FIELD to "a=b", and a line
        // without '=' gives an empty value. The first refused line stops the rest.
        if (!assembled_.set(line.section(u'=', 0, 0), line.section(u'=', 1))) {
            prompts_.message(messages::kAttention, u"--set: "_s + line, Severity::Error);
            return false;
        }
    }
    return true;
}

QString DesktopSession::homeRoot() const
{
    // Empty when no home has been opened.
    return assembled_.home() ? assembled_.home()->root() : QString();
}

bool DesktopSession::openDocument(const QString& path)
{
    return windows_->openDocument(path) != nullptr;
}

QString DesktopSession::documentName()
{
    DocumentPort* doc = assembled_.host().currentDocument();
    return doc ? doc->name() : QString();
}

void DesktopSession::saveOnExit()
{
    try {
        // A failed save is shown to the user and not thrown, so quit still ends the program.
        assembled_.saveAtExit();
    } catch (const std::exception& e) {
        prompts_.message(messages::kAttention, QString::fromUtf8(e.what()), Severity::Error);
    }
}

} // namespace qz::app
