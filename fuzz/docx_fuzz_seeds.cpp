// Writes seed inputs for the fuzz targets into DIR/package and DIR/xml:
// packages qz writes (every attribute, symbols, text boxes) and the parts of
// them, plus markup that Word and Writer write and qz does not.
#include "core/document_content.h"
#include "io/docx_package.h"
#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace qz;

namespace {

// This is the same test the fuzz targets use, so runs in the music format take the symbol-font
// paths both when written here and when read back.
bool isSymbolFont(const QString& name) { return name == QLatin1String("BZ Byzantina"); }

// A failed open or a short write is reported but does not stop the remaining seeds from being
// written.
void save(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// Returns two documents: one carrying many character and paragraph attributes, and one holding
// only an empty paragraph, which is the smallest document.
std::vector<DocumentContent> documents()
{
    CharFormat music;
    music.name = QStringLiteral("BZ Byzantina");
    music.size = 22;
    // Copies music and then overrides most of its fields, so that the written package carries as
    // many run attributes as possible.
    CharFormat letter = music;
    letter.name = QStringLiteral("Initials");
    letter.size = 70;
    letter.color = 0xC0;
    letter.bold = letter.italic = letter.shadow = letter.emboss = true;
    letter.position = -10;
    // The spacing is derived from music's size: -0.3 × 22 = -6.6.
    letter.spacing = -0.3f * 22;
    letter.scaling = 90;
    letter.animation = 2;
    letter.language = 1033;
    letter.highlight = 7;
    letter.textShadowVisible = true;
    letter.textShadowType = 26;
    letter.textShadowTransparency = 0.6f;
    letter.textShadowBlur = 4;
    letter.lineVisible = true;
    letter.lineWeight = 1.25f;
    letter.lineDashStyle = 1;
    letter.lineForeColor = 12874308;
    // Differs from a default-constructed CharFormat only in these two fields.
    CharFormat hidden;
    hidden.textShadowType = 26;
    hidden.lineWeight = 0.3f;
    // Exact line spacing together with a style name outside ASCII, so the package holds a pStyle
    // whose name is not plain ASCII.
    ParagraphFormat exact;
    exact.lineSpacingRule = LineSpacingRule::Exactly;
    exact.lineSpacing = 28;
    exact.alignment = Alignment::Center;
    exact.style = QStringLiteral("Μέλος");

    DocumentContent chant;
    // The runs mix a formatted capital, a single space, non-ASCII letters followed by a tab and a
    // \v, and ASCII with a tab in the symbol font. This makes the reader meet control characters
    // and the split between ASCII and other characters.
    chant.paragraphs.push_back(Paragraph{{{QStringLiteral("A"), letter}, {QStringLiteral(" "), hidden},
                                          {QStringLiteral("γιος\t\v"), {}}, {QStringLiteral("a\tsd"), music}},
                                         exact, music});
    // A second, empty paragraph, so the body has more than one w:p.
    chant.paragraphs.push_back(Paragraph{});
    // A text box of two paragraphs, each ended by \r, anchored to paragraph 0.
    chant.textBoxes.push_back(TextBox{QStringLiteral("Α\rβ\r"), 0});
    // One empty paragraph: the same shape readBody produces for a body with no paragraphs.
    DocumentContent empty;
    empty.paragraphs.push_back(Paragraph{});
    return {chant, empty};
}

// Markup that Word writes and qz does not: a simple field and a complex field whose only visible
// text is its result "r", a tracked insertion and deletion, a symbol, a page break and a
// non-breaking hyphen, and an AlternateContent holding an anchored text box with a VML fallback.
// It also holds a hyperlink inside a content control inside a table cell.
const char* const kWordMarkup[] = {
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\"><w:body>"
    "<w:p><w:fldSimple w:instr=\"PAGE\"><w:r><w:t>1</w:t></w:r></w:fldSimple>"
    "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>X</w:instrText></w:r>"
    "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>r</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
    "<w:ins><w:r><w:t>i</w:t></w:r></w:ins><w:del><w:r><w:delText>d</w:delText></w:r></w:del>"
    "<w:r><w:sym w:font=\"BZ Byzantina\" w:char=\"F061\"/><w:br w:type=\"page\"/><w:noBreakHyphen/></w:r>"
    "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wp:anchor><wps:txbx><w:txbxContent>"
    "<w:p><w:r><w:t>t</w:t></w:r></w:p></w:txbxContent></wps:txbx></wp:anchor></w:drawing></mc:Choice>"
    "<mc:Fallback><w:pict><v:shape style=\"position:absolute\"><v:textbox><w:txbxContent><w:p/></w:txbxContent>"
    "</v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>"
    "<w:tbl><w:tr><w:tc><w:sdt><w:sdtContent><w:p><w:hyperlink><w:r><w:t>c</w:t></w:r></w:hyperlink></w:p>"
    "</w:sdtContent></w:sdt></w:tc></w:tr></w:tbl></w:body></w:document>",
};

// Styles A and B are each based on the other, a cycle that style resolution must get through. The
// document defaults take their font from the theme.
const char* const kStylesMarkup =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docDefaults><w:rPrDefault>"
    "<w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/><w:sz w:val=\"22\"/></w:rPr></w:rPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/><w:rPr><w:b/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:basedOn w:val=\"A\"/></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"C\"><w:rPr><w:b/><w:shd w:val=\"clear\" w:fill=\"FFFF00\"/></w:rPr></w:style>"
    "</w:styles>";

// A font scheme, so that the theme references in the styles have typefaces to resolve to.
const char* const kThemeMarkup =
    "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements><a:fontScheme>"
    "<a:majorFont><a:latin typeface=\"Cambria\"/><a:ea typeface=\"\"/></a:majorFont>"
    "<a:minorFont><a:latin typeface=\"Calibri\"/><a:cs typeface=\"Arial\"/></a:minorFont></a:fontScheme>"
    "</a:themeElements></a:theme>";

} // namespace

int main(int argc, char** argv)
{
    // Takes exactly one argument, the output folder, and exits with status 2 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder exists, so rerunning over the same DIR overwrites the
    // earlier seeds.
    dir.mkpath(QStringLiteral("package"));
    dir.mkpath(QStringLiteral("xml"));
    // n keeps counting across both loops, so the Word seeds are numbered after qz's: qz0, qz1,
    // then word2.
    int n = 0;
    for (const auto& doc : documents()) {
        const QByteArray package = docxData(doc, QStringLiteral("seed.docx"), isSymbolFont);
        save(dir.filePath(QStringLiteral("package/qz%1.docx").arg(n)), package);
        // Reads back the package just written to take out its parts for the XML target's seed.
        auto reader = docx::PackageReader::openData(package, QStringLiteral("seed.docx"), {});
        // A part that is missing becomes an empty string instead of aborting.
        const std::string document = reader->read("word/document.xml").value_or("");
        const std::string styles = reader->read("word/styles.xml").value_or("");
        // Document, a NUL, then styles. With a single NUL the XML target builds only those two
        // parts and no theme part.
        save(dir.filePath(QStringLiteral("xml/qz%1").arg(n)), QByteArray::fromStdString(document + '\0' + styles));
        ++n;
    }
    for (const char* markup : kWordMarkup) {
        const std::string document = markup;
        save(dir.filePath(QStringLiteral("xml/word%1").arg(n)),
             QByteArray::fromStdString(document + '\0' + kStylesMarkup + '\0' + kThemeMarkup));
        // The package seed gets only the document and styles parts; the theme appears only in the
        // XML seed.
        save(dir.filePath(QStringLiteral("package/word%1.docx").arg(n)),
             docx::buildPackage({{"word/document.xml", document}, {"word/styles.xml", kStylesMarkup}}, QStringLiteral("seed")));
        ++n;
    }
    return 0;
}
