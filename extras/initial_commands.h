// The commands of the export, the initial-letter window and the conversion
// window's initial-letter passes, by name:
//   SpeedButton28Click         palette button "Εξαγωγή Αρχείου"
//   ExportFileClick            menu item "Εξαγωγή Αρχείου..." (its control name N15 is taken by
//                              a palette sign)
//   SpeedButton13Click, InitialLetterClick
//                              toolbar button and menu item "Εισαγωγή Αρχιγράμματος": ask the GUI
//                              to show the initial-letter window
//   TForm6.FormShow            the window shown: size field and letter field from the settings
//   TForm6.BitBtn1Click        "Εισαγωγή" (and Enter in the letter field)
//   InitialLetterConvertClick  "Αλλαγή": start the initial-letter pass
//   InitialLetterConvertTimer  one tick of its timer
//   TextBoxInitialsClick       "Αλλαγή 2": the text-box pass
//   StopPassesClick            the stop button ("Διακοπή Λειτουργίας"): stops the initial-letter
//                              pass and runs "LyricsTidyStop" (the lyrics pass) when registered
#pragma once

namespace qz {
class CommandRegistry;
void registerInitialLetterCommands(CommandRegistry& registry);
} // namespace qz
