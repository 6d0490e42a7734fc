// The commands of the quality-character and old-sign groups (g1 to g25) and
// of the time-sign and breath-mark groups (h5 to h12, tr1, tr2, the
// time-sign chooser xr9 and the breath mark xr24).
#pragma once

#include <QStringList>

namespace qz {

class CommandRegistry;

void registerQualityAndTimeCommands(CommandRegistry& registry);

// The names registerQualityAndTimeCommands adds.
QStringList qualityAndTimeCommandNames();

} // namespace qz
