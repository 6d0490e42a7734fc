// How one character format of the document is drawn: the font resolved at its
// size in points, its metrics, its colours, and a cache of the glyph and
// advance of every character drawn in it.
#pragma once

#include "core/document_format.h"

#include <QColor>
#include <QRawFont>

#include <array>
#include <memory>
#include <unordered_map>

namespace qz::docview {

// Word's colour 0x00BBGGRR; automatic draws black.
QColor wordColor(int bgr);
// Word's highlight colour index (WdColorIndex); invalid for none.
QColor highlightColor(int index);

// One character's glyph in a style. The glyph comes from the style's own font,
// or from the stand-in font when the style's font has no glyph for it.
struct Glyph {
    quint32 index = 0;
    float advance = 0.0f;   // points, before horizontal scaling
    bool fallback = false;
};

class CharStyle {
public:
    explicit CharStyle(const CharFormat& format);

    const CharFormat& format() const { return format_; }
    const QRawFont& font(bool fallback) const { return fallback ? fallback_ : primary_; }
    // Above and below the baseline, and the line gap, in points (before raising).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float leading() const { return leading_; }
    float scale() const { return format_.scaling / 100.0f; }
    QColor color() const { return wordColor(format_.color); }

    Glyph glyph(char16_t code);

private:
    Glyph resolve(char16_t code) const;

    CharFormat format_;
    QRawFont primary_;
    QRawFont fallback_;
    float ascent_ = 0, descent_ = 0, leading_ = 0;
    // Glyphs by code, in pages of 256 made on first use.
    struct Page {
        std::array<Glyph, 256> glyphs;
        std::array<bool, 256> known{};
    };
    std::array<std::unique_ptr<Page>, 256> pages_;
};

// The styles of a document, one per distinct format. The memory document keeps
// each distinct format at one address for its lifetime, so the address finds
// the style again without hashing the format.
class StyleCache {
public:
    CharStyle& style(const CharFormat& format);

private:
    std::unordered_map<const CharFormat*, CharStyle*> byAddress_;
    std::unordered_map<CharFormat, std::unique_ptr<CharStyle>> byValue_;
};

} // namespace qz::docview
