// The core insertion: one music character typed after the selection with the
// formatting of its role, a one-point separator before it when the character
// before asks for one.
#pragma once

#include <QString>

namespace qz {

class Session;

// Types echar (one character) in efont with colour ecolor, shadow Eskia and bold eBold.
// A document failure shows the no-document message; what was typed stays. Returns false
// after such a failure, so that a composition can stop instead of failing again.
bool eisagogi(Session& session, const QString& echar, const QString& efont, int ecolor, bool Eskia, bool eBold);

// The ordinary character, or in old-sign mode (or with Alt held) the old-sign character chP
// in fonP; keeps a "k" after "j" and a breath mark on the same line.
bool EisagogiPalaia(Session& session, const QString& chN, const QString& fonN, const QString& chP,
                    const QString& fonP, int xroma, bool skia, bool bold);

// eisagogi for a routine that goes on after the sign: a failure (already shown) throws
// FailureShown, which the command's guard passes over in silence.
void eisagogiOrStop(Session& session, const QString& echar, const QString& efont, int ecolor, bool Eskia,
                    bool eBold);

// eisagogiOrStop with the selection first collapsed at 'at'; gives the position after the sign.
int eisagogiAt(Session& session, int at, const QString& echar, const QString& efont, int ecolor, bool Eskia,
               bool eBold);

// A time sign of two forms: chosen from the character before, and turned into the other
// form when pressed again right after itself.
bool Eisagogixronos(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                    const QString& efontDe);

// The position of a lowered sign at the given music size text (throws when it is no integer).
int loweredPosition(const QString& musicSize);

} // namespace qz
