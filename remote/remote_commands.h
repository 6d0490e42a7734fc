// What a command name received from the remote client does. Three names stand
// for something other than their palette button: the "Κάτω" box and the
// apostrophe and kentimata buttons (which on a palette may open a menu, and
// remotely type the menu's choice straight away). Every other name, the
// tidy-up window's move_client among them, goes to the command registry, and
// nowhere else.
#pragma once

#include <QString>

namespace qz {
class Session;
}

namespace qz::remote {

// Runs one received name (the line with "click" appended) on the session. A command
// that opens a program, a page or a file on this computer is not run for the network:
// false then (the client is answered as for an unknown name; the server logs it).
bool runRemoteCommand(Session& session, const QString& name);

} // namespace qz::remote
