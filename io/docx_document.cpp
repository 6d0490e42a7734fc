/*
 * Opens and saves the memory document through the docx reader and writer. Opening settles on a
 * symbol-font set, reads with it and stores it in the new document. Saving asks the document
 * itself which fonts are symbol-encoded.
 */
#include "docx_document.h"

#include "docx_reader.h"
#include "docx_writer.h"

#include <QFileInfo>

namespace qz {

std::unique_ptr<MemoryDocument> openDocxDocument(const QString& path, const QSet<QString>& symbolFonts)
{
    // A default-built document serves only to supply the default symbol-font set when the caller
    // passes an empty one.
    const MemoryDocument defaults;
    const QSet<QString> fonts = symbolFonts.isEmpty() ? defaults.symbolFonts() : symbolFonts;
    const DocumentContent content = readDocx(path, [&](const QString& name) { return fonts.contains(name); });
    auto document = MemoryDocument::fromContent(content, QFileInfo(path).fileName());
    document->setSymbolFonts(fonts);
    return document;
}

void saveDocxDocument(const MemoryDocument& document, const QString& path)
{
    writeDocx(document.toContent(), path, [&](const QString& name) { return document.isSymbolFont(name); });
}

} // namespace qz
