// The ison signs of the holding note ("Ισοκράτημα") and the pen signs of the
// voice-intensity group: a plain, a capital and a combined form chosen from
// the base neume before them.
#pragma once

#include <QString>

namespace qz {

class Session;

// Types an ison sign in the ison role: when an ison sign stands right before the
// insertion point it becomes its combined letter and diplo follows it; otherwise
// the plain or the capital form, kerned against the base where the base asks for it.
void eisagogiIson(Session& session, const QString& echarKanoniko, const QString& echarKefalaio,
                  const QString& diplo);

// A pen button with its full and short form: the full pen signs already after the base
// become short ones; after a short one the new sign is the full form, kerned against it.
void penIson(Session& session, const QString& full, const QString& shortForm);

} // namespace qz
