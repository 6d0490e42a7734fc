// PDF and printing: the pages of the layout, on the document's page size,
// drawn exactly as the window draws them.
#pragma once

#include <QString>

class QPagedPaintDevice;

namespace qz::docview {

class DocumentLayout;

// Draws every page on a paged device (a PDF writer, a printer set to full page).
// False when the device cannot be painted on.
bool renderPages(DocumentLayout& layout, QPagedPaintDevice& device);

// Writes the PDF; false when the file cannot be written.
bool exportPdf(DocumentLayout& layout, const QString& path, const QString& title = {});

} // namespace qz::docview
