// The music of a document as the ".qz3" token stream other programs read:
// one sign record per music character (family letter, code, size, position,
// spacing), star markers for the blanks between signs and around some signs,
// "TAB" for tabs and a marker with a line break for each paragraph end. Lyrics
// and other text are left out. The stream is ASCII; numbers use a full stop.
#pragma once

#include "core/font_roles.h"

#include <QByteArray>
#include <QString>

namespace qz {

class DocumentPort;

namespace exporting {

// A blank, a double quotation mark, an asterisk, a double quotation mark, a blank.
inline constexpr char kStar[] = " \"*\" ";
// The star marker, "NL", the star marker and CR LF.
inline constexpr char kParagraph[] = " \"*\" NL \"*\" \r\n";
inline constexpr char kTab[] = "TAB";

// A size or spacing as written: the single-precision value widened to double, in the
// general form with at most 15 significant digits (22 -> "22", -3.1f -> "-3.09999990463257").
QByteArray formatValue(float value);

// The code written for a character as the document reports it: a character of a
// symbol-encoded music font (U+F000 + code) is written by its code, others by themselves.
int exportCode(char16_t reported);

// The decimal code, with one "0" in front below 100 (97 -> "097", 9 -> "09").
QByteArray codeText(int code);

} // namespace exporting

// Where a long export reports how far it is (the please-wait window with its bar).
class ExportProgress {
public:
    static inline const QString kTitle = QStringLiteral("Παρακαλώ Περιμένετε...");
    virtual ~ExportProgress() = default;
    virtual void show(int maximum) = 0;
    virtual void setPosition(int position) = 0;
    virtual void hide() = 0;
};

// Reads the whole document character by character (every character but the final
// paragraph mark) and returns the stream, star marker first. A character whose text or
// format cannot be read is left out. The selection ends on the last character read.
// Throws PortError only when the document cannot be reached at all.
QByteArray exportStream(DocumentPort& document, const RoleFonts& roles, ExportProgress* progress = nullptr);

} // namespace qz
