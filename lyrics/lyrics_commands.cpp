/*
 * Builds the full command names of the lyrics window and registers each of its handlers with the
 * command registry under one of them. The handler table is a static constexpr array of name and
 * plain function pointer. Captureless lambdas adapt the handlers that need extra arguments, such
 * as a direction or a small-sign letter.
 */
#include "lyrics_commands.h"

#include "lyrics_actions.h"
#include "lyrics_window.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace lyrics {
// Prefixes the window's class and a dot, so "Timer1Timer" becomes "TpoihtikoForm.Timer1Timer", the
// name the timer's callback runs.
QString lyricsCommand(const QString& handler) { return QStringLiteral("TpoihtikoForm.") + handler; }
}

void registerLyricsCommands(CommandRegistry& registry)
{
    using namespace lyrics;
    using namespace Qt::StringLiterals;
    struct Handler {
        QLatin1StringView name;  // the full name, with the window's class
        // A plain function pointer, so only captureless lambdas fit the table.
        void (*run)(Session&);
    };
    static constexpr Handler kHandlers[] = {
        {cmd::TpoihtikoForm_FormShow, showLyricsWindow},
        {cmd::TpoihtikoForm_FormClose, closeLyricsWindow},
        {cmd::TpoihtikoForm_SpeedButton16Click, enterSyllable},
        {cmd::TpoihtikoForm_BitBtn10Click, [](Session& s) { navigate(s, Direction::Forward, 1); }},
        {cmd::TpoihtikoForm_BitBtn11Click, [](Session& s) { navigate(s, Direction::Backward, 1); }},
        {cmd::TpoihtikoForm_BitBtn12Click, navigateToFirst},
        {cmd::TpoihtikoForm_BitBtn13Click, navigateBackByCount},
        {cmd::TpoihtikoForm_BitBtn14Click, navigateOnByCount},
        {cmd::TpoihtikoForm_BitBtn15Click, navigateToLast},
        {cmd::TpoihtikoForm_Button1Click, toggleContinuousEntry},
        {cmd::TpoihtikoForm_Timer1Timer, continuousEntryTick},
        {cmd::TpoihtikoForm_SpeedButton2Click, [](Session& s) { toggleMassPanel(lyricsWindow(s)); }},
        {cmd::TpoihtikoForm_RichPasteClick,
         [](Session& s) {
             // The clipboard is read when the command runs, not when it is registered.
             richPaste(s, s.clipboard().text());
         }},
        {cmd::TpoihtikoForm_RichTaktClick, richTakt},
        {cmd::TpoihtikoForm_RichOkClick, richOk},
        {cmd::TpoihtikoForm_RichTenClick, richTen},
        {cmd::TpoihtikoForm_RichAllClick, richAll},
        {cmd::TpoihtikoForm_RichLClick, richPrevious},
        {cmd::TpoihtikoForm_RichRClick, richNext},
        {cmd::TpoihtikoForm_uQZClick, [](Session& s) { insertSmallSign(s, u'u'); }},
        {cmd::TpoihtikoForm_sQZClick, [](Session& s) { insertSmallSign(s, u's'); }},
        {cmd::TpoihtikoForm_nQZClick, [](Session& s) { insertSmallSign(s, u'n'); }},
        {cmd::TpoihtikoForm_zQZClick, [](Session& s) { insertSmallSign(s, u'z'); }},
        {cmd::TpoihtikoForm_MicroExit, [](Session& s) { s.values().Micro = clampMicro(s.values().Micro); }},
    };
    // Every table entry is added under its full name, in table order.
    for (const Handler& h : kHandlers)
        registry.add(h.name, h.run);
}

} // namespace qz
