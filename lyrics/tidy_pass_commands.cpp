#include "tidy_pass_commands.h"

#include "tidy_pass.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

void registerLyricsTidyCommands(CommandRegistry& registry)
{
    using namespace Qt::StringLiterals;
    registry.add(cmd::LyricsTidyClick, [](Session& s) { lyrics::askLyricsTidy(s); });
    registry.add(cmd::LyricsTidyTimer, lyrics::lyricsTidyTick);
    registry.add(cmd::LyricsTidyStop, lyrics::stopLyricsTidy);
}

} // namespace qz
