// qz-cli serve: the remote-control server, headless, on one document until
// SIGINT or SIGTERM; then the document is saved to --out (when given).
#pragma once

#include "extensions.h"

#include "remote/server_config.h"

#include <functional>
#include <vector>

namespace qz::cli {

// What an embedding program (or a test) adjusts in a serve run.
struct ServeHooks {
    // Change where the services listen and answer before they start.
    std::function<void(remote::RemoteServerConfig& config)> configure;
    // The command server listens on this port (called once, from the event loop's thread).
    std::function<void(quint16 port)> listening;
};

// "serve [--doc FILE] [--out FILE] [--port N] [--home DIR] [--set FIELD=VALUE]...".
// The port is --port N, else the serverPort of the settings (--set serverPort=N).
int runServe(const ParsedCommand& command, QTextStream& out, QTextStream& err, const ServeHooks& hooks = {});

std::vector<VerbExtension> serveVerbExtensions();

} // namespace qz::cli
