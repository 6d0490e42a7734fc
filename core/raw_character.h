// A character exactly as given, in the given font and size, colour 0, position
// 0, spacing 0, no separator, with the caret after it: how scripts and tests
// build the music that stands before the insertion point.
#pragma once

#include <QString>

namespace qz {

class DocumentPort;

void typeRawCharacter(DocumentPort& document, const QString& font, char16_t code, float size);

} // namespace qz
