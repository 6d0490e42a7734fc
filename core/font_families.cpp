/*
 * Defines the music-font family table, built once on first call, and the set of every name it
 * lists. Each row gives a maker and, in MusicRole order, the font names that count for each role;
 * a role may list several names or none, as the DL and CCS rows do for Palaia.
 */
#include "font_families.h"

using namespace Qt::StringLiterals;

namespace qz {

const std::vector<FontFamily>& fontFamilies()
{
    // maker: normal | loipa | xronos | fthores | ison | palaia
    static const std::vector<FontFamily> table = {
        {u"BZ"_s, {QStringList{u"BZ Byzantina"_s, u"BZ Byzantina2"_s}, {u"BZ Loipa"_s}, {u"BZ Xronos"_s},
                    {u"BZ Fthores"_s}, {u"BZ Ison"_s}, {u"BZ Palaia"_s}}},
        {u"QZ"_s, {QStringList{u"QZByzantine"_s}, {u"QZLoipa"_s}, {u"QZXronos"_s, u"QZ Xronos2016"_s},
                    {u"QZFthores"_s}, {u"QZ Ison"_s, u"QZNewIson"_s, u"QZ Ison2"_s}, {u"QZ Palaia"_s}}},
        {u"DP_NR"_s, {QStringList{u"DP_NRByzantina"_s}, {u"DP_NRLoipa"_s}, {u"DP_NRXronos"_s},
                       {u"DP_NRFthores"_s}, {u"DP_NRIson"_s}, {u"DP_NRPalaia"_s}}},
        {u"DL"_s, {QStringList{u"DL Byzantina"_s, u"DL Byzantina Bold bold"_s},
                    {u"DL Loipa"_s, u"DL Loipa bold bold"_s}, {u"DL Xronos"_s}, {u"DL Fthores"_s},
                    {u"DL Ison"_s}, {}}},
        {u"Vellum"_s, {QStringList{u"Vellum Byzantina"_s}, {u"Vellum Loipa"_s}, {u"Vellum Xronos"_s},
                        {u"Vellum Fthores"_s}, {u"Vellum Ison"_s}, {u"Vellum Palaia"_s}}},
        {u"CCS"_s, {QStringList{u"CCS Byzantine"_s}, {u"CCS Loipa"_s}, {u"CCS Xronos"_s},
                     {u"CCS Fthores"_s}, {u"CCS Ison"_s, u"CCS NewIson"_s}, {}}},
    };
    return table;
}

// Builds a new set on each call by walking every row and role; a name listed more than once ends
// up as one entry.
QSet<QString> familyMusicFontNames()
{
    QSet<QString> names;
    for (const auto& family : fontFamilies())
        for (const auto& role : family.roles)
            for (const auto& name : role)
                names.insert(name);
    return names;
}

} // namespace qz
