/*
 * Keeps every command in a hash keyed by its lower-cased name, so any spelling finds it while
 * names() and canonicalName() give back the spelling passed to add(). run() looks a name up, opens
 * a quiet undo group on the current document and calls the command, catching the exceptions it
 * throws.
 */
#include "command_registry.h"

#include "document_host.h"
#include "guard.h"
#include "messages.h"
#include "prompts.h"
#include "session.h"

#include <exception>

namespace qz {

void CommandRegistry::add(const QString& name, Command command)
{
    // Adding under a name that differs only in case replaces the earlier entry, and the newer
    // spelling becomes the canonical one.
    entries_.insert(name.toLower(), Entry{name, std::move(command)});
}

bool CommandRegistry::contains(const QString& name) const { return entries_.contains(name.toLower()); }

QString CommandRegistry::canonicalName(const QString& name) const
{
    const auto it = entries_.constFind(name.toLower());
    return it == entries_.constEnd() ? QString() : it->name;
}

QStringList CommandRegistry::names() const
{
    QStringList out;
    for (const auto& e : entries_)
        out << e.name;
    // Hash iteration order is unspecified, so sorting keeps the list stable.
    out.sort();
    return out;
}

bool CommandRegistry::run(Session& session, const QString& name) const
{
    return run(session, name, [&session](const std::exception& e) {
        session.prompts().message(messages::kApplicationTitle, QString::fromUtf8(e.what()), Severity::Error);
    });
}

bool CommandRegistry::run(Session& session, const QString& name,
                          const std::function<void(const std::exception&)>& onFailure) const
{
    const auto it = entries_.constFind(name.toLower());
    if (it == entries_.constEnd())
        return false;
    // The whole command is one undo step of the document it starts on.
    UndoGroup group(session.host().currentDocument(), UndoGroup::Quietly{});
    // FailureShown is caught first and dropped without calling onFailure. Other std::exception
    // types go to onFailure, and anything else propagates. The undo group closes after either
    // case.
    try {
        it->command(session);
    } catch (const FailureShown&) {
    } catch (const std::exception& e) {
        onFailure(e);
    }
    // Returns true even when the command threw, since the name was found.
    return true;
}

} // namespace qz
