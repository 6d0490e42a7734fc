#include "palette_model.h"

#include "compose/martyria.h"
#include "core/command_table.h"

#include <map>

namespace qz::app {

using namespace Qt::StringLiterals;

namespace {

// The groups of the main panel, in the order the palette shows them.
const QLatin1StringView kPanelGroups[] = {groups::anavasi,    groups::katavasi,         groups::poiotita,
                                          groups::xronika,    groups::anapnoes,         groups::isokratima,
                                          groups::entasiIsokratima, groups::entasiPena, groups::martyries,
                                          groups::GroupBox17, groups::loipa,            groups::parapompi,
                                          groups::diastoles,  groups::endeikseis,       groups::GroupFthores,
                                          groups::PanelPliktro, groups::Panel_Taktopoihsh};

// Commands of a group that are not buttons of its own: the page switch (the
// indicators run it) and the initial-martyria panel's two register choices,
// which are radio buttons over its tabs.
bool shownAsButton(const CommandRow& row, const CommandGroup& group)
{
    if (row.name == group.toggle)
        return false;
    return row.group != groups::PanelArktikes || row.name.startsWith("ark"_L1) || row.name.startsWith("mh"_L1);
}

ButtonSpec buttonOf(const CommandRow& row)
{
    QString name = row.name.toString();
    if (name.endsWith(u"Click"_s))
        name.chop(5);
    return {row.name.toString(), name, row.caption, row.hint, row.toggles};
}

std::vector<ButtonSpec> buttonsOf(const CommandGroup& group)
{
    std::vector<ButtonSpec> out;
    for (const CommandRow* row : commandsOfGroup(group.id))
        if (shownAsButton(*row, group))
            out.push_back(buttonOf(*row));
    return out;
}

// The toolbar's buttons have no caption of their own: each shows a small mark
// that says what it does (the hint says it in words).
QString toolbarMark(QLatin1StringView command)
{
    static const std::map<QString, QString> marks = {
        {u"SpeedButton36Click"_s, u"↵"_s},   // line break
        {u"SpeedButton14Click"_s, u"¶"_s},   // new paragraph
        {u"SpeedButton4Click"_s, u"↶"_s},    // undo
        {u"SpeedButton1Click"_s, u"Π"_s},    // old signs
        {u"SpeedButton27Click"_s, u"Φ"_s},   // phthorai
        {u"SpeedButton11Click"_s, u"Αρ"_s},  // initial martyriae
        {u"SpeedButton12Click"_s, u"ά"_s},   // polytonic keyboard
        {u"SpeedButton18Click"_s, u"⇔"_s},   // tidy-up
        {u"V_HClick"_s, u"⇅"_s},             // layout
        {u"SpeedButton13Click"_s, u"Α"_s},   // initial letter
        {u"SpeedButton28Click"_s, u"⇪"_s},   // export
        {u"SpeedButton30Click"_s, u"⌨"_s},   // keyboard settings
        {u"SpeedButton22Click"_s, u"?"_s},   // about
        {u"RecoverSettingsClick"_s, u"⟲"_s}, // settings from the document
        {u"rythmClick"_s, u"⚙"_s},           // settings menu
    };
    const auto it = marks.find(command.toString());
    return it == marks.end() ? QString() : it->second;
}

std::vector<GroupSpec> makeGroups()
{
    std::vector<GroupSpec> out;
    for (QLatin1StringView id : kPanelGroups) {
        const CommandGroup* group = findCommandGroup(id);
        if (!group)
            continue;
        std::vector<ButtonSpec> buttons = buttonsOf(*group);
        if (!group->hasPages()) {
            out.push_back({id.toString(), group->caption, std::move(buttons)});
            continue;
        }
        // Which sign sits on which page the command table does not say: the first page
        // holds the first half of the group in table order (the commoner signs come
        // first), the second page the rest.
        const auto half = static_cast<std::ptrdiff_t>((buttons.size() + 1) / 2);
        out.push_back({group->pages[0].control.toString(), group->pages[0].caption,
                       {buttons.begin(), buttons.begin() + half}});
        out.push_back({group->pages[1].control.toString(), group->pages[1].caption,
                       {buttons.begin() + half, buttons.end()}});
    }
    GroupSpec toolbar{kToolbarGroup, {}, {}};
    for (const CommandRow* row : commandsOfGroup(groups::paletteButtons)) {
        ButtonSpec button = buttonOf(*row);
        if (button.caption.isEmpty())
            button.caption = toolbarMark(row->name);
        toolbar.buttons.push_back(std::move(button));
    }
    out.push_back(std::move(toolbar));
    return out;
}

std::vector<GroupSpec> makeMartyriaTabs()
{
    // One tab per mode, in the order the modes come; the single martyria letters last.
    std::vector<GroupSpec> tabs;
    std::map<QString, std::size_t> index;
    GroupSpec letters{u"TabMartyries"_s, u"Μαρτυρίες"_s, {}};
    for (const ArktikesGroup& g : arktikesGroups()) {
        const CommandRow* row = findCommand(g.command);
        if (!row)
            continue;
        if (g.tab.isEmpty()) {
            letters.buttons.push_back(buttonOf(*row));
            continue;
        }
        auto [it, added] = index.try_emplace(g.tab, tabs.size());
        if (added)
            tabs.push_back({u"Tab"_s + QString::number(tabs.size() + 1), g.tab, {}});
        tabs[it->second].buttons.push_back(buttonOf(*row));
    }
    tabs.push_back(std::move(letters));
    return tabs;
}

} // namespace

const std::vector<GroupSpec>& paletteGroupSpecs()
{
    static const std::vector<GroupSpec> groups = makeGroups();
    return groups;
}

const GroupSpec* groupSpec(const QString& id)
{
    for (const GroupSpec& g : paletteGroupSpecs())
        if (g.id == id)
            return &g;
    return nullptr;
}

std::vector<const GroupSpec*> initialMartyriaTabs()
{
    static const std::vector<GroupSpec> tabs = makeMartyriaTabs();
    std::vector<const GroupSpec*> out;
    for (const GroupSpec& t : tabs)
        out.push_back(&t);
    return out;
}

} // namespace qz::app
