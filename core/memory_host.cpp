/*
 * Holds at most one in-memory document, makes an empty one on demand, and hands the current
 * symbol-font set to each document it is given.
 */
#include "memory_host.h"

namespace qz {

DocumentPort& MemoryHost::activeDocument() { return memoryDocument(); }

MemoryDocument& MemoryHost::memoryDocument()
{
    // Going through setDocument, not assigning directly, means a document made here also receives
    // the symbol-font set.
    if (!document_)
        setDocument(std::make_unique<MemoryDocument>());
    return *document_;
}

void MemoryHost::setDocument(std::unique_ptr<MemoryDocument> document)
{
    document_ = std::move(document);
    refreshSymbolFonts();
}

void MemoryHost::setSymbolFontSource(std::function<QSet<QString>()> source)
{
    symbolFonts_ = std::move(source);
    refreshSymbolFonts();
}

void MemoryHost::refreshSymbolFonts()
{
    if (document_ && symbolFonts_)
        document_->setSymbolFonts(symbolFonts_());
}

} // namespace qz
