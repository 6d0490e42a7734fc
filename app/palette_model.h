// The palettes' buttons as the command table gives them: every group with its
// caption and its buttons in order, each button with its command, name,
// caption and hint. The windows are built from this and the layout table only.
#pragma once

#include <QString>

#include <vector>

namespace qz::app {

struct ButtonSpec {
    QString command;  // "a1Click"
    QString button;   // the control's name, "a1"
    QString caption;  // a text caption; empty when the button shows its glyph
    QString hint;     // tooltip text (Greek), may be empty
    bool toggles = false;
};

struct GroupSpec {
    QString id;       // "GroupBox1"
    QString caption;  // "Ανάβαση"
    std::vector<ButtonSpec> buttons;
};

const std::vector<GroupSpec>& paletteGroupSpecs();
const GroupSpec* groupSpec(const QString& id);

// The groups of the initial-martyria panel, one tab each, in order.
std::vector<const GroupSpec*> initialMartyriaTabs();

// The ids of the palette's fixed parts that are not groups of sign buttons.
inline const QString kToolbarGroup = QStringLiteral("Toolbar");
inline const QString kPolytonicPanel = QStringLiteral("PanelPliktro");
inline const QString kTidyPanel = QStringLiteral("Panel_Taktopoihsh");
inline const QString kInitialMartyriaePanel = QStringLiteral("PanelArktikes");

} // namespace qz::app
