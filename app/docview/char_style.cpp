#include "char_style.h"

#include <QFont>

namespace qz::docview {

namespace {

constexpr QRgb kHighlights[] = {
    0,                  // none
    qRgb(0, 0, 0),      // black
    qRgb(0, 0, 255),    // blue
    qRgb(0, 255, 255),  // turquoise
    qRgb(0, 255, 0),    // bright green
    qRgb(255, 0, 255),  // pink
    qRgb(255, 0, 0),    // red
    qRgb(255, 255, 0),  // yellow
    qRgb(255, 255, 255),// white
    qRgb(0, 0, 128),    // dark blue
    qRgb(0, 128, 128),  // teal
    qRgb(0, 128, 0),    // green
    qRgb(128, 0, 128),  // violet
    qRgb(128, 0, 0),    // dark red
    qRgb(128, 128, 0),  // dark yellow
    qRgb(128, 128, 128),// grey 50 %
    qRgb(192, 192, 192),// grey 25 %
};

QRawFont rawFont(const QString& family, const CharFormat& f)
{
    QFont font(family);
    font.setPixelSize(100);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    QRawFont raw = QRawFont::fromFont(font);
    // One unit of the layout is one point: the font is sized in points as pixels.
    raw.setPixelSize(f.size);
    return raw;
}

} // namespace

QColor wordColor(int bgr)
{
    if (bgr == kColorAutomatic || bgr < 0)
        return Qt::black;
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QColor highlightColor(int index)
{
    if (index <= 0 || index >= static_cast<int>(std::size(kHighlights)))
        return {};
    return QColor(kHighlights[index]);
}

CharStyle::CharStyle(const CharFormat& format)
    : format_(format), primary_(rawFont(format.name, format)),
      fallback_(rawFont(QStringLiteral("DejaVu Sans"), format))
{
    ascent_ = static_cast<float>(primary_.ascent());
    descent_ = static_cast<float>(primary_.descent());
    leading_ = static_cast<float>(primary_.leading());
}

Glyph CharStyle::resolve(char16_t code) const
{
    auto lookup = [](const QRawFont& font, char16_t c) -> quint32 {
        const QChar ch(c);
        quint32 index = 0;
        int count = 1;
        if (!font.glyphIndexesForChars(&ch, 1, &index, &count) || count != 1)
            return 0;
        return index;
    };
    auto advance = [](const QRawFont& font, quint32 index) {
        QPointF a;
        font.advancesForGlyphIndexes(&index, &a, 1, QRawFont::UseDesignMetrics);
        return static_cast<float>(a.x());
    };
    // A symbol-encoded music font holds its signs at a low byte, or at U+F000 + that byte.
    const char16_t symbolForm = code < 0x100 ? static_cast<char16_t>(0xF000 | code)
                                : (code & 0xFF00) == 0xF000 ? static_cast<char16_t>(code & 0xFF)
                                                            : code;
    for (const char16_t c : {code, symbolForm}) {
        if (const quint32 g = lookup(primary_, c))
            return {g, advance(primary_, g), false};
    }
    if (const quint32 g = lookup(fallback_, code))
        return {g, advance(fallback_, g), true};
    // Nothing draws it: the empty-box glyph of the font keeps its place visible.
    return {0, advance(primary_, 0), false};
}

Glyph CharStyle::glyph(char16_t code)
{
    auto& page = pages_[code >> 8];
    if (!page)
        page = std::make_unique<Page>();
    const int i = code & 0xFF;
    if (!page->known[i]) {
        page->glyphs[i] = resolve(code);
        page->known[i] = true;
    }
    return page->glyphs[i];
}

CharStyle& StyleCache::style(const CharFormat& format)
{
    // An address may come back for another format (a temporary, another document): check.
    auto it = byAddress_.find(&format);
    if (it != byAddress_.end() && it->second->format() == format)
        return *it->second;
    auto& slot = byValue_[format];
    if (!slot)
        slot = std::make_unique<CharStyle>(format);
    byAddress_[&format] = slot.get();
    return *slot;
}

} // namespace qz::docview
