// The formatting a document holds: what one character and one paragraph carry.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>

namespace qz {

// Word's "automatic" colour (wdColorAutomatic); every other colour is 0x00BBGGRR.
inline constexpr int kColorAutomatic = -16777216;
inline constexpr int kColorWhite = 16777215;
inline constexpr int kLanguageGreek = 1032;

// Every attribute a character carries. The text-effect members are Word's
// Font.TextShadow and Font.Line, flattened.
struct CharFormat {
    QString name = QStringLiteral("Times New Roman");
    float size = 12.0f;          // points
    int color = kColorAutomatic; // 0x00BBGGRR or kColorAutomatic
    bool bold = false;
    bool italic = false;
    bool shadow = false;
    bool emboss = false;
    int position = 0;            // whole points, negative lowers
    float spacing = 0.0f;        // points, may be negative
    int scaling = 100;           // percent
    int animation = 0;
    int language = kLanguageGreek;
    int highlight = 0;           // WdColorIndex, 0 = none
    bool textShadowVisible = false;
    int textShadowType = 0;
    float textShadowTransparency = 0.0f;
    float textShadowBlur = 0.0f;
    bool lineVisible = false;
    float lineWeight = 0.0f;     // points
    int lineDashStyle = 0;
    int lineForeColor = 0;       // 0x00BBGGRR

    bool operator==(const CharFormat&) const = default;
};

enum class LineSpacingRule { Single = 0, OnePtFive = 1, Double = 2, AtLeast = 3, Exactly = 4, Multiple = 5 };
enum class Alignment { Left = 0, Center = 1, Right = 2, Justify = 3 };

struct ParagraphFormat {
    float spaceBefore = 0.0f;    // points
    float spaceAfter = 0.0f;     // points
    LineSpacingRule lineSpacingRule = LineSpacingRule::Single;
    float lineSpacing = 12.0f;   // points
    Alignment alignment = Alignment::Left;
    QString style;               // paragraph style name; empty = the document's normal style

    bool operator==(const ParagraphFormat&) const = default;
};

std::size_t hashOf(const CharFormat& f);
std::size_t hashOf(const ParagraphFormat& f);

} // namespace qz

template <> struct std::hash<qz::CharFormat> {
    std::size_t operator()(const qz::CharFormat& f) const { return qz::hashOf(f); }
};
template <> struct std::hash<qz::ParagraphFormat> {
    std::size_t operator()(const qz::ParagraphFormat& f) const { return qz::hashOf(f); }
};
