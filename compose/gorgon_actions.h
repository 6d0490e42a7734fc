// What a gorgon rule does to the document, one function per kind of action.
// Distances are factors of the music size: spacings factor x size points in
// single precision, positions whole points computed by the caller (before
// anything is changed, so a bad music size changes nothing).
//
// "The new character" is the character the core insertion typed last; when it
// typed a one-point separator first, the separator is left as it made it.
#pragma once

#include "gorgon_press.h"

#include <QString>

#include <optional>

namespace qz {

// Types ch in font at the collapsed position 'at' through the core insertion in the gorgon
// colour; returns the end after the new character.
int typeGorgonSign(GorgonPress& p, int at, const QString& ch, const QString& font);

// Types ch in font right after L.
void appendSign(GorgonPress& p, const QString& ch, const QString& font);

// Types S in SF after L and gives it the position.
void positionedAppend(GorgonPress& p, int position);

// L takes spacing k x size, the new character ch after it -k x size (and the position when
// given). The selection collapses after the new character, or stays on it.
void kernedAppend(GorgonPress& p, const QString& ch, const QString& font, double k, std::optional<int> position,
                  bool leaveSelected = false);

// L's spacing grows by j x size; S in SF follows with spacing k2 x size (and the position).
void relativeAppend(GorgonPress& p, double j, double k2, std::optional<int> position);

// The base takes spacing -k x size and ch in SF is typed right after it, with spacing
// k x size and the position; the insertion point goes back after what was typed before.
void afterBaseInsert(GorgonPress& p, double k, const QString& ch, int position);

// A space before the base becomes the white one-point full stop that keeps the neume on
// its line, when the user asked for it (diatirisi_grammis).
void keepLineStep(GorgonPress& p);

// Gives L the position and collapses after it.
void moveLast(GorgonPress& p, int position);

// Deletes L and types ch in font in its place (with the position when given); returns the
// end after the new character.
int replaceLast(GorgonPress& p, const QString& ch, const QString& font, std::optional<int> position = {});

// Deletes L, gives the character before it spacing kP x size, then types ch in font with
// spacing kN x size (and the position when given).
void replaceKernedBefore(GorgonPress& p, const QString& ch, const QString& font, double kP, double kN,
                         std::optional<int> position);

// Deletes L, types ch in font in its place, then gives the character before the new one
// spacing kP x size and the new one kN x size (and the position when given).
void replaceKernedAfter(GorgonPress& p, const QString& ch, const QString& font, double kP, double kN,
                        std::optional<int> position);

// Types nothing: the character before L takes spacing kP x size, L kN x size.
void kernAroundLast(GorgonPress& p, double kP, double kN);

} // namespace qz
