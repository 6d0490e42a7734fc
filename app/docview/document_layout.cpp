/*
 * Keeps one layout per paragraph of the memory document and places their lines on pages. Edits
 * come in through the observer callbacks, which only split or merge the paragraph list, shift
 * paragraph starts and widen the dirty range. The work waits for update, which every query and
 * paintPage calls first. update refreshes the text boxes (which can mark their anchor paragraphs
 * dirty), lays out the dirty paragraphs, then flows lines onto pages from the first changed
 * paragraph until the flow enters an unchanged paragraph at the place it entered before.
 */
#include "document_layout.h"

#include "core/document_content.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qz::docview {

namespace {

constexpr char16_t kMark = u'\r';
constexpr char16_t kBreak = u'\v';
constexpr float kBoxWidth = 72.0f;      // the text boxes qz writes are 1 inch wide
constexpr float kBoxGap = 9.0f;         // and keep 9 pt from the text beside them
constexpr float kControlWidth = 4.0f;   // a selected break or mark shows this wide
const QColor kSelection(168, 205, 245);
// Grey used for shadows, the back layer of embossing and the frame of text boxes.
const QColor kShadow(128, 128, 128);

// Tab is below 0x20 too, so painting tests for it apart from the other control codes.
bool isControl(char16_t c) { return c < 0x20; }

} // namespace

// A text box anchored to a paragraph: its text laid out in a small document of its own.
struct DocumentLayout::Box {
    // Index into paras_. The box is drawn at that paragraph's first line, and that paragraph's
    // layout keeps its text clear of the box.
    int paragraph = 0;
    QString text;
    std::unique_ptr<MemoryDocument> doc;
    // One layout per paragraph of the box's own document, all at the box width.
    std::vector<ParagraphLayout> paras;
    float width = kBoxWidth;
    // The sum of the box paragraphs' line heights; layOut uses it for the exclusion height.
    float height = 0;
};

DocumentLayout::DocumentLayout(MemoryDocument& document, PageSetup page, QObject* parent)
    : QObject(parent), doc_(document), page_(page)
{
    // Builds the paragraph list before observing, so the first change notification finds paras_
    // and count_ filled in.
    rebuild();
    doc_.addObserver(this);
}

DocumentLayout::~DocumentLayout() { doc_.removeObserver(this); }

void DocumentLayout::setPageSetup(const PageSetup& page)
{
    page_ = page;
    // A new page setup can change the text width, so every paragraph is split and laid out again.
    rebuild();
    Q_EMIT changed();
}

void DocumentLayout::rebuild()
{
    paras_.clear();
    count_ = doc_.charactersCount();
    paras_.push_back(Para{});
    // Stops before the last character, the document's final mark, so that mark opens no empty
    // paragraph after it. For example, "ab\rcd\r" gives starts 0 and 3.
    for (int i = 0; i + 1 < count_; ++i)
        if (doc_.storedCode(i) == kMark) {
            paras_.push_back(Para{});
            paras_.back().start = i + 1;
        }
    dirtyFrom_ = 0;
    // Marks every paragraph for layout; each new Para is dirty by default.
    dirtyTo_ = paragraphCount() - 1;
    flowFrom_ = 0;
    boxes_.clear();
    // The boxes are made again on the next update.
    boxesDirty_ = true;
}

int DocumentLayout::markOf(int index) const
{
    // The character before the next paragraph's start, or the last character for the last
    // paragraph. Starts 0 and 5 with count_ 9 give marks 4 and 8.
    return (index + 1 < paragraphCount() ? paras_[static_cast<std::size_t>(index) + 1].start : count_) - 1;
}

int DocumentLayout::paragraphAt(int position) const
{
    position = std::clamp(position, 0, count_ - 1);
    // Finds the first paragraph starting after position, then steps back one. With starts 0 and 5,
    // position 5 gives 1 and position 4 gives 0.
    auto it = std::upper_bound(paras_.begin(), paras_.end(), position,
                               [](int p, const Para& para) { return p < para.start; });
    return static_cast<int>(it - paras_.begin()) - 1;
}

void DocumentLayout::textChanged(const DocumentChange& change)
{
    // Only the paragraphs holding the replaced characters change; new paragraph marks can
    // only be among the inserted characters.
    const int delta = change.inserted - change.removed;
    // p0 and p1 are computed from the old paragraph list and the old count_, before either
    // changes.
    const int p0 = paragraphAt(change.position);
    const int oldEnd = change.position + change.removed;
    int p1 = paragraphAt(std::min(oldEnd, count_ - 1));
    count_ += delta;
    int newEnd = change.position + change.inserted;
    // A replacement that ends with a paragraph mark where one stood before (a paragraph
    // reformatted up to its mark) leaves the next paragraph as it was.
    if (change.removed > 0 && change.inserted > 0 && p1 > p0 && paras_[static_cast<std::size_t>(p1)].start == oldEnd &&
        doc_.storedCode(newEnd - 1) == kMark) {
        --p1;
        --newEnd;
    }
    std::vector<Para> fresh(1);
    fresh[0].start = paras_[static_cast<std::size_t>(p0)].start;
    // Each mark inside the inserted text opens a new paragraph, except a mark that is the
    // document's last character. fresh entries are dirty by default.
    for (int i = change.position; i < newEnd; ++i)
        if (doc_.storedCode(i) == kMark && i + 1 < count_) {
            fresh.push_back(Para{});
            fresh.back().start = i + 1;
        }
    const int added = static_cast<int>(fresh.size());
    const auto first = paras_.begin() + p0;
    // Replaces the old paragraphs p0..p1 with the fresh ones.
    paras_.erase(first, paras_.begin() + p1 + 1);
    paras_.insert(paras_.begin() + p0, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    // The paragraphs after the replaced ones keep their layouts; only their starts move by delta.
    for (std::size_t k = static_cast<std::size_t>(p0 + added); k < paras_.size(); ++k)
        paras_[k].start += delta;

    // The change in the paragraph count, which shifts every index past p1.
    const int shift = added - (p1 - p0 + 1);
    if (dirtyFrom_ < 0) {
        dirtyFrom_ = p0;
        dirtyTo_ = p0 + added - 1;
    } else {
        // Dirty bounds past the replaced paragraphs move by shift. The range is then widened to
        // cover all the fresh paragraphs.
        if (dirtyTo_ > p1)
            dirtyTo_ += shift;
        else
            dirtyTo_ = std::max(dirtyTo_, p0 + added - 1);
        if (dirtyFrom_ > p1)
            dirtyFrom_ += shift;
        dirtyFrom_ = std::min(dirtyFrom_, p0);
        dirtyTo_ = std::max(dirtyTo_, p0 + added - 1);
    }
    // The flow is valid only before p0 now.
    flowFrom_ = std::min(flowFrom_, p0);
    boxesDirty_ = true;  // anchors may have moved
    Q_EMIT changed();
}

void DocumentLayout::shapesChanged()
{
    // The shapes are read again on the next update; nothing is laid out here.
    boxesDirty_ = true;
    Q_EMIT changed();
}

void DocumentLayout::selectionChanged() { Q_EMIT selectionMoved(); }

void DocumentLayout::refreshBoxes()
{
    // Cleared first, so a port error is not retried on every update; the old boxes then stay as
    // they were.
    boxesDirty_ = false;
    int n = 0;
    try {
        n = doc_.shapesCount();
    } catch (const PortError&) {
        return;
    }
    // No shapes before or after: no paragraph gains or loses a box.
    if (n == 0 && boxes_.empty())
        return;
    std::vector<std::unique_ptr<Box>> next;
    for (int i = 0; i < n; ++i) {
        const QString text = doc_.shapeText(i);
        const int paragraph = paragraphAt(doc_.shapeAnchor(i));
        // A box with the same text and anchor is reused without a new layout. Moving it out leaves
        // a null entry, which is why b is tested here and in the loop below.
        auto same = std::find_if(boxes_.begin(), boxes_.end(), [&](const std::unique_ptr<Box>& b) {
            return b && b->text == text && b->paragraph == paragraph;
        });
        if (same != boxes_.end()) {
            next.push_back(std::move(*same));
            continue;
        }
        auto box = std::make_unique<Box>();
        box->paragraph = paragraph;
        box->text = text;
        DocumentContent content;
        QStringList lines = text.split(QChar(kMark));
        // A final mark in the text leaves an empty last piece, which would otherwise become an
        // extra empty paragraph.
        if (lines.size() > 1 && lines.back().isEmpty())
            lines.removeLast();
        for (const QString& line : lines) {
            Paragraph para;
            if (!line.isEmpty())
                para.runs.push_back({line, MemoryDocument::defaultCharFormat()});
            content.paragraphs.push_back(para);
        }
        box->doc = MemoryDocument::fromContent(content);
        int start = 0;
        for (std::size_t k = 0; k < content.paragraphs.size(); ++k) {
            int mark = start;
            // Finds this paragraph's mark in the box document and lays out the characters up to
            // it.
            while (box->doc->storedCode(mark) != kMark)
                ++mark;
            box->paras.push_back(layoutParagraph(*box->doc, start, mark, box->width, styles_));
            box->height += box->paras.back().linesHeight();
            start = mark + 1;
        }
        next.push_back(std::move(box));
    }
    // The paragraphs that gain or lose a box beside them are laid out again.
    auto markDirty = [&](int k) {
        // Old anchors can lie past the current paragraph count after an edit.
        if (k < 0 || k >= paragraphCount())
            return;
        paras_[static_cast<std::size_t>(k)].dirty = true;
        dirtyFrom_ = dirtyFrom_ < 0 ? k : std::min(dirtyFrom_, k);
        dirtyTo_ = std::max(dirtyTo_, k);
    };
    // Both old and new anchors are marked, so a paragraph that lost its box and one that gained
    // one are both laid out again.
    for (const auto& b : boxes_)
        if (b)
            markDirty(b->paragraph);
    for (const auto& b : next)
        markDirty(b->paragraph);
    boxes_ = std::move(next);
}

void DocumentLayout::layOut(int index)
{
    Para& p = paras_[static_cast<std::size_t>(index)];
    Exclusion exclusion;
    for (const auto& b : boxes_)
        if (b->paragraph == index) {
            // The widest and tallest of the boxes anchored here: one 72 pt box gives an exclusion
            // 81 pt wide.
            exclusion.width = std::max(exclusion.width, b->width + kBoxGap);
            exclusion.height = std::max(exclusion.height, b->height);
        }
    p.layout = layoutParagraph(doc_, p.start, markOf(index), page_.textWidth(), styles_, exclusion);
    p.dirty = false;
    // A new layout must be placed again; flow never takes it for unchanged.
    p.flowed = false;
    ++layoutsMade_;
}

void DocumentLayout::update()
{
    // Boxes come first, because refreshing them can mark paragraphs dirty in the range laid out
    // below.
    if (boxesDirty_)
        refreshBoxes();
    int flowTo = -1;
    if (dirtyFrom_ >= 0) {
        for (int k = dirtyFrom_; k <= dirtyTo_ && k < paragraphCount(); ++k)
            if (paras_[static_cast<std::size_t>(k)].dirty) {
                layOut(k);
                flowFrom_ = std::min(flowFrom_, k);
                // flowTo is the last paragraph laid out; flow does not stop early at or before it.
                flowTo = k;
            }
        dirtyFrom_ = dirtyTo_ = -1;
    }
    if (flowFrom_ < paragraphCount())
        flow(flowFrom_, flowTo);
    // The whole flow is now valid.
    flowFrom_ = paragraphCount();
}

void DocumentLayout::flow(int from, int until)
{
    int page = 0;
    float y = 0;
    // The flow resumes where the previous paragraph left off.
    if (from > 0) {
        const Para& before = paras_[static_cast<std::size_t>(from) - 1];
        page = before.endPage;
        y = before.endY;
    }
    const float bottom = page_.textHeight();
    for (int k = from; k < paragraphCount(); ++k) {
        Para& p = paras_[static_cast<std::size_t>(k)];
        // Once the flow enters an unchanged paragraph where it entered before, the rest
        // of the document stands as it stood.
        if (k > until && k > from && p.flowed && p.startPage == page && p.startY == y)
            return;
        p.startPage = page;
        p.startY = y;
        y += p.layout.spaceBefore;
        for (LineBox& line : p.layout.lines) {
            // A line that would cross the bottom goes to a new page: at y 640 with bottom 648, a
            // 14 pt line moves to y 0 of the next page. A line already at the top stays, so a line
            // taller than the page is still placed.
            if (y + line.height > bottom && y > 0.01f) {
                ++page;
                y = 0;
            }
            line.page = page;
            line.y = y;
            y += line.height;
        }
        // A text box beside a short paragraph keeps the next paragraph below it.
        const float lines = p.layout.lines.back().top + p.layout.lines.back().height;
        // When the boxes beside the paragraph are taller than its lines, y moves down to their
        // bottom, but never past the page bottom.
        if (p.layout.minHeight > lines)
            y = std::min(bottom, y + p.layout.minHeight - lines);
        y += p.layout.spaceAfter;
        p.endPage = page;
        p.endY = y;
        p.firstPage = p.layout.lines.front().page;
        p.lastPage = p.layout.lines.back().page;
        p.flowed = true;
    }
    // The page count is the last paragraph's last page plus one.
    pageCount_ = paras_.back().lastPage + 1;
}

int DocumentLayout::pageCount()
{
    update();
    return pageCount_;
}

const ParagraphLayout& DocumentLayout::paragraph(int index)
{
    update();
    return paras_[static_cast<std::size_t>(index)].layout;
}

CaretPlace DocumentLayout::caretPlace(int position)
{
    update();
    position = std::clamp(position, 0, count_ - 1);
    const Para& para = paras_[static_cast<std::size_t>(paragraphAt(position))];
    const ParagraphLayout& p = para.layout;
    const int i = position - para.start;
    const LineBox& line = p.lines[static_cast<std::size_t>(p.lineOf(i))];
    // The caret takes the font of the character before it on its line.
    const CharStyle& s = p.styleAt(i > line.from ? i - 1 : i);
    const float baseline = page_.top + line.y + line.ascent;
    const float raise = static_cast<float>(s.format().position);
    const float x = page_.left + p.x[static_cast<std::size_t>(i)];
    CaretPlace place;
    place.page = line.page;
    place.baseline = baseline;
    // The rectangle follows the raised character. For example, baseline 100, position 3 and ascent
    // 10 give a top of 87, and the height is ascent plus descent.
    place.rect = QRectF(x, baseline - raise - s.ascent(), 0, s.ascent() + s.descent());
    place.line = QRectF(page_.left, page_.top + line.y, page_.textWidth(), line.height);
    return place;
}

int DocumentLayout::hitTest(int page, QPointF point)
{
    update();
    // A page before the first gives position 0; a page past the last gives the final mark.
    if (page < 0)
        return 0;
    if (page >= pageCount_)
        return count_ - 1;
    // The first paragraph that ends on or after the page. The loop then walks while paragraphs
    // start on or before it.
    auto it = std::lower_bound(paras_.begin(), paras_.end(), page,
                               [](const Para& p, int pg) { return p.lastPage < pg; });
    const Para* para = nullptr;
    const LineBox* chosen = nullptr;
    // Takes the first line on the page whose bottom lies below the point, or else the last line on
    // the page.
    for (; it != paras_.end() && it->firstPage <= page; ++it) {
        for (const LineBox& line : it->layout.lines) {
            if (line.page != page)
                continue;
            para = &*it;
            chosen = &line;
            if (point.y() < page_.top + line.y + line.height)
                break;
        }
        if (chosen && point.y() < page_.top + chosen->y + chosen->height)
            break;
    }
    if (!chosen)
        return count_ - 1;
    const ParagraphLayout& p = para->layout;
    const float px = static_cast<float>(point.x()) - page_.left;
    // Falls back to the line's first position when no pen position gets nearer.
    int best = chosen->from;
    float bestDistance = INFINITY;
    auto consider = [&](float x, int position) {
        const float d = std::abs(px - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = position;
        }
    };
    // Characters drawn over each other (a syllable pulled back under its neume, a sign over
    // it) are told apart by height: the click goes to the character whose ink stands nearest
    // to it vertically, the later one when they tie.
    const float baseline = page_.top + chosen->y + chosen->ascent;
    const float py = static_cast<float>(point.y());
    int hit = -1;
    float hitDistance = INFINITY;
    for (int i = chosen->from; i < chosen->to; ++i) {
        const char16_t c = p.codes[static_cast<std::size_t>(i)];
        const float x = p.x[static_cast<std::size_t>(i)];
        if (c == kMark || c == kBreak) {
            consider(x, i);
            continue;
        }
        const float w = p.width[static_cast<std::size_t>(i)];
        if (w > 0 && px >= x && px <= x + w) {
            const CharStyle& s = p.styleAt(i);
            const float top = baseline - static_cast<float>(s.format().position) - s.ascent();
            const float bottom = top + s.ascent() + s.descent();
            const float d = py < top ? top - py : py > bottom ? py - bottom : 0.0f;
            // With <=, the later of two tying characters wins.
            if (d <= hitDistance) {
                hitDistance = d;
                hit = i;
            }
        }
        consider(x, i);
        // The pen position after the last character of a line that wraps softly is not offered,
        // since that position belongs to the next line.
        if (i + 1 < chosen->to || chosen->hardEnd)
            consider(p.penAfter(i), i + 1);
    }
    if (hit >= 0) {
        const float x = p.x[static_cast<std::size_t>(hit)], w = p.width[static_cast<std::size_t>(hit)];
        // A click on the right half of the hit character goes after it, but never past the end of
        // a softly wrapped line.
        const bool after = px >= x + w / 2 && (hit + 1 < chosen->to || chosen->hardEnd);
        return para->start + hit + (after ? 1 : 0);
    }
    return para->start + best;
}

std::pair<int, int> DocumentLayout::lineRange(int position)
{
    update();
    position = std::clamp(position, 0, count_ - 1);
    const Para& para = paras_[static_cast<std::size_t>(paragraphAt(position))];
    const LineBox& line = para.layout.lines[static_cast<std::size_t>(para.layout.lineOf(position - para.start))];
    // to - 1 is the line's last position: its break, its mark or the position after its last
    // character.
    return {para.start + line.from, para.start + line.to - 1};
}

void DocumentLayout::paintLine(QPainter& painter, const ParagraphLayout& p, const LineBox& line, QPointF origin,
                               int selFrom, int selTo)
{
    const float left = static_cast<float>(origin.x());
    const float baseline = static_cast<float>(origin.y()) + line.ascent;
    auto at = [](const auto& v, int i) { return v[static_cast<std::size_t>(i)]; };

    // Highlight behind the characters that carry one.
    for (int i = line.from; i < line.to; ++i) {
        // Tab keeps its highlight; other control characters get none.
        const CharStyle& s = p.styleAt(i);
        const QColor h = highlightColor(s.format().highlight);
        if (!h.isValid() || (isControl(at(p.codes, i)) && at(p.codes, i) != u'\t'))
            continue;
        const float raise = static_cast<float>(s.format().position);
        // Negative letter spacing does not narrow the highlight below the glyph's width.
        painter.fillRect(QRectF(left + at(p.x, i), baseline - raise - s.ascent(),
                                std::max(at(p.width, i) + s.format().spacing, at(p.width, i)),
                                s.ascent() + s.descent()),
                         h);
    }
    // The selection behind the text.
    const int a = std::max(selFrom, line.from), b = std::min(selTo, line.to);
    if (a < b) {
        float l = INFINITY, r = -INFINITY;
        for (int i = a; i < b; ++i) {
            const float x = at(p.x, i);
            const bool control = isControl(at(p.codes, i)) && at(p.codes, i) != u'\t';
            l = std::min(l, x);
            // One rectangle from the leftmost selected pen to the rightmost right edge. Controls
            // show kControlWidth wide, and negative widths count as zero.
            r = std::max(r, x + (control ? kControlWidth : std::max(at(p.width, i), 0.0f)));
        }
        painter.fillRect(QRectF(left + l, origin.y(), r - l, line.height), kSelection);
    }
    // The glyphs, in runs of one style and one font.
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions;
    int i = line.from;
    while (i < line.to) {
        const char16_t c = at(p.codes, i);
        if (isControl(c)) {
            ++i;
            continue;
        }
        const CharStyle& s = p.styleAt(i);
        const bool fallback = (at(p.glyphs, i) & ParagraphLayout::kFallbackBit) != 0;
        int j = i;
        glyphs.clear();
        positions.clear();
        const float x0 = left + at(p.x, i);
        const float sx = s.scale();
        // A run breaks at a control character, at a change of style or at a change between the
        // primary and the fallback font. Styles are compared by address.
        while (j < line.to && !isControl(at(p.codes, j)) && &p.styleAt(j) == &s &&
               ((at(p.glyphs, j) & ParagraphLayout::kFallbackBit) != 0) == fallback) {
            glyphs.push_back(at(p.glyphs, j) & ~ParagraphLayout::kFallbackBit);
            // The painter is scaled by sx, so positions are divided by it. With sx 0.5, a glyph 10
            // pt into the run sits at 20 in the run, which the scale draws back at 10.
            positions.emplace_back((left + at(p.x, j) - x0) / sx, 0.0);
            ++j;
        }
        QGlyphRun run;
        run.setRawFont(s.font(fallback));
        run.setGlyphIndexes(QList<quint32>(glyphs.begin(), glyphs.end()));
        run.setPositions(QList<QPointF>(positions.begin(), positions.end()));
        const CharFormat& f = s.format();
        const float y = baseline - static_cast<float>(f.position);
        auto draw = [&](QPointF offset, const QColor& color) {
            painter.save();
            painter.translate(QPointF(x0, y) + offset);
            if (sx != 1.0f)
                painter.scale(sx, 1.0);
            painter.setPen(color);
            painter.drawGlyphRun(QPointF(0, 0), run);
            painter.restore();
        };
        // Shadow offset in points: 0.05 of the size, at least 0.6. A 12 pt font gives 0.6 and a 20
        // pt font gives 1.0.
        const float d = std::max(0.6f, f.size * 0.05f);
        if (f.shadow)
            draw(QPointF(d, d), kShadow);
        if (f.emboss) {
            draw(QPointF(d * 0.6, d * 0.6), kShadow);
            // Emboss draws a grey layer first, then the face in white for the automatic colour or
            // else the colour lightened.
            draw(QPointF(), f.color == kColorAutomatic ? QColor(Qt::white) : s.color().lighter(160));
        } else {
            draw(QPointF(), s.color());
        }
        i = j;
    }
}

void DocumentLayout::paintPage(QPainter& painter, int page, int selStart, int selEnd, const QRectF& clip)
{
    update();
    // Same search as hitTest: the paragraphs from the first one ending on this page to the last
    // one starting on it.
    auto it = std::lower_bound(paras_.begin(), paras_.end(), page,
                               [](const Para& p, int pg) { return p.lastPage < pg; });
    for (; it != paras_.end() && it->firstPage <= page; ++it) {
        for (const LineBox& line : it->layout.lines) {
            if (line.page != page)
                continue;
            const QPointF origin(page_.left, page_.top + line.y);
            // A default clip is invalid and draws every line; otherwise lines wholly above or
            // below the clip are skipped.
            if (clip.isValid() && (origin.y() > clip.bottom() || origin.y() + line.height < clip.top()))
                continue;
            paintLine(painter, it->layout, line, origin, selStart - it->start, selEnd - it->start);
        }
    }
    // Boxes are painted after the text, with a white fill, at the left margin and the top of their
    // anchor paragraph's first line.
    for (const auto& box : boxes_) {
        const Para& para = paras_[static_cast<std::size_t>(box->paragraph)];
        const LineBox& first = para.layout.lines.front();
        if (first.page != page)
            continue;
        const QRectF frame(page_.left, page_.top + first.y, box->width, box->height);
        painter.save();
        painter.setPen(QPen(kShadow, 0.5));
        painter.setBrush(Qt::white);
        painter.drawRect(frame);
        painter.restore();
        float y = static_cast<float>(frame.top());
        for (const ParagraphLayout& p : box->paras) {
            for (const LineBox& line : p.lines)
                paintLine(painter, p, line, QPointF(frame.left(), y + line.top), 0, 0);
            y += p.linesHeight();
        }
    }
}

} // namespace qz::docview
