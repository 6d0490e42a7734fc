/*
 * Holds the fixed table of buttons whose face follows the old-sign mode. Each row pairs one or
 * more button names with the text shown in the mode, the text shown out of it and the font of that
 * ordinary face.
 */
#include "face_table.h"

namespace qz {

using namespace Qt::StringLiterals;

// The function-local statics are built once, on the first call, so every caller gets a reference
// to the same rows for the rest of the run.
const std::vector<FaceRow>& oldSignFaces()
{
    static const QString byz = u"BZ Byzantina"_s;
    // In the first two rows and the b5 row both faces are empty, so those buttons keep their text;
    // only the last row sets keepsFont.
    static const QString loipa = u"BZ Loipa"_s;
    // buttons, face in the mode, face out of it, its font
    static const std::vector<FaceRow> rows = {
        {{u"c1"_s, u"c2"_s, u"c3"_s, u"c4"_s, u"c5"_s, u"c13"_s}, {}, {}, byz},
        {{u"a1"_s, u"a7"_s, u"a8"_s, u"a9"_s, u"a15"_s}, {}, {}, byz},
        {{u"e3"_s}, u"J"_s, u"-"_s, byz},
        {{u"e4"_s}, u"A"_s, u"_"_s, byz},
        {{u"e5"_s}, u"K"_s, u"p"_s, loipa},
        {{u"e6"_s}, u"H"_s, u"P"_s, loipa},
        {{u"e7"_s}, u"L"_s, u"["_s, loipa},
        {{u"e8"_s}, u":"_s, u"{"_s, loipa},
        {{u"e10"_s}, u"a"_s, u"0"_s, loipa},
        {{u"f4"_s, u"f5"_s}, u"o"_s, u"t"_s, loipa},
        {{u"a6"_s}, u"sx"_s, u"sC"_s, byz},
        {{u"a17"_s}, u"g"_s, u"g"_s, byz},
        {{u"a19"_s}, u"S"_s, u"s"_s, loipa},
        {{u"b1"_s}, u"z"_s, u"a"_s, loipa},
        {{u"b2"_s}, u"Z"_s, u"A"_s, loipa},
        {{u"b3"_s}, u"D"_s, u"d"_s, loipa},
        {{u"b5"_s}, {}, {}, loipa},
        {{u"b7"_s}, u"G"_s, u"g"_s, loipa},
        {{u"b9"_s}, u"b"_s, u"h"_s, loipa},
        {{u"b12"_s}, u"B"_s, u"k"_s, loipa},
        {{u"b14"_s}, u"n"_s, u"j"_s, loipa},
        {{u"b16"_s}, u"N"_s, u"l"_s, loipa},
        {{u"a12"_s}, u"X"_s, u"?"_s, loipa},
        {{u"xr9"_s, u"xr10"_s}, u"h"_s, u"Z"_s, loipa, true},
    };
    return rows;
}

} // namespace qz
