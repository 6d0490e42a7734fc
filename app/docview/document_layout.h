// The whole memory document laid out on pages, paragraph by paragraph. Each
// paragraph's layout is kept; an edit (told by the document's change
// notification) lays out again only the paragraphs it touched, and the pages
// are flowed again from there until the flow meets the old one.
//
// Coordinates are points on a page, from the page's top left corner. The
// window, the PDF and the printer all draw through paintPage, so they break
// lines and pages alike.
#pragma once

#include "char_style.h"
#include "page_setup.h"
#include "paragraph_layout.h"

#include "core/memory_document.h"

#include <QObject>
#include <QRectF>

#include <memory>
#include <vector>

class QPainter;

namespace qz::docview {

// Where a position stands: its page and a caret rectangle on that page.
struct CaretPlace {
    int page = 0;
    QRectF rect;      // the pen's x, zero width, from the top of the character's font to its bottom
    float baseline = 0;
    QRectF line;      // the whole line box
};

class DocumentLayout : public QObject, private DocumentObserver {
    Q_OBJECT
public:
    explicit DocumentLayout(MemoryDocument& document, PageSetup page = {}, QObject* parent = nullptr);
    ~DocumentLayout() override;

    MemoryDocument& document() { return doc_; }
    const PageSetup& pageSetup() const { return page_; }
    void setPageSetup(const PageSetup& page);

    // Lays out what changed since the last call; every query below calls it first.
    void update();

    int pageCount();
    int paragraphCount() const { return static_cast<int>(paras_.size()); }
    int paragraphStart(int index) const { return paras_[static_cast<std::size_t>(index)].start; }
    // The paragraph holding a position (clamped into the document).
    int paragraphAt(int position) const;
    const ParagraphLayout& paragraph(int index);

    CaretPlace caretPlace(int position);
    // The position nearest to a point of a page.
    int hitTest(int page, QPointF point);
    // The positions of the visual line holding position: [first, last], where last is the
    // line's break, mark or the position after its last character.
    std::pair<int, int> lineRange(int position);

    // Draws a page with the selection [selStart, selEnd) shaded.
    void paintPage(QPainter& painter, int page, int selStart, int selEnd, const QRectF& clip = {});

    // How many paragraph layouts were made so far (to see that an edit lays out little).
    long long layoutsMade() const { return layoutsMade_; }

Q_SIGNALS:
    void changed();            // text, formats or text boxes changed; the layout follows on demand
    void selectionMoved();     // the document's selection moved

private:
    struct Para {
        int start = 0;
        ParagraphLayout layout;
        bool dirty = true;
        bool flowed = false;
        int startPage = 0;     // where the flow entered it
        float startY = 0;
        int endPage = 0;       // where the flow left it
        float endY = 0;
        int firstPage = 0;
        int lastPage = 0;
    };
    struct Box;

    void textChanged(const DocumentChange& change) override;
    void shapesChanged() override;
    void selectionChanged() override;

    void rebuild();
    void refreshBoxes();
    void layOut(int index);
    // Flows from paragraph `from`; past `until` it stops where it meets the old flow.
    void flow(int from, int until);
    int markOf(int index) const;
    void paintLine(QPainter& painter, const ParagraphLayout& p, const LineBox& line, QPointF origin, int selFrom,
                   int selTo);

    MemoryDocument& doc_;
    PageSetup page_;
    StyleCache styles_;
    std::vector<Para> paras_;
    std::vector<std::unique_ptr<Box>> boxes_;
    int count_ = 0;            // the document's characters as the layout knows them
    int dirtyFrom_ = -1;       // paragraphs [dirtyFrom_, dirtyTo_] may need a layout
    int dirtyTo_ = -1;
    int flowFrom_ = 0;         // the flow is valid before this paragraph
    bool boxesDirty_ = true;
    int pageCount_ = 1;
    long long layoutsMade_ = 0;
};

} // namespace qz::docview
