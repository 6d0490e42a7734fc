// What a command name received from the remote client does. Four names stand
// for something other than their palette button: the "Κάτω" box, the
// apostrophe and kentimata buttons (which on a palette may open a menu, and
// remotely type the menu's choice straight away), and the tidy-up window.
// Every other name goes to the command registry, and nowhere else.
#pragma once

#include <QString>

namespace qz {
class Session;
}

namespace qz::remote {

// Runs one received name (the line with "click" appended) on the session.
void runRemoteCommand(Session& session, const QString& name);

} // namespace qz::remote
