/*
 * Registers each command name with the function it runs, from one static table. Two names can
 * share a handler: the palette button and the menu item both export, and the toolbar button and
 * the menu item both only ask the initial-letter window to open.
 */
#include "initial_commands.h"

#include "export_file.h"
#include "initial_letter.h"
#include "initial_pass.h"
#include "initial_textbox.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

void registerInitialLetterCommands(CommandRegistry& registry)
{
    using namespace Qt::StringLiterals;
    struct Handler {
        QLatin1StringView name;
        void (*run)(Session&);
    };
    static constexpr Handler kHandlers[] = {
        {cmd::SpeedButton28Click, exportCommand},
        {cmd::ExportFileClick, exportCommand},
        {cmd::SpeedButton13Click, [](Session& s) { initialLetterWindow(s).requestOpen(); }},
        {cmd::InitialLetterClick, [](Session& s) { initialLetterWindow(s).requestOpen(); }},
        {cmd::TForm6_FormShow, showInitialLetterWindow},
        {cmd::TForm6_BitBtn1Click, insertInitialLetter},
        {cmd::InitialLetterConvertClick, startInitialLetterPass},
        {cmd::InitialLetterConvertTimer, initialLetterTick},
        {cmd::TextBoxInitialsClick, [](Session& s) { moveTextBoxInitials(s); }},
        {cmd::StopPassesClick,
         [](Session& s) {
             // Stopping first ends the initial-letter pass, then runs LyricsTidyStop by name
             // through the session, so the lyrics pass stops under the same button.
             stopInitialLetterPass(s);
             s.run(cmd::LyricsTidyStop);
         }},
    };
    for (const Handler& h : kHandlers)
        registry.add(h.name, h.run);
}

} // namespace qz
