/*
 * Walks the body of word/document.xml depth-first and produces paragraphs of text runs, merging
 * neighbouring runs of equal format, plus the text boxes found in anchored or absolutely
 * positioned shapes. ContentWalker recurses from blocks to paragraphs, inlines, runs and run
 * content. Each recursive step passes a depth that enter() checks against the context's maximum,
 * so nesting that is too deep throws DocxError. One BodyContext is shared by the body's walker and
 * by the inner walker made for each text box, and it holds the resolved-format and symbol-font
 * caches. Complex fields are tracked so that only their results reach the text, never their
 * instructions.
 */
#include "docx_body.h"

#include "docx_error.h"

#include <QDir>

#include <optional>
#include <string_view>
#include <vector>

namespace qz::docx {

// Each font's answer is computed once and then cached, because the answer is asked for every
// resolved format and every w:sym. Without a predicate, no font counts as symbol-encoded.
bool BodyContext::symbolFont(const QString& name)
{
    if (!isSymbolFont)
        return false;
    auto it = symbolCache_.find(name);
    if (it == symbolCache_.end())
        it = symbolCache_.emplace(name, isSymbolFont(name)).first;
    return it->second;
}

namespace {

// Characters of the document model that stand for w:tab, w:br, w:cr and the hyphen elements. The
// paragraph mark ends each paragraph of a text box's text.
constexpr char16_t kParagraphMark = u'\r';
constexpr char16_t kLineBreak = u'\v';
constexpr char16_t kTab = u'\t';
constexpr char16_t kPageBreak = u'\f';
constexpr char16_t kColumnBreak = 0x0E;
constexpr char16_t kNonBreakingHyphen = 0x1E;
constexpr char16_t kOptionalHyphen = 0x1F;
// Only this many complex fields are tracked individually; deeper begins are just counted, so
// fields_ stays bounded.
constexpr int kMaxOpenFields = 64;

// One walker reads one story. The body's walker has boxes_ set to the document's text boxes; a
// text box's walker has none. current_ is the paragraph being filled, and paragraphStyle_ is its
// style id, which the format lookups use.
class ContentWalker {
public:
    ContentWalker(BodyContext& context, std::vector<TextBox>* textBoxes)
        : c_(context), n_(context.names), boxes_(textBoxes)
    {
    }

    void blocks(pugi::xml_node container, int depth);
    std::vector<Paragraph> paragraphs;

private:
    void enter(int depth) const;
    void paragraph(pugi::xml_node p, int depth);
    void inlines(pugi::xml_node node, int depth);
    void run(pugi::xml_node r, int depth);
    void runContent(pugi::xml_node child, const RunFormats& formats, int depth);
    void drawing(pugi::xml_node node, int depth);
    void findTextBoxes(pugi::xml_node node, int depth);
    void textBox(pugi::xml_node content, int depth);
    pugi::xml_node chosenBranch(pugi::xml_node alternateContent) const;
    RunFormats formatsOf(pugi::xml_node rPr, int depth);
    RunFormats resolveFormats(pugi::xml_node rPr);
    void markupKey(pugi::xml_node node, std::string& key, int depth) const;

    void emitText(std::u16string_view text, const RunFormats& formats);
    void emitControl(char16_t c, const RunFormats& formats) { append(std::u16string_view(&c, 1), formats.ascii); }
    void append(std::u16string_view text, const CharFormat& format);

    bool visible() const { return hiddenFields_ == 0; }
    void fieldChar(std::string_view type);

    BodyContext& c_;
    const Names& n_;
    std::vector<TextBox>* boxes_;
    Paragraph current_;
    std::string paragraphStyle_;
    std::vector<bool> fields_;  // open complex fields: true once past their separator
    // Always equals the number of false entries in fields_, so visible() holds only when every
    // open field is past its separator.
    int hiddenFields_ = 0;      // open fields still in their instructions
    int overflowFields_ = 0;    // fields past kMaxOpenFields, only counted
};

// Every recursive step calls this first; the first step deeper than maxDepth throws, naming the
// file.
void ContentWalker::enter(int depth) const
{
    if (depth > c_.maxDepth)
        throw DocxError(QStringLiteral("Cannot open \"%1\": the document is nested too deeply")
                            .arg(QDir::toNativeSeparators(c_.displayName)));
}

// Returns the first child, in document order, that is either an mc:Choice whose every Requires
// prefix is understood or an mc:Fallback. A Fallback met first wins over a later Choice. When
// there is neither, the result is a null node, which callers iterate as having no children.
pugi::xml_node ContentWalker::chosenBranch(pugi::xml_node ac) const
{
    for (auto branch = ac.first_child(); branch; branch = branch.next_sibling()) {
        if (n_.is(branch, Ns::MC, "Choice")) {
            bool understood = true;
            std::string_view requires_ = branch.attribute("Requires").value();
            // Example: Requires="wps  wp14" checks wps, skips the empty prefix between the two
            // spaces, then checks wp14. An empty Requires counts as understood.
            while (understood && !requires_.empty()) {
                const auto space = requires_.find(' ');
                const auto prefix = requires_.substr(0, space);
                if (!prefix.empty())
                    understood = Names::understoodPrefix(branch, prefix);
                requires_ = space == std::string_view::npos ? std::string_view() : requires_.substr(space + 1);
            }
            if (understood)
                return branch;
        } else if (n_.is(branch, Ns::MC, "Fallback")) {
            return branch;
        }
    }
    return {};
}

// Block-level walk. Paragraphs are read; deleted or moved-away content and section properties are
// dropped. Stray runs and text-box content are ignored here, since text boxes are reached through
// drawings. Every other element is descended into, so paragraphs inside tables and content
// controls come out in document order.
void ContentWalker::blocks(pugi::xml_node container, int depth)
{
    enter(depth);
    for (auto child = container.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (n_.is(child, Ns::W, "p"))
            paragraph(child, depth + 1);
        else if (n_.is(child, Ns::MC, "AlternateContent"))
            blocks(chosenBranch(child), depth + 1);
        else if (n_.is(child, Ns::W, "del") || n_.is(child, Ns::W, "moveFrom") || n_.is(child, Ns::W, "sectPr")
                 || n_.is(child, Ns::W, "r") || n_.is(child, Ns::W, "txbxContent"))
            continue;
        else  // tables, rows, cells, content controls, custom XML, insertions
            blocks(child, depth + 1);
    }
}

void ContentWalker::paragraph(pugi::xml_node p, int depth)
{
    enter(depth);
    const auto pPr = n_.child(p, Ns::W, "pPr");
    // Set first, because formatsOf and resolveFormats key and resolve every run format of this
    // paragraph by this style id.
    paragraphStyle_ = n_.attr(n_.child(pPr, Ns::W, "pStyle"), Ns::W, "val");

    // Cleared so that runs from an earlier paragraph can never carry over.
    current_ = Paragraph{};
    ParaProps para = c_.styles.paragraphBase(paragraphStyle_);
    // Direct paragraph properties override those inherited through the style.
    para.overlay(parseParaProps(pPr, n_));
    para.applyTo(current_.format);
    current_.format.style = c_.styles.paragraphStyleName(paragraphStyle_);
    // The paragraph mark takes the ASCII format resolved from pPr's rPr, in the same way as a run.
    current_.markFormat = formatsOf(n_.child(pPr, Ns::W, "rPr"), depth + 1).ascii;

    inlines(p, depth + 1);
    paragraphs.push_back(std::move(current_));
    current_ = Paragraph{};
}

// Inline walk. Runs are read. Property elements, deleted text, ruby annotation text and nested w:p
// are skipped. Anything else is descended into.
void ContentWalker::inlines(pugi::xml_node node, int depth)
{
    enter(depth);
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (n_.is(child, Ns::W, "r"))
            run(child, depth + 1);
        else if (n_.is(child, Ns::MC, "AlternateContent"))
            inlines(chosenBranch(child), depth + 1);
        else if (n_.is(child, Ns::W, "pPr") || n_.is(child, Ns::W, "rPr") || n_.is(child, Ns::W, "del")
                 || n_.is(child, Ns::W, "moveFrom") || n_.is(child, Ns::W, "p") || n_.is(child, Ns::W, "sdtPr")
                 || n_.is(child, Ns::W, "sdtEndPr") || n_.is(child, Ns::W, "rubyPr") || n_.is(child, Ns::W, "rt"))
            continue;
        else  // hyperlinks, simple fields (their runs are the result), content controls, insertions, ruby bases
            inlines(child, depth + 1);
    }
}

// Appends the markup of node's subtree (names and attributes) to key.
void ContentWalker::markupKey(pugi::xml_node node, std::string& key, int depth) const
{
    enter(depth);
    for (auto e = node.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        // The delimiters keep structure distinct: siblings <w:b/><w:i/> give "<w:b><w:i>", while
        // nested <w:b><w:i/></w:b> gives "<w:b<w:i>>". Each attribute value ends with a NUL.
        key += '<';
        key += e.name();
        for (auto a = e.first_attribute(); a; a = a.next_attribute()) {
            key += ' ';
            key += a.name();
            key += '=';
            key += a.value();
            key += '\0';
        }
        markupKey(e, key, depth + 1);
        key += '>';
    }
}

// A document repeats a few formats over and over: the formats of a run are
// kept by paragraph style and the markup of its properties.
RunFormats ContentWalker::formatsOf(pugi::xml_node rPr, int depth)
{
    // The buffer is reused across calls. The key is the paragraph style id, a NUL, then rPr's
    // markup, because the resolved formats depend on both.
    std::string& key = c_.keyBuffer;
    key.assign(paragraphStyle_);
    key += '\0';
    markupKey(rPr, key, depth);
    if (auto it = c_.formatCache.find(key); it != c_.formatCache.end())
        return it->second;
    RunFormats formats = resolveFormats(rPr);
    if (c_.formatCache.size() > 20000)  // a file of endless distinct formats gains nothing from the cache
        c_.formatCache.clear();
    c_.formatCache.emplace(key, formats);
    return formats;
}

// Layers the style base for this paragraph style and the rStyle under the direct properties. Theme
// font references are resolved by parseRunProps.
RunFormats ContentWalker::resolveFormats(pugi::xml_node rPr)
{
    const std::string runStyle = n_.attr(n_.child(rPr, Ns::W, "rStyle"), Ns::W, "val");
    RunProps props = c_.styles.runBase(paragraphStyle_, runStyle);
    props.overlay(parseRunProps(rPr, n_, c_.theme));
    RunFormats f;
    f.ascii.size = 10.0f;  // a size nothing states is Word's 10 points
    // other starts as a copy, so both slots share the 10-point default before their slot-specific
    // properties apply.
    f.other = f.ascii;
    props.applyTo(f.ascii, true);
    props.applyTo(f.other, false);
    f.asciiSymbol = c_.symbolFont(f.ascii.name);
    // Reuses the ASCII slot's answer when both slots name the same font.
    f.otherSymbol = f.other.name == f.ascii.name ? f.asciiSymbol : c_.symbolFont(f.other.name);
    return f;
}

void ContentWalker::run(pugi::xml_node r, int depth)
{
    enter(depth);
    // Resolved once per run and shared by all of its children.
    const RunFormats formats = formatsOf(n_.child(r, Ns::W, "rPr"), depth + 1);
    for (auto child = r.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            runContent(child, formats, depth + 1);
}

// Trace of begin, begin, separate, end, separate, end: fields_ goes [F] (hidden 1), [F,F] (2),
// [F,T] (1), [F] (1), [T] (0), []. Text shows only after the outer separator. A separate or end
// with no open field changes nothing.
void ContentWalker::fieldChar(std::string_view type)
{
    if (type == "begin") {
        if (int(fields_.size()) >= kMaxOpenFields) {
            ++overflowFields_;
        } else {
            fields_.push_back(false);
            ++hiddenFields_;
        }
    } else if (type == "separate") {
        // While overflowed fields are open, a separator is taken as theirs and ignored.
        if (overflowFields_ == 0 && !fields_.empty() && !fields_.back()) {
            fields_.back() = true;
            --hiddenFields_;
        }
    } else if (type == "end") {
        // An overflowed field closes before any tracked one, because it was opened after them.
        if (overflowFields_ > 0) {
            --overflowFields_;
        } else if (!fields_.empty()) {
            if (!fields_.back())
                --hiddenFields_;
            fields_.pop_back();
        }
    }
}

// fldChar and AlternateContent are handled even inside field instructions, so nesting stays
// counted and chosen branches come back through here. Everything else is dropped while visible()
// is false. w:instrText and unknown elements match no branch.
void ContentWalker::runContent(pugi::xml_node e, const RunFormats& f, int depth)
{
    enter(depth);
    if (n_.is(e, Ns::W, "fldChar")) {
        fieldChar(n_.attr(e, Ns::W, "fldCharType"));
        return;
    }
    if (n_.is(e, Ns::MC, "AlternateContent")) {
        const auto branch = chosenBranch(e);
        for (auto child = branch.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                runContent(child, f, depth + 1);
        return;
    }
    if (!visible())
        return;
    if (n_.is(e, Ns::W, "t")) {
        const QString text = QString::fromUtf8(e.text().get());
        emitText(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())), f);
    } else if (n_.is(e, Ns::W, "tab") || n_.is(e, Ns::W, "ptab")) {
        emitControl(kTab, f);
    } else if (n_.is(e, Ns::W, "br")) {
        const std::string_view type = n_.attr(e, Ns::W, "type");
        emitControl(type == "page" ? kPageBreak : type == "column" ? kColumnBreak : kLineBreak, f);
    } else if (n_.is(e, Ns::W, "cr")) {
        emitControl(kLineBreak, f);
    } else if (n_.is(e, Ns::W, "noBreakHyphen")) {
        emitControl(kNonBreakingHyphen, f);
    } else if (n_.is(e, Ns::W, "softHyphen")) {
        emitControl(kOptionalHyphen, f);
    } else if (n_.is(e, Ns::W, "sym")) {
        // w:char must be one to four hex digits in either case; an empty value, more digits or a
        // non-hex character drops the symbol. Four digits keep the value at most 0xFFFF, so it
        // fits a char16_t.
        unsigned value = 0;
        const std::string_view hex = n_.attr(e, Ns::W, "char");
        bool ok = !hex.empty() && hex.size() <= 4;
        for (char h : hex) {
            const int digit = (h >= '0' && h <= '9') ? h - '0' : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                            : (h >= 'A' && h <= 'F') ? h - 'A' + 10 : -1;
            ok = ok && digit >= 0;
            value = value * 16 + unsigned(digit < 0 ? 0 : digit);
        }
        // Values below 0x20, surrogates and the two highest code points are dropped.
        if (!ok || value < 0x20 || (value >= 0xD800 && value < 0xE000) || value >= 0xFFFE)
            return;
        // The symbol takes the run's non-ASCII format, with its own font when one is named.
        CharFormat format = f.other;
        if (const char* font = n_.attr(e, Ns::W, "font"); *font)
            format.name = QString::fromUtf8(font);
        // Example: w:char="F061" in a symbol font gives 0xF061 - 0xF000 = 0x61; in any other font
        // it stays 0xF061.
        if (value >= 0xF000 && value <= 0xF0FF && c_.symbolFont(format.name))
            value -= 0xF000;
        const char16_t ch = char16_t(value);
        append(std::u16string_view(&ch, 1), format);
    } else if (n_.is(e, Ns::W, "drawing") || n_.is(e, Ns::W, "pict")) {
        drawing(e, depth + 1);
    } else if (n_.is(e, Ns::W, "ruby")) {
        if (auto base = n_.child(e, Ns::W, "rubyBase"))
            inlines(base, depth + 1);
    }
}

// Splits the text into segments by whether each character is below U+0080 and appends each segment
// with that slot's format. Example: "aβc" gives three appends (ascii, other, ascii), which append
// merges only if the formats compare equal. A leading non-ASCII character first flushes an empty
// segment, which adds nothing.
void ContentWalker::emitText(std::u16string_view text, const RunFormats& f)
{
    std::u16string segment;
    bool segmentAscii = true;
    const auto flush = [&] {
        if (!segment.empty())
            append(segment, segmentAscii ? f.ascii : f.other);
        segment.clear();
    };
    for (char16_t ch : text) {
        if (ch == u'\n' || ch == u'\r')  // XML line ends inside w:t are not characters of the document
            continue;
        const bool ascii = ch < 0x80;
        if (ascii != segmentAscii) {
            flush();
            segmentAscii = ascii;
        }
        const bool symbol = ascii ? f.asciiSymbol : f.otherSymbol;
        // In a symbol-encoded slot, U+F0xx becomes U+00xx, e.g. U+F061 becomes U+0061.
        segment.push_back(symbol && ch >= 0xF000 && ch <= 0xF0FF ? char16_t(ch - 0xF000) : ch);
    }
    flush();
}

// Extends the last run when its format compares equal, so runs split only where the format
// changes. Empty text adds nothing, so no run is ever empty.
void ContentWalker::append(std::u16string_view text, const CharFormat& format)
{
    if (text.empty())
        return;
    const QString chars = QString::fromUtf16(text.data(), qsizetype(text.size()));
    if (!current_.runs.empty() && current_.runs.back().format == format)
        current_.runs.back().text += chars;
    else
        current_.runs.push_back(TextRun{chars, format});
}

// DrawingML text boxes are searched only under wp:anchor. VML shapes count when their style,
// lowercased with spaces removed, contains position:absolute, so "Position: Absolute" matches.
void ContentWalker::drawing(pugi::xml_node node, int depth)
{
    enter(depth);
    if (!boxes_)  // a text box inside a text box is not one of the document's shapes
        return;
    if (n_.is(node, Ns::W, "drawing")) {
        // Only anchored drawings float; inline ones sit in the text.
        for (auto child = node.first_child(); child; child = child.next_sibling())
            if (n_.is(child, Ns::WP, "anchor"))
                findTextBoxes(child, depth + 1);
        return;
    }
    for (auto shape = node.first_child(); shape; shape = shape.next_sibling()) {
        if (shape.type() != pugi::node_element)
            continue;
        QString style = QString::fromUtf8(shape.attribute("style").value()).toLower();
        style.remove(QLatin1Char(' '));
        if (style.contains(QLatin1String("position:absolute")))
            findTextBoxes(shape, depth + 1);
    }
}

// Searches down to each w:txbxContent and hands it to textBox, without searching further inside
// it.
void ContentWalker::findTextBoxes(pugi::xml_node node, int depth)
{
    enter(depth);
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (n_.is(child, Ns::W, "txbxContent"))
            textBox(child, depth + 1);
        else
            findTextBoxes(child, depth + 1);
    }
}

// A fresh walker shares the context and its caches but has no box list, so boxes inside the box
// are dropped; its field state starts empty. Its paragraphs are flattened to plain text, each
// ended by \r, and their formats are discarded. Empty content still gives one \r.
void ContentWalker::textBox(pugi::xml_node content, int depth)
{
    ContentWalker inner(c_, nullptr);
    inner.blocks(content, depth);
    TextBox box;
    for (const auto& p : inner.paragraphs) {
        for (const auto& r : p.runs)
            box.text += r.text;
        box.text += QChar(kParagraphMark);
    }
    if (inner.paragraphs.empty())
        box.text = QString(QChar(kParagraphMark));
    // paragraphs holds only finished paragraphs, so its size is the index the paragraph being
    // built will get.
    box.anchorParagraph = int(paragraphs.size());
    boxes_->push_back(std::move(box));
}

} // namespace

// A null body is not walked. A body with no paragraphs gets one built from the defaults with no
// style id, starting from the same 10-point mark size as resolveFormats.
DocumentContent readBody(pugi::xml_node body, BodyContext& context)
{
    DocumentContent doc;
    ContentWalker walker(context, &doc.textBoxes);
    if (body)
        walker.blocks(body, 0);
    doc.paragraphs = std::move(walker.paragraphs);
    if (doc.paragraphs.empty()) {
        // Word keeps at least the final paragraph mark.
        Paragraph p;
        ParaProps para = context.styles.paragraphBase({});
        para.applyTo(p.format);
        p.markFormat.size = 10.0f;
        context.styles.runBase({}, {}).applyTo(p.markFormat, true);
        doc.paragraphs.push_back(p);
    }
    // Clamps each anchor to the last paragraph, so every anchor indexes an existing paragraph.
    for (auto& box : doc.textBoxes)
        if (box.anchorParagraph >= int(doc.paragraphs.size()))
            box.anchorParagraph = int(doc.paragraphs.size()) - 1;
    return doc;
}

} // namespace qz::docx
