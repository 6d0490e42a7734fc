// Appending well-formed XML text to a string: the writer emits markup
// directly (a 1,000,000-character document would cost a DOM of millions of
// nodes), so every value goes through these escapes.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace qz::docx {

// Characters XML 1.0 cannot carry at all (most C0 controls, U+FFFE, U+FFFF,
// lone surrogates).
inline bool xmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Escapes UTF-8 text for element content (quotes too, so it serves attributes as well).
inline void appendEscaped(std::string& out, std::string_view utf8)
{
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += c;
        }
    }
}

// Text as XML can hold it: characters XML cannot carry are dropped.
inline std::string xmlText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += c;
            clean += text.at(++i);
        } else if (!c.isSurrogate() && xmlCharacter(c.unicode())) {
            clean += c;
        }
    }
    return clean.toStdString();
}

inline void appendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

inline void appendAttribute(std::string& out, std::string_view name, const char* value)
{
    appendAttribute(out, name, std::string_view(value));
}

inline void appendAttribute(std::string& out, std::string_view name, const QString& value)
{
    appendAttribute(out, name, std::string_view(xmlText(value)));
}

inline void appendAttribute(std::string& out, std::string_view name, long long value)
{
    appendAttribute(out, name, std::string_view(std::to_string(value)));
}

// <name attr="value"/> with one w:val attribute, the most common element of the format.
inline void appendValElement(std::string& out, std::string_view name, std::string_view value)
{
    out += '<';
    out += name;
    appendAttribute(out, "w:val", value);
    out += "/>";
}

} // namespace qz::docx
