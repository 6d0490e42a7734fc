/*
 * Reads WordprocessingML run and paragraph properties into RunProps and ParaProps, and turns a
 * stack of them into the model's CharFormat and ParagraphFormat. Any value the markup does not
 * state stays an empty optional. parseRunProps walks a w:rPr's children once, converting units to
 * points and looking up theme font names through ThemeFonts. It holds back the shading highlight
 * and qz's exact record until every child has been seen. overlay lets a higher level replace only
 * the values it states, and applyTo then copies the stated values onto a format that already holds
 * everything below.
 */
#include "docx_props.h"

#include "ooxml_values.h"

#include <cmath>
#include <cstdlib>

namespace qz::docx {
namespace {

using ooxml::kEmuPerPoint;
using ooxml::kPercentScale;
using ooxml::kTwipsPerPoint;

// Copies a value only when it is stated, so an empty optional on the upper level leaves the lower
// level's value in place.
template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from)
{
    if (from)
        into = from;
}

// Writes into a plain field of the model format only when the value is stated; otherwise the
// format keeps what it already held.
template <typename T>
void put(T& into, const std::optional<T>& from)
{
    if (from)
        into = *from;
}

std::optional<float> floatOf(const char* text)
{
    // Null, empty or unparsable text and magnitudes above 1e7 give no value, so the cast to float
    // always gets a finite, moderate number.
    if (!text || !*text)
        return std::nullopt;
    const auto v = ooxml::measure(text, 1.0);
    if (!v || std::abs(*v) > 1e7)
        return std::nullopt;
    return float(*v);
}

std::optional<int> intOf(const char* text, double unitsPerPoint = 1.0)
{
    // The result of ooxml::measure for the given unitsPerPoint is rounded to the nearest integer.
    // The 1e9 bound keeps that within int before the conversion.
    if (!text || !*text)
        return std::nullopt;
    const auto v = ooxml::measure(text, unitsPerPoint);
    if (!v || std::abs(*v) > 1e9)
        return std::nullopt;
    return int(std::lround(*v));
}

std::optional<int> colourOf(const char* value)
{
    const std::string_view v = value;
    // auto maps to the model's automatic colour; any other text goes to ooxml::bgrFromHex, which
    // may give no value.
    if (v == "auto")
        return kColorAutomatic;
    return ooxml::bgrFromHex(v);
}

// The transparency of a w14 colour element (srgbClr, schemeClr, prstClr).
std::optional<float> transparencyOf(pugi::xml_node shadow, const Names& n)
{
    // Only the first element child is examined. Its w14:alpha, read as an integer, is divided by
    // kPercentScale. A colour without alpha, or no element child at all, gives 0.
    for (auto colour = shadow.first_child(); colour; colour = colour.next_sibling()) {
        if (colour.type() != pugi::node_element)
            continue;
        if (auto alpha = n.child(colour, Ns::W14, "alpha"))
            if (auto v = intOf(n.attr(alpha, Ns::W14, "val")))
                return float(*v) / float(kPercentScale);
        return 0.0f;
    }
    return 0.0f;
}

void readTextShadow(pugi::xml_node shadow, const Names& n, RunProps& p)
{
    // Any w14:shadow turns the shadow on with the default preset. blurRad is read in EMUs and
    // divided by kEmuPerPoint, and a missing blurRad gives a blur of 0.
    p.textShadowVisible = true;
    p.textShadowType = kDefaultTextShadowType;
    p.textShadowBlur = float(intOf(n.attr(shadow, Ns::W14, "blurRad")).value_or(0)) / float(kEmuPerPoint);
    p.textShadowTransparency = transparencyOf(shadow, n);
}

void readTextOutline(pugi::xml_node outline, const Names& n, RunProps& p)
{
    // An outline with w14:noFill only hides the line; weight, dash and colour stay unstated.
    if (n.child(outline, Ns::W14, "noFill")) {
        p.lineVisible = false;
        return;
    }
    p.lineVisible = true;
    p.lineWeight = float(intOf(n.attr(outline, Ns::W14, "w")).value_or(0)) / float(kEmuPerPoint);
    // Dash style 1 and colour 0 remain when prstDash, or a solidFill holding srgbClr, is missing
    // or unreadable.
    p.lineDashStyle = 1;
    if (auto dash = n.child(outline, Ns::W14, "prstDash"))
        if (auto index = ooxml::dashIndex(n.attr(dash, Ns::W14, "val")))
            p.lineDashStyle = *index;
    p.lineForeColor = 0;
    if (auto fill = n.child(outline, Ns::W14, "solidFill"))
        if (auto rgb = n.child(fill, Ns::W14, "srgbClr"))
            p.lineForeColor = ooxml::bgrFromHex(n.attr(rgb, Ns::W14, "val")).value_or(0);
}

// qz's record of values the standard markup cannot hold exactly (a size
// between half points, a spacing between twips, a hidden effect's settings).
// Size and spacing are taken only while they agree with the standard value
// beside them, so a file another program changed keeps that program's value.
void readExact(pugi::xml_node exact, RunProps& p, std::optional<int> halfPoints, std::optional<int> twips)
{
    // These helpers read plain, unprefixed attributes of the record. b treats any nonzero integer
    // as true and a missing or unreadable one as unstated.
    const auto f = [&](const char* name) { return floatOf(exact.attribute(name).value()); };
    const auto i = [&](const char* name) { return intOf(exact.attribute(name).value()); };
    const auto b = [&](const char* name) -> std::optional<bool> {
        if (auto v = i(name))
            return *v != 0;
        return std::nullopt;
    };
    // Example: size 10.3 beside w:sz 21 gives lround(20.6) = 21, so 10.3 replaces 10.5. If w:sz
    // says 24, the record is ignored and 12 stays.
    if (auto size = f("size"); size && halfPoints && std::lround(double(*size) * 2) == *halfPoints)
        p.size = size;
    if (auto spacing = f("spacing"); spacing && twips && std::lround(double(*spacing) * kTwipsPerPoint) == *twips)
        p.spacing = spacing;
    // These run after the loop, so any stated value here replaces what w14:shadow or
    // w14:textOutline gave, whatever their order in the markup.
    take(p.textShadowVisible, b("shadowVisible"));
    take(p.textShadowType, i("shadowType"));
    take(p.textShadowTransparency, f("shadowTransparency"));
    take(p.textShadowBlur, f("shadowBlur"));
    take(p.lineVisible, b("lineVisible"));
    take(p.lineWeight, f("lineWeight"));
    take(p.lineDashStyle, i("lineDash"));
    take(p.lineForeColor, i("lineColor"));
}

} // namespace

ThemeFonts ThemeFonts::parse(pugi::xml_node themeRoot, const Names& n)
{
    ThemeFonts fonts;
    const auto elements = n.child(themeRoot, Ns::A, "themeElements");
    const auto scheme = n.child(elements, Ns::A, "fontScheme");
    // Each face is the typeface attribute of the script's child element, read as UTF-8. A missing
    // attribute gives an empty string.
    const auto face = [&](pugi::xml_node group, const char* script) {
        return QString::fromUtf8(n.child(group, Ns::A, script).attribute("typeface").value());
    };
    const auto major = n.child(scheme, Ns::A, "majorFont");
    const auto minor = n.child(scheme, Ns::A, "minorFont");
    fonts.majorLatin = face(major, "latin");
    fonts.majorEastAsia = face(major, "ea");
    fonts.majorBidi = face(major, "cs");
    fonts.minorLatin = face(minor, "latin");
    fonts.minorEastAsia = face(minor, "ea");
    fonts.minorBidi = face(minor, "cs");
    return fonts;
}

QString ThemeFonts::resolve(std::string_view themeFont) const
{
    // Example: majorEastAsia gives the major East Asian face and minorBidi the minor
    // complex-script face. majorAscii, majorHAnsi or any other suffix gives the Latin face. A name
    // not starting with major or minor gives an empty string, which parseRunProps treats as no
    // theme font.
    if (themeFont.size() < 5 || (themeFont.substr(0, 5) != "major" && themeFont.substr(0, 5) != "minor"))
        return {};
    const bool major = themeFont.substr(0, 5) == "major";
    const auto script = themeFont.substr(5);
    if (script == "EastAsia")
        return major ? majorEastAsia : minorEastAsia;
    if (script == "Bidi")
        return major ? majorBidi : minorBidi;
    return major ? majorLatin : minorLatin;  // Ascii, HAnsi
}

void RunProps::overlay(const RunProps& t)
{
    // Each value the top level states replaces this one's. Stacking document defaults, then
    // styles, then direct formatting this way yields the effective properties.
    take(asciiFont, t.asciiFont);
    take(otherFont, t.otherFont);
    take(size, t.size);
    take(color, t.color);
    take(bold, t.bold);
    take(italic, t.italic);
    take(shadow, t.shadow);
    take(emboss, t.emboss);
    take(positionHalfPoints, t.positionHalfPoints);
    take(spacing, t.spacing);
    take(scaling, t.scaling);
    take(animation, t.animation);
    take(language, t.language);
    take(highlight, t.highlight);
    take(textShadowVisible, t.textShadowVisible);
    take(textShadowType, t.textShadowType);
    take(textShadowTransparency, t.textShadowTransparency);
    take(textShadowBlur, t.textShadowBlur);
    take(lineVisible, t.lineVisible);
    take(lineWeight, t.lineWeight);
    take(lineDashStyle, t.lineDashStyle);
    take(lineForeColor, t.lineForeColor);
}

void RunProps::applyTo(CharFormat& f, bool asciiCharacter) const
{
    // An ASCII character takes asciiFont. Any other character takes otherFont, and falls back to
    // asciiFont only when otherFont is unstated.
    if (asciiCharacter)
        put(f.name, asciiFont);
    else if (otherFont)
        f.name = *otherFont;
    else
        put(f.name, asciiFont);
    put(f.size, size);
    put(f.color, color);
    put(f.bold, bold);
    put(f.italic, italic);
    put(f.shadow, shadow);
    put(f.emboss, emboss);
    // Example: 3 half points give 1.5 and become 2, 5 give 2.5 and also become 2, and -3 give -2.
    if (positionHalfPoints)  // whole points, halves to the even neighbour
        f.position = int(std::nearbyint(*positionHalfPoints / 2.0));
    put(f.spacing, spacing);
    put(f.scaling, scaling);
    put(f.animation, animation);
    put(f.language, language);
    put(f.highlight, highlight);
    put(f.textShadowVisible, textShadowVisible);
    put(f.textShadowType, textShadowType);
    put(f.textShadowTransparency, textShadowTransparency);
    put(f.textShadowBlur, textShadowBlur);
    put(f.lineVisible, lineVisible);
    put(f.lineWeight, lineWeight);
    put(f.lineDashStyle, lineDashStyle);
    put(f.lineForeColor, lineForeColor);
}

RunProps parseRunProps(pugi::xml_node rPr, const Names& n, const ThemeFonts& theme)
{
    RunProps p;
    std::optional<int> halfPoints, twips, shadingHighlight;
    pugi::xml_node exact;
    const auto val = [&](pugi::xml_node e) { return n.attr(e, Ns::W, "val"); };
    const auto toggle = [&](pugi::xml_node e) { return std::optional<bool>(ooxml::onOff(val(e))); };
    // Children are read in document order, so a later element of the same kind overwrites an
    // earlier one.
    for (auto e = rPr.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        if (n.is(e, Ns::W, "rFonts")) {
            // A theme attribute wins when it resolves to a non-empty name. Otherwise the plain
            // slot is used whenever the attribute exists, even when it is empty.
            const auto font = [&](const char* slot, const char* themeSlot) -> std::optional<QString> {
                if (const char* t = n.attr(e, Ns::W, themeSlot); *t) {
                    const QString name = theme.resolve(t);
                    if (!name.isEmpty())
                        return name;
                }
                if (n.hasAttr(e, Ns::W, slot))
                    return QString::fromUtf8(n.attr(e, Ns::W, slot));
                return std::nullopt;
            };
            // take keeps a font from an earlier rFonts when this one states neither the slot nor a
            // usable theme font.
            take(p.asciiFont, font("ascii", "asciiTheme"));
            take(p.otherFont, font("hAnsi", "hAnsiTheme"));
        } else if (n.is(e, Ns::W, "b")) {
            // toggle always stores a value, whatever ooxml::onOff makes of w:val, so the presence
            // of the element states the property.
            p.bold = toggle(e);
        } else if (n.is(e, Ns::W, "i")) {
            p.italic = toggle(e);
        } else if (n.is(e, Ns::W, "shadow")) {
            p.shadow = toggle(e);
        } else if (n.is(e, Ns::W, "emboss")) {
            p.emboss = toggle(e);
        } else if (n.is(e, Ns::W, "color")) {
            take(p.color, colourOf(val(e)));
        } else if (n.is(e, Ns::W, "spacing")) {
            // twips is remembered for readExact, which trusts qz's exact spacing only while it
            // rounds back to this value.
            if ((twips = intOf(val(e), kTwipsPerPoint)))
                p.spacing = float(*twips) / float(kTwipsPerPoint);
        } else if (n.is(e, Ns::W, "w")) {
            std::string_view v = val(e);
            // A trailing percent sign is accepted. Only 1 through 600 are kept; 0, negatives and
            // larger values leave scaling unstated.
            if (!v.empty() && v.back() == '%')
                v.remove_suffix(1);
            if (auto percent = ooxml::integer(v); percent && *percent > 0 && *percent <= 600)
                p.scaling = int(*percent);
        } else if (n.is(e, Ns::W, "position")) {
            take(p.positionHalfPoints, intOf(val(e), 2.0));
        } else if (n.is(e, Ns::W, "sz")) {
            // halfPoints is remembered even when it is not positive, but only a positive value
            // sets the size. Example: 21 half points give 10.5.
            if ((halfPoints = intOf(val(e), 2.0)) && *halfPoints > 0)
                p.size = float(*halfPoints) / 2.0f;
        } else if (n.is(e, Ns::W, "highlight")) {
            take(p.highlight, ooxml::highlightIndex(val(e)));
        } else if (n.is(e, Ns::W, "shd")) {
            // Only the clear pattern counts. The result is held aside because an explicit
            // w:highlight anywhere in the same rPr wins over shading.
            if (std::string_view(n.attr(e, Ns::W, "val")) == "clear")
                shadingHighlight = ooxml::highlightOfShading(n.attr(e, Ns::W, "fill"));
        } else if (n.is(e, Ns::W, "effect")) {
            take(p.animation, ooxml::animationIndex(val(e)));
        } else if (n.is(e, Ns::W, "lang")) {
            take(p.language, ooxml::languageId(val(e)));
        } else if (n.is(e, Ns::W14, "shadow")) {
            readTextShadow(e, n, p);
        } else if (n.is(e, Ns::W14, "textOutline")) {
            readTextOutline(e, n, p);
        } else if (n.is(e, Ns::Qz, "exact")) {
            // Only the last qz:exact child is kept. It is read after the loop so that its checks
            // see the final size and spacing.
            exact = e;
        }
    }
    if (!p.highlight)
        p.highlight = shadingHighlight;
    if (exact)
        readExact(exact, p, halfPoints, twips);
    return p;
}

void ParaProps::overlay(const ParaProps& t)
{
    // Each value the top level states replaces this one's; unstated ones keep the lower level's
    // value.
    take(spaceBefore, t.spaceBefore);
    take(spaceAfter, t.spaceAfter);
    take(line, t.line);
    take(lineRule, t.lineRule);
    take(alignment, t.alignment);
}

void ParaProps::applyTo(ParagraphFormat& f) const
{
    put(f.spaceBefore, spaceBefore);
    put(f.spaceAfter, spaceAfter);
    // Nothing changes unless a value or a rule is stated. A rule without a value uses 240, and a
    // value without a rule is read as Auto.
    if (line || lineRule) {
        const int value = line.value_or(240);
        switch (lineRule.value_or(LineRule::Auto)) {
        // Exact and AtLeast take the magnitude of the twips, so a negative line still gives a
        // positive spacing.
        case LineRule::Exact:
            f.lineSpacingRule = LineSpacingRule::Exactly;
            f.lineSpacing = float(std::abs(value)) / float(kTwipsPerPoint);
            break;
        case LineRule::AtLeast:
            f.lineSpacingRule = LineSpacingRule::AtLeast;
            f.lineSpacing = float(std::abs(value)) / float(kTwipsPerPoint);
            break;
        case LineRule::Auto:
            // Word counts a line as 12 points: 240ths of a line are twips of that.
            f.lineSpacing = float(value) / float(kTwipsPerPoint);
            // Example: 360 gives a line spacing of 18 and OnePtFive; 300 gives 15 and Multiple.
            f.lineSpacingRule = value == 240 ? LineSpacingRule::Single
                              : value == 360 ? LineSpacingRule::OnePtFive
                              : value == 480 ? LineSpacingRule::Double
                                             : LineSpacingRule::Multiple;
            break;
        }
    }
    put(f.alignment, alignment);
}

ParaProps parseParaProps(pugi::xml_node pPr, const Names& n)
{
    ParaProps p;
    if (auto s = n.child(pPr, Ns::W, "spacing")) {
        const auto twipsOf = [&](const char* name) -> std::optional<float> {
            // Negative before or after values are dropped, while line keeps its sign.
            if (auto v = intOf(n.attr(s, Ns::W, name), kTwipsPerPoint); v && *v >= 0)
                return float(*v) / float(kTwipsPerPoint);
            return std::nullopt;
        };
        take(p.spaceBefore, twipsOf("before"));
        take(p.spaceAfter, twipsOf("after"));
        take(p.line, intOf(n.attr(s, Ns::W, "line"), kTwipsPerPoint));
        const std::string_view rule = n.attr(s, Ns::W, "lineRule");
        // An unknown rule leaves lineRule unstated even when line is set. A missing rule alongside
        // a line counts as Auto.
        if (rule == "exact")
            p.lineRule = LineRule::Exact;
        else if (rule == "atLeast")
            p.lineRule = LineRule::AtLeast;
        else if (rule == "auto" || (rule.empty() && p.line))
            p.lineRule = LineRule::Auto;
    }
    if (auto jc = n.child(pPr, Ns::W, "jc")) {
        const std::string_view v = n.attr(jc, Ns::W, "val");
        // start and end are read as left and right, and distribute as justify. Any other value
        // leaves alignment unstated.
        if (v == "left" || v == "start")
            p.alignment = Alignment::Left;
        else if (v == "center")
            p.alignment = Alignment::Center;
        else if (v == "right" || v == "end")
            p.alignment = Alignment::Right;
        else if (v == "both" || v == "distribute")
            p.alignment = Alignment::Justify;
    }
    return p;
}

} // namespace qz::docx
