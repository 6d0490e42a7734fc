// The widget that shows one memory document on its pages, exactly as the
// layout draws them, with the caret and selection of the document itself:
// clicking or moving with the keys sets the document's selection, so a palette
// command acts where the user clicked. Typing, deleting, undo/redo and the
// clipboard edit the document through the port, one undo step per action.
#pragma once

#include "document_layout.h"

#include <QAbstractScrollArea>
#include <QTimer>

namespace qz::docview {

class DocumentView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DocumentView(MemoryDocument& document, QWidget* parent = nullptr);
    ~DocumentView() override;

    MemoryDocument& document() { return layout_.document(); }
    DocumentLayout& layout() { return layout_; }

    // 1.0 draws a point as a point of the screen (its logical dpi).
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // Viewport pixels per point.
    double scale() const;

    // Geometry in viewport pixels.
    QRectF caretRect(int position);
    int positionAt(QPointF viewportPoint);
    void ensureCaretVisible();

    // Editing, as the keys and menus do it; each is one undo step.
    void insertText(const QString& text);
    void backspace();
    void deleteForward();
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();

Q_SIGNALS:
    void zoomChanged(double zoom);
    void selectionChanged(int start, int end);
    void contentsChanged();          // the document was edited (by hand or by a command)

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    double pageStep() const;          // pixels from one page's top to the next
    double pageLeft() const;          // viewport x of the pages' left edge
    double pageTop(int page) const;   // viewport y of a page's top
    QPointF toViewport(int page, QPointF point) const;
    void updateScrollBars();
    void documentChanged();
    void documentSelectionMoved();
    void syncEnds();
    void moveTo(int position, bool extend);
    int verticalTarget(int position, bool down);
    template <typename F>
    void edit(F&& f);

    DocumentLayout layout_;
    double zoom_ = 1.0;
    int anchor_ = 0;        // the fixed end of a selection made with Shift or a drag
    int active_ = 0;        // the end that moves
    double desiredX_ = -1;  // the column kept by up and down
    bool caretOn_ = true;
    bool pending_ = false;
    QTimer blink_;
};

} // namespace qz::docview
