// What the lyrics window shows the user: its messages, their captions and the
// question of the whole-text entry.
#pragma once

#include <QString>

namespace qz::lyrics {

inline const QString kInformation = QStringLiteral("Ενημέρωση!");
inline const QString kWrongSelection = QStringLiteral("Δεν είναι επιλεγμένος σωστά κάποιος κάποιος χαρακτήρας");
inline const QString kNoColour = QStringLiteral("Επέλεξε ένα βασικό χρώμα από τις ρυθμίσεις Γραμματοσειρών");

// find: no preview could be made of the character it stopped on.
inline const QString kEndOrStart = QStringLiteral("Έφτασες στο τέλος ή στην αρχή του μουσικού κειμένου");
// find: no neume within the search depth.
inline const QString kNoNeumeWithinDepth = QStringLiteral(
    "Έφτασες στο τέλος του μουσικού κειμένου ή μεσολαβεί αρκετό μη μουσικό κείμενο από το τρέχον "
    "σημείο.Αν υπάρχει κι άλλο μουσικό κείμενο κάνε κλικ στην αρχή του!");
// find: what follows the neume is in a font the lyrics never use.
inline const QString kForeignFont = QStringLiteral(
    "Πιθανόν το ποιητικό κείμενο είναι γραμμένο με διαφορετική γραμματοσειρά από αυτή των ρυθμίσεων ή "
    "έφθασες στο τέλος \rτου μουσικού κειμένου!");

inline const QString kMassEntryCaption = QStringLiteral("Προσοχή!!!!");
inline const QString kMassEntryQuestion = QStringLiteral(
    "Είσαι σίγουρος για τη μαζική καταχώρηση ολόκληρου του ποιητικού κειμένου; Αν ξεκινήσει η διαδικασία "
    "πρέπει να ολοκληρωθεί και δεν υπάρχει τρόπος να τη σταματήσετε!!! ");

} // namespace qz::lyrics
