/*
 * Holds a whole document in memory as a gap buffer of cells. Each cell is a UTF-16 code plus
 * interned ids of its character and paragraph format, and the content ends in a paragraph mark
 * that typing, deleting and find leave in place. Each guarded call first checks the failing flag,
 * so a test can make the document throw PortError. Edits pass through splice, which records the
 * removed cells in the open undo step, then through rawReplace, which updates counts, anchors and
 * shapes and notifies observers. Edit and SelectionWatch are scope guards that group a call's
 * splices into one step and report selection moves.
 */
#include "memory_document.h"

#include "font_families.h"
#include "gap_buffer.h"
#include "text_pattern.h"

#include <QChar>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

namespace qz {

namespace {

constexpr char16_t kParagraphMark = u'\r';
constexpr char16_t kLineBreak = u'\v';
// Steps kept on each of the undo and redo stacks; beyond this the oldest is dropped.
constexpr std::size_t kUndoLimit = 500;

// Codes below 0x20 are never remapped into the symbol range when read.
bool isControl(char16_t c) { return c < 0x20; }
bool endsLine(char16_t c) { return c == kParagraphMark || c == kLineBreak; }

// One stored character. format and paragraph are ids into Impl's formats and paragraphs tables.
struct Cell {
    char16_t code = 0;
    std::uint32_t format = 0;     // character format id
    std::uint32_t paragraph = 0;  // paragraph format id; meaningful on a paragraph mark
};

// A text box. Edits before its anchor shift it, and replacing a span around it pulls it to the
// span's start.
struct Shape {
    QString text;
    int anchor = 0;  // a position inside the anchor paragraph
};

// A tracked position. moveOnInsert decides whether an insertion exactly at it pushes it forward.
struct MovingPosition {
    int position = 0;
    bool moveOnInsert = false;
};

// Gives equal values one dense id, assigned in order of first sight, so cells compare formats by
// id. The shown methods never remove or reuse an id.
template <typename T>
class Interner {
public:
    std::uint32_t id(const T& value)
    {
        auto it = ids_.find(value);
        if (it != ids_.end())
            return it->second;
        const auto id = static_cast<std::uint32_t>(values_.size());
        values_.push_back(value);
        ids_.emplace(value, id);
        return id;
    }
    const T& operator[](std::uint32_t id) const { return values_[id]; }
    std::size_t size() const { return values_.size(); }

private:
    std::deque<T> values_;  // stable references while growing
    std::unordered_map<T, std::uint32_t> ids_;
};

} // namespace

struct MemoryDocument::Impl {
    QString name;
    std::shared_ptr<const SourcePackage> source;  // the file it was opened from, kept for the save
    GapBuffer<Cell> cells;
    Interner<CharFormat> formats;
    Interner<ParagraphFormat> paragraphs;
    mutable std::vector<std::int8_t> symbolFlags;  // per format id: -1 unknown, 0 no, 1 yes
    QSet<QString> symbolFonts;
    // Number of stored paragraph marks, kept up to date by rawReplace instead of being counted on
    // each call.
    int paragraphCount = 0;
    // The selection is [selStart, selEnd); equal values mean a caret.
    int selStart = 0;
    int selEnd = 0;
    // Format id that text typed at a collapsed caret takes. setSelectionFont on a caret changes
    // only this.
    std::uint32_t insertionFormat = 0;
    std::vector<Shape> shapes;
    // Anchors by id, handed out from nextAnchor starting at 1.
    std::unordered_map<int, MovingPosition> anchors;
    int nextAnchor = 1;
    // When set, check() makes each guarded call throw PortError.
    bool failing = false;

    // One replacement as undo needs it: the cells removed at pos and how many cells were put in
    // their place.
    struct Splice {
        int pos;
        std::vector<Cell> removed;
        int inserted;
    };
    // An undo unit: its splices in order, plus the selection, insertion format and shapes as they
    // stood before it.
    struct Step {
        std::vector<Splice> splices;
        int selStart, selEnd;
        std::uint32_t insertionFormat;
        std::vector<Shape> shapes;
    };
    std::deque<Step> undoStack;
    std::deque<Step> redoStack;
    // The step being gathered while groupDepth is above zero. Splices made with no open step are
    // not recorded.
    std::optional<Step> openStep;
    int groupDepth = 0;
    std::vector<DocumentObserver*> observers;

    template <typename F>
    void notify(F&& f) const
    {
        // Iterates over a copy of the list, so an observer may add or remove observers from inside
        // a callback.
        for (DocumentObserver* o : std::vector<DocumentObserver*>(observers))
            f(*o);
    }

    // Tells the observers when the selection moved during its lifetime.
    struct SelectionWatch {
        const Impl& d;
        int start, end;
        explicit SelectionWatch(const Impl& impl) : d(impl), start(impl.selStart), end(impl.selEnd) {}
        ~SelectionWatch()
        {
            // Compares with the values captured at construction, so moving away and back within
            // one call notifies nothing.
            if (d.selStart != start || d.selEnd != end)
                d.notify([](DocumentObserver& o) { o.selectionChanged(); });
        }
    };

    int count() const { return static_cast<int>(cells.size()); }

    void check() const
    {
        if (failing)
            throw PortError(QStringLiteral("Το έγγραφο δεν είναι διαθέσιμο"));
    }

    // Caches per format id whether its font name is in symbolFonts. The cache grows lazily as
    // formats are interned and is cleared when the set changes.
    bool isSymbolFormat(std::uint32_t id) const
    {
        if (symbolFlags.size() < formats.size())
            symbolFlags.resize(formats.size(), -1);
        auto& flag = symbolFlags[id];
        if (flag < 0)
            flag = symbolFonts.contains(formats[id].name) ? 1 : 0;
        return flag == 1;
    }

    char16_t readCode(const Cell& c) const
    {
        if (isControl(c.code) || !isSymbolFormat(c.format))
            return c.code;
        // A symbol-font character reads as 0xF000 plus its low byte, whatever its high byte: a
        // stored 0x0041 reads as 0xF041.
        return static_cast<char16_t>(0xF000 | (c.code & 0xFF));
    }

    QString readText(int from, int to) const
    {
        QString text;
        text.reserve(std::max(0, to - from));
        for (int i = from; i < to; ++i)
            text.append(QChar(readCode(cells[static_cast<std::size_t>(i)])));
        return text;
    }

    const Cell& cell(int i) const { return cells[static_cast<std::size_t>(i)]; }

    // The font of the characters [from, to), from < to: absent members where they differ.
    Font fontOf(int from, int to) const
    {
        // Starts from the first cell's font and intersects only where the id changes, so a run of
        // equal ids adds no work.
        Font font = Font::of(formats[cell(from).format]);
        std::uint32_t last = cell(from).format;
        for (int i = from + 1; i < to; ++i) {
            const auto id = cell(i).format;
            if (id != last)
                font.intersect(formats[id]);
            last = id;
        }
        return font;
    }

    // What a selection set to [start, end) reads, without setting it.
    RangeRead readRange(int start, int end) const
    {
        // Both ends are clamped to [0, count()]. An empty range reads no text, and the font a
        // caret there would type with, taken at most at the final mark.
        start = std::clamp(start, 0, count());
        end = std::clamp(end, 0, count());
        if (end <= start)
            return {QString(), Font::of(formats[formatForCaret(std::min(start, count() - 1))])};
        return {readText(start, end), fontOf(start, end)};
    }

    // Refuses, before anything changes, the values the word processor refuses.
    static void checkFont(const Font& font)
    {
        // kColorAutomatic passes. Any other colour must lie in 0..0xFFFFFF, size in 1..1638 and
        // scaling in 1..600, all checked before any cell changes.
        if (font.color && *font.color != kColorAutomatic && (*font.color < 0 || *font.color > 0xFFFFFF))
            throw PortError(QStringLiteral("Η τιμή του χρώματος δεν είναι αποδεκτή"));
        if (font.size && !(*font.size >= 1.0f && *font.size <= 1638.0f))
            throw PortError(QStringLiteral("Η τιμή του μεγέθους δεν είναι αποδεκτή"));
        if (font.scaling && (*font.scaling < 1 || *font.scaling > 600))
            throw PortError(QStringLiteral("Η τιμή της κλίμακας δεν είναι αποδεκτή"));
    }

    // The format text typed at a collapsed position takes: that of the character before it,
    // or at the start of a paragraph that of the character after it.
    std::uint32_t formatForCaret(int p) const
    {
        // In "ab\rc\r", caret 2 takes b's format, caret 3 follows a mark and takes c's format, and
        // caret 0 takes a's.
        if (p > 0 && cell(p - 1).code != kParagraphMark)
            return cell(p - 1).format;
        return cell(std::min(p, count() - 1)).format;
    }

    // The paragraph format id in force at p: that of the mark ending its paragraph.
    int markAtOrAfter(int p) const
    {
        // Never goes past the last cell, the document's final mark.
        while (p < count() - 1 && cell(p).code != kParagraphMark)
            ++p;
        return p;
    }

    // Lines end at a paragraph mark or a line break. lineStart walks back to just after one;
    // lineEnd walks forward onto one.
    int lineStart(int p) const
    {
        while (p > 0 && !endsLine(cell(p - 1).code))
            --p;
        return p;
    }
    int lineEnd(int p) const
    {
        while (p < count() - 1 && !endsLine(cell(p).code))
            ++p;
        return p;
    }
    int paragraphStart(int p) const
    {
        while (p > 0 && cell(p - 1).code != kParagraphMark)
            --p;
        return p;
    }

    // ---- edits and undo -------------------------------------------------

    void beginGroup()
    {
        // Only the outermost begin opens a step, snapshotting the selection, insertion format and
        // shapes for undo.
        if (groupDepth++ == 0)
            openStep = Step{{}, selStart, selEnd, insertionFormat, shapes};
    }

    void endGroup()
    {
        // An unmatched end is ignored.
        if (groupDepth == 0)
            return;
        if (--groupDepth == 0) {
            // A group with no splices leaves no step and keeps the redo stack; a recorded step
            // clears redo.
            if (openStep && !openStep->splices.empty()) {
                redoStack.clear();
                undoStack.push_back(std::move(*openStep));
                if (undoStack.size() > kUndoLimit)
                    undoStack.pop_front();
            }
            openStep.reset();
        }
    }

    // Pairs beginGroup with endGroup, so each splice of one call lands in one undo step, or in the
    // caller's step when nested inside beginUndoGroup.
    struct Edit {
        Impl& d;
        explicit Edit(Impl& impl) : d(impl) { d.beginGroup(); }
        ~Edit() { d.endGroup(); }
    };

    void rawReplace(int pos, int n, const std::vector<Cell>& with)
    {
        // The count is adjusted before the buffer changes, because the removed cells must still be
        // readable.
        for (int i = pos; i < pos + n; ++i)
            if (cell(i).code == kParagraphMark)
                --paragraphCount;
        for (const Cell& c : with)
            if (c.code == kParagraphMark)
                ++paragraphCount;
        cells.replace(static_cast<std::size_t>(pos), static_cast<std::size_t>(n), with.begin(), with.end());
        const int delta = static_cast<int>(with.size()) - n;
        // Anchors before pos stay put. An anchor at pos stays on a pure insertion unless it has
        // moveOnInsert. Anchors past the span shift by delta, and anchors inside it go to at most
        // the end of the new cells.
        for (auto& [id, a] : anchors) {
            if (a.position < pos || (a.position == pos && (n > 0 || !a.moveOnInsert)))
                continue;
            if (a.position >= pos + n)
                a.position += delta;
            else
                a.position = std::min(a.position, pos + static_cast<int>(with.size()));
        }
        // Unlike an anchor, a shape anchored exactly at pos moves forward on an insertion there.
        for (Shape& s : shapes) {
            if (s.anchor >= pos + n)
                s.anchor += delta;
            else if (s.anchor > pos)
                s.anchor = pos;
        }
        // A splice that removes and inserts nothing is not reported.
        if (n > 0 || !with.empty()) {
            const DocumentChange change{pos, n, static_cast<int>(with.size())};
            notify([&](DocumentObserver& o) { o.textChanged(change); });
        }
    }

    void splice(int pos, int n, const std::vector<Cell>& with)
    {
        // The removed cells are copied before rawReplace overwrites them.
        if (openStep)
            openStep->splices.push_back(
                {pos, cells.slice(static_cast<std::size_t>(pos), static_cast<std::size_t>(n)),
                 static_cast<int>(with.size())});
        rawReplace(pos, n, with);
    }

    // Takes back the last step of `from` and records its inverse on `to`: undo moves a step
    // from the undo stack to the redo stack, redo moves it back.
    bool revertOne(std::deque<Step>& from, std::deque<Step>& to)
    {
        if (from.empty())
            return false;
        Step step = std::move(from.back());
        from.pop_back();
        Step inverse{{}, selStart, selEnd, insertionFormat, shapes};
        // Splices are undone last first, each putting its removed cells back over the ones it
        // inserted. The inverse records the reverse splices, so the same routine can redo them.
        for (auto it = step.splices.rbegin(); it != step.splices.rend(); ++it) {
            inverse.splices.push_back({it->pos,
                                       cells.slice(static_cast<std::size_t>(it->pos),
                                                   static_cast<std::size_t>(it->inserted)),
                                       static_cast<int>(it->removed.size())});
            rawReplace(it->pos, it->inserted, it->removed);
        }
        // The selection, insertion format and shapes come back as they were before the step, not
        // as the splices left them.
        shapes = std::move(step.shapes);
        selStart = step.selStart;
        selEnd = step.selEnd;
        insertionFormat = step.insertionFormat;
        to.push_back(std::move(inverse));
        if (to.size() > kUndoLimit)
            to.pop_front();
        // Each rawReplace has already sent textChanged; shapesChanged follows every undone or
        // redone step.
        notify([](DocumentObserver& o) { o.shapesChanged(); });
        return true;
    }

    std::vector<Cell> cellsOf(const QString& text, std::uint32_t format, std::uint32_t paragraph) const
    {
        std::vector<Cell> out;
        out.reserve(static_cast<std::size_t>(text.size()));
        for (QChar c : text)
            out.push_back({c.unicode(), format, paragraph});
        return out;
    }

    // Inserts text at p in the given format; paragraph marks typed there share the
    // paragraph format of the paragraph they split.
    void insert(int p, const QString& text, std::uint32_t format)
    {
        // The paragraph id is read from the mark that ends p's paragraph, so a typed mark copies
        // that paragraph's format.
        splice(p, 0, cellsOf(text, format, cell(markAtOrAfter(p)).paragraph));
    }

    void collapse(int p)
    {
        selStart = selEnd = p;
        // A caret also resets the insertion format to what typing there would take.
        insertionFormat = formatForCaret(p);
    }

    // Rewrites the character format of [from, to) through f (old id -> new id).
    template <typename F>
    void reformat(int from, int to, F&& f)
    {
        if (from >= to)
            return;
        // memo maps each old id to its new one once per call. When no id changes, nothing is
        // spliced and no undo entry is made.
        std::unordered_map<std::uint32_t, std::uint32_t> memo;
        std::vector<Cell> out;
        out.reserve(static_cast<std::size_t>(to - from));
        bool changed = false;
        for (int i = from; i < to; ++i) {
            Cell c = cell(i);
            auto it = memo.find(c.format);
            if (it == memo.end())
                it = memo.emplace(c.format, f(c.format)).first;
            changed = changed || it->second != c.format;
            c.format = it->second;
            out.push_back(c);
        }
        if (changed)
            splice(from, to - from, out);
    }

    // Applies the font's present members over a copy of the format and interns the result, so
    // equal outcomes share one id.
    std::uint32_t withFont(std::uint32_t id, const Font& font)
    {
        CharFormat f = formats[id];
        font.applyTo(f);
        return formats.id(f);
    }

    // ---- find -----------------------------------------------------------

    struct Match {
        int start;
        int end;
    };

    std::optional<Match> matchAt(int pos, int limit, const FindSpec& spec, const TextPattern& pattern,
                                 std::vector<std::int8_t>& fmtOk) const
    {
        // fmtOk caches per format id whether spec.font matches. The caller keeps it across calls,
        // and it grows to the current number of formats.
        auto ok = [&](int i) {
            if (!spec.format)
                return true;
            const auto id = cell(i).format;
            if (fmtOk.size() <= id)
                fmtOk.resize(formats.size(), -1);
            if (fmtOk[id] < 0)
                fmtOk[id] = spec.font.matches(formats[id]) ? 1 : 0;
            return fmtOk[id] == 1;
        };
        // An empty pattern with a format condition matches the longest run of matching cells from
        // pos. Without a format condition it matches nothing.
        if (pattern.empty()) {
            if (!spec.format || !ok(pos))
                return std::nullopt;
            int end = pos + 1;
            while (end < limit && ok(end))
                ++end;
            return Match{pos, end};
        }
        auto at = [&](int i) { return readCode(cell(i)); };
        auto end = pattern.matchAt(pos, limit, at, ok);
        if (!end)
            return std::nullopt;
        // Whole word rejects a match that touches a letter or digit on either side, as read
        // through readCode.
        if (spec.matchWholeWord) {
            auto word = [&](int i) { return QChar(at(i)).isLetterOrNumber(); };
            if ((pos > 0 && word(pos - 1)) || (*end < count() && word(*end)))
                return std::nullopt;
        }
        return Match{pos, *end};
    }

    std::optional<Match> findIn(int from, int to, const FindSpec& spec, const TextPattern& pattern,
                                std::vector<std::int8_t>& fmtOk) const
    {
        if (spec.forward) {
            for (int p = from; p < to; ++p) {
                if (auto m = matchAt(p, to, spec, pattern, fmtOk)) {
                    // A format-only run found mid-run starts where the run starts.
                    return m;
                }
            }
        } else {
            // Starts are tried from to - 1 downward, so the match starting nearest before to wins;
            // every match still ends at most at to.
            for (int p = to - 1; p >= from; --p)
                if (auto m = matchAt(p, to, spec, pattern, fmtOk)) {
                    if (pattern.empty())  // the whole run ending here
                        while (m->start > from && matchAt(m->start - 1, to, spec, pattern, fmtOk))
                            --m->start;
                    return m;
                }
        }
        return std::nullopt;
    }

    // The cells that replace one match.
    void replacement(const FindSpec& spec, const Match& m, std::vector<Cell>& out,
                     std::unordered_map<std::uint32_t, std::uint32_t>& memo)
    {
        // Caches the new format id per old id across every match of one replace call.
        auto mapped = [&](std::uint32_t id) {
            auto it = memo.find(id);
            if (it == memo.end())
                it = memo.emplace(id, withFont(id, spec.replacementFont)).first;
            return it->second;
        };
        if (spec.replacementText.isEmpty()) {
            if (spec.replacementFont.empty())
                return;  // nothing to put back: the match is deleted
            // Empty replacement text with a font keeps the matched cells and only reformats them.
            for (int i = m.start; i < m.end; ++i) {
                Cell c = cell(i);
                c.format = mapped(c.format);
                out.push_back(c);
            }
            return;
        }
        // Replacement text takes the format and paragraph id of the match's first cell, the format
        // mapped through the replacement font.
        const Cell& first = cell(m.start);
        for (QChar ch : spec.replacementText)
            out.push_back({ch.unicode(), mapped(first.format), first.paragraph});
    }
};

// A new document starts as a single paragraph mark with default formats, so count() is at least
// one.
MemoryDocument::MemoryDocument(QString name) : d(std::make_unique<Impl>())
{
    d->name = std::move(name);
    d->symbolFonts = familyMusicFontNames();
    const Cell mark{kParagraphMark, d->formats.id(defaultCharFormat()), d->paragraphs.id(ParagraphFormat{})};
    std::vector<Cell> initial{mark};
    d->cells.assign(initial);
    d->paragraphCount = 1;
    d->insertionFormat = mark.format;
}

MemoryDocument::~MemoryDocument() = default;

CharFormat MemoryDocument::defaultCharFormat() { return CharFormat{}; }

std::unique_ptr<MemoryDocument> MemoryDocument::fromContent(const DocumentContent& content, QString name)
{
    auto doc = std::make_unique<MemoryDocument>(std::move(name));
    Impl& d = *doc->d;
    std::vector<Cell> cells;
    std::vector<int> paragraphStarts;
    const std::vector<Paragraph> fallback{Paragraph{}};
    // Content with no paragraphs still yields one empty paragraph, so the final mark exists.
    const auto& paragraphs = content.paragraphs.empty() ? fallback : content.paragraphs;
    for (const Paragraph& p : paragraphs) {
        paragraphStarts.push_back(static_cast<int>(cells.size()));
        const auto paragraph = d.paragraphs.id(p.format);
        for (const TextRun& run : p.runs) {
            const auto format = d.formats.id(run.format);
            for (QChar c : run.text)
                cells.push_back({c.unicode(), format, paragraph});
        }
        // Each paragraph ends with a mark in its markFormat and its paragraph format.
        cells.push_back({kParagraphMark, d.formats.id(p.markFormat), paragraph});
    }
    int marks = 0;
    for (const Cell& c : cells)
        marks += c.code == kParagraphMark;
    d.cells.assign(std::move(cells));
    d.paragraphCount = marks;
    for (const TextBox& box : content.textBoxes) {
        // Out-of-range anchor indexes are clamped: 7 in a three-paragraph document anchors to
        // paragraph 2, at its first cell.
        const int index = std::clamp(box.anchorParagraph, 0, static_cast<int>(paragraphStarts.size()) - 1);
        d.shapes.push_back({box.text, paragraphStarts[static_cast<std::size_t>(index)]});
    }
    d.source = content.source;
    d.collapse(0);
    return doc;
}

DocumentContent MemoryDocument::toContent() const
{
    DocumentContent content;
    Paragraph current;
    std::vector<int> paragraphStarts{0};
    for (int i = 0; i < d->count(); ++i) {
        const Cell& c = d->cell(i);
        if (c.code == kParagraphMark) {
            current.format = d->paragraphs[c.paragraph];
            current.markFormat = d->formats[c.format];
            content.paragraphs.push_back(std::move(current));
            current = Paragraph{};
            paragraphStarts.push_back(i + 1);
            continue;
        }
        const CharFormat& f = d->formats[c.format];
        // Adjacent characters with equal formats merge into one run; a mark closes the paragraph
        // and starts the next.
        if (current.runs.empty() || !(current.runs.back().format == f))
            current.runs.push_back({QString(), f});
        current.runs.back().text.append(QChar(c.code));
    }
    for (const Shape& s : d->shapes) {
        // The start after the final mark is left out of the search, so an upper_bound gives the
        // paragraph holding the anchor. In "abc\rdefg\r" the starts are {0, 4, 9}, and anchor 5 or
        // 9 yields index 1.
        const auto it = std::upper_bound(paragraphStarts.begin(), paragraphStarts.end() - 1, s.anchor);
        content.textBoxes.push_back({s.text, static_cast<int>(it - paragraphStarts.begin()) - 1});
    }
    content.source = d->source;
    return content;
}

void MemoryDocument::setName(QString name) { d->name = std::move(name); }

void MemoryDocument::setSymbolFonts(QSet<QString> names)
{
    d->symbolFonts = std::move(names);
    // The cached flags are cleared, since a format's symbol status may change with the set.
    d->symbolFlags.clear();
}

const QSet<QString>& MemoryDocument::symbolFonts() const { return d->symbolFonts; }
bool MemoryDocument::isSymbolFont(const QString& name) const { return d->symbolFonts.contains(name); }
void MemoryDocument::setFailing(bool failing) { d->failing = failing; }

char16_t MemoryDocument::storedCode(int position) const { return d->cell(position).code; }
const CharFormat& MemoryDocument::charFormatAt(int position) const { return d->formats[d->cell(position).format]; }

const ParagraphFormat& MemoryDocument::paragraphFormatAt(int position) const
{
    // The position is clamped, so any value reads the format of some paragraph.
    return d->paragraphs[d->cell(d->markAtOrAfter(std::clamp(position, 0, d->count() - 1))).paragraph];
}

void MemoryDocument::addObserver(DocumentObserver* observer) { d->observers.push_back(observer); }

void MemoryDocument::removeObserver(DocumentObserver* observer)
{
    std::erase(d->observers, observer);
}

QString MemoryDocument::name() const
{
    d->check();
    return d->name;
}

int MemoryDocument::charactersCount() const
{
    d->check();
    return d->count();
}

int MemoryDocument::paragraphsCount() const
{
    d->check();
    return d->paragraphCount;
}

int MemoryDocument::selectionStart() const
{
    d->check();
    return d->selStart;
}

int MemoryDocument::selectionEnd() const
{
    d->check();
    return d->selEnd;
}

void MemoryDocument::setRange(int start, int end)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    start = std::clamp(start, 0, d->count());
    end = std::clamp(end, 0, d->count());
    // An empty or reversed range collapses at start, kept at most on the final mark: setRange(5,
    // 5) in a 5-cell document puts the caret at 4.
    if (end <= start) {
        d->collapse(std::min(start, d->count() - 1));
        return;
    }
    d->selStart = start;
    d->selEnd = end;
}

QString MemoryDocument::selectionText() const
{
    d->check();
    return d->readText(d->selStart, d->selEnd);
}

void MemoryDocument::typeText(const QString& text)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    Impl::Edit edit(*d);
    const int start = d->selStart;
    const int end = std::min(d->selEnd, d->count() - 1);  // the final mark stays
    // A replaced selection gives its first character's format to the new text; a caret uses
    // insertionFormat.
    const auto format = start < end ? d->cell(start).format : d->insertionFormat;
    if (start < end)
        d->splice(start, end - start, {});
    d->insert(start, text, format);
    // The caret ends after the text and keeps that format for further typing.
    d->selStart = d->selEnd = start + static_cast<int>(text.size());
    d->insertionFormat = format;
}

void MemoryDocument::insertAfter(const QString& text)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    Impl::Edit edit(*d);
    // Text goes in at the selection's end, at most before the final mark, in a caret's format
    // there. The selection then grows to cover it, and a caret becomes a selection of exactly the
    // new text.
    const int at = std::min(d->selEnd, d->count() - 1);
    d->insert(at, text, d->formatForCaret(at));
    if (d->selStart == d->selEnd)
        d->selStart = at;
    d->selStart = std::min(d->selStart, at);
    d->selEnd = at + static_cast<int>(text.size());
}

void MemoryDocument::typeBackspace()
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    Impl::Edit edit(*d);
    int start = d->selStart;
    const int end = std::min(d->selEnd, d->count() - 1);
    // A caret deletes the character before it, or nothing at 0; a selection deletes itself, apart
    // from the final mark.
    if (d->selStart == d->selEnd) {
        if (start == 0)
            return;
        start -= 1;
    }
    if (start < end)
        d->splice(start, end - start, {});
    d->collapse(start);
}

void MemoryDocument::wholeStory()
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    // The selection covers every cell, the final mark included.
    d->selStart = 0;
    d->selEnd = d->count();
}

void MemoryDocument::homeKey(bool extend)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    const int home = d->lineStart(d->selStart);
    // Extending moves only the start, and only when the line start lies before the end; otherwise
    // the caret collapses there.
    if (extend && home < d->selEnd)
        d->selStart = home;
    else
        d->collapse(home);
}

void MemoryDocument::endKey(bool extend)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    const int end = d->lineEnd(d->selEnd);
    // Same rule as homeKey, mirrored on the end.
    if (extend && end > d->selStart)
        d->selEnd = end;
    else
        d->collapse(end);
}

Font MemoryDocument::selectionFont() const
{
    d->check();
    if (d->selStart == d->selEnd)
        return Font::of(d->formats[d->insertionFormat]);
    return d->fontOf(d->selStart, d->selEnd);
}

void MemoryDocument::setSelectionFont(const Font& font)
{
    d->check();
    Impl::checkFont(font);
    // On a caret only insertionFormat changes, and no undo step is recorded.
    if (d->selStart == d->selEnd) {
        d->insertionFormat = d->withFont(d->insertionFormat, font);
        return;
    }
    Impl::Edit edit(*d);
    d->reformat(d->selStart, d->selEnd, [&](std::uint32_t id) { return d->withFont(id, font); });
}

RangeRead MemoryDocument::readRange(int start, int end) const
{
    d->check();
    return d->readRange(start, end);
}

std::vector<RangeRead> MemoryDocument::readEach(int start, int end) const
{
    d->check();
    std::vector<RangeRead> out;
    if (end > start)
        out.reserve(static_cast<std::size_t>(end - start));
    // One RangeRead per position, the same as readRange(p, p + 1) each time; empty when end <=
    // start.
    for (int p = start; p < end; ++p)
        out.push_back(d->readRange(p, p + 1));
    return out;
}

void MemoryDocument::formatRange(int start, int end, const Font& font)
{
    d->check();
    start = std::clamp(start, 0, d->count());
    end = std::clamp(end, 0, d->count());
    // An empty range returns before the font is checked, so a refused value throws only for a
    // non-empty range.
    if (end <= start)
        return;
    Impl::checkFont(font);
    Impl::Edit edit(*d);
    // Unlike setSelectionFont, this leaves the selection and insertionFormat as they are.
    d->reformat(start, end, [&](std::uint32_t id) { return d->withFont(id, font); });
}

ParagraphFormatPatch MemoryDocument::paragraphFormat() const
{
    d->check();
    // The paragraphs touched run from the selection's start to the mark ending the paragraph of
    // its last character; a caret uses its own paragraph.
    const int last = d->markAtOrAfter(std::max(d->selStart, d->selEnd - 1));
    ParagraphFormatPatch patch = ParagraphFormatPatch::of(d->paragraphs[d->cell(last).paragraph]);
    for (int i = d->selStart; i < last; ++i)
        if (d->cell(i).code == kParagraphMark)
            patch.intersect(d->paragraphs[d->cell(i).paragraph]);
    return patch;
}

void MemoryDocument::setParagraphFormat(const ParagraphFormatPatch& format)
{
    d->check();
    Impl::Edit edit(*d);
    const int last = d->markAtOrAfter(std::max(d->selStart, d->selEnd - 1));
    std::unordered_map<std::uint32_t, std::uint32_t> memo;
    std::vector<Cell> out;
    for (int i = d->selStart; i <= last; ++i) {
        Cell c = d->cell(i);
        if (c.code == kParagraphMark) {
            auto it = memo.find(c.paragraph);
            if (it == memo.end()) {
                ParagraphFormat f = d->paragraphs[c.paragraph];
                format.applyTo(f);
                it = memo.emplace(c.paragraph, d->paragraphs.id(f)).first;
            }
            c.paragraph = it->second;
        }
        out.push_back(c);
    }
    // The whole span through that mark is spliced, though only the marks' paragraph ids change, so
    // undo restores it in one piece.
    d->splice(d->selStart, last + 1 - d->selStart, out);
}

bool MemoryDocument::execute(const FindSpec& find, Replace replace)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    const TextPattern pattern(find.text, find.matchWildcards, find.matchCase || find.matchWildcards);
    std::vector<std::int8_t> fmtOk;
    const int docEnd = d->count() - 1;  // the final mark is never matched
    const bool collapsed = d->selStart == d->selEnd;

    if (replace == Replace::All) {
        int from = 0, to = docEnd;
        // With FindWrap::Stop, All covers the selection, or from a caret to the document's end.
        // Otherwise it covers the whole document before the final mark.
        if (find.wrap == FindWrap::Stop) {
            from = std::min(d->selStart, docEnd);
            to = collapsed ? docEnd : std::min(d->selEnd, docEnd);
        }
        Impl::Edit edit(*d);
        std::vector<Cell> out;
        out.reserve(static_cast<std::size_t>(to - from));
        std::unordered_map<std::uint32_t, std::uint32_t> memo;
        bool any = false;
        int selStart = d->selStart, selEnd = d->selEnd;
        const int oldStart = d->selStart, oldEnd = d->selEnd;
        // Cells outside matches are copied one by one and matches are replaced, building the new
        // span for one splice.
        for (int p = from; p < to;) {
            auto m = d->matchAt(p, to, find, pattern, fmtOk);
            if (!m) {
                out.push_back(d->cell(p++));
                continue;
            }
            any = true;
            const auto before = out.size();
            d->replacement(find, *m, out, memo);
            // A match ending before the selection shifts both its ends, and one ending inside it
            // shifts only the end. Replacing "ab" with "xyz" before a selection 5..8 gives 6..9.
            const int delta = static_cast<int>(out.size() - before) - (m->end - m->start);
            if (m->end <= oldStart)
                selStart += delta, selEnd += delta;
            else if (m->end <= oldEnd)
                selEnd += delta;
            p = m->end;
        }
        // With no match nothing is spliced, and the Edit closes an empty step, which endGroup
        // drops.
        if (!any)
            return false;
        d->splice(from, to - from, out);
        d->selStart = std::clamp(selStart, 0, d->count() - 1);
        d->selEnd = std::clamp(selEnd, d->selStart, d->count());
        if (d->selStart == d->selEnd)
            d->insertionFormat = d->formatForCaret(d->selStart);
        return true;
    }

    // One match: forward from the caret (after a selected range, so that repeated finds
    // walk on), or backward from the selection's start; wrapping when asked.
    std::optional<Impl::Match> m;
    if (find.forward) {
        // A forward search starts at a caret or just after a selection; a backward one searches
        // before the selection's start.
        const int from = collapsed ? d->selStart : d->selEnd;
        m = d->findIn(std::min(from, docEnd), docEnd, find, pattern, fmtOk);
        if (!m && find.wrap == FindWrap::Continue)
            m = d->findIn(0, std::min(from, docEnd), find, pattern, fmtOk);
    } else {
        m = d->findIn(0, std::min(d->selStart, docEnd), find, pattern, fmtOk);
        if (!m && find.wrap == FindWrap::Continue)
            m = d->findIn(std::min(d->selStart, docEnd), docEnd, find, pattern, fmtOk);
    }
    if (!m)
        return false;
    if (replace == Replace::One) {
        Impl::Edit edit(*d);
        std::vector<Cell> out;
        std::unordered_map<std::uint32_t, std::uint32_t> memo;
        d->replacement(find, *m, out, memo);
        d->splice(m->start, m->end - m->start, out);
        m->end = m->start + static_cast<int>(out.size());
    }
    // A match that shrank to nothing, as a deleted one does, leaves a caret at its place.
    if (m->start == m->end)
        d->collapse(m->start);
    else {
        d->selStart = m->start;
        d->selEnd = m->end;
    }
    return true;
}

bool MemoryDocument::executeAll(const std::vector<FindSpec>& steps)
{
    d->check();
    // Fusable: every step reformats only, over the whole document, one character at a time
    // (an empty pattern with formatting finds runs, which is the same character by character).
    std::vector<TextPattern> patterns;
    patterns.reserve(steps.size());
    for (const FindSpec& step : steps) {
        patterns.emplace_back(step.text, step.matchWildcards, step.matchCase || step.matchWildcards);
        const TextPattern& p = patterns.back();
        // Falls back to the general step-by-step executeAll unless every step only reformats,
        // matches one character or a format-only run, has no whole-word test and wraps.
        const bool oneAtATime = p.singleCharacter() || (p.empty() && step.format);
        if (!oneAtATime || !step.replacementText.isEmpty() || step.replacementFont.empty() ||
            step.matchWholeWord || step.wrap != FindWrap::Continue)
            return DocumentPort::executeAll(steps);
    }
    // What the steps make of a (format, character) pair, worked out once per pair.
    std::unordered_map<std::uint64_t, std::uint32_t> outcome;
    std::vector<std::unordered_map<std::uint32_t, std::uint32_t>> applied(steps.size());
    // Runs all steps in order over one character, each step seeing the format the earlier ones
    // left, and memoises each step's change per format id.
    auto run = [&](std::uint32_t format, char16_t stored) {
        bool matched = false;
        for (std::size_t s = 0; s < steps.size(); ++s) {
            const FindSpec& step = steps[s];
            if (step.format && !step.font.matches(d->formats[format]))
                continue;
            // An earlier step may have moved the character into or out of a symbol font.
            if (!patterns[s].empty() && !patterns[s].acceptsOne(d->readCode(Cell{stored, format, 0})))
                continue;
            auto it = applied[s].find(format);
            if (it == applied[s].end())
                it = applied[s].emplace(format, d->withFont(format, step.replacementFont)).first;
            format = it->second;
            matched = true;
        }
        return std::pair{format, matched};
    };
    const int end = d->count() - 1;  // the final mark is never matched
    int first = -1, last = -1;
    bool any = false;
    std::vector<std::uint32_t> newFormats(static_cast<std::size_t>(end));
    for (int i = 0; i < end; ++i) {
        const Cell& c = d->cell(i);
        // The key packs the format id above the 16-bit code, so equal pairs reuse one outcome. The
        // stored value's top bit records whether any step matched.
        const std::uint64_t key = (std::uint64_t(c.format) << 16) | c.code;
        auto it = outcome.find(key);
        if (it == outcome.end()) {
            const auto [format, matched] = run(c.format, c.code);
            it = outcome.emplace(key, format | (matched ? 0x80000000u : 0u)).first;
        }
        const std::uint32_t format = it->second & 0x7FFFFFFFu;
        any = any || (it->second & 0x80000000u) != 0;
        newFormats[static_cast<std::size_t>(i)] = format;
        if (format != c.format) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // Only the span from the first to the last changed cell is spliced, as one undo step. The
    // return value says whether anything matched, even with no change.
    if (first >= 0) {
        Impl::Edit edit(*d);
        std::vector<Cell> out;
        out.reserve(static_cast<std::size_t>(last + 1 - first));
        for (int i = first; i <= last; ++i) {
            Cell c = d->cell(i);
            c.format = newFormats[static_cast<std::size_t>(i)];
            out.push_back(c);
        }
        d->splice(first, last + 1 - first, out);
    }
    return any;
}

int MemoryDocument::setAnchor(int position, bool moveOnInsert)
{
    d->check();
    const int id = d->nextAnchor++;
    // Positions are clamped into [0, count()], and ids come from a counter, so each call gives a
    // new one.
    d->anchors.emplace(id, MovingPosition{std::clamp(position, 0, d->count()), moveOnInsert});
    return id;
}

int MemoryDocument::anchorPosition(int anchor) const
{
    d->check();
    const auto it = d->anchors.find(anchor);
    // An unknown or removed id throws PortError.
    if (it == d->anchors.end())
        throw PortError(QStringLiteral("Δεν υπάρχει η άγκυρα %1").arg(anchor));
    return it->second.position;
}

// Removing an unknown id does nothing, and this call skips check().
void MemoryDocument::removeAnchor(int anchor) { d->anchors.erase(anchor); }

int MemoryDocument::shapesCount() const
{
    d->check();
    return static_cast<int>(d->shapes.size());
}

namespace {
void checkShape(int index, std::size_t count)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count)
        throw PortError(QStringLiteral("Δεν υπάρχει το σχήμα %1").arg(index));
}
} // namespace

ShapeType MemoryDocument::shapeType(int index) const
{
    d->check();
    checkShape(index, d->shapes.size());
    // Each shape here is a text box.
    return ShapeType::TextBox;
}

QString MemoryDocument::shapeText(int index) const
{
    d->check();
    checkShape(index, d->shapes.size());
    return d->shapes[static_cast<std::size_t>(index)].text;
}

int MemoryDocument::shapeAnchor(int index) const
{
    d->check();
    checkShape(index, d->shapes.size());
    // Reports the start of the paragraph holding the anchor, not the anchor itself.
    return d->paragraphStart(std::min(d->shapes[static_cast<std::size_t>(index)].anchor, d->count() - 1));
}

void MemoryDocument::deleteShape(int index)
{
    d->check();
    checkShape(index, d->shapes.size());
    Impl::Edit edit(*d);
    // A shape removal is an edit of its own; record it as an empty splice so the step is kept.
    if (d->openStep)
        d->openStep->splices.push_back({0, {}, 0});
    // Undo restores the shape from the step's snapshot, since the empty splice changes no cells.
    d->shapes.erase(d->shapes.begin() + index);
    d->notify([](DocumentObserver& o) { o.shapesChanged(); });
}

void MemoryDocument::beginUndoGroup()
{
    d->check();
    d->beginGroup();
}

void MemoryDocument::endUndoGroup() { d->endGroup(); }

bool MemoryDocument::undo(int times)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    bool any = false;
    // Stops at the first empty stack; true when at least one step was undone.
    for (int i = 0; i < times; ++i) {
        if (!d->revertOne(d->undoStack, d->redoStack))
            break;
        any = true;
    }
    return any;
}

bool MemoryDocument::redo(int times)
{
    d->check();
    const Impl::SelectionWatch watch(*d);
    bool any = false;
    for (int i = 0; i < times; ++i) {
        if (!d->revertOne(d->redoStack, d->undoStack))
            break;
        any = true;
    }
    return any;
}

bool MemoryDocument::canUndo() const { return !d->undoStack.empty(); }
bool MemoryDocument::canRedo() const { return !d->redoStack.empty(); }

// beginUndoGroup and endUndoGroup group edits into one undo step here.
bool MemoryDocument::groupsUndo() const { return true; }

// Scrolling and the command bars have no effect in memory beyond throwing when the document is
// failing.
void MemoryDocument::smallScroll(int, int) { d->check(); }
void MemoryDocument::largeScroll(int, int) { d->check(); }
void MemoryDocument::setCommandBarsVisible(bool) { d->check(); }

} // namespace qz
