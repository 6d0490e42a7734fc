#include "extras/initial_commands.h"

#include "extras/export_file.h"
#include "extras/initial_letter.h"
#include "extras/initial_pass.h"
#include "extras/initial_textbox.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

void registerInitialLetterCommands(CommandRegistry& registry)
{
    using namespace Qt::StringLiterals;
    struct Handler {
        const char16_t* name;
        void (*run)(Session&);
    };
    static constexpr Handler kHandlers[] = {
        {u"SpeedButton28Click", exportCommand},
        {u"ExportFileClick", exportCommand},
        {u"SpeedButton13Click", [](Session& s) { initialLetterWindow(s).requestOpen(); }},
        {u"InitialLetterClick", [](Session& s) { initialLetterWindow(s).requestOpen(); }},
        {u"TForm6.FormShow", showInitialLetterWindow},
        {u"TForm6.BitBtn1Click", insertInitialLetter},
        {u"InitialLetterConvertClick", startInitialLetterPass},
        {u"InitialLetterConvertTimer", initialLetterTick},
        {u"TextBoxInitialsClick", [](Session& s) { moveTextBoxInitials(s); }},
        {u"StopPassesClick",
         [](Session& s) {
             stopInitialLetterPass(s);
             s.run(cmd::LyricsTidyStop);
         }},
    };
    for (const Handler& h : kHandlers)
        registry.add(QString::fromUtf16(h.name), h.run);
}

} // namespace qz
