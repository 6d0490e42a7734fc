/*
 * Fills one command registry by calling each layer's registration function in a fixed order, so
 * every program that registers commands gets the same set.
 */
#include "all_commands.h"

#include "compose/gorgon_commands.h"
#include "compose/palette_logic_commands.h"
#include "compose/phthora_commands.h"
#include "compose/quality_commands.h"
#include "core/core_commands.h"
#include "extras/convert_commands.h"
#include "extras/initial_commands.h"
#include "extras/utility_commands.h"
#include "keyboard/keyboard_commands.h"
#include "lyrics/lyrics_commands.h"
#include "lyrics/tidy_pass_commands.h"
#include "shell/shell_commands.h"

namespace qz {

// Adds to whatever the given registry already holds; it does not clear it first.
void registerAllCommands(CommandRegistry& registry)
{
    registerCoreCommands(registry);
    registerMartyriaAndSpecialCommands(registry);
    registerQualityAndTimeCommands(registry);
    registerIsonMeasurePhthoraCommands(registry);
    registerGorgonCommands(registry);
    registerKeyboardCommands(registry);
    registerExtrasUtilityCommands(registry);
    registerLyricsCommands(registry);
    registerDocumentPassCommands(registry);
    registerInitialLetterCommands(registry);
    registerLyricsTidyCommands(registry);
    registerShellCommands(registry);
}

CommandRegistry allCommands()
{
    // Starts from an empty registry and returns it by value, filled with every layer's commands.
    CommandRegistry registry;
    registerAllCommands(registry);
    return registry;
}

} // namespace qz
