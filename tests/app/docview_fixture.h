// Small documents in an installed font (DejaVu Sans, so the widths are real)
// for the document window's tests, and the one application object they need.
#pragma once

#include "app/docview/document_layout.h"

#include "core/document_content.h"
#include "core/memory_document.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace qz::test {

// Builds one QApplication on the first call and keeps it for the whole test run. argc and argv are
// static because QApplication needs them to stay valid.
inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    // Set before the application is built. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline const QString kTestFont = QStringLiteral("DejaVu Sans");

inline CharFormat testFormat(float size = 20.0f)
{
    CharFormat f;
    f.name = kTestFont;
    f.size = size;
    return f;
}

// One paragraph per entry; each paragraph one run in the given format.
struct TestParagraph {
    QString text;
    CharFormat format = testFormat();
    ParagraphFormat paragraph = {};
};

inline std::unique_ptr<MemoryDocument> makeDocument(const std::vector<TestParagraph>& paragraphs)
{
    DocumentContent content;
    for (const TestParagraph& p : paragraphs) {
        Paragraph para;
        // An empty text gives a paragraph that holds only its mark.
        if (!p.text.isEmpty())
            para.runs.push_back({p.text, p.format});
        para.format = p.paragraph;
        // The paragraph mark takes the same character format as the text.
        para.markFormat = p.format;
        content.paragraphs.push_back(para);
    }
    return MemoryDocument::fromContent(content);
}

// A document of runs in one paragraph.
inline std::unique_ptr<MemoryDocument> makeRuns(const std::vector<TextRun>& runs, ParagraphFormat paragraph = {})
{
    DocumentContent content;
    Paragraph para;
    para.runs = runs;
    para.format = paragraph;
    // The mark takes the last run's format, or the test format when there are no runs.
    para.markFormat = runs.empty() ? testFormat() : runs.back().format;
    content.paragraphs.push_back(para);
    return MemoryDocument::fromContent(content);
}

// Page k drawn at `scale` pixels per point on white.
inline QImage renderPage(docview::DocumentLayout& layout, int page = 0, double scale = 2.0)
{
    const docview::PageSetup& s = layout.pageSetup();
    // Pixel size is points times scale, truncated.
    QImage image(static_cast<int>(s.width * scale), static_cast<int>(s.height * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout paints in points, and the painter's scale turns them into pixels.
    painter.scale(scale, scale);
    layout.paintPage(painter, page, 0, 0);
    return image;
}

// The columns holding ink that matches `ink` within rows [top, bottom).
inline std::pair<int, int> inkColumns(const QImage& image, const std::function<bool(QRgb)>& ink, int top = 0,
                                      int bottom = -1, int left = 0, int right = -1)
{
    // A negative bottom or right means the image's edge.
    bottom = bottom < 0 ? image.height() : bottom;
    right = right < 0 ? image.width() : right;
    int first = -1, last = -1;
    // Scans column by column and leaves a column at its first matching pixel. first and last are
    // the outermost inked columns, inclusive, and both stay -1 when nothing matches.
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            if (ink(image.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// The same scan by rows, over columns [left, right), returning the inclusive top and bottom inked
// rows.
inline std::pair<int, int> inkRows(const QImage& image, const std::function<bool(QRgb)>& ink, int left = 0,
                                   int right = -1)
{
    right = right < 0 ? image.width() : right;
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            if (ink(image.pixel(x, y))) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

// Gray below 128 counts as ink on the white page.
inline bool dark(QRgb c) { return qGray(c) < 128; }

class DocviewTest : public ::testing::Test {
protected:
    // Making any such test first makes sure the application exists.
    DocviewTest() { application(); }
};

} // namespace qz::test
