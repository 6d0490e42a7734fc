// The measure bars of "Διαστολές Μέτρα": three forms each (left, right,
// third), placed after the current neume from its base, and stepped through
// left, right, third, left again by pressing the same button.
#pragma once

#include <QString>

namespace qz {

class Session;

void EisagogiMetra(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                   const QString& efontDe, const QString& echarTr, const QString& efontTr);

} // namespace qz
