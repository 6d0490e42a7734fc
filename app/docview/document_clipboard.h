// The clipboard form of a stretch of the document: inside qz with every
// attribute of every character, for other programs as plain text and HTML.
#pragma once

#include "core/memory_document.h"

#include <QMimeData>

#include <memory>

namespace qz::docview {

inline constexpr auto kRunsMime = "application/x-qz-runs";

// The characters [start, end) (the final mark is left out).
std::unique_ptr<QMimeData> mimeOf(const MemoryDocument& document, int start, int end);
// Replaces the document's selection with the clipboard's contents: qz's own with their
// formats, anything else as plain text in the insertion format. False when it holds no text.
bool pasteInto(MemoryDocument& document, const QMimeData& mime);

} // namespace qz::docview
