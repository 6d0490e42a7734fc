// The faces the palette buttons take while Alt holds the old-sign mode: the
// font "BZ Palaia" and, where given, a new caption. They are the faces of the
// old-sign button with one more: "F" on b5.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qz {

struct AltFaceRow {
    QStringList buttons;
    QString caption;        // empty: the caption stays
    bool changesFont = true;  // false: the caption changes, the font stays
};

const std::vector<AltFaceRow>& altModeFaces();

} // namespace qz
