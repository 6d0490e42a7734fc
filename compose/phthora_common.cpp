/*
 * Implements the shared helpers declared in the header. The helpers that take a position act on
 * the one-character range (at, at + 1) through the DocumentPort.
 */
#include "phthora_common.h"

#include "core/guard.h"
#include "core/document_port.h"
#include "core/insertion.h"
#include "core/messages.h"
#include "core/session.h"

#include "settings/number.h"

#include <exception>

namespace qz::neume_forms {

int musicSize(const Session& session) { return requireInt(session.settings().MMegethos); }

// Masking with 0xFF keeps only the low byte, so 0x0063 and 0xF063 both give 0x63. This is how
// isForm matches a plain character with its symbol-font form.
int lowByte(const QString& text) { return text.isEmpty() ? -1 : text[0].unicode() & 0xFF; }

bool isForm(const DocChar& read, const QString& ch, const QString& font)
{
    return !read.text.isEmpty() && lowByte(read.text) == lowByte(ch) && read.font == font;
}

int typeSign(Session& session, const QString& ch, const QString& font, const SignLook& look)
{
    eisagogiOrStop(session, ch, font, look.colour, look.shadow, look.bold);
    // The insertion leaves the caret just after the typed character, so selectionEnd() - 1 is that
    // character's index.
    return session.document().selectionEnd() - 1;
}

void setPosition(DocumentPort& document, int at, int position)
{
    // Unlike the formatRange helpers below, this moves the selection onto the character and leaves
    // it there.
    document.setRange(at, at + 1);
    Font f;
    f.position = position;
    document.setSelectionFont(f);
}

void setSpacingOf(DocumentPort& document, int at, float spacing)
{
    Font f;
    f.spacing = spacing;
    document.formatRange(at, at + 1, f);
}

void setPositionOf(DocumentPort& document, int at, int position)
{
    Font f;
    f.position = position;
    document.formatRange(at, at + 1, f);
}

float spacingOf(const DocumentPort& document, int at)
{
    // A character with no explicit spacing reads as 0.
    return document.readRange(at, at + 1).font.spacing.value_or(0.0f);
}

void collapseUnkerned(DocumentPort& document, int p)
{
    document.setRange(p, p);
    Font f;
    f.spacing = 0.0f;
    document.setSelectionFont(f);
}

void guarded(Session& session, const std::function<void()>& composition) { runGuarded(session, composition); }

} // namespace qz::neume_forms
