/*
 * Binds the five document-pass command names to their handlers: font conversion and colour change
 * only ask their windows to open, while settings recovery, paragraph formatting and connecting to
 * the document run directly on the session.
 */
#include "convert_commands.h"

#include "connection.h"
#include "convert_window.h"
#include "core/command_names.h"
#include "core/paragraph_format.h"
#include "recolour_window.h"
#include "recovery.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

using namespace Qt::StringLiterals;

void registerDocumentPassCommands(CommandRegistry& registry)
{
    registry.add(cmd::FontConversionClick, [](Session& s) { conversionWindow(s).requestOpen(); });
    registry.add(cmd::ColourChangeClick, [](Session& s) { colourWindow(s).requestOpen(); });
    registry.add(cmd::RecoverSettingsClick, [](Session& s) { recoverOnDemand(s); });
    registry.add(cmd::ParagraphFormatClick, paragraphFormatCommand);
    registry.add(cmd::ConnectWordClick, connectToDocument);
}

} // namespace qz
