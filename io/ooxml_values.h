// Word's numeric codes and the names WordprocessingML writes for them, and the
// unit conversions between the document model and the file.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace qz::ooxml {

// Language: Word's LanguageID (an LCID) <-> the w:lang tag ("el-GR").
// An LCID without a tag in the table is written as four hex digits, which the
// format also allows.
QString languageTag(int lcid);
std::optional<int> languageId(std::string_view tag);

// Range.HighlightColorIndex (WdColorIndex) <-> w:highlight ("yellow", "lightGray").
// 0 (no highlight) has the name "none".
std::optional<std::string_view> highlightName(int index);
std::optional<int> highlightIndex(std::string_view name);
// Writer saves highlighting it read from .odt as clear shading in the
// highlight's colour; such shading counts as that highlight. Black and white
// shading are left alone: documents use them as shading far too often.
std::optional<int> highlightOfShading(std::string_view rrggbb);

// Font.Animation (WdAnimation) <-> w:effect ("lights", "shimmer"); 0 is "none".
std::optional<std::string_view> animationName(int animation);
std::optional<int> animationIndex(std::string_view name);

// Font.Line.DashStyle (MsoLineDashStyle) <-> w14:prstDash ("solid", "sysDot").
std::optional<std::string_view> dashName(int dashStyle);
std::optional<int> dashIndex(std::string_view name);

// Colours: 0x00BBGGRR <-> "RRGGBB".
QString rgbHex(int bgr);
std::optional<int> bgrFromHex(std::string_view rrggbb);

// Units of the file.
inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kEmuPerPoint = 12700;
inline constexpr int kPercentScale = 100000;  // DrawingML percentages: 100000 = 100 %

// Integer attribute values as the format writes them; a decimal or a unit
// suffix ("12pt", "1in", "2.5cm") is read too and scaled to `unitsPerPoint`.
std::optional<double> measure(std::string_view text, double unitsPerPoint);
std::optional<long long> integer(std::string_view text);
// ST_OnOff: absent or "true"/"1"/"on" is true.
bool onOff(const char* value);

} // namespace qz::ooxml
