// The host of the embedded in-memory document: it always has a document to
// give (a new empty one when none was opened).
#pragma once

#include "document_host.h"
#include "memory_document.h"

#include <memory>

namespace qz {

class MemoryHost : public DocumentHost {
public:
    MemoryHost() = default;
    explicit MemoryHost(std::unique_ptr<MemoryDocument> document) : document_(std::move(document)) {}

    DocumentPort& activeDocument() override;
    DocumentPort* currentDocument() override { return document_.get(); }
    void disconnect() override { ++disconnects_; }

    // The document, created on first use.
    MemoryDocument& memoryDocument();
    void setDocument(std::unique_ptr<MemoryDocument> document);
    void setSymbolFontSource(std::function<QSet<QString>()> source) override;
    void refreshSymbolFonts() override;
    int disconnects() const { return disconnects_; }

private:
    std::unique_ptr<MemoryDocument> document_;
    std::function<QSet<QString>()> symbolFonts_;
    int disconnects_ = 0;
};

} // namespace qz
