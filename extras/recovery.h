// The settings recovery: looks into the active document for one typical
// character of each category of sign and takes its font, size, colour, bold and
// shadow into the settings, so that the user goes on typing in the style the
// document was written in. Every field it actually changes raises the
// recovered-settings flag, which makes the exit save ask first.
#pragma once

#include "core/prompts.h"

#include <QString>

namespace qz {

class Session;

struct RecoveryState {
    bool recovered = false;  // the settings were changed by a recovery since start-up
};

// The recovered-settings flag of the session (the exit save reads and clears it).
bool& recoveredSettingsFlag(Session& session);

// Runs the recovery on the active document. Reports nothing: a failure of the
// document ends it where it happened (values taken so far stay) and goes up.
void recoverSettings(Session& session);

QString recoveryCaption();          // "QZ - Ανάκτηση Ρυθμίσεων"
QString recoveryOfferQuestion();    // at start-up and reconnection
QString recoveryOnDemandQuestion();

// At start-up and at reconnection: Yes recovers, No does nothing, Cancel
// switches the offer off (format_auto). Returns the answer.
Answer offerRecovery(Session& session);
// The palette button and the settings menu item: Yes recovers.
Answer recoverOnDemand(Session& session);

} // namespace qz
