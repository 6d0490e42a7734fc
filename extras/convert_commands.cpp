#include "extras/convert_commands.h"

#include "extras/connection.h"
#include "extras/convert_window.h"
#include "core/paragraph_format.h"
#include "extras/recolour_window.h"
#include "extras/recovery.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

using namespace Qt::StringLiterals;

void registerDocumentPassCommands(CommandRegistry& registry)
{
    registry.add(u"FontConversionClick"_s, [](Session& s) { conversionWindow(s).requestOpen(); });
    registry.add(u"ColourChangeClick"_s, [](Session& s) { colourWindow(s).requestOpen(); });
    registry.add(u"RecoverSettingsClick"_s, [](Session& s) { recoverOnDemand(s); });
    registry.add(u"ParagraphFormatClick"_s, paragraphFormatCommand);
    registry.add(u"ConnectWordClick"_s, connectToDocument);
}

} // namespace qz
