// Character and paragraph properties as one level of a WordprocessingML file
// states them (document defaults, a style, or direct formatting): every value
// is optional, a level overlays the one below it.
#pragma once

#include "core/document_format.h"
#include "xml_names.h"

#include <QString>

#include <optional>
#include <string>

namespace qz::docx {

// Text shadow preset reported for a w14:shadow that carries no preset number:
// the outer, bottom-right shadow qz gives initial letters.
inline constexpr int kDefaultTextShadowType = 26;

// The theme's font scheme, for rFonts that name theme fonts.
struct ThemeFonts {
    QString majorLatin, minorLatin, majorEastAsia, minorEastAsia, majorBidi, minorBidi;
    static ThemeFonts parse(pugi::xml_node themeRoot, const Names& names);
    QString resolve(std::string_view themeFont) const;
};

struct RunProps {
    std::optional<QString> asciiFont;  // used for characters below U+0080
    std::optional<QString> otherFont;  // w:hAnsi, used for every other character
    std::optional<float> size;
    std::optional<int> color;
    std::optional<bool> bold, italic, shadow, emboss;
    std::optional<int> positionHalfPoints;
    std::optional<float> spacing;
    std::optional<int> scaling, animation, language, highlight;
    std::optional<bool> textShadowVisible;
    std::optional<int> textShadowType;
    std::optional<float> textShadowTransparency, textShadowBlur;
    std::optional<bool> lineVisible;
    std::optional<float> lineWeight;
    std::optional<int> lineDashStyle, lineForeColor;

    void overlay(const RunProps& top);
    // Resolves everything into a complete format, starting from base.
    void applyTo(CharFormat& format, bool asciiCharacter) const;
};

RunProps parseRunProps(pugi::xml_node rPr, const Names& names, const ThemeFonts& theme);

enum class LineRule { Auto, Exact, AtLeast };

struct ParaProps {
    std::optional<float> spaceBefore, spaceAfter;
    std::optional<int> line;  // twips, or 240ths of a line for Auto
    std::optional<LineRule> lineRule;
    std::optional<Alignment> alignment;

    void overlay(const ParaProps& top);
    void applyTo(ParagraphFormat& format) const;
};

ParaProps parseParaProps(pugi::xml_node pPr, const Names& names);

} // namespace qz::docx
