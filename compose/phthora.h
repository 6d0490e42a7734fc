// Phthorai, chroai, sharps and flats ("Φθορές - Χρόες - Σημεία Αλλοιώσεως"):
// the first press chooses a form from the base before it, further presses of
// the same button step the last sign through its forms.
#pragma once

#include <QString>

namespace qz {

class Session;

// A phthora of four forms in efont: upper left, upper right, lower left, lower right.
// The phthorai typed as "h", "`", "l" and "g" count their presses together in the
// session's phthora press counter; the third and fourth of every four go lower.
void Eisagogifthora(Session& session, const QString& echarPAr, const QString& echarPDe, const QString& echarKAr,
                    const QString& echarKDe, const QString& efont);

// A sharp: left, right, right raised by the size, left raised by the size, left, ...
void EisagogiDiesi(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                   const QString& efontDe);

// A flat: the same cycle, lowered instead of raised.
void EisagogiYfesi(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                   const QString& efontDe);

} // namespace qz
