/*
 * Supplies the captions and texts of the two yes/no questions the settings code asks through
 * AskYesNo: saving recovered settings at exit, and deleting a named set.
 */
#include "questions.h"

namespace qz {

QString recoveredSettingsCaption()
{
    return QStringLiteral("Νευμοθέτης - QZ");
}

QString recoveredSettingsQuestion()
{
    // Two line breaks between the statement and the question.
    return QStringLiteral("Οι ρυθμίσεις των Γραμματοσειρών και των Χρωμάτων πιθανόν ανακτήθηκαν από το ενεργό έγγραφο.")
        + QStringLiteral("\n\n") + QStringLiteral("Θέλεις να γίνει αποθήκευση τους ;");
}

QString deleteSetCaption()
{
    return QStringLiteral("Ερώτηση.");
}

QString deleteSetQuestion()
{
    return QStringLiteral("Θέλεις σίγουρα τη διαγραφή των ρυθμίσεων;");
}

} // namespace qz
