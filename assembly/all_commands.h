// Every command of every layer, by name: the one list of registrations that
// qz, qz-cli, the server, the benchmarks and the tests share.
#pragma once

#include "core/command_registry.h"

namespace qz {

void registerAllCommands(CommandRegistry& registry);
CommandRegistry allCommands();

} // namespace qz
