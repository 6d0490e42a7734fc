/*
 * Registers each arktikes group's command, then every family of special commands, into one
 * registry.
 */
#include "palette_logic_commands.h"

#include "martyria.h"
#include "palette_logic_support.h"

#include "core/command_registry.h"

namespace qz {

void registerMartyriaAndSpecialCommands(CommandRegistry& registry)
{
    // Lambdas hold a reference to the group, so its table must outlive the registry.
    for (const ArktikesGroup& group : arktikesGroups())
        registry.add(group.command, [&group](Session& session) { runArktikesGroup(session, group); });
    special::registerOffers(registry);
    special::registerChoices(registry);
    special::registerLowerRegister(registry);
    special::registerSigns(registry);
    special::registerMenus(registry);
}

} // namespace qz
