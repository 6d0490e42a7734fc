// Every command of qz as data: its name, the palette group, menu or window it
// sits in, its caption and hint, whether it flips a state on and off, and when
// it can be used. Palettes, menus, the keyboard editor, remote control and the
// tests read names from here; each layer still registers its own handler under
// the same name (core/command_names.h spells every name once).
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <array>
#include <vector>

namespace qz {

class Session;

// The group ids. A palette control's name where the palette has one, else ours.
namespace groups {
inline constexpr QLatin1StringView anavasi{"anavasi"};
inline constexpr QLatin1StringView katavasi{"katavasi"};
inline constexpr QLatin1StringView xronika{"xronika"};
inline constexpr QLatin1StringView anapnoes{"anapnoes"};
inline constexpr QLatin1StringView martyries{"martyries"};
inline constexpr QLatin1StringView isokratima{"isokratima"};
inline constexpr QLatin1StringView entasiIsokratima{"entasiIsokratima"};
inline constexpr QLatin1StringView entasiPena{"entasiPena"};
inline constexpr QLatin1StringView GroupBox17{"GroupBox17"};
inline constexpr QLatin1StringView loipa{"loipa"};
inline constexpr QLatin1StringView diastoles{"diastoles"};
inline constexpr QLatin1StringView endeikseis{"endeikseis"};
inline constexpr QLatin1StringView GroupFthores{"GroupFthores"};
inline constexpr QLatin1StringView poiotita{"poiotita"};
inline constexpr QLatin1StringView parapompi{"parapompi"};
inline constexpr QLatin1StringView PanelArktikes{"PanelArktikes"};
inline constexpr QLatin1StringView PanelPliktro{"PanelPliktro"};
inline constexpr QLatin1StringView Panel_Taktopoihsh{"Panel_Taktopoihsh"};
inline constexpr QLatin1StringView paletteButtons{"paletteButtons"};
inline constexpr QLatin1StringView menuSettings{"menuSettings"};
inline constexpr QLatin1StringView menuAutomations{"menuAutomations"};
inline constexpr QLatin1StringView menuView{"menuView"};
inline constexpr QLatin1StringView menuHelp{"menuHelp"};
inline constexpr QLatin1StringView settingsMenu{"settingsMenu"};
inline constexpr QLatin1StringView conversionWindow{"conversionWindow"};
inline constexpr QLatin1StringView TForm6{"TForm6"};
inline constexpr QLatin1StringView TpoihtikoForm{"TpoihtikoForm"};
inline constexpr QLatin1StringView PanelPoihtiko{"PanelPoihtiko"};
inline constexpr QLatin1StringView PanelRich{"PanelRich"};
inline constexpr QLatin1StringView TForm_move_client{"TForm_move_client"};
inline constexpr QLatin1StringView byName{"byName"};
} // namespace groups

// One page of a place on the palette that holds two groups, one shown at a time.
struct GroupPage {
    QLatin1StringView control{};  // "GroupBox1"
    QString caption{};            // the caption the page shows
};

// A palette group, panel, menu or window that holds commands.
struct CommandGroup {
    QLatin1StringView id{};       // the control's name where it has one ("GroupFthores"), else ours ("anavasi")
    QString caption{};            // what the user sees over it; empty when nothing
    QLatin1StringView toggle{};   // the command that shows and hides it or turns its pages; empty: always there
    std::array<GroupPage, 2> pages{};  // the two pages of a two-page place (page switch = toggle); empty otherwise

    bool hasPages() const { return !pages[0].control.isEmpty(); }
};

// Who registers a command's handler.
enum class CommandOwner {
    Engine,  // a layer of the engine; every assembled session has it
    Window,  // registered by the desktop program's windows: items that open a window of their own
};

using EnabledCheck = bool (*)(const Session&);

struct CommandRow {
    QLatin1StringView name{};     // "a1Click"; runs through the registry, case ignored
    QLatin1StringView group{};    // CommandGroup::id
    QString caption{};            // the button's or menu item's text where it has one of its own
    QString hint{};               // the tooltip
    bool toggles = false;         // each run flips an on/off state (a mode, a panel shown, a page)
    EnabledCheck enabled = nullptr;  // nullptr: always usable
    CommandOwner owner = CommandOwner::Engine;
    // Opens a program, a web page or a file on this computer: runs only from the palettes,
    // the keyboard and the menus, never for a line from the network.
    bool opensOutside = false;

    bool isEnabled(const Session& session) const { return !enabled || enabled(session); }
};

// Every command, one row each, group by group.
const std::vector<CommandRow>& commandTable();
// Every group, in the order of the table.
const std::vector<CommandGroup>& commandGroups();

// The row of a command name (case ignored, as the registry looks names up); nullptr when none.
const CommandRow* findCommand(QAnyStringView name);
// The group of that id; nullptr when none.
const CommandGroup* findCommandGroup(QAnyStringView id);
// The rows of one group, in table order.
std::vector<const CommandRow*> commandsOfGroup(QAnyStringView groupId);

} // namespace qz
