// The palettes' own commands that act on both palettes at once: the page
// switches, the layout switch, the phthora group, the initial-martyria panel
// and the lower-register toggle. The windows follow PaletteShellState.
//   show1Click .. show7Click   page switches (show3 does not exist)
//   V_HClick                   the other palette ("Αλλαγή Διάταξης")
//   SpeedButton27Click         the phthora group ("Φθορές-Χρόες - Σημεία Αλλοιώσεως")
//   SpeedButton11Click         PanelArktikes ("Αρκτικές Μαρτυρίες Ήχου")
//   Speed_KatoClick            the lower register of the martyriae (CheckBox1 follows)
#pragma once

namespace qz {

class CommandRegistry;

void registerShellCommands(CommandRegistry& registry);

} // namespace qz
