/*
 * Registers the palette shell's commands by name. Each handler reads the PaletteShellState from
 * the session and changes it or the session's flags and values. Handlers that change only session
 * values emit changed() themselves so the windows refresh. Page switches go through flipPage, one
 * command per pageSwitches() row. The phthora group and the initial-martyria panel exclude each
 * other: showing either one hides the other.
 */
#include "shell_commands.h"

#include "palette_pages.h"

#include "core/command_registry.h"
#include "core/session.h"

namespace qz {

using namespace Qt::StringLiterals;

namespace {

// Flips the page of one palette place. After the middle-register martyriae return to page 0, the
// lower-register flag is cleared.
void flipPage(Session& session, const PageSwitch& row)
{
    PaletteShellState& shell = session.state<PaletteShellState>();
    // The Poiotita row has no page in the shell state. It toggles the session's old-sign page,
    // signals the shell and returns before the martyriae check.
    if (row.place == PagePlace::Poiotita) {
        session.showOldSignPage(!session.oldSignPageShown());
        Q_EMIT shell.changed();
        return;
    }
    shell.flipPage(row.place);
    // Back on the middle-register martyriae, the lower-register toggle is released too,
    // so the button and the state it stands for never disagree.
    if (row.place == PagePlace::Martyries && shell.page(row.place) == 0)
        session.composition().kato = false;
}

} // namespace

void registerShellCommands(CommandRegistry& registry)
{
    // Adds one command per page-switch row. Each handler holds a reference to its row.
    for (const PageSwitch& row : pageSwitches())
        registry.add(row.command, [&row](Session& session) { flipPage(session, row); });
    registry.add(u"show7Click"_s, [](Session& session) { session.state<PaletteShellState>().toggleTimeGroup(); });

    registry.add(u"V_HClick"_s, [](Session& session) {
        QString& placement = session.values().placement;
        // Swaps "V" and "H". Any other stored value becomes "V".
        placement = placement == u"V"_s ? u"H"_s : u"V"_s;
        Q_EMIT session.state<PaletteShellState>().changed();
    });

    registry.add(u"SpeedButton27Click"_s, [](Session& session) {
        PaletteShellState& shell = session.state<PaletteShellState>();
        // A second press hides the group. Either way, the background label is shown afterwards.
        if (session.phthoraGroupVisible()) {
            session.setPhthoraGroupVisible(false);
        } else {
            session.setPhthoraGroupVisible(true);
            shell.setInitialMartyriaeShown(false);
        }
        shell.setBackgroundLabelShown(true);
    });

    registry.add(u"SpeedButton11Click"_s, [](Session& session) {
        PaletteShellState& shell = session.state<PaletteShellState>();
        // Showing the panel hides the phthora group and the background label. Hiding the panel
        // brings the label back.
        if (shell.initialMartyriaeShown()) {
            shell.setInitialMartyriaeShown(false);
            shell.setBackgroundLabelShown(true);
        } else {
            session.setPhthoraGroupVisible(false);
            shell.setBackgroundLabelShown(false);
            shell.setInitialMartyriaeShown(true);
        }
    });

    registry.add(u"Speed_KatoClick"_s, [](Session& session) {
        session.composition().kato = !session.composition().kato;
        Q_EMIT session.state<PaletteShellState>().changed();
    });
}

} // namespace qz
