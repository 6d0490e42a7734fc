// The commands of the document-wide passes, by name:
//   FontConversionClick   menu "Αλλαγή Γραμματοσειρών...", palette hint "Αλλαγή Γραμματοσειρών":
//                         asks the GUI to show the conversion window
//   ColourChangeClick     menu "Αλλαγή Χρωμάτων...", palette hint "Αλλαγή Χρωμάτων":
//                         asks the GUI to show the colour-change window
//   RecoverSettingsClick  palette hint "Εντοπισμός Ρυθμίσεων Γραμματοσειρών και Χρωμάτων από το Ενεργό
//                         Έγγραφο" and the settings menu's "Εντοπισμός Ρυθμίσεων από το Ενεργό Έγγραφο"
//   ParagraphFormatClick  menu "Διαμόρφωση Παραγράφου" and its palette button
//   ConnectWordClick      the palette's "W " button, "Σύνδεση με Word ή WPS"
#pragma once

namespace qz {
class CommandRegistry;
void registerDocumentPassCommands(CommandRegistry& registry);
} // namespace qz
