// Opening and saving the memory document as a .docx file: what qz, qz-cli and
// the document windows share.
#pragma once

#include "core/memory_document.h"

#include <QSet>
#include <QString>

#include <memory>

namespace qz {

// The document read from path, named after the file. symbolFonts names the
// symbol-encoded fonts (empty: the memory document's default set). Throws
// DocxError with the reader's message, naming the file.
std::unique_ptr<MemoryDocument> openDocxDocument(const QString& path, const QSet<QString>& symbolFonts = {});
// Writes beside the file and renames over it; throws DocxError naming the file.
void saveDocxDocument(const MemoryDocument& document, const QString& path);

} // namespace qz
