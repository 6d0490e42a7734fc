// The buttons whose face follows the old-sign mode, on both palettes: the text
// shown in the mode (in "BZ Palaia") and out of it (in "BZ Byzantina" or
// "BZ Loipa"). These font names are fixed; they do not follow the settings.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qz {

struct FaceRow {
    QStringList buttons;
    QString modeFace;     // empty: the face does not change
    QString normalFace;   // empty: the face does not change
    QString normalFont;   // the font of the ordinary face
    bool keepsFont = false;  // the face changes but the font stays as it is
};

const std::vector<FaceRow>& oldSignFaces();

inline const QString kOldSignFaceFont = QStringLiteral("BZ Palaia");

} // namespace qz
