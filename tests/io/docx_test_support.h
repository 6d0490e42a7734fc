// Helpers shared by the .docx tests: documents to round-trip, hand-made
// packages, and a printable form of a document for failure messages.
#pragma once

#include "core/document_content.h"
#include "io/docx_package.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QString>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace qz::test {

// Only kMusicFont is symbol-encoded under isSymbolFont; the writer tests check written XML for
// this exact music font name.
inline const QString kMusicFont = QStringLiteral("BZ Byzantina");
inline const QString kTextFont = QStringLiteral("Palatino Linotype");
inline const QString kSmallSignFont = QStringLiteral("QZ2015");

// The music fonts are symbol-encoded; text fonts and the small-sign font are not.
inline bool isSymbolFont(const QString& name) { return name == kMusicFont; }

// Music font at the given size, 22 points unless stated; every other field keeps the CharFormat
// default.
inline CharFormat music(float size = 22.0f)
{
    CharFormat f;
    f.name = kMusicFont;
    f.size = size;
    return f;
}

// Text font at a fixed 12 points; every other field keeps the CharFormat default.
inline CharFormat text()
{
    CharFormat f;
    f.name = kTextFont;
    f.size = 12.0f;
    return f;
}

// Builds a paragraph from its runs, its format and the format of its paragraph mark; format and
// mark fall back to the defaults of their types.
inline Paragraph paragraph(std::vector<TextRun> runs, ParagraphFormat format = {}, CharFormat mark = {})
{
    return Paragraph{std::move(runs), std::move(format), std::move(mark)};
}

// The third member is always left value-initialised by this helper.
inline DocumentContent documentOf(std::vector<Paragraph> paragraphs, std::vector<TextBox> boxes = {})
{
    return DocumentContent{std::move(paragraphs), std::move(boxes), {}};
}

// The bytes of a package made of the given parts.
inline QByteArray package(const std::vector<std::pair<std::string, std::string>>& parts)
{
    // Wraps docx::buildPackage with a fixed package name, so callers only list part names and
    // their contents.
    return docx::buildPackage(parts, QStringLiteral("test.docx"));
}

// Throws std::runtime_error when the file cannot be opened or not every byte is written, so a test
// stops at once rather than going on to read a partial file.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file");
}

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each declaration starts with a space, so the string can follow an element name directly, as in
// "<w:document" + kWordNamespaces.
inline constexpr const char* kWordNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"";

// A minimal package around a body (and optionally styles), as another program might write it.
inline QByteArray wordPackage(const std::string& bodyXml, const std::string& stylesXml = {},
                              std::vector<std::pair<std::string, std::string>> extraParts = {})
{
    // The package starts with a content-types part declaring xml as the default type, then the
    // document part wrapping bodyXml in w:document and w:body.
    std::vector<std::pair<std::string, std::string>> parts{
        {"[Content_Types].xml",
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {"word/document.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document") + kWordNamespaces
                                  + "><w:body>" + bodyXml + "</w:body></w:document>"},
    };
    // styles.xml is added only when stylesXml is not empty; extraParts follow afterwards, in the
    // order given.
    if (!stylesXml.empty())
        parts.emplace_back("word/styles.xml", std::string("<?xml version=\"1.0\"?><w:styles") + kWordNamespaces + ">"
                                                  + stylesXml + "</w:styles>");
    parts.insert(parts.end(), extraParts.begin(), extraParts.end());
    return package(parts);
}

} // namespace qz::test

namespace qz {

// Readable failure output for gtest.
inline void PrintTo(const CharFormat& f, std::ostream* os)
{
    *os << "{" << f.name.toStdString() << " " << f.size << "pt color=" << f.color << " b=" << f.bold << " i=" << f.italic
        << " sh=" << f.shadow << " em=" << f.emboss << " pos=" << f.position << " sp=" << f.spacing
        << " sc=" << f.scaling << " an=" << f.animation << " lang=" << f.language << " hl=" << f.highlight
        << " ts=" << f.textShadowVisible << "/" << f.textShadowType << "/" << f.textShadowTransparency << "/"
        << f.textShadowBlur << " line=" << f.lineVisible << "/" << f.lineWeight << "/" << f.lineDashStyle << "/"
        << f.lineForeColor << "}";
}

inline void PrintTo(const TextRun& r, std::ostream* os)
{
    *os << "\"";
    for (QChar c : r.text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            *os << "\\u" << std::hex << unsigned(c.unicode()) << std::dec;
        else
            *os << char(c.unicode());
    }
    *os << "\" ";
    PrintTo(r.format, os);
}

inline void PrintTo(const Paragraph& p, std::ostream* os)
{
    *os << "\n  paragraph(before=" << p.format.spaceBefore << " after=" << p.format.spaceAfter
        << " rule=" << int(p.format.lineSpacingRule) << " line=" << p.format.lineSpacing
        << " align=" << int(p.format.alignment) << " style=" << p.format.style.toStdString() << ") mark=";
    PrintTo(p.markFormat, os);
    for (const auto& r : p.runs) {
        *os << "\n    ";
        PrintTo(r, os);
    }
}

inline void PrintTo(const TextBox& b, std::ostream* os)
{
    *os << "\n  textbox@" << b.anchorParagraph << " ";
    // A text box's text is printed through the run printer with a default format.
    PrintTo(TextRun{b.text, {}}, os);
}

// Paragraphs are printed first, then text boxes.
inline void PrintTo(const DocumentContent& d, std::ostream* os)
{
    for (const auto& p : d.paragraphs)
        PrintTo(p, os);
    for (const auto& b : d.textBoxes)
        PrintTo(b, os);
}

} // namespace qz
