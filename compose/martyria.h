// Initial martyriae: the sign of the mode written at the start of a chant, a
// group of martyria letters with phthora, pitch or quality signs beside them,
// each raised or lowered to its place above or below the line.
#pragma once

#include "settings/settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace qz {

class Session;

// The initial-martyria panel's two radio buttons "Πάνω" (MartyriaPano) and
// "Κάτω" (MartyriaKato): below the line only while MartyriaKato is checked.
struct MartyriaPlacement {
    bool kato = false;
};

// One step of a ready-made group.
struct ArktikesStep {
    enum Kind {
        Martyria,  // a martyria letter in the ison role, through EisagogiArktikes
        Sign,      // a sign in its role through the core insertion, then placed
        Joint,     // places everything typed since the button was pressed
    };
    Kind kind = Martyria;
    char16_t character = 0;
    QString Settings::*font = nullptr;   // Sign: the font role
    // Positions as factors of the music size S, sign included: whole points
    // nearest(factor * S). Absent: the position the insertion gave stays.
    std::optional<double> below, above;
    std::optional<double> size;          // size nearest(factor * S)
    std::optional<double> spacing;       // spacing factor * S, single precision
    // The undo step count this step sets so one undo takes the whole group back;
    // absent: the count the core insertion left.
    std::optional<int> undo;
};

struct ArktikesGroup {
    QString command;   // "ark1Click", "mh1Click", ...
    QString tab;       // the mode's tab on the panel; empty for the single letters
    std::vector<ArktikesStep> steps;
};

// Every button of the panel: ark1 to ark48, then the single letters mh1 to mh36.
const std::vector<ArktikesGroup>& arktikesGroups();

// Types a martyria letter through the core insertion; below the line it is then
// lowered by the whole music size (undo step count 10). Failures propagate.
void EisagogiArktikes(Session& session, const QString& character, const QString& font, bool bold, bool shadow,
                      int colour);

// Runs one button's steps. Any failure ends the steps silently; what was typed stays.
void runArktikesGroup(Session& session, const ArktikesGroup& group);

} // namespace qz
