/*
 * Parses integer text: leading spaces or tabs, an optional sign, then decimal digits, or
 * hexadecimal after "$", "x" or "0x". Any other character, no digits, or a value out of range
 * gives nothing, and requireInt throws ConversionError in that case instead.
 */
#include "number.h"

#include <cstdint>

namespace qz {

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    // A letter past the base fails, e.g. 'a' in base 10.
    return d < base ? d : -1;
}

} // namespace

std::optional<int> toInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Trailing blanks are not skipped, so "12 " fails.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        return std::nullopt;

    // Decimal allows -2147483648 to 2147483647. Hexadecimal allows all 32 bits, so "0xFFFFFFFF"
    // reads as -1, and so does "-$1".
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            return std::nullopt;
        value = value * base + d;
        // Checked after each digit, so the 64-bit accumulator never overflows.
        if (value > limit)
            return std::nullopt;
    }
    // Two's complement wrap: hexadecimal may fill all 32 bits.
    std::uint32_t bits = static_cast<std::uint32_t>(value);
    if (negative)
        bits = ~bits + 1u;
    return static_cast<std::int32_t>(bits);
}

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString())
    , text_(text)
{
}

int requireInt(QStringView text)
{
    if (const auto v = toInt(text))
        return *v;
    throw ConversionError(text.toString());
}

} // namespace qz
