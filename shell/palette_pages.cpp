/*
 * Lists the five two-page palette places, each with its switch command, its two groups and its
 * page indicators. PaletteShellState keeps a page counter for each place, plus the tempo,
 * martyriae-swap, initial-martyria and background-label flags. Its setters emit changed() only
 * when a value really changes, while the two toggles always emit it. groupShown combines the
 * table, those counters and the session's old-sign page to decide whether a group is visible.
 */
#include "palette_pages.h"

#include "core/session.h"

namespace qz {

using namespace Qt::StringLiterals;

const std::vector<PageSwitch>& pageSwitches()
{
    // A function-local static is built once, so the row pointers that pageSwitchOfGroup returns
    // stay valid for the whole run.
    static const std::vector<PageSwitch> rows = {
        {PagePlace::Anavasi, u"show2Click"_s, u"GroupBox1"_s, u"GroupBox2"_s, u"ShapeAnavasi1"_s, u"ShapeAnavasi2"_s},
        {PagePlace::Katavasi, u"show1Click"_s, u"GroupBox3"_s, u"GroupBox4"_s, u"Shapekatavasi1"_s,
         u"Shapekatavasi2"_s},
        {PagePlace::Poiotita, u"show4Click"_s, u"GroupBoxPoiotitas"_s, u"GroupBoxPalaia"_s, u"ShapePoiotitas1"_s,
         u"ShapePoiotitas2"_s},
        {PagePlace::Iso, u"show5Click"_s, u"GroupBox11"_s, u"GroupBox12"_s, u"ShapeIso1"_s, u"ShapeIso2"_s},
        {PagePlace::Martyries, u"show6Click"_s, u"GroupBox13"_s, u"GroupBox14"_s, u"ShapeMartyries1"_s,
         u"ShapeMartyries2"_s},
    };
    return rows;
}

const PageSwitch* pageSwitchOfGroup(const QString& group)
{
    for (const PageSwitch& row : pageSwitches())
        if (row.firstGroup == group || row.secondGroup == group)
            return &row;
    return nullptr;
}

void PaletteShellState::setPage(PagePlace place, int page)
{
    int& slot = pages_[static_cast<int>(place)];
    // Returning early means setting the page a place already shows emits no changed(), so the
    // windows do no work for it.
    if (slot == page)
        return;
    slot = page;
    Q_EMIT changed();
}

void PaletteShellState::toggleTimeGroup()
{
    timeGroupShown_ = !timeGroupShown_;
    Q_EMIT changed();
}

void PaletteShellState::swapMartyriae()
{
    martyriaeSwapped_ = !martyriaeSwapped_;
    Q_EMIT changed();
}

void PaletteShellState::setInitialMartyriaeShown(bool shown)
{
    if (arktikes_ == shown)
        return;
    arktikes_ = shown;
    Q_EMIT changed();
}

void PaletteShellState::setBackgroundLabelShown(bool shown)
{
    if (label2_ == shown)
        return;
    label2_ = shown;
    Q_EMIT changed();
}

int shownPage(Session& session, PagePlace place)
{
    // The quality place ignores its own counter and follows the session's old-sign page instead.
    if (place == PagePlace::Poiotita)
        return session.oldSignPageShown() ? 1 : 0;
    return session.state<PaletteShellState>().page(place);
}

bool groupShown(Session& session, const QString& group)
{
    const PaletteShellState& shell = session.state<PaletteShellState>();
    if (group == u"GroupBox17"_s)
        return shell.timeGroupShown();
    if (group == u"PanelArktikes"_s)
        return shell.initialMartyriaeShown();
    const PageSwitch* row = pageSwitchOfGroup(group);
    if (!row)
        return true;
    // The martyriae place also takes the swap into account: with page 1 and a swap,
    // secondMartyriaeShown is false, so GroupBox13 shows and GroupBox14 hides.
    const bool second =
        row->place == PagePlace::Martyries ? shell.secondMartyriaeShown() : shownPage(session, row->place) == 1;
    // A group is visible when the page shown matches its side: the second group when second is
    // true, the first group otherwise.
    return second == (group == row->secondGroup);
}

} // namespace qz
