/*
 * Opens a .docx file as a new memory document titled with the file's name, and saves a memory
 * document back as .docx.
 */
#include "document_files.h"

#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <QFileInfo>

namespace qz {

std::unique_ptr<MemoryDocument> openDocument(const QString& path)
{
    const MemoryDocument fonts;  // the default set of symbol-encoded fonts
    // No document exists yet, so a default one's font set decides which fonts are symbol fonts.
    auto content = readDocx(path, [&](const QString& name) { return fonts.isSymbolFont(name); });
    return MemoryDocument::fromContent(content, QFileInfo(path).fileName());
}

void saveDocument(const MemoryDocument& document, const QString& path)
{
    writeDocx(document.toContent(), path, [&](const QString& name) { return document.isSymbolFont(name); });
}

} // namespace qz
