// Buttons that open a popup menu of further commands. A menu opens at its
// button on the visible palette, or at the mouse pointer (empty anchor); the
// chosen item runs its command by name.
#include "palette_logic_support.h"

#include "core/command_registry.h"
#include "core/session.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qz::special {

namespace {

struct MenuOpener {
    QString command;
    QString anchor;                  // the button; empty: at the mouse pointer
    std::vector<MenuEntry> entries;
    bool reopens = false;            // opens again after an item that ran a command
};

// A menu that reopens after each choice is still closed after this many choices in a
// row, so that prompts answering the same way every time cannot hold the program.
constexpr int kMaxReopenings = 64;

std::vector<MenuOpener> makeOpeners()
{
    QStringList en;
    for (int i = 1; i <= 16; ++i)
        en << u"en%1Click"_s.arg(i);
    // The flats menu closes with its fifth item, which runs nothing.
    std::vector<MenuEntry> flats = commandMenu({u"ft20Click"_s, u"sa6Click"_s, u"ft19Click"_s, u"sa3Click"_s});
    flats.push_back({QString(), QString()});
    return {
        {u"di6Click"_s, QString(), commandMenu({u"dm13Click"_s, u"dm14Click"_s, u"dm15Click"_s, u"dm16Click"_s})},
        {u"sa7Click"_s, u"sa7"_s, flats, true},
        {u"sa8Click"_s, u"sa8"_s,
         commandMenu({u"is7Click"_s, u"is6Click"_s, u"is5Click"_s, u"is4Click"_s, u"is3Click"_s, u"is2Click"_s,
                      u"is1Click"_s})},
        {u"sa9Click"_s, u"sa9"_s, commandMenu({u"pen4Click"_s, u"pen3Click"_s, u"pen2Click"_s, u"pen1Click"_s})},
        {u"endeikseisClick"_s, u"endeikseis"_s, commandMenu(en)},
        {u"par_popClick"_s, u"par_pop"_s,
         commandMenu({u"par4Click"_s, u"par3Click"_s, u"par2Click"_s, u"par1Click"_s})},
        // The settings menu: the keyboard editor, the server window, the settings
        // recovery and the settings window.
        {u"rythmClick"_s, QString(),
         {{u"Ρύθμιση Πληκτρολογίου"_s, u"MenuItem17Click"_s},
          {u"Ρυθμίσεις QZ Server"_s, u"MenuItem18Click"_s},
          {u"Εντοπισμός Ρυθμίσεων από το Ενεργό Έγγραφο"_s, u"settingsRecoveryClick"_s},
          {u"Ρυθμίσεις"_s, u"settingsWindowClick"_s}}},
    };
}

const std::vector<MenuOpener>& menuOpeners()
{
    static const std::vector<MenuOpener> openers = makeOpeners();
    return openers;
}

void open(Session& session, const MenuOpener& opener)
{
    for (int shown = 0; shown <= kMaxReopenings; ++shown) {
        const int chosen = openMenu(session, opener.anchor, opener.entries);
        if (!opener.reopens || chosen < 0 || opener.entries[chosen].command.isEmpty())
            return;
    }
}

} // namespace

void registerMenus(CommandRegistry& registry)
{
    for (const MenuOpener& opener : menuOpeners())
        registry.add(opener.command, [&opener](Session& session) { open(session, opener); });
}

} // namespace qz::special
