// The palette commands that type a gorgon-type sign through the gorgon
// composition (h1 to h4, j1 to j12, i1, i4 to i12 and the xr group).
#pragma once

namespace qz {
class CommandRegistry;
void registerGorgonCommands(CommandRegistry& registry);
} // namespace qz
