#include "tidy_pass_commands.h"

#include "tidy_pass.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

void registerLyricsTidyCommands(CommandRegistry& registry)
{
    using namespace Qt::StringLiterals;
    registry.add(u"LyricsTidyClick"_s, [](Session& s) { lyrics::askLyricsTidy(s); });
    registry.add(u"LyricsTidyTimer"_s, lyrics::lyricsTidyTick);
    registry.add(u"LyricsTidyStop"_s, lyrics::stopLyricsTidy);
}

} // namespace qz
