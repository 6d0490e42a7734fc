/*
 * Implements the Font and ParagraphFormatPatch operations and the hashes of the whole formats.
 * Every Font operation walks kFontFields, so an attribute added there is picked up by of, empty,
 * applyTo, matches, intersect and hashOf with no other change. The paragraph versions name their
 * six fields by hand instead.
 */
#include "font.h"

#include <QHash>

#include <type_traits>

namespace qz {

namespace {

// Calls f once per pair, in list order, with the two member pointers; the fold expands at compile
// time, so f must compile for every member type.
template <typename F>
void forEachField(F&& f)
{
    std::apply([&](auto... pairs) { (f(pairs.first, pairs.second), ...); }, kFontFields);
}

template <typename T>
void mix(std::size_t& seed, const T& value)
{
    // The order of mix calls changes the result, so both hashOf functions mix their fields in a
    // fixed order.
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// This overload is chosen over the template for QString values and hashes them through qHash.
void mix(std::size_t& seed, const QString& value) { mix(seed, static_cast<std::size_t>(qHash(value))); }

} // namespace

Font Font::of(const CharFormat& format)
{
    Font font;
    forEachField([&](auto fontMember, auto formatMember) { font.*fontMember = format.*formatMember; });
    return font;
}

bool Font::empty() const
{
    bool any = false;
    forEachField([&](auto fontMember, auto) { any = any || (this->*fontMember).has_value(); });
    return !any;
}

void Font::applyTo(CharFormat& format) const
{
    forEachField([&](auto fontMember, auto formatMember) {
        if ((this->*fontMember).has_value())
            format.*formatMember = *(this->*fontMember);
    });
}

bool Font::matches(const CharFormat& format) const
{
    // The name is compared first and without case; the loop below skips members whose CharFormat
    // type is QString, so the name is not compared again with case.
    if (name && name->compare(format.name, Qt::CaseInsensitive) != 0)
        return false;
    bool all = true;
    forEachField([&](auto fontMember, auto formatMember) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(format.*formatMember)>, QString>)
            if (all && (this->*fontMember).has_value() && !(*(this->*fontMember) == format.*formatMember))
                all = false;
    });
    return all;
}

void Font::intersect(const CharFormat& format)
{
    forEachField([&](auto fontMember, auto formatMember) {
        // Example: a font read as bold and 12 pt, intersected with a character that is bold and 10
        // pt, keeps bold and drops size, which then reads as mixed.
        if ((this->*fontMember).has_value() && !(*(this->*fontMember) == format.*formatMember))
            (this->*fontMember).reset();
    });
}

ParagraphFormatPatch ParagraphFormatPatch::of(const ParagraphFormat& f)
{
    // The brace order has to follow the member order of ParagraphFormatPatch, since the braces
    // fill its members in declaration order.
    return {f.spaceBefore, f.spaceAfter, f.lineSpacingRule, f.lineSpacing, f.alignment, f.style};
}

void ParagraphFormatPatch::applyTo(ParagraphFormat& f) const
{
    if (spaceBefore) f.spaceBefore = *spaceBefore;
    if (spaceAfter) f.spaceAfter = *spaceAfter;
    if (lineSpacingRule) f.lineSpacingRule = *lineSpacingRule;
    if (lineSpacing) f.lineSpacing = *lineSpacing;
    if (alignment) f.alignment = *alignment;
    if (style) f.style = *style;
}

void ParagraphFormatPatch::intersect(const ParagraphFormat& f)
{
    if (spaceBefore && *spaceBefore != f.spaceBefore) spaceBefore.reset();
    if (spaceAfter && *spaceAfter != f.spaceAfter) spaceAfter.reset();
    if (lineSpacingRule && *lineSpacingRule != f.lineSpacingRule) lineSpacingRule.reset();
    if (lineSpacing && *lineSpacing != f.lineSpacing) lineSpacing.reset();
    if (alignment && *alignment != f.alignment) alignment.reset();
    if (style && *style != f.style) style.reset();
}

std::size_t hashOf(const CharFormat& format)
{
    std::size_t seed = 0;
    forEachField([&](auto, auto formatMember) { mix(seed, format.*formatMember); });
    return seed;
}

std::size_t hashOf(const ParagraphFormat& f)
{
    std::size_t seed = 0;
    mix(seed, f.spaceBefore);
    mix(seed, f.spaceAfter);
    // Enums are mixed as their int values.
    mix(seed, static_cast<int>(f.lineSpacingRule));
    mix(seed, f.lineSpacing);
    mix(seed, static_cast<int>(f.alignment));
    mix(seed, f.style);
    return seed;
}

} // namespace qz
