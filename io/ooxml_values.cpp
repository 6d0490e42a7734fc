/*
 * Converts between the numeric codes a document model keeps and the strings WordprocessingML and
 * DrawingML write. It covers language ids and tags, highlight indices, names and colours,
 * animation and dash codes, BGR colours and RRGGBB hex, and plain numbers, measures and on/off
 * values. Each lookup is a linear scan of a constexpr table in which the first matching row wins.
 * Parsers trim surrounding whitespace and return nullopt, rather than a guess, when the text does
 * not fit.
 */
#include "ooxml_values.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace qz::ooxml {
namespace {

struct Lang {
    int lcid;
    std::string_view tag;
};

// Windows language identifiers of the languages a chant document is likely
// to carry, with the tags Word writes for them. The first row of a language
// is the one a bare language subtag ("el", "en") falls back to.
constexpr std::array kLanguages{
    Lang{0, "x-none"},
    Lang{1025, "ar-SA"},
    Lang{1026, "bg-BG"},
    Lang{1027, "ca-ES"},
    Lang{1028, "zh-TW"},
    Lang{1029, "cs-CZ"},
    Lang{1030, "da-DK"},
    Lang{1031, "de-DE"},
    Lang{1032, "el-GR"},
    Lang{1033, "en-US"},
    Lang{1034, "es-ES_tradnl"},
    Lang{1035, "fi-FI"},
    Lang{1036, "fr-FR"},
    Lang{1037, "he-IL"},
    Lang{1038, "hu-HU"},
    Lang{1039, "is-IS"},
    Lang{1040, "it-IT"},
    Lang{1041, "ja-JP"},
    Lang{1042, "ko-KR"},
    Lang{1043, "nl-NL"},
    Lang{1044, "nb-NO"},
    Lang{1045, "pl-PL"},
    Lang{1046, "pt-BR"},
    Lang{1048, "ro-RO"},
    Lang{1049, "ru-RU"},
    Lang{1050, "hr-HR"},
    Lang{1051, "sk-SK"},
    Lang{1052, "sq-AL"},
    Lang{1053, "sv-SE"},
    Lang{1055, "tr-TR"},
    Lang{1058, "uk-UA"},
    Lang{1059, "be-BY"},
    Lang{1060, "sl-SI"},
    Lang{1061, "et-EE"},
    Lang{1062, "lv-LV"},
    Lang{1063, "lt-LT"},
    Lang{1067, "hy-AM"},
    Lang{1079, "ka-GE"},
    Lang{1071, "mk-MK"},
    Lang{1089, "sw-KE"},
    Lang{1110, "gl-ES"},
    Lang{2052, "zh-CN"},
    Lang{2055, "de-CH"},
    Lang{2057, "en-GB"},
    Lang{2058, "es-MX"},
    Lang{2060, "fr-BE"},
    Lang{2064, "it-CH"},
    Lang{2067, "nl-BE"},
    Lang{2070, "pt-PT"},
    Lang{2074, "sr-Latn-CS"},
    Lang{3079, "de-AT"},
    Lang{3081, "en-AU"},
    Lang{3082, "es-ES"},
    Lang{3084, "fr-CA"},
    Lang{3098, "sr-Cyrl-CS"},
    Lang{4105, "en-CA"},
    Lang{5129, "en-NZ"},
    Lang{6153, "en-IE"},
};

// A code and name pair shared by the animation and dash tables.
struct Named {
    int code;
    std::string_view name;
};

// WdColorIndex, the highlight names of WordprocessingML and their colours.
struct Highlight {
    int index;
    std::string_view name;
    std::string_view rgb;
};

constexpr std::array kHighlights{
    Highlight{0, "none", ""},
    Highlight{1, "black", "000000"},
    Highlight{2, "blue", "0000FF"},
    Highlight{3, "cyan", "00FFFF"},
    Highlight{4, "green", "00FF00"},
    Highlight{5, "magenta", "FF00FF"},
    Highlight{6, "red", "FF0000"},
    Highlight{7, "yellow", "FFFF00"},
    Highlight{8, "white", "FFFFFF"},
    Highlight{9, "darkBlue", "000080"},
    Highlight{10, "darkCyan", "008080"},
    Highlight{11, "darkGreen", "008000"},
    Highlight{12, "darkMagenta", "800080"},
    Highlight{13, "darkRed", "800000"},
    Highlight{14, "darkYellow", "808000"},
    Highlight{15, "darkGray", "808080"},
    Highlight{16, "lightGray", "C0C0C0"},
};

// WdAnimation and w:effect.
constexpr std::array kAnimations{
    Named{0, "none"},
    Named{1, "lights"},
    Named{2, "blinkBackground"},
    Named{3, "sparkle"},
    Named{4, "antsBlack"},
    Named{5, "antsRed"},
    Named{6, "shimmer"},
};

// MsoLineDashStyle and the preset dashes of DrawingML, as Word's line
// gallery pairs them ("Square Dot" is sysDash, "Round Dot" sysDot).
constexpr std::array kDashes{
    Named{1, "solid"},
    Named{2, "sysDash"},
    Named{3, "sysDot"},
    Named{4, "dash"},
    Named{5, "dashDot"},
    Named{6, "sysDashDotDot"},
    Named{7, "lgDash"},
    Named{8, "lgDashDot"},
    Named{9, "lgDashDotDot"},
    Named{11, "dot"},
    Named{12, "sysDashDot"},
};

// Returns the first row with the code, or nullopt when none matches.
template <std::size_t N>
std::optional<std::string_view> nameOf(const std::array<Named, N>& table, int code)
{
    for (const auto& row : table)
        if (row.code == code)
            return row.name;
    return std::nullopt;
}

template <std::size_t N>
std::optional<int> codeOf(const std::array<Named, N>& table, std::string_view name)
{
    for (const auto& row : table)
        if (row.name == name)
            return row.code;
    return std::nullopt;
}

// Compares byte by byte with an ASCII case fold. The unsigned char cast is required because
// tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Cuts at the first hyphen or underscore: "sr-Latn-CS" gives "sr" and "es-ES_tradnl" gives "es". A
// tag without either is returned whole.
std::string_view primarySubtag(std::string_view tag)
{
    const auto cut = tag.find_first_of("-_");
    return cut == std::string_view::npos ? tag : tag.substr(0, cut);
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

} // namespace

QString languageTag(int lcid)
{
    for (const auto& row : kLanguages)
        if (row.lcid == lcid)
            return QString::fromLatin1(row.tag.data(), qsizetype(row.tag.size()));
    // An unknown id becomes four uppercase hex digits of its low 16 bits: 1081 gives "0439".
    // languageId reads this form back.
    return QStringLiteral("%1").arg(unsigned(lcid) & 0xFFFFu, 4, 16, QLatin1Char('0')).toUpper();
}

// Tries, in order, an exact case-insensitive tag, then four hex digits, then the first row sharing
// the primary subtag. "EN-gb" gives 2057, "0439" gives 1081, and "en-ZA" gives 1033.
std::optional<int> languageId(std::string_view tag)
{
    tag = trimmed(tag);
    if (tag.empty())
        return std::nullopt;
    for (const auto& row : kLanguages)
        if (equalsIgnoringCase(row.tag, tag))
            return row.lcid;
    // This test comes before the subtag match, so any four-hex-digit tag is taken as a raw id.
    if (tag.size() == 4 && std::all_of(tag.begin(), tag.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        int value = 0;
        std::from_chars(tag.data(), tag.data() + tag.size(), value, 16);
        return value;
    }
    const auto primary = primarySubtag(tag);
    for (const auto& row : kLanguages)
        if (row.lcid != 0 && equalsIgnoringCase(primarySubtag(row.tag), primary))
            return row.lcid;
    return std::nullopt;
}

std::optional<std::string_view> highlightName(int index)
{
    for (const auto& row : kHighlights)
        if (row.index == index)
            return row.name;
    return std::nullopt;
}

// The match is case-sensitive, unlike the language lookups.
std::optional<int> highlightIndex(std::string_view name)
{
    for (const auto& row : kHighlights)
        if (row.name == name)
            return row.index;
    return std::nullopt;
}

// Skips the none, black and white rows, so only the coloured highlights are recognised from a
// shading colour: "ffff00" gives 7, while "000000" gives nullopt.
std::optional<int> highlightOfShading(std::string_view rrggbb)
{
    rrggbb = trimmed(rrggbb);
    for (const auto& row : kHighlights)
        if (row.index != 1 && row.index != 8 && !row.rgb.empty() && equalsIgnoringCase(row.rgb, rrggbb))
            return row.index;
    return std::nullopt;
}
// These delegate to the shared table scans; unknown codes or names give nullopt.
std::optional<std::string_view> animationName(int animation) { return nameOf(kAnimations, animation); }
std::optional<int> animationIndex(std::string_view name) { return codeOf(kAnimations, name); }
std::optional<std::string_view> dashName(int dashStyle) { return nameOf(kDashes, dashStyle); }
std::optional<int> dashIndex(std::string_view name) { return codeOf(kDashes, name); }

QString rgbHex(int bgr)
{
    const unsigned v = unsigned(bgr);
    // Swaps the low and high bytes and keeps the middle one: BGR 255 becomes RGB 0xFF0000 and is
    // written "FF0000". Bits above the low 24 are dropped.
    const unsigned rgb = ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

std::optional<int> bgrFromHex(std::string_view rrggbb)
{
    rrggbb = trimmed(rrggbb);
    if (rrggbb.size() != 6)
        return std::nullopt;
    unsigned rgb = 0;
    // Exactly six hex digits are required. A sign or a "0x" prefix stops from_chars early and is
    // rejected. "FF8000" gives BGR 0x0080FF.
    const auto [end, ec] = std::from_chars(rrggbb.data(), rrggbb.data() + 6, rgb, 16);
    if (ec != std::errc() || end != rrggbb.data() + 6)
        return std::nullopt;
    return int(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}

std::optional<long long> integer(std::string_view text)
{
    text = trimmed(text);
    // from_chars rejects a leading '+', so it is stripped first: "+12" gives 12. A lone "+", an
    // empty string, "1e3" and values beyond long long all give nullopt.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<double> measure(std::string_view text, double unitsPerPoint)
{
    text = trimmed(text);
    // A plain integer is taken as already in the caller's units and is not scaled.
    if (auto whole = integer(text))
        return double(*whole);
    struct Unit {
        std::string_view suffix;
        double points;
    };
    static constexpr std::array kUnits{Unit{"pt", 1.0}, Unit{"in", 72.0}, Unit{"cm", 72.0 / 2.54},
                                       Unit{"mm", 72.0 / 25.4}, Unit{"pc", 12.0}, Unit{"pi", 12.0}};
    double scale = 1.0;
    for (const auto& unit : kUnits) {
        // Suffixes are matched case-sensitively and only after at least one character, so "pt"
        // alone keeps its text. With unitsPerPoint 20, "1in" gives 72 × 20 = 1440. A decimal with
        // no suffix keeps scale 1, so "12.5" gives 12.5.
        if (text.size() > unit.suffix.size() && text.substr(text.size() - unit.suffix.size()) == unit.suffix) {
            text.remove_suffix(unit.suffix.size());
            scale = unit.points * unitsPerPoint;
            break;
        }
    }
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Infinite and NaN results are rejected along with partial parses.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value * scale;
}

bool onOff(const char* value)
{
    // A null or empty value counts as on, as for an element present without a value.
    if (!value || !*value)
        return true;
    const std::string_view v = trimmed(value);
    // Only the exact lowercase "false", "0" and "off" mean off. Any other text, such as "true",
    // "1", "on" or "yes", counts as on.
    return !(v == "false" || v == "0" || v == "off");
}

} // namespace qz::ooxml
