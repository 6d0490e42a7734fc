// Windows-1253, the Greek single-byte code page that older settings files were
// saved in. Bytes below 0x80 are ASCII; the upper half is a table.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qz {

// Every byte becomes one character; bytes the code page leaves unassigned
// become U+FFFD.
QString decodeWindows1253(const QByteArray& bytes);

// The bytes of text, or nothing when a character has no place in the code page.
std::optional<QByteArray> encodeWindows1253(const QString& text);

} // namespace qz
