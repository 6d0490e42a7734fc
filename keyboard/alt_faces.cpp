/*
 * Builds, on first call, the static table of palette buttons whose face changes in old-sign mode.
 * Each row groups button names with an optional new caption and a flag saying whether the font
 * changes.
 */
#include "alt_faces.h"

namespace qz {

using namespace Qt::StringLiterals;

const std::vector<AltFaceRow>& altModeFaces()
{
    // The first row has an empty caption, so those buttons change only their font. The last row
    // keeps its font and changes only the caption, to "h".
    static const std::vector<AltFaceRow> rows = {
        {{u"c1"_s, u"c2"_s, u"c3"_s, u"c4"_s, u"c5"_s, u"c13"_s, u"a1"_s, u"a7"_s, u"a15"_s, u"a8"_s, u"a9"_s}, {}},
        {{u"e3"_s}, u"J"_s},
        {{u"e4"_s}, u"A"_s},
        {{u"e5"_s}, u"K"_s},
        {{u"e6"_s}, u"H"_s},
        {{u"e7"_s}, u"L"_s},
        {{u"e8"_s}, u":"_s},
        {{u"e10"_s}, u"a"_s},
        {{u"f4"_s, u"f5"_s}, u"o"_s},
        {{u"a6"_s}, u"sx"_s},
        {{u"a17"_s}, u"g"_s},
        {{u"a19"_s}, u"S"_s},
        {{u"b1"_s}, u"z"_s},
        {{u"b3"_s}, u"D"_s},
        {{u"b5"_s}, u"F"_s},
        {{u"a12"_s}, u"X"_s},
        {{u"b2"_s}, u"Z"_s},
        {{u"b7"_s}, u"G"_s},
        {{u"b12"_s}, u"B"_s},
        {{u"b14"_s}, u"n"_s},
        {{u"b9"_s}, u"b"_s},
        {{u"b16"_s}, u"N"_s},
        {{u"xr9"_s, u"xr10"_s}, u"h"_s, false},
    };
    return rows;
}

} // namespace qz
