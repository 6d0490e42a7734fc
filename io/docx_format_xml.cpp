/*
 * Turns the model's character and paragraph formats into WordprocessingML property markup. It
 * writes only what differs from a base format, so that a style sheet or the model's defaults
 * supply the rest. Numbers are converted to the file's units, then rounded and clamped to fixed
 * ranges by rounded(). Where that loses information, or where the w14 text effects cannot carry
 * the format's values, runPropertiesXml also writes a qz:exact element holding the precise values
 * for qz to restore. Effects ties the two together: appendEffects reports what its markup reads
 * back as, and any mismatch with the wanted effects triggers the exact copy.
 */
#include "docx_format_xml.h"

#include "docx_props.h"
#include "ooxml_values.h"
#include "xml_out.h"

#include <algorithm>
#include <cmath>

namespace qz::docx {
namespace {

using ooxml::kEmuPerPoint;
using ooxml::kPercentScale;
using ooxml::kTwipsPerPoint;

// Rounds to the nearest integer inside [low, high]. The value is clamped as a double before
// llround, so huge inputs cannot overflow the conversion. NaN and infinities give low when low is
// positive, else 0: rounded(NaN, -3168, 3168) is 0 and rounded(NaN, 1, 3276) is 1.
long long rounded(double value, long long low, long long high)
{
    if (!std::isfinite(value))
        return low > 0 ? low : 0;
    return std::clamp<long long>(std::llround(std::clamp(value, double(low), double(high))), low, high);
}

// Nine significant digits are enough for any float to convert back to the same float, which the
// qz:exact values rely on.
std::string number(float value) { return QString::number(double(value), 'g', 9).toStdString(); }

// An off toggle is written as w:val="0" rather than left out, because leaving it out would let the
// base format's on value show through.
void appendToggle(std::string& x, std::string_view name, bool on)
{
    x += '<';
    x += name;
    x += on ? "/>" : " w:val=\"0\"/>";
}

// The text effects as w14 markup states them, and what reading that markup back gives.
struct Effects {
    bool shadowVisible = false;
    int shadowType = 0;
    float shadowTransparency = 0, shadowBlur = 0;
    bool lineVisible = false;
    float lineWeight = 0;
    int lineDash = 0, lineColor = 0;
    // The defaulted equality compares every field, so a single float that differs after rounding
    // counts as a mismatch.
    bool operator==(const Effects&) const = default;
};

Effects effectsOf(const CharFormat& f)
{
    return {f.textShadowVisible, f.textShadowType, f.textShadowTransparency, f.textShadowBlur,
            f.lineVisible, f.lineWeight, f.lineDashStyle, f.lineForeColor};
}

// Writes w14:shadow and w14:textOutline for whichever effect is visible, and sets readBack to what
// a reader of that markup would get. That means the rounded blur, alpha and width converted back
// to points, the default shadow type, and dash 1 when the dash style has no name and "solid" is
// written instead.
void appendEffects(std::string& x, const CharFormat& f, Effects& readBack)
{
    // Reset so that an effect which is not written reads back as all zeros, whatever the base had.
    readBack = {};
    if (f.textShadowVisible) {
        // Word's outer shadow, offset 3 points down to the right; blur and
        // transparency are the format's.
        const long long blur = rounded(double(f.textShadowBlur) * kEmuPerPoint, 0, 100LL * 1584 * kEmuPerPoint);
        const long long alpha = rounded(double(f.textShadowTransparency) * kPercentScale, 0, kPercentScale);
        x += "<w14:shadow";
        appendAttribute(x, "w14:blurRad", blur);
        x += " w14:dist=\"38100\" w14:dir=\"2700000\" w14:sx=\"100000\" w14:sy=\"100000\" w14:kx=\"0\" w14:ky=\"0\""
             " w14:algn=\"tl\"><w14:srgbClr w14:val=\"000000\">";
        x += "<w14:alpha";
        appendAttribute(x, "w14:val", alpha);
        x += "/></w14:srgbClr></w14:shadow>";
        readBack.shadowVisible = true;
        readBack.shadowType = kDefaultTextShadowType;
        readBack.shadowTransparency = float(alpha) / float(kPercentScale);
        readBack.shadowBlur = float(blur) / float(kEmuPerPoint);
    }
    if (f.lineVisible) {
        const long long width = rounded(double(f.lineWeight) * kEmuPerPoint, 0, 20116800);
        const auto dash = ooxml::dashName(f.lineDashStyle);
        // Only the low 24 bits are written, so any higher bits in lineForeColor are lost in the
        // markup and show up as a readBack mismatch.
        const int colour = f.lineForeColor & 0xFFFFFF;
        x += "<w14:textOutline";
        appendAttribute(x, "w14:w", width);
        x += " w14:cap=\"flat\" w14:cmpd=\"sng\" w14:algn=\"ctr\"><w14:solidFill><w14:srgbClr";
        appendAttribute(x, "w14:val", ooxml::rgbHex(colour));
        x += "/></w14:solidFill><w14:prstDash";
        appendAttribute(x, "w14:val", dash.value_or("solid"));
        x += "/><w14:round/></w14:textOutline>";
        readBack.lineVisible = true;
        readBack.lineWeight = float(width) / float(kEmuPerPoint);
        readBack.lineDash = dash ? f.lineDashStyle : 1;
        readBack.lineColor = colour;
    }
}

} // namespace

// Compares against a default-constructed CharFormat. Its font name also stands for the font of
// characters from U+0080, matching the document defaults that stylesPart writes.
std::string runPropertiesXml(const CharFormat& f)
{
    // A function-local static, built once on the first call.
    static const CharFormat d;
    return runPropertiesXml(f, d, d.name);
}

std::string runPropertiesXml(const CharFormat& f, const CharFormat& d, const QString& baseOtherFont)
{
    std::string x;
    // One rFonts sets all four slots to the same name. It is therefore written when the name
    // differs either from base's font or from the font base gives characters from U+0080.
    if (f.name != d.name || f.name != baseOtherFont) {
        x += "<w:rFonts";
        for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
            appendAttribute(x, slot, f.name);
        x += "/>";
    }
    if (f.bold != d.bold) {
        appendToggle(x, "w:b", f.bold);
        appendToggle(x, "w:bCs", f.bold);
    }
    if (f.italic != d.italic) {
        appendToggle(x, "w:i", f.italic);
        appendToggle(x, "w:iCs", f.italic);
    }
    if (f.shadow != d.shadow)
        appendToggle(x, "w:shadow", f.shadow);
    if (f.emboss != d.emboss)
        appendToggle(x, "w:emboss", f.emboss);
    if (f.color != d.color)
        appendValElement(x, "w:color", f.color == kColorAutomatic ? std::string("auto")
                                                                  : ooxml::rgbHex(f.color & 0xFFFFFF).toStdString());
    // Computed before the comparison because the exact check below also needs the rounded value.
    const long long twips = rounded(double(f.spacing) * kTwipsPerPoint, -31680, 31680);
    if (f.spacing != d.spacing)
        appendValElement(x, "w:spacing", std::to_string(twips));
    if (f.scaling != d.scaling)
        appendValElement(x, "w:w", std::to_string(std::clamp(f.scaling, 1, 600)));
    if (f.position != d.position)
        appendValElement(x, "w:position", std::to_string(rounded(f.position * 2.0, -3168, 3168)));
    // Example: size 10.3 gives llround(20.6) = 21 half points, which reads back as 10.5, so the
    // exact check below also records size="10.3". Size 10.5 gives 21 and needs nothing more.
    const long long halfPoints = rounded(double(f.size) * 2, 1, 3276);
    if (f.size != d.size) {
        appendValElement(x, "w:sz", std::to_string(halfPoints));
        appendValElement(x, "w:szCs", std::to_string(halfPoints));
    }
    // A highlight or animation that has no name in the file format is left out of the markup.
    if (f.highlight != d.highlight)
        if (auto name = ooxml::highlightName(f.highlight))
            appendValElement(x, "w:highlight", *name);
    if (f.animation != d.animation)
        if (auto name = ooxml::animationName(f.animation))
            appendValElement(x, "w:effect", *name);
    if (f.language != d.language)
        appendValElement(x, "w:lang", ooxml::languageTag(f.language).toStdString());

    // Starts as the base's effects. If the wanted effects equal them, no effects markup is written
    // and the exact check below finds nothing to add.
    Effects readBack = effectsOf(d);
    if (!(effectsOf(f) == readBack))
        appendEffects(x, f, readBack);

    // What the markup above cannot hold exactly, for qz to read back unchanged.
    std::string exact;
    if (f.size != d.size && float(halfPoints) / 2.0f != f.size)
        appendAttribute(exact, "size", number(f.size));
    if (f.spacing != d.spacing && float(twips) / float(kTwipsPerPoint) != f.spacing)
        appendAttribute(exact, "spacing", number(f.spacing));
    // Once effects are written, readBack holds what the markup gives, so any loss from rounding,
    // the fixed shadow type or the colour mask makes every effect field go into qz:exact. Example:
    // with a base that has a visible shadow and a format without one, no w14 markup is written and
    // readBack becomes all zeros. A nonzero textShadowType in the format then still lands here.
    if (const Effects wanted = effectsOf(f); !(wanted == readBack)) {
        appendAttribute(exact, "shadowVisible", f.textShadowVisible ? 1 : 0);
        appendAttribute(exact, "shadowType", f.textShadowType);
        appendAttribute(exact, "shadowTransparency", number(f.textShadowTransparency));
        appendAttribute(exact, "shadowBlur", number(f.textShadowBlur));
        appendAttribute(exact, "lineVisible", f.lineVisible ? 1 : 0);
        appendAttribute(exact, "lineWeight", number(f.lineWeight));
        appendAttribute(exact, "lineDash", f.lineDashStyle);
        appendAttribute(exact, "lineColor", f.lineForeColor);
    }
    // Appended after all the standard children.
    if (!exact.empty())
        x += "<qz:exact" + exact + "/>";
    return x;
}

// Same as the overload below, measured against a default-constructed ParagraphFormat held in a
// function-local static.
std::string paragraphPropertiesXml(const ParagraphFormat& f, std::string_view styleId, const std::string& markRunProperties)
{
    static const ParagraphFormat d;
    return paragraphPropertiesXml(f, styleId, markRunProperties, d);
}

std::string paragraphPropertiesXml(const ParagraphFormat& f, std::string_view styleId, const std::string& markRunProperties,
                                   const ParagraphFormat& d)
{
    std::string x;
    if (!styleId.empty())
        appendValElement(x, "w:pStyle", styleId);
    // All four spacing attributes are written together whenever any of them differs, so one
    // w:spacing element restates the paragraph's whole spacing.
    if (f.spaceBefore != d.spaceBefore || f.spaceAfter != d.spaceAfter || f.lineSpacingRule != d.lineSpacingRule
        || f.lineSpacing != d.lineSpacing) {
        x += "<w:spacing";
        appendAttribute(x, "w:before", rounded(double(f.spaceBefore) * kTwipsPerPoint, 0, 31680));
        appendAttribute(x, "w:after", rounded(double(f.spaceAfter) * kTwipsPerPoint, 0, 31680));
        // Single, OnePtFive and Double use fixed line values with the auto rule. Multiple converts
        // lineSpacing with the auto rule and a floor of 1, while AtLeast and Exactly convert it
        // with their own rules and a floor of 0. The initial values cover any rule outside the
        // listed cases.
        long long line = 240;
        const char* rule = "auto";
        switch (f.lineSpacingRule) {
        case LineSpacingRule::Single: line = 240; break;
        case LineSpacingRule::OnePtFive: line = 360; break;
        case LineSpacingRule::Double: line = 480; break;
        case LineSpacingRule::Multiple: line = rounded(double(f.lineSpacing) * kTwipsPerPoint, 1, 31680); break;
        case LineSpacingRule::AtLeast:
            line = rounded(double(f.lineSpacing) * kTwipsPerPoint, 0, 31680);
            rule = "atLeast";
            break;
        case LineSpacingRule::Exactly:
            line = rounded(double(f.lineSpacing) * kTwipsPerPoint, 0, 31680);
            rule = "exact";
            break;
        }
        appendAttribute(x, "w:line", line);
        appendAttribute(x, "w:lineRule", std::string_view(rule));
        x += "/>";
    }
    if (f.alignment != d.alignment) {
        constexpr std::string_view names[] = {"left", "center", "right", "both"};
        // Out-of-range alignments clamp to the nearest entry, so a negative value writes left and
        // anything above 3 writes both.
        const int index = std::clamp(int(f.alignment), 0, 3);
        appendValElement(x, "w:jc", names[index]);
    }
    // The paragraph mark's run properties go last inside w:pPr.
    if (!markRunProperties.empty())
        x += "<w:rPr>" + markRunProperties + "</w:rPr>";
    // A style id alone, or mark properties alone, is enough to produce a w:pPr; with neither and
    // no differences the result is empty.
    return x.empty() ? x : "<w:pPr>" + x + "</w:pPr>";
}

} // namespace qz::docx
