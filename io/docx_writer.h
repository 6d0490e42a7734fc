// Saves a DocumentContent as a .docx that Microsoft Word and LibreOffice
// Writer open with the same characters and formatting, and that readDocx
// reads back unchanged.
#pragma once

#include "core/document_content.h"
#include "docx_error.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace qz {

// isSymbolFont names the symbol-encoded fonts: their codes below 0x100 are
// written as U+F000 + code, the form Word itself uses, so that Word and
// Writer draw that font's glyph. The package is written beside the target and
// renamed over it, so a failure leaves the previous file as it was.
// Throws DocxError naming the file.
void writeDocx(const DocumentContent& doc, const QString& path, const std::function<bool(const QString& fontName)>& isSymbolFont);

// The package bytes writeDocx would save (for tests and tools).
QByteArray docxData(const DocumentContent& doc, const QString& displayName,
                    const std::function<bool(const QString& fontName)>& isSymbolFont);

} // namespace qz
