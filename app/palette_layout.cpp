/*
 * Holds the fixed table of where each palette group stands and turns it into pixel rectangles for
 * one palette. It uses the palette kind and each group's button count. A group's height comes from
 * its button rows, and a shared place is as tall as the tallest of its groups. Bands stack from
 * top to bottom, and inside a band places run left to right in table order. A group that shares a
 * place reuses the rectangle of the group it names.
 */
#include "palette_layout.h"

#include <algorithm>
#include <map>

namespace qz::app {

using namespace Qt::StringLiterals;

const std::vector<LayoutRow>& paletteLayout()
{
    // group, horizontal {band, columns}, vertical {band, columns}, shares the place of
    static const std::vector<LayoutRow> rows = {
        {u"GroupBox1"_s, {0, 8}, {0, 10}, {}},
        {u"GroupBox2"_s, {0, 8}, {0, 10}, u"GroupBox1"_s},
        {u"GroupBox3"_s, {0, 7}, {1, 10}, {}},
        {u"GroupBox4"_s, {0, 7}, {1, 10}, u"GroupBox3"_s},
        {u"GroupBoxPoiotitas"_s, {0, 7}, {2, 10}, {}},
        {u"GroupBoxPalaia"_s, {0, 7}, {2, 10}, u"GroupBoxPoiotitas"_s},
        {u"xronika"_s, {0, 10}, {3, 10}, {}},
        {u"anapnoes"_s, {0, 8}, {4, 10}, {}},
        {u"GroupBox11"_s, {1, 6}, {5, 6}, {}},
        {u"GroupBox12"_s, {1, 6}, {5, 6}, u"GroupBox11"_s},
        {u"entasiIsokratima"_s, {1, 2}, {5, 2}, {}},
        {u"entasiPena"_s, {1, 2}, {5, 2}, {}},
        {u"GroupBox13"_s, {1, 6}, {6, 6}, {}},
        {u"GroupBox14"_s, {1, 6}, {6, 6}, u"GroupBox13"_s},
        {u"GroupBox17"_s, {1, 4}, {6, 4}, {}},
        {u"loipa"_s, {1, 6}, {7, 6}, {}},
        {u"parapompi"_s, {1, 2}, {7, 4}, {}},
        {u"diastoles"_s, {1, 7}, {8, 10}, {}},
        {u"endeikseis"_s, {1, 6}, {9, 10}, {}},
        {u"GroupFthores"_s, {2, 30}, {10, 10}, {}},
        {u"PanelArktikes"_s, {2, 30}, {10, 10}, u"GroupFthores"_s},
    };
    return rows;
}

const LayoutRow* layoutRowOf(const QString& group)
{
    // A linear search that returns the first row naming the group, or null for a group the table
    // does not list.
    for (const LayoutRow& row : paletteLayout())
        if (row.group == group)
            return &row;
    return nullptr;
}

QHash<QString, QRect> groupRects(PaletteKind kind, const std::function<int(const QString& group)>& buttonCount)
{
    auto placeOf = [kind](const LayoutRow& row) {
        return kind == PaletteKind::Horizontal ? row.horizontal : row.vertical;
    };
    auto heightOf = [&](const LayoutRow& row) {
        // Forcing at least one column avoids dividing by zero, and forcing at least one row keeps
        // an empty group at its title height. For example, 13 buttons in 8 columns make 2 rows: 18
        // + 2·28 + 4 = 78 pixels.
        const int columns = std::max(1, placeOf(row).columns);
        const int rows = std::max(1, (buttonCount(row.group) + columns - 1) / columns);
        return kGroupTitle + rows * kButtonSize + kGroupMargin;
    };

    // A place is as tall as the tallest group that shows in it.
    QHash<QString, int> placeHeight;
    for (const LayoutRow& row : paletteLayout()) {
        // For example, GroupBox1 and GroupBox2 both add to the height of the place GroupBox1.
        const QString& place = row.sharesWith.isEmpty() ? row.group : row.sharesWith;
        placeHeight[place] = std::max(placeHeight.value(place), heightOf(row));
    }

    std::map<int, int> bandHeight;
    for (const LayoutRow& row : paletteLayout())
        if (row.sharesWith.isEmpty())
            bandHeight[placeOf(row).band] = std::max(bandHeight[placeOf(row).band], placeHeight[row.group]);
    std::map<int, int> bandTop;
    int top = 0;
    // std::map walks the bands in ascending order, so band 0 sits at y 0 and each following band
    // starts its height plus 2 pixels lower.
    for (const auto& [band, height] : bandHeight) {
        bandTop[band] = top;
        top += height + kBandGap;
    }

    QHash<QString, QRect> rects;
    std::map<int, int> bandLeft;
    for (const LayoutRow& row : paletteLayout()) {
        if (!row.sharesWith.isEmpty()) {
            // This depends on the named group coming earlier in the table. Otherwise value()
            // yields an empty QRect.
            rects[row.group] = rects.value(row.sharesWith);
            continue;
        }
        const GroupPlace place = placeOf(row);
        // For example, 8 columns give 8·28 + 2·4 = 232 pixels. The height adds the margin only
        // once.
        const int width = place.columns * kButtonSize + 2 * kGroupMargin;
        int& left = bandLeft[place.band];
        rects[row.group] = QRect(left, bandTop[place.band], width, placeHeight[row.group]);
        // Each band keeps its own running left edge, and the next place starts 2 pixels after the
        // previous one.
        left += width + kBandGap;
    }
    return rects;
}

} // namespace qz::app
