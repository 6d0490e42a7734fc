#include "lyrics_commands.h"

#include "lyrics_actions.h"
#include "lyrics_window.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

namespace lyrics {
QString lyricsCommand(const QString& handler) { return QStringLiteral("TpoihtikoForm.") + handler; }
}

void registerLyricsCommands(CommandRegistry& registry)
{
    using namespace lyrics;
    using namespace Qt::StringLiterals;
    struct Handler {
        const char16_t* name;
        void (*run)(Session&);
    };
    static constexpr Handler kHandlers[] = {
        {u"FormShow", showLyricsWindow},
        {u"FormClose", closeLyricsWindow},
        {u"SpeedButton16Click", enterSyllable},
        {u"BitBtn10Click", [](Session& s) { navigate(s, Direction::Forward, 1); }},
        {u"BitBtn11Click", [](Session& s) { navigate(s, Direction::Backward, 1); }},
        {u"BitBtn12Click", navigateToFirst},
        {u"BitBtn13Click", navigateBackByCount},
        {u"BitBtn14Click", navigateOnByCount},
        {u"BitBtn15Click", navigateToLast},
        {u"Button1Click", toggleContinuousEntry},
        {u"Timer1Timer", continuousEntryTick},
        {u"SpeedButton2Click", [](Session& s) { toggleMassPanel(lyricsWindow(s)); }},
        {u"RichPasteClick",
         [](Session& s) {
             richPaste(s, s.clipboard().text());
         }},
        {u"RichTaktClick", richTakt},
        {u"RichOkClick", richOk},
        {u"RichTenClick", richTen},
        {u"RichAllClick", richAll},
        {u"RichLClick", richPrevious},
        {u"RichRClick", richNext},
        {u"uQZClick", [](Session& s) { insertSmallSign(s, u'u'); }},
        {u"sQZClick", [](Session& s) { insertSmallSign(s, u's'); }},
        {u"nQZClick", [](Session& s) { insertSmallSign(s, u'n'); }},
        {u"zQZClick", [](Session& s) { insertSmallSign(s, u'z'); }},
        {u"MicroExit", [](Session& s) { s.values().Micro = clampMicro(s.values().Micro); }},
    };
    for (const Handler& h : kHandlers)
        registry.add(lyricsCommand(QString::fromUtf16(h.name)), h.run);
}

} // namespace qz
