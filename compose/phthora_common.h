// Small steps the ison, measure-bar and phthora compositions share: the music
// size, comparing a character read back with a form of a sign, typing a sign
// and nudging one character's spacing or position, and the guard that turns
// any failure into the no-document message.
#pragma once

#include "context.h"

#include <QString>

#include <functional>

namespace qz {

class DocumentPort;
class Session;

namespace neume_forms {

// The colour, shadow and bold a group of signs is typed with.
struct SignLook {
    int colour = 0;
    bool shadow = false;
    bool bold = false;
};

// The music size in whole points; throws when the setting is no integer.
int musicSize(const Session& session);

// The code of the first character modulo 256, or -1 for an empty text.
int lowByte(const QString& text);

// The character read back is the sign ch of font: the same low byte (so the plain and
// the symbol-font form both match) and exactly the same font name.
bool isForm(const DocChar& read, const QString& ch, const QString& font);

// Types ch in font through the core insertion at the insertion point and returns the
// position of the typed character (the insertion point is then just after it).
int typeSign(Session& session, const QString& ch, const QString& font, const SignLook& look);

// Position of the one character (at, at + 1); the selection is left on it.
void setPosition(DocumentPort& document, int at, int position);
// Format of the one character (at, at + 1) by position: the selection stays as it is.
void setSpacingOf(DocumentPort& document, int at, float spacing);
void setPositionOf(DocumentPort& document, int at, int position);
float spacingOf(const DocumentPort& document, int at);

// Collapses the selection at p and gives the insertion point spacing 0, so that what is
// typed next by hand does not inherit a kerning.
void collapseUnkerned(DocumentPort& document, int p);

// Runs a composition; any failure (document gone, a music size that is no integer) ends
// it with the no-document message. What was already changed stays.
void guarded(Session& session, const std::function<void()>& composition);

} // namespace neume_forms
} // namespace qz
