// The gorgon composition: the signs that sit on a neume and share the gorgon's
// behaviour (the gorgon family "e", "E", "r", "R" of the normal role and the
// digit and symbol signs of the loipa role). Each button hands in a left and a
// right form of its sign; the routine reads the base neume before the
// insertion point, chooses the form, and then types the sign kerned and
// raised or lowered against the base, turns the last character into another
// glyph (so pressing the same button again cycles the sign's forms), or only
// moves what is already there. Every repeated-press cycle lives in the
// document itself; the one flag kept between presses is the old-sign gorgon
// flag of the session's composition state.
#pragma once

#include <QString>
#include <QStringList>

namespace qz {

class Session;

// One press. A document failure (or a music size that is no integer) ends the press with
// the no-document message; what was already changed stays.
void eisagogiGorgo(Session& session, const QString& aristera_echar, const QString& aristera_efont,
                   const QString& deksia_echar, const QString& deksia_efont);

// Which rule the last press followed ("G11q", "N3", ...; empty when the press failed
// before choosing one), kept per session for diagnostics and tests.
struct GorgonTrace {
    QString lastRule;
};

// Every rule name, in the order the dispatch tries them.
QStringList gorgonRuleNames();

} // namespace qz
