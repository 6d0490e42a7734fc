// Opening and saving the in-memory document as a .docx file.
#pragma once

#include "core/memory_document.h"

#include <QString>

#include <memory>

namespace qz {

// Throws std::runtime_error with a message naming the file.
std::unique_ptr<MemoryDocument> openDocument(const QString& path);
void saveDocument(const MemoryDocument& document, const QString& path);

} // namespace qz
