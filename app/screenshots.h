// qz --screenshots DIR: both palettes on every page and with each panel open,
// the about window and the document with a typed line, drawn into PNG files,
// so that a person can look at every face and caption without clicking.
#pragma once

#include <QString>

namespace qz::app {

class Desktop;

// Returns the process exit code (0 when every picture was written).
int takeScreenshots(Desktop& desktop, const QString& folder);

} // namespace qz::app
