#include "connection.h"

#include "core/paragraph_format.h"
#include "recovery.h"

#include "core/session.h"

#include <exception>

namespace qz {

ConnectionState& connectionState(Session& session)
{
    return session.state<ConnectionState>();
}

namespace {

// Connects to the document that is open; false when there is none or the
// connection or the recovery offered on it fails (neither is reported).
bool connectToOpenDocument(Session& session)
{
    try {
        if (!session.host().currentDocument())
            return false;
        session.host().activeDocument();
        if (session.settings().format_auto)
            offerRecovery(session);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void connectToDocument(Session& session)
{
    DocumentHost& host = session.host();
    host.disconnect();
    // The qz home is fixed for the session by the front end; nothing to find again here.
    if (!connectToOpenDocument(session) && !host.currentDocument()) {
        // No document open: a new one, formatted for music. (When a document is open
        // but the recovery on it failed, it stays the active one: the host cannot add
        // a second document beside it.)
        host.activeDocument();
        paragraphFormatCommand(session);
    }
    QString name;
    if (DocumentPort* document = host.currentDocument()) {
        try {
            name = document->name();
        } catch (const std::exception&) {
        }
    }
    Q_EMIT connectionState(session).connected(name);
}

} // namespace qz
