// Where each group stands on the two palettes: one row per group with its band
// (a row of groups, top to bottom) and its width in buttons on the horizontal
// and on the vertical palette. Groups of one place (the two pages of a place,
// and the phthora group with the initial-martyria panel over the background
// label) share a place: the later ones name the first in `sharesWith`.
#pragma once

#include "extras/tidy_fold.h"

#include <QHash>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace qz::app {

struct GroupPlace {
    int band = 0;
    int columns = 1;  // buttons per row
};

struct LayoutRow {
    QString group;
    GroupPlace horizontal;
    GroupPlace vertical;
    QString sharesWith;  // empty: a place of its own
};

const std::vector<LayoutRow>& paletteLayout();
const LayoutRow* layoutRowOf(const QString& group);

inline constexpr int kButtonSize = 28;      // a sign button, square
inline constexpr int kGroupTitle = 18;      // the caption band of a group frame
inline constexpr int kGroupMargin = 4;
inline constexpr int kBandGap = 2;

// The rectangle of every group on one palette, inside its main panel, from the
// number of buttons each group holds.
QHash<QString, QRect> groupRects(PaletteKind kind, const std::function<int(const QString& group)>& buttonCount);

} // namespace qz::app
