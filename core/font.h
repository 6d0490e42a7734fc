// Word's Font object as the port sees it: every attribute may be absent.
// Read from a selection, an absent value means the selection mixes values
// (Word's "undefined"); written to a selection, an absent value is left as it
// is; in a find, an absent value is not looked at.
#pragma once

#include "document_format.h"

#include <optional>
#include <tuple>

namespace qz {

struct Font {
    std::optional<QString> name;
    std::optional<float> size;
    std::optional<int> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> shadow;
    std::optional<bool> emboss;
    std::optional<int> position;
    std::optional<float> spacing;
    std::optional<int> scaling;
    std::optional<int> animation;
    std::optional<int> language;   // Selection.LanguageID
    std::optional<int> highlight;  // Range.HighlightColorIndex
    std::optional<bool> textShadowVisible;
    std::optional<int> textShadowType;
    std::optional<float> textShadowTransparency;
    std::optional<float> textShadowBlur;
    std::optional<bool> lineVisible;
    std::optional<float> lineWeight;
    std::optional<int> lineDashStyle;
    std::optional<int> lineForeColor;

    bool operator==(const Font&) const = default;

    // Every attribute of f present.
    static Font of(const CharFormat& f);
    // No attribute present (Find.ClearFormatting).
    bool empty() const;
    // Writes the present attributes into f.
    void applyTo(CharFormat& f) const;
    // True when every present attribute equals f's; font names compare without regard to
    // case, as the word processor's find does.
    bool matches(const CharFormat& f) const;
    // Drops every present attribute that differs from f's (reading a range).
    void intersect(const CharFormat& f);
};

// The pairs (Font member, CharFormat member), one per attribute; the one list
// the Font operations walk.
inline constexpr auto kFontFields = std::make_tuple(
    std::pair{&Font::name, &CharFormat::name},
    std::pair{&Font::size, &CharFormat::size},
    std::pair{&Font::color, &CharFormat::color},
    std::pair{&Font::bold, &CharFormat::bold},
    std::pair{&Font::italic, &CharFormat::italic},
    std::pair{&Font::shadow, &CharFormat::shadow},
    std::pair{&Font::emboss, &CharFormat::emboss},
    std::pair{&Font::position, &CharFormat::position},
    std::pair{&Font::spacing, &CharFormat::spacing},
    std::pair{&Font::scaling, &CharFormat::scaling},
    std::pair{&Font::animation, &CharFormat::animation},
    std::pair{&Font::language, &CharFormat::language},
    std::pair{&Font::highlight, &CharFormat::highlight},
    std::pair{&Font::textShadowVisible, &CharFormat::textShadowVisible},
    std::pair{&Font::textShadowType, &CharFormat::textShadowType},
    std::pair{&Font::textShadowTransparency, &CharFormat::textShadowTransparency},
    std::pair{&Font::textShadowBlur, &CharFormat::textShadowBlur},
    std::pair{&Font::lineVisible, &CharFormat::lineVisible},
    std::pair{&Font::lineWeight, &CharFormat::lineWeight},
    std::pair{&Font::lineDashStyle, &CharFormat::lineDashStyle},
    std::pair{&Font::lineForeColor, &CharFormat::lineForeColor});

// The same for a paragraph: absent = mixed / leave / don't care.
struct ParagraphFormatPatch {
    std::optional<float> spaceBefore;
    std::optional<float> spaceAfter;
    std::optional<LineSpacingRule> lineSpacingRule;
    std::optional<float> lineSpacing;
    std::optional<Alignment> alignment;
    std::optional<QString> style;

    bool operator==(const ParagraphFormatPatch&) const = default;
    static ParagraphFormatPatch of(const ParagraphFormat& f);
    void applyTo(ParagraphFormat& f) const;
    void intersect(const ParagraphFormat& f);
};

} // namespace qz
