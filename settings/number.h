// Numeric settings are kept as the text the user typed and turned into an
// integer only when a command needs them, so a bad size stays in the record
// (and in the files) and fails the one operation that uses it.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <stdexcept>

namespace qz {

// Leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "x" or "0x". Empty text, a fraction or anything after the digits
// (a trailing blank too) fails. Decimal must fit a signed 32-bit integer;
// hexadecimal may use all 32 bits ("$FFFFFFFF" is -1), as colours do.
std::optional<int> toInt(QStringView text);

// Thrown by requireInt: the text that did not convert, in the message the
// general error report shows.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};

// toInt for the point of use: the value, or ConversionError.
int requireInt(QStringView text);

} // namespace qz
