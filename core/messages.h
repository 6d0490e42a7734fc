// Texts the user sees from more than one command.
#pragma once

#include <QString>

namespace qz::messages {

inline const QString kAttention = QStringLiteral("Προσοχή!");
inline const QString kNoActiveDocument =
    QStringLiteral("Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-");
// The caption of the general error report (a failure no command caught).
inline const QString kApplicationTitle = QStringLiteral("QZ");

} // namespace qz::messages
