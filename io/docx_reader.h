// Opens a .docx (Office Open XML word-processing document) saved by qz, by
// Microsoft Word or by LibreOffice Writer into a DocumentContent.
#pragma once

#include "core/document_content.h"
#include "docx_error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace qz {

// How much a file may make the reader do; a file past a limit is refused
// with a DocxError, it never exhausts memory or the stack.
struct DocxReadLimits {
    std::uint64_t maxUncompressedBytes = std::uint64_t(512) << 20;  // all parts read, together
    std::uint64_t maxEntries = 10000;                               // zip entries in the package
    int maxDepth = 200;                                             // nesting of the parts' content
};

// isSymbolFont names the symbol-encoded fonts: their characters U+F000..U+F0FF
// (and w:sym characters) come back as the plain code, as qz keeps them.
// Throws DocxError, naming the file, when it is not a readable package, has no
// main document part, holds broken XML or passes a limit.
DocumentContent readDocx(const QString& path, const std::function<bool(const QString&)>& isSymbolFont);
DocumentContent readDocx(const QString& path, const std::function<bool(const QString&)>& isSymbolFont,
                         const DocxReadLimits& limits);
// The same from the bytes of a package; displayName stands for the file in messages.
DocumentContent readDocxData(const QByteArray& data, const QString& displayName,
                             const std::function<bool(const QString&)>& isSymbolFont,
                             const DocxReadLimits& limits = {});

} // namespace qz
