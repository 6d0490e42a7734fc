#include "paragraph_layout.h"

#include "core/memory_document.h"

#include <algorithm>
#include <cmath>

namespace qz::docview {

namespace {

constexpr char16_t kMark = u'\r';
constexpr char16_t kBreak = u'\v';
constexpr char16_t kTab = u'\t';
constexpr float kEpsilon = 0.001f;

bool isSpace(char16_t c) { return c == u' ' || c == kTab; }
bool endsLine(char16_t c) { return c == kMark || c == kBreak; }
bool isControl(char16_t c) { return c < 0x20; }

float nextTabStop(float x) { return (std::floor(x / kDefaultTabStop + kEpsilon) + 1.0f) * kDefaultTabStop; }

struct Builder {
    ParagraphLayout& p;
    float width;
    std::vector<float> spacing;  // per character, points
    std::vector<const CharStyle*> styleOf;

    // Lays out one line from `from`; returns the first character of the next line.
    int line(int from, float lineWidth, float indent)
    {
        float x = 0;
        int lastBreak = -1;  // the first character after the last space or tab
        int i = from;
        bool hard = false;
        for (; i < p.length; ++i) {
            const char16_t c = p.codes[i];
            if (endsLine(c)) {
                p.x[i] = x;
                ++i;
                hard = true;
                break;
            }
            float w = p.width[i];
            if (c == kTab) {
                w = nextTabStop(x) - x;
                p.width[i] = w;
            }
            // A character whose ink would pass the right margin starts the next line,
            // unless it is the line's first; spaces may hang past the margin.
            if (!isSpace(c) && i > from && x + w > lineWidth + kEpsilon) {
                if (lastBreak > from)
                    i = lastBreak;
                break;
            }
            p.x[i] = x;
            x += w + spacing[i];
            if (isSpace(c))
                lastBreak = i + 1;
        }
        LineBox box;
        box.from = from;
        box.to = i;
        box.hardEnd = hard;
        place(box, lineWidth, indent);
        p.lines.push_back(box);
        return i;
    }

    // Alignment and the vertical metrics of a finished line.
    void place(LineBox& box, float lineWidth, float indent)
    {
        // The content ends at the pen after the last character that is not a trailing
        // space or the line's break.
        int last = box.to - 1;
        while (last >= box.from && (isSpace(p.codes[last]) || endsLine(p.codes[last])))
            --last;
        const float end = last >= box.from ? p.x[last] + p.width[last] + spacing[last] : 0.0f;
        const float free = lineWidth - end;
        float shift = indent;
        const Alignment alignment = alignmentNow;
        if (alignment == Alignment::Center)
            shift += free / 2;
        else if (alignment == Alignment::Right)
            shift += free;
        // Justified lines widen their spaces to fill the width; the paragraph's last line
        // stays as it is.
        float extra = 0;
        if (alignment == Alignment::Justify && box.to < p.length && free > 0) {
            int spaces = 0;
            for (int i = box.from; i <= last; ++i)
                spaces += p.codes[i] == u' ';
            if (spaces > 0)
                extra = free / static_cast<float>(spaces);
        }
        float added = 0;
        for (int i = box.from; i < box.to; ++i) {
            p.x[i] += shift + added;
            if (extra > 0 && i <= last && p.codes[i] == u' ') {
                p.width[i] += extra;
                added += extra;
            }
        }
        float ascent = 0, descent = 0, leading = 0;
        for (int i = box.from; i < box.to; ++i) {
            const CharStyle& s = *styleOf[i];
            const float raise = static_cast<float>(s.format().position);
            ascent = std::max(ascent, s.ascent() + raise);
            descent = std::max(descent, s.descent() - raise);
            leading = std::max(leading, s.leading());
        }
        const float natural = ascent + descent + leading;
        float height = natural;
        switch (ruleNow) {
        case LineSpacingRule::Single: height = natural; break;
        case LineSpacingRule::OnePtFive: height = natural * 1.5f; break;
        case LineSpacingRule::Double: height = natural * 2.0f; break;
        case LineSpacingRule::Multiple: height = natural * spacingNow / 12.0f; break;
        case LineSpacingRule::AtLeast: height = std::max(natural, spacingNow); break;
        case LineSpacingRule::Exactly: height = spacingNow; break;
        }
        box.height = height;
        // Single spacing puts the gap below; any other rule adds the difference above the text.
        box.ascent = ruleNow == LineSpacingRule::Single ? ascent : height - descent;
    }

    Alignment alignmentNow = Alignment::Left;
    LineSpacingRule ruleNow = LineSpacingRule::Single;
    float spacingNow = 12.0f;
};

} // namespace

float ParagraphLayout::linesHeight() const
{
    const float height = lines.empty() ? 0.0f : lines.back().top + lines.back().height;
    return std::max(height, minHeight);
}

int ParagraphLayout::lineOf(int i) const
{
    auto it = std::upper_bound(lines.begin(), lines.end(), i, [](int v, const LineBox& l) { return v < l.to; });
    if (it == lines.end())
        return static_cast<int>(lines.size()) - 1;
    return static_cast<int>(it - lines.begin());
}

const CharStyle& ParagraphLayout::styleAt(int i) const
{
    auto it = std::upper_bound(runs.begin(), runs.end(), i, [](int v, const StyleRun& r) { return v < r.from; });
    return *std::prev(it)->style;
}

float ParagraphLayout::penAfter(int i) const
{
    return x[i] + width[i] + (isControl(codes[i]) && codes[i] != kTab ? 0.0f : styleAt(i).format().spacing);
}

ParagraphLayout layoutParagraph(const MemoryDocument& doc, int start, int mark, float width, StyleCache& styles,
                                Exclusion exclusion)
{
    ParagraphLayout p;
    p.length = mark - start + 1;
    p.codes.resize(p.length);
    p.x.assign(p.length, 0.0f);
    p.width.assign(p.length, 0.0f);
    p.glyphs.assign(p.length, 0);
    p.exclusion = exclusion;
    p.minHeight = exclusion.height;

    Builder b{p, width, std::vector<float>(p.length, 0.0f), std::vector<const CharStyle*>(p.length)};
    const ParagraphFormat& pf = doc.paragraphFormatAt(mark);
    p.spaceBefore = pf.spaceBefore;
    p.spaceAfter = pf.spaceAfter;
    b.alignmentNow = pf.alignment;
    b.ruleNow = pf.lineSpacingRule;
    b.spacingNow = pf.lineSpacing;

    const CharFormat* lastFormat = nullptr;
    CharStyle* style = nullptr;
    for (int i = 0; i < p.length; ++i) {
        const CharFormat& f = doc.charFormatAt(start + i);
        if (&f != lastFormat) {
            CharStyle& next = styles.style(f);
            if (&next != style)
                p.runs.push_back({i, &next});
            style = &next;
            lastFormat = &f;
        }
        const char16_t c = doc.storedCode(start + i);
        p.codes[i] = c;
        b.styleOf[i] = style;
        if (isControl(c))
            continue;  // tabs are measured where they stand; breaks and marks have no width
        const Glyph g = style->glyph(c);
        p.glyphs[i] = g.index | (g.fallback ? ParagraphLayout::kFallbackBit : 0u);
        p.width[i] = g.advance * style->scale();
        b.spacing[i] = style->format().spacing;
    }
    for (int i = 0; i < p.length; ++i)
        if (p.codes[i] == kTab)
            b.spacing[i] = b.styleOf[i]->format().spacing;

    // Lines beside a text box start right of it while their top is within its height.
    float top = 0;
    for (int from = 0; from < p.length;) {
        const bool beside = exclusion.width > 0 && top < exclusion.height;
        const float indent = beside ? std::min(exclusion.width, width) : 0.0f;
        from = b.line(from, width - indent, indent);
        LineBox& line = p.lines.back();
        line.top = top;
        top += line.height;
    }
    return p;
}

} // namespace qz::docview
