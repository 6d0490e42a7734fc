// The document as JSON: the selection, the undo step count (when known) and
// every character as the port reads it back, with its format.
#pragma once

#include <QString>

#include <optional>

namespace qz {
class DocumentPort;

QString documentJson(DocumentPort& document, std::optional<int> undoSteps);
} // namespace qz
