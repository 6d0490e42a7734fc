/*
 * Builds the FindSpec of each kind of document-wide replace-all; every one starts from passFind
 * and then fills only the fields its step needs. symbolChar and symbolClass turn byte codes into
 * the private-use characters those finds search for.
 */
#include "convert_steps.h"

#include <charconv>

namespace qz {

// Forward over the whole document, continuing at its start, formatting on,
// case and wildcards on, whole words off: the options every pass uses.
FindSpec passFind(const QString& pattern, const QString& font)
{
    FindSpec spec;
    spec.text = pattern;
    spec.font.name = font;
    spec.forward = true;
    spec.wrap = FindWrap::Continue;
    spec.format = true;
    spec.matchCase = true;
    spec.matchWholeWord = false;
    spec.matchWildcards = true;
    return spec;
}

namespace {


} // namespace

QString symbolChar(int code)
{
    // Only the low byte counts: 0x61 and 0x161 both give U+F061.
    return QString(QChar(char16_t(0xF000 + (code & 0xFF))));
}

QString symbolClass(std::string_view hexCodes, bool except)
{
    QString text = except ? QStringLiteral("[!") : QStringLiteral("[");
    const char* p = hexCodes.data();
    const char* const end = p + hexCodes.size();
    while (p < end) {
        while (p < end && *p == ' ')
            ++p;
        if (p == end)
            break;
        int code = 0;
        // Reads one base-16 token per pass. At the first token that does not parse or overflows
        // int, the loop stops and the class keeps what came before, so "41 zz 42" yields only
        // U+F041. An empty string yields "[]" or "[!]".
        const auto [next, error] = std::from_chars(p, end, code, 16);
        if (error != std::errc() || next == p)
            break;
        text += symbolChar(code);
        p = next;
    }
    text += u']';
    return text;
}

FindSpec fontReplacementStep(const QString& pattern, const QString& source, const QString& target, int size,
                             Keep bold, Keep italic, std::optional<int> position)
{
    FindSpec spec = passFind(pattern, source);
    spec.replacementFont.name = target;
    // A size of 0, like Keep::Leave below, leaves the field unset, so the found text keeps its own
    // value.
    if (size != 0)
        spec.replacementFont.size = static_cast<float>(size);
    if (bold != Keep::Leave)
        spec.replacementFont.bold = bold == Keep::On;
    if (italic != Keep::Leave)
        spec.replacementFont.italic = italic == Keep::On;
    spec.replacementFont.position = position;
    return spec;
}

FindSpec recolourStep(const QString& pattern, const QString& font, int colour, bool shadow, bool bold)
{
    FindSpec spec = passFind(pattern, font);
    spec.replacementFont.color = colour;
    spec.replacementFont.shadow = shadow;
    // Shadow and bold are always written, so false clears them rather than leaving them as the
    // text had them.
    spec.replacementFont.bold = bold;
    return spec;
}

FindSpec splitStep(const QString& find, const QString& replacement, const QString& font,
                   const QString& replacementFont, bool marker)
{
    FindSpec spec = passFind(find, font);
    spec.replacementText = replacement;
    spec.replacementFont.name = replacementFont;
    spec.replacementFont.emboss = marker;
    return spec;
}

FindSpec correctionStep(const QString& find, const QString& font, std::optional<float> spacing,
                        std::optional<int> position)
{
    FindSpec spec = passFind(find, font);
    // Matching only embossed text and clearing the emboss means each mark left by splitStep is
    // corrected once; running the step again does not touch those characters.
    spec.font.emboss = true;
    spec.replacementFont.emboss = false;
    spec.replacementFont.spacing = spacing;
    spec.replacementFont.position = position;
    return spec;
}

} // namespace qz
