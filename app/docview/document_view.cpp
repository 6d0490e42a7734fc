/*
 * Shows a memory document's pages stacked in a vertical column inside a scroll area, and turns
 * mouse, key, wheel and focus events into selection moves and edits on that document. Page points
 * become viewport pixels through scale(), which is zoom times logical dpi over 72; pageLeft and
 * pageTop add the gaps and subtract the scroll bar values. positionAt and caretRect convert
 * between the two through the layout's hitTest and caretPlace. The view keeps its own anchor_ and
 * active_ ends, which syncEnds reconciles with the document's range whenever the document moves
 * the selection itself. Edits go through edit(), which makes one undo step and then re-syncs,
 * scrolls to the caret and repaints.
 */
#include "document_view.h"

#include "document_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace qz::docview {

namespace {

// kGap is also the top offset of page 0 in pageTop and the smallest left offset in pageLeft.
constexpr double kGap = 16.0;       // pixels around and between pages
// setZoom clamps to these bounds, so zoomIn at 5.0 asks for 5.5, gets 5.0 again and changes
// nothing.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 5.0;
// zoomIn multiplies by this step and zoomOut divides by it, so one of each brings the zoom back,
// up to rounding.
constexpr double kZoomStep = 1.1;
// Filled behind and between the pages in paintEvent.
const QColor kDesk(0x80, 0x80, 0x80);

// Decides how far a double-click grows a word: control codes and space (0x20 and below, which
// includes paragraph and line breaks), other spaces and punctuation stop it.
bool isWordCharacter(char16_t c) { return c > 0x20 && !QChar(c).isSpace() && !QChar(c).isPunct(); }

} // namespace

// layout_ wraps the document by reference, so the document must outlive the view; the window
// deletes the view before its document.
DocumentView::DocumentView(MemoryDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), layout_(document)
{
    // StrongFocus lets both Tab and clicks focus the view, which keyPressEvent and the blinking
    // caret need.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAutoFillBackground(false);
    connect(&layout_, &DocumentLayout::changed, this, &DocumentView::documentChanged);
    connect(&layout_, &DocumentLayout::selectionMoved, this, &DocumentView::documentSelectionMoved);
    // Each timeout flips the caret, so half the platform flash time per toggle gives one full
    // on-off cycle per flash time; when the platform reports zero or less, a 500 ms toggle is
    // used.
    blink_.setInterval(QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500);
    // The timer only runs while focused, as focusInEvent starts it and focusOutEvent stops it.
    connect(&blink_, &QTimer::timeout, this, [this] {
        caretOn_ = !caretOn_;
        viewport()->update();
    });
    // Takes the document's current selection as the view's ends, then sizes the scroll ranges for
    // the page count.
    syncEnds();
    updateScrollBars();
}

DocumentView::~DocumentView() = default;

// A point is 1/72 inch: at zoom 1 and 96 dpi one point is 96 / 72 = 1.333 pixels, at zoom 2 it is
// 2.667.
double DocumentView::scale() const { return zoom_ * logicalDpiX() / 72.0; }

void DocumentView::setZoom(double zoom)
{
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_)
        return;
    // Keep the point at the viewport's top where it is in the document.
    const double ratio = zoom / zoom_;
    const int top = verticalScrollBar()->value();
    zoom_ = zoom;
    // The ranges must grow first; setting the scaled value against the old, smaller range would
    // clamp it.
    updateScrollBars();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(top * ratio)));
    viewport()->update();
    Q_EMIT zoomChanged(zoom_);
}

void DocumentView::zoomIn() { setZoom(zoom_ * kZoomStep); }
void DocumentView::zoomOut() { setZoom(zoom_ / kZoomStep); }

// For the default A4 height at zoom 1 and 96 dpi: 841.89 × 1.333 = 1122.5 px plus the 16 px gap,
// 1138.5 px.
double DocumentView::pageStep() const { return layout_.pageSetup().height * scale() + kGap; }

double DocumentView::pageLeft() const
{
    const double width = layout_.pageSetup().width * scale();
    // Pages are centred when the viewport is wider than a page, otherwise they sit kGap from the
    // left and the horizontal bar moves them. Example: viewport 1000 px, A4 page 794 px gives
    // (1000 − 794) / 2 = 103.
    const double centred = (viewport()->width() - width) / 2.0;
    return std::max(kGap, centred) - horizontalScrollBar()->value();
}

// Page k's top is the first gap plus k page steps down the column, minus the vertical scroll.
double DocumentView::pageTop(int page) const { return kGap + page * pageStep() - verticalScrollBar()->value(); }

QPointF DocumentView::toViewport(int page, QPointF point) const
{
    return QPointF(pageLeft() + point.x() * scale(), pageTop(page) + point.y() * scale());
}

void DocumentView::updateScrollBars()
{
    const int pages = layout_.pageCount();
    // The column is the top gap plus one step per page, each step carrying the gap below its page;
    // the width is a page plus a gap on each side. Ranges are the content size minus the viewport,
    // held at 0 so a small document has nothing to scroll.
    const double height = kGap + pages * pageStep();
    const double width = layout_.pageSetup().width * scale() + 2 * kGap;
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(height)) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(std::ceil(width)) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

// Returns a zero-width rectangle at the caret's left edge, as tall as the layout's caret height
// times scale; paintEvent draws it as a vertical line.
QRectF DocumentView::caretRect(int position)
{
    const CaretPlace place = layout_.caretPlace(position);
    const QPointF topLeft = toViewport(place.page, place.rect.topLeft());
    return QRectF(topLeft, QSizeF(0, place.rect.height() * scale()));
}

int DocumentView::positionAt(QPointF p)
{
    const int pages = layout_.pageCount();
    // Offset into the column measured from page 0's top; dividing by pageStep gives the page.
    // Example: y 1200 with no scroll and 1138.5 px steps gives (1200 − 16) / 1138.5 = 1.04, page
    // 1. The clamp puts points in gaps or past the ends on a real page.
    const double offset = p.y() + verticalScrollBar()->value() - kGap;
    int page = static_cast<int>(std::floor(offset / pageStep()));
    page = std::clamp(page, 0, pages - 1);
    QPointF point((p.x() - pageLeft()) / scale(), (p.y() - pageTop(page)) / scale());
    // Y is clamped to the sheet so a point in the gap below a page hits that page's bottom edge; x
    // is left to hitTest.
    point.setY(std::clamp(point.y(), 0.0, static_cast<double>(layout_.pageSetup().height)));
    return layout_.hitTest(page, point);
}

void DocumentView::ensureCaretVisible()
{
    // Ranges are refreshed first so the setValue calls below are not clamped against ranges that
    // an edit has made stale.
    updateScrollBars();
    const QRectF caret = caretRect(active_);
    // Keeps an 8 px band: a caret top at −30 moves the bar up by 38, a caret bottom at viewport
    // height + 5 moves it down by 13.
    const int margin = 8;
    QScrollBar* v = verticalScrollBar();
    if (caret.top() < margin)
        v->setValue(v->value() + static_cast<int>(std::floor(caret.top())) - margin);
    else if (caret.bottom() > viewport()->height() - margin)
        v->setValue(v->value() + static_cast<int>(std::ceil(caret.bottom())) - viewport()->height() + margin);
    // Only the caret's left edge is tested horizontally, since the caret has no width.
    QScrollBar* h = horizontalScrollBar();
    if (caret.left() < margin)
        h->setValue(h->value() + static_cast<int>(std::floor(caret.left())) - margin);
    else if (caret.left() > viewport()->width() - margin)
        h->setValue(h->value() + static_cast<int>(std::ceil(caret.left())) - viewport()->width() + margin);
}

// The view's two ends follow the document's selection when something else moved it
// (a palette command, an undo).
void DocumentView::syncEnds()
{
    const int start = document().selectionStart(), end = document().selectionEnd();
    // The ends are reset, anchor to start and active to end, only when their unordered pair
    // differs from the document's range; a matching range keeps a backward selection, e.g. anchor
    // 9 and active 4 against range 4..9 stay as they are.
    if (std::min(anchor_, active_) != start || std::max(anchor_, active_) != end) {
        anchor_ = start;
        active_ = end;
    }
}

void DocumentView::documentChanged()
{
    Q_EMIT contentsChanged();
    // pending_ folds every change signal of one event-loop turn into a single queued refresh,
    // while contentsChanged is still emitted for each.
    if (pending_)
        return;
    // The document may be in the middle of a command: look again once it is done.
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh so a change arriving after this point queues a new one.
            pending_ = false;
            syncEnds();
            updateScrollBars();
            viewport()->update();
        },
        Qt::QueuedConnection);
}

void DocumentView::documentSelectionMoved()
{
    // The range is read only for the signal; syncEnds reads it again itself. When moveTo's own
    // setRange leads here, the range already matches the ends and syncEnds keeps them.
    const int start = document().selectionStart(), end = document().selectionEnd();
    syncEnds();
    // The caret shows solid right after a move, so a move in mid-blink is visible at once.
    caretOn_ = true;
    viewport()->update();
    Q_EMIT selectionChanged(start, end);
}

void DocumentView::moveTo(int position, bool extend)
{
    const int count = document().charactersCount();
    // The last character is the document's final mark: the caret may stand before it but not
    // after. Without extend, anchor and active meet, which is a bare caret.
    position = std::clamp(position, 0, count - 1);
    if (!extend)
        anchor_ = position;
    active_ = position;
    // setRange tells the view back through the document; the ends stay as set here.
    const int a = anchor_, b = active_;
    // The document holds an ordered range, so the smaller end goes first.
    document().setRange(std::min(a, b), std::max(a, b));
    anchor_ = a;
    active_ = b;
    caretOn_ = true;
    // ensureCaretVisible follows active_, the moving end, so a drag upward scrolls toward the top.
    ensureCaretVisible();
    viewport()->update();
}

template <typename F>
void DocumentView::edit(F&& f)
{
    // The UndoGroup lives through the whole call of f, so everything f does to the document is one
    // undo step; its destructor also runs when a PortError leaves f, and then nothing after the
    // try runs.
    try {
        const UndoGroup group(&document());
        f();
    } catch (const PortError&) {
        return;
    }
    // Forgets the up/down column so the next vertical move starts from where the edit left the
    // caret.
    desiredX_ = -1;
    // Takes the ends from the document's range after the edit, such as a caret after typed text.
    syncEnds();
    caretOn_ = true;
    ensureCaretVisible();
    viewport()->update();
}

void DocumentView::insertText(const QString& text)
{
    edit([&] { document().typeText(text); });
}

void DocumentView::backspace()
{
    edit([&] { document().typeBackspace(); });
}

void DocumentView::deleteForward()
{
    edit([&] {
        MemoryDocument& d = document();
        // With no selection the single character after the caret is selected first, so
        // typeBackspace deletes forward; an existing selection is deleted as it is.
        if (d.selectionStart() == d.selectionEnd()) {
            const int p = d.selectionStart();
            // Example: with 10 characters and the caret at 9, just before the final mark, p + 1 =
            // 10 and nothing is deleted.
            if (p + 1 >= d.charactersCount())
                return;  // the final mark stays
            d.setRange(p, p + 1);
        }
        d.typeBackspace();
    });
}

void DocumentView::undo()
{
    edit([&] { document().undo(1); });
}

void DocumentView::redo()
{
    edit([&] { document().redo(1); });
}

void DocumentView::copy()
{
    const int start = document().selectionStart(), end = document().selectionEnd();
    // An empty selection leaves the clipboard as it was; release passes the owning pointer to the
    // clipboard, which takes ownership of the mime data.
    if (start < end)
        QApplication::clipboard()->setMimeData(mimeOf(document(), start, end).release());
}

void DocumentView::cut()
{
    // With an empty selection, backspace would delete the character before the caret, so cut stops
    // here.
    if (document().selectionStart() == document().selectionEnd())
        return;
    copy();
    // The range is still selected after copy, so backspace deletes exactly it, as its own undo
    // step.
    backspace();
}

void DocumentView::paste()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // A null clipboard content returns without starting an edit.
    if (!mime)
        return;
    edit([&] { pasteInto(document(), *mime); });
}

void DocumentView::selectAll()
{
    // The ends are set before wholeStory so they are already in place when the document reports
    // the move back.
    anchor_ = 0;
    active_ = document().charactersCount();
    document().wholeStory();
    viewport()->update();
}

void DocumentView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kDesk);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const PageSetup& page = layout_.pageSetup();
    const int pages = layout_.pageCount();
    const double s = scale();
    // The first page that can be visible. Example: scroll 2000 and step 1138.5 give (2000 − 16) /
    // 1138.5 = 1.74, so drawing starts at page 1.
    const int first = std::max(0, static_cast<int>(std::floor((verticalScrollBar()->value() - kGap) / pageStep())));
    const int start = document().selectionStart(), end = document().selectionEnd();
    for (int k = first; k < pages; ++k) {
        const double top = pageTop(k);
        // Pages go top to bottom, so the first one whose top is below the viewport ends the loop.
        if (top > viewport()->height())
            break;
        painter.save();
        // Translate then scale, so the layout paints in page points with (0, 0) at the sheet's
        // top-left corner.
        painter.translate(pageLeft(), top);
        painter.scale(s, s);
        const QRectF sheet(0, 0, page.width, page.height);
        painter.fillRect(sheet, Qt::white);
        // Only the lines the damaged rectangle crosses are drawn.
        const QRectF clip = painter.transform().inverted().mapRect(QRectF(event->rect()));
        layout_.paintPage(painter, k, start, end, clip.intersected(sheet));
        // Restoring before the next page keeps the translations and scales from adding up.
        painter.restore();
    }
    // The caret is drawn only for an empty selection; a non-empty one goes to paintPage as start
    // and end instead.
    if (start == end) {
        const QRectF caret = caretRect(start);
        const bool focused = hasFocus();
        // Unfocused, the caret is drawn steadily in grey because the timer is stopped; focused, it
        // follows the blink.
        if (!focused || caretOn_) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            // Line width follows zoom but stays at least one pixel, so at zoom 0.5 it is 1 px.
            painter.setPen(QPen(focused ? QColor(Qt::black) : QColor(0x90, 0x90, 0x90), std::max(1.0, zoom_)));
            painter.drawLine(caret.topLeft(), caret.bottomLeft());
        }
    }
}

void DocumentView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes both the scroll ranges and the centring in pageLeft.
    updateScrollBars();
}

// Every position is computed from the scroll bar values at paint time, so scrolling only needs a
// repaint.
void DocumentView::scrollContentsBy(int, int) { viewport()->update(); }

void DocumentView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A plain click forgets the up/down column; Shift-click keeps the anchor and extends to the
    // click.
    desiredX_ = -1;
    moveTo(positionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
}

void DocumentView::mouseMoveEvent(QMouseEvent* event)
{
    // buttons() is what is held down, so the selection extends for as long as the left button
    // stays down.
    if (event->buttons() & Qt::LeftButton)
        moveTo(positionAt(event->position()), true);
}

void DocumentView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    MemoryDocument& d = document();
    const int p = positionAt(event->position());
    int from = p, to = p;
    // Scans left and right of the hit while characters are word characters, never past the final
    // mark. Example: a hit at 2 inside a four-letter word at 0..4 gives from 0 and to 4.
    while (from > 0 && isWordCharacter(d.storedCode(from - 1)))
        --from;
    while (to < d.charactersCount() - 1 && isWordCharacter(d.storedCode(to)))
        ++to;
    // The first call sets the anchor at the word's start, the second extends the active end to its
    // end.
    moveTo(from, false);
    moveTo(to, true);
}

// The position on the line above or below, at the column the caret keeps.
int DocumentView::verticalTarget(int position, bool down)
{
    const CaretPlace place = layout_.caretPlace(position);
    // The column is taken from the caret only on the first of a run of up/down moves, so passing
    // over a short line keeps it; horizontal moves, clicks and edits reset it to −1.
    if (desiredX_ < 0)
        desiredX_ = place.rect.left();
    // Half a point beyond the current line's edge lands in the next or previous line's band.
    const double y = down ? place.line.bottom() + 0.5 : place.line.top() - 0.5;
    const int here = layout_.hitTest(place.page, QPointF(desiredX_, place.line.center().y()));
    int target = layout_.hitTest(place.page, QPointF(desiredX_, y));
    // A hit back on the same line means there is no further line that way on this page; an upward
    // probe above the top margin also leaves the page.
    const bool sameLine = layout_.caretPlace(target).line.top() == place.line.top() &&
                          layout_.caretPlace(target).page == place.page;
    if (sameLine || (!down && y < layout_.pageSetup().top)) {
        // The line is the first or last of its page: go on to the next or previous page.
        const int page = place.page + (down ? 1 : -1);
        // Above the first page the caret goes to the document start, below the last one to the
        // final mark's position.
        if (page < 0)
            return 0;
        if (page >= layout_.pageCount())
            return document().charactersCount() - 1;
        // Going down probes at the next page's top margin; going up probes at the previous page's
        // bottom edge.
        target = layout_.hitTest(page, QPointF(desiredX_, down ? layout_.pageSetup().top : layout_.pageSetup().height));
    }
    (void)here;
    return target;
}

void DocumentView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    MemoryDocument& d = document();
    // Re-syncs first so keys act on the document's selection even if it moved before the queued
    // refresh ran.
    syncEnds();
    const int start = d.selectionStart(), end = d.selectionEnd();
    // Horizontal moves drop the up/down column before moving.
    auto horizontal = [&](int to) {
        desiredX_ = -1;
        moveTo(to, shift);
    };
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Undo) {
        undo();
    } else if (event == QKeySequence::Redo || (ctrl && event->key() == Qt::Key_Y)) {
        redo();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Cut) {
        cut();
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (ctrl && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal)) {
        zoomIn();
    } else if (ctrl && event->key() == Qt::Key_Minus) {
        zoomOut();
    } else if (ctrl && event->key() == Qt::Key_0) {
        setZoom(1.0);
    } else {
        switch (event->key()) {
        case Qt::Key_Left:
            // With a selection and no Shift, Left collapses to its start and Right to its end;
            // otherwise both step one from active_, and moveTo clamps at 0 and at the final mark.
            horizontal(!shift && start != end ? start : active_ - 1);
            break;
        case Qt::Key_Right:
            horizontal(!shift && start != end ? end : active_ + 1);
            break;
        case Qt::Key_Up:
            moveTo(verticalTarget(active_, false), shift);
            break;
        case Qt::Key_Down:
            moveTo(verticalTarget(active_, true), shift);
            break;
        case Qt::Key_Home:
            // Home and End go to the bounds of the active end's line from the layout, or with Ctrl
            // to the document start and the final mark's position.
            horizontal(ctrl ? 0 : layout_.lineRange(active_).first);
            break;
        case Qt::Key_End:
            horizontal(ctrl ? d.charactersCount() - 1 : layout_.lineRange(active_).second);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // Scrolls one viewport height, then puts the caret back at the viewport point it had,
            // so it lands about a screen further; at either end the bar clamps and the caret moves
            // less.
            const double step = viewport()->height() * (event->key() == Qt::Key_PageDown ? 1 : -1);
            const QRectF caret = caretRect(active_);
            // Sets the column the first time so a following Up or Down continues from here.
            if (desiredX_ < 0)
                desiredX_ = layout_.caretPlace(active_).rect.left();
            verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>(step));
            moveTo(positionAt(QPointF(caret.left(), caret.center().y())), shift);
            break;
        }
        case Qt::Key_Backspace:
            backspace();
            break;
        case Qt::Key_Delete:
            deleteForward();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Shift+Enter breaks the line inside the paragraph (U+000B).
            insertText(shift ? QStringLiteral("\v") : QStringLiteral("\r"));
            break;
        case Qt::Key_Tab:
            insertText(QStringLiteral("\t"));
            break;
        default: {
            const QString text = event->text();
            const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() != 0x7F;
            });
            // Text counts only if it is non-empty and has no code below 0x20 and no DEL; Ctrl and
            // Alt chords that carry text go to the base class instead.
            if (printable && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                insertText(text);
            } else {
                // Returns before the accept below so the base class's own accept or ignore stands.
                QAbstractScrollArea::keyPressEvent(event);
                return;
            }
        }
        }
    }
    event->accept();
}

// Returning false keeps Tab and Shift+Tab from moving focus, so keyPressEvent receives them.
bool DocumentView::focusNextPrevChild(bool) { return false; }  // Tab types a tab

void DocumentView::wheelEvent(QWheelEvent* event)
{
    // Ctrl+wheel zooms one step per event whatever the delta's size; a zero vertical delta is only
    // accepted.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else if (event->angleDelta().y() < 0)
            zoomOut();
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void DocumentView::focusInEvent(QFocusEvent* event)
{
    // The blink restarts with the caret shown.
    caretOn_ = true;
    blink_.start();
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void DocumentView::focusOutEvent(QFocusEvent* event)
{
    // With a palette in front the caret stays, greyed, where the next sign will go.
    blink_.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

} // namespace qz::docview
