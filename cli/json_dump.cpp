/*
 * Writes the document as a single line of JSON built by hand. It holds the selection, the undo
 * step count when given, and one object per character. Each character is read back through the
 * port by selecting it alone. This walk moves the selection, so the starting range is selected
 * again at the end.
 */
#include "json_dump.h"

#include "core/document_port.h"

#include <QJsonValue>

#include <charconv>

namespace qz {

namespace {

// to_chars gives the shortest text that reads back to the same float, so 12.5f gives "12.5" and
// 12.0f gives "12". It writes no terminating zero, so the length comes from result.ptr.
QString number(float value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest exact form
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString text(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString flag(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

QString documentJson(DocumentPort& document, std::optional<int> undoSteps)
{
    const int start = document.selectionStart();
    const int end = document.selectionEnd();
    QString out = QStringLiteral("{\"selection\":[%1,%2],").arg(start).arg(end);
    if (undoSteps)
        out += QStringLiteral("\"undoSteps\":%1,").arg(*undoSteps);
    out += QStringLiteral("\"chars\":[");
    const int count = document.charactersCount();
    for (int i = 0; i < count; ++i) {
        // Selecting [i, i+1) makes the selection calls below describe character i alone.
        document.setRange(i, i + 1);
        const QString ch = document.selectionText();
        const Font f = document.selectionFont();
        if (i > 0)
            out += u',';
        auto field = [&](const char* key, const QString& value) {
            out += u'"' + QLatin1String(key) + QStringLiteral("\":") + value;
        };
        out += u'{';
        // The code is the first UTF-16 unit of the selected text, or 0 when that text is empty.
        field("code", QString::number(ch.isEmpty() ? 0 : ch[0].unicode()));
        // Each key carries its own leading comma and quote, so it follows "code" with no separator
        // test. Missing format values fall back to defaults: scaling 100, the name empty, the rest
        // zero or false.
        for (const auto& [key, value] : {
                 std::pair{",\"font", text(f.name.value_or(QString()))},
                 std::pair{",\"size", number(f.size.value_or(0))},
                 std::pair{",\"color", QString::number(f.color.value_or(0))},
                 std::pair{",\"bold", flag(f.bold.value_or(false))},
                 std::pair{",\"italic", flag(f.italic.value_or(false))},
                 std::pair{",\"shadow", flag(f.shadow.value_or(false))},
                 std::pair{",\"emboss", flag(f.emboss.value_or(false))},
                 std::pair{",\"position", QString::number(f.position.value_or(0))},
                 std::pair{",\"spacing", number(f.spacing.value_or(0))},
                 std::pair{",\"scaling", QString::number(f.scaling.value_or(100))},
                 std::pair{",\"language", QString::number(f.language.value_or(0))},
                 std::pair{",\"highlight", QString::number(f.highlight.value_or(0))}})
            out += QLatin1String(key) + QStringLiteral("\":") + value;
        out += u'}';
    }
    out += QStringLiteral("]}");
    // Gives back the selection the caller had before the walk.
    document.setRange(start, end);
    return out;
}

} // namespace qz
