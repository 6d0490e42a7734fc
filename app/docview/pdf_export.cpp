/*
 * Draws the layout's pages onto a paged paint device and wraps that in a PDF writer for export.
 * renderPages first sets every page to the document's width and height in points, portrait, with
 * zero margins, and only then begins the painter. It then paints each page in turn, starting a new
 * device page before every page after the first.
 */
#include "pdf_export.h"

#include "document_layout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace qz::docview {

bool renderPages(DocumentLayout& layout, QPagedPaintDevice& device)
{
    const PageSetup& page = layout.pageSetup();
    const QPageSize size(QSizeF(page.width, page.height), QPageSize::Point, QString(), QPageSize::ExactMatch);
    device.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    const int pages = layout.pageCount();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Layout coordinates are in points (1/72 inch), so a 1200 dpi device gets a scale of 1200/72 ≈
    // 16.67 device units per point.
    const double scale = device.logicalDpiX() / 72.0;
    for (int k = 0; k < pages; ++k) {
        // The device already stands on its first page, so only pages from index 1 on need newPage.
        if (k > 0 && !device.newPage())
            return false;
        // Saving and restoring around the scale keeps it from compounding from one page to the
        // next.
        painter.save();
        painter.scale(scale, scale);
        layout.paintPage(painter, k, 0, 0);
        painter.restore();
    }
    return painter.end();
}

bool exportPdf(DocumentLayout& layout, const QString& path, const QString& title)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Νευμοθέτης - QZ"));
    writer.setResolution(1200);
    return renderPages(layout, writer);
}

} // namespace qz::docview
