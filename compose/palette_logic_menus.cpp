// Buttons that open a popup menu of further commands. A menu opens at its
// button on the visible palette, or at the mouse pointer (empty anchor); the
// chosen item runs its command by name.
#include "palette_logic_support.h"

#include "core/command_names.h"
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
    std::vector<MenuEntry> flats = commandMenu({cmd::ft20Click, cmd::sa6Click, cmd::ft19Click, cmd::sa3Click});
    flats.push_back({QString(), QString()});
    return {
        {cmd::di6Click, QString(), commandMenu({cmd::dm13Click, cmd::dm14Click, cmd::dm15Click, cmd::dm16Click})},
        {cmd::sa7Click, u"sa7"_s, flats, true},
        {cmd::sa8Click, u"sa8"_s,
         commandMenu({cmd::is7Click, cmd::is6Click, cmd::is5Click, cmd::is4Click, cmd::is3Click, cmd::is2Click,
                      cmd::is1Click})},
        {cmd::sa9Click, u"sa9"_s, commandMenu({cmd::pen4Click, cmd::pen3Click, cmd::pen2Click, cmd::pen1Click})},
        {cmd::endeikseisClick, u"endeikseis"_s, commandMenu(en)},
        {cmd::par_popClick, u"par_pop"_s,
         commandMenu({cmd::par4Click, cmd::par3Click, cmd::par2Click, cmd::par1Click})},
        // The settings menu: the keyboard editor, the server window, the settings
        // recovery and the settings window.
        {cmd::rythmClick, QString(),
         {{u"Ρύθμιση Πληκτρολογίου"_s, cmd::MenuItem17Click},
          {u"Ρυθμίσεις QZ Server"_s, cmd::MenuItem18Click},
          {u"Εντοπισμός Ρυθμίσεων από το Ενεργό Έγγραφο"_s, cmd::settingsRecoveryClick},
          {u"Ρυθμίσεις"_s, cmd::settingsWindowClick}}},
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
