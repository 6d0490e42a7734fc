/*
 * Turns a stretch of the memory document into clipboard data and back again. mimeOf writes three
 * forms at once: a binary stream of qz's own (a table of the distinct formats, the stored
 * characters, then one format id per character), plain text, and HTML with one styled span per run
 * of a format. pasteInto prefers that stream: it types each run of equal ids and then applies its
 * format to the characters just typed. Otherwise it types the plain text, with line ends turned
 * into paragraph marks. write and read must list the format's fields in the same order, because
 * the stream carries no field names.
 */
#include "document_clipboard.h"

#include "char_style.h"

#include "core/font.h"

#include <QDataStream>
#include <QIODevice>

#include <unordered_map>
#include <vector>

namespace qz::docview {

namespace {

// Written first in the stream. pasteInto ignores a stream that does not carry this same number, so
// any change to the field list of write and read needs a new value.
constexpr qint32 kVersion = 1;

void write(QDataStream& s, const CharFormat& f)
{
    // Integer-like fields go out as qint32, so their width in the stream does not depend on their
    // C++ types. read takes them back through qint32 locals in this same order.
    s << f.name << f.size << qint32(f.color) << f.bold << f.italic << f.shadow << f.emboss << qint32(f.position)
      << f.spacing << qint32(f.scaling) << qint32(f.animation) << qint32(f.language) << qint32(f.highlight)
      << f.textShadowVisible << qint32(f.textShadowType) << f.textShadowTransparency << f.textShadowBlur
      << f.lineVisible << f.lineWeight << qint32(f.lineDashStyle) << qint32(f.lineForeColor);
}

CharFormat read(QDataStream& s)
{
    CharFormat f;
    qint32 color, position, scaling, animation, language, highlight, shadowType, dash, lineColor;
    // A field read out of order shifts every field after it. A stream that ends too soon leaves
    // the status not Ok, and pasteInto checks that status after the last read.
    s >> f.name >> f.size >> color >> f.bold >> f.italic >> f.shadow >> f.emboss >> position >> f.spacing >> scaling >>
        animation >> language >> highlight >> f.textShadowVisible >> shadowType >> f.textShadowTransparency >>
        f.textShadowBlur >> f.lineVisible >> f.lineWeight >> dash >> lineColor;
    f.color = color;
    f.position = position;
    f.scaling = scaling;
    f.animation = animation;
    f.language = language;
    f.highlight = highlight;
    f.textShadowType = shadowType;
    f.lineDashStyle = dash;
    f.lineForeColor = lineColor;
    return f;
}

QString plainOf(QString text)
{
    // Other programs get \n both for paragraph marks (\r) and for line breaks (\v).
    text.replace(QChar(u'\r'), QChar(u'\n'));
    text.replace(QChar(u'\v'), QChar(u'\n'));
    return text;
}

QString cssOf(const CharFormat& f)
{
    QString css = QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
                      .arg(f.name.toHtmlEscaped())
                      .arg(f.size)
                      .arg(wordColor(f.color).name());
    if (f.bold)
        css += QStringLiteral("font-weight:bold;");
    if (f.italic)
        css += QStringLiteral("font-style:italic;");
    if (f.spacing != 0)
        css += QStringLiteral("letter-spacing:%1pt;").arg(f.spacing);
    // A raised run moves up: a position of 3 gives top:-3pt.
    if (f.position != 0)
        css += QStringLiteral("position:relative;top:%1pt;").arg(-f.position);
    if (const QColor h = highlightColor(f.highlight); h.isValid())
        css += QStringLiteral("background-color:%1;").arg(h.name());
    return css;
}

} // namespace

std::unique_ptr<QMimeData> mimeOf(const MemoryDocument& document, int start, int end)
{
    // Leaves out the document's final mark: with 10 characters, end is at most 9. An empty or
    // reversed range gives empty mime data.
    end = std::min(end, document.charactersCount() - 1);
    auto mime = std::make_unique<QMimeData>();
    if (start >= end)
        return mime;
    QByteArray runs;
    QDataStream out(&runs, QIODevice::WriteOnly);
    // Formats are told apart by address, and each gets an id, its index in formats, in the order
    // first seen. For example, formats A,A,B,A give formats {A,B} and of {0,0,1,0}.
    std::unordered_map<const CharFormat*, qint32> ids;
    std::vector<const CharFormat*> formats;
    std::vector<qint32> of;
    QString stored, html = QStringLiteral("<html><body><p>");
    const CharFormat* open = nullptr;
    for (int i = start; i < end; ++i) {
        const CharFormat& f = document.charFormatAt(i);
        auto [it, added] = ids.emplace(&f, static_cast<qint32>(formats.size()));
        if (added)
            formats.push_back(&f);
        of.push_back(it->second);
        const char16_t c = document.storedCode(i);
        stored.append(QChar(c));
        // Marks and breaks close any open span and are written as paragraph or line tags; the next
        // character opens a new span.
        if (c == u'\r' || c == u'\v') {
            if (open)
                html += QStringLiteral("</span>");
            open = nullptr;
            html += c == u'\r' ? QStringLiteral("</p><p>") : QStringLiteral("<br>");
            continue;
        }
        if (open != &f) {
            if (open)
                html += QStringLiteral("</span>");
            html += QStringLiteral("<span style=\"%1\">").arg(cssOf(f));
            open = &f;
        }
        html += QString(QChar(c)).toHtmlEscaped();
    }
    if (open)
        html += QStringLiteral("</span>");
    html += QStringLiteral("</p></body></html>");
    // Stream order: version, format count, the formats, the stored characters as one string, then
    // one id for each of those characters.
    out << kVersion << qint32(formats.size());
    for (const CharFormat* f : formats)
        write(out, *f);
    out << stored;
    for (qint32 id : of)
        out << id;
    mime->setData(QString::fromLatin1(kRunsMime), runs);
    // Other programs get the characters as the port reads them (music signs in U+F0xx).
    QString text;
    text.reserve(end - start);
    for (int i = start; i < end; ++i) {
        const char16_t c = document.storedCode(i);
        // Only codes 0x20 to 0xFF in a symbol font are moved into U+F0xx: 0x41 in a symbol font
        // becomes U+F041. Control codes and codes from 0x100 up pass unchanged.
        text.append(QChar(c < 0x20 || c >= 0x100 || !document.isSymbolFont(document.charFormatAt(i).name)
                              ? c
                              : static_cast<char16_t>(0xF000 | c)));
    }
    mime->setText(plainOf(text));
    mime->setHtml(html);
    return mime;
}

bool pasteInto(MemoryDocument& document, const QMimeData& mime)
{
    // Lives until the function returns, around every typeText and format change made by this
    // paste.
    const UndoGroup group(&document);
    const QByteArray runs = mime.data(QString::fromLatin1(kRunsMime));
    if (!runs.isEmpty()) {
        QDataStream in(runs);
        qint32 version = 0, count = 0;
        in >> version >> count;
        // The bound on count turns away a garbled header before any formats are read.
        if (version == kVersion && count >= 0 && count < 1000000) {
            std::vector<CharFormat> formats;
            for (qint32 k = 0; k < count; ++k)
                formats.push_back(read(in));
            QString stored;
            in >> stored;
            // One id for each stored character, matching what mimeOf wrote.
            std::vector<qint32> of(static_cast<std::size_t>(stored.size()));
            for (auto& id : of)
                in >> id;
            // A short or damaged stream, or one with no characters, falls through to the
            // plain-text path below.
            if (in.status() == QDataStream::Ok && !stored.isEmpty()) {
                for (int i = 0; i < stored.size();) {
                    int j = i;
                    // Gathers the longest run of characters that share one id, so each run is
                    // typed and formatted once.
                    while (j < stored.size() && of[static_cast<std::size_t>(j)] == of[static_cast<std::size_t>(i)])
                        ++j;
                    const qint32 id = of[static_cast<std::size_t>(i)];
                    document.typeText(stored.mid(i, j - i));
                    // An id outside the table leaves its run in the insertion format.
                    if (id >= 0 && id < count) {
                        // After typing, the selection end stands just past the run. For example,
                        // "ab" typed at 5 gives end 7, so [5,7) is selected, formatted, then
                        // collapsed to 7 so the next run types after it.
                        const int end = document.selectionEnd();
                        document.setRange(end - (j - i), end);
                        document.setSelectionFont(Font::of(formats[static_cast<std::size_t>(id)]));
                        document.setRange(end, end);
                    }
                    i = j;
                }
                return true;
            }
        }
    }
    // Returns false only when neither the stream nor any plain text gave characters to type.
    if (!mime.hasText() || mime.text().isEmpty())
        return false;
    QString text = mime.text();
    // CRLF has to go first: otherwise "\r\n" would become "\r\r", two paragraph marks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QChar(u'\n'), QChar(u'\r'));
    document.typeText(text);
    return true;
}

} // namespace qz::docview
