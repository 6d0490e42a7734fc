/*
 * Writes the fixed XML parts of a new .docx package: the content types, the package and document
 * relationships, settings, styles and font table. It also writes the namespace declarations for
 * the document's root element and the markup for a floating text box. The parts refer to each
 * other by fixed names. The relationships point at word/document.xml and at styles.xml,
 * settings.xml and fontTable.xml, the same four parts the content types override. The styles
 * part's document defaults are built from default-constructed CharFormat and ParagraphFormat,
 * which lets the format writers state only differences from those.
 */
#include "docx_parts.h"

#include "core/document_format.h"
#include "ooxml_values.h"
#include "xml_names.h"
#include "xml_out.h"

namespace qz::docx {
namespace {

// Every part begins with this declaration.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
constexpr const char* kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
// Ends in a slash, so a relationship type is this string plus the part's short name.
constexpr const char* kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

} // namespace

// Returns attributes only, to be placed in the root element's start tag.
std::string documentNamespaces()
{
    std::string x;
    appendAttribute(x, "xmlns:wpc", "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas");
    appendAttribute(x, "xmlns:mc", "http://schemas.openxmlformats.org/markup-compatibility/2006");
    appendAttribute(x, "xmlns:o", "urn:schemas-microsoft-com:office:office");
    appendAttribute(x, "xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    appendAttribute(x, "xmlns:v", "urn:schemas-microsoft-com:vml");
    appendAttribute(x, "xmlns:wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing");
    appendAttribute(x, "xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
    appendAttribute(x, "xmlns:w10", "urn:schemas-microsoft-com:office:word");
    appendAttribute(x, "xmlns:w", kW);
    appendAttribute(x, "xmlns:w14", "http://schemas.microsoft.com/office/word/2010/wordml");
    appendAttribute(x, "xmlns:wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup");
    appendAttribute(x, "xmlns:wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape");
    appendAttribute(x, "xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main");
    appendAttribute(x, "xmlns:qz", kQzNamespace);
    // Consumers that do not know the w14, wp14 or qz namespaces may ignore elements in them, which
    // keeps qz's own markup from breaking other readers.
    appendAttribute(x, "mc:Ignorable", "w14 wp14 qz");
    return x;
}

// Parts ending in .rels or .xml get the default types; the four word parts each get an override
// naming their specific type.
std::string contentTypesPart()
{
    std::string x = kDeclaration;
    x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
         "<Override PartName=\"/word/settings.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
         "<Override PartName=\"/word/fontTable.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml\"/>"
         "</Types>";
    return x;
}

// The single package relationship marks word/document.xml as the main document.
std::string packageRelationshipsPart()
{
    std::string x = kDeclaration;
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"";
    x += kRelationships;
    x += "officeDocument\" Target=\"word/document.xml\"/></Relationships>";
    return x;
}

std::string documentRelationshipsPart()
{
    std::string x = kDeclaration;
    x += "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Ids follow the order of the list, so styles is rId1, settings rId2 and fontTable rId3.
    int id = 1;
    for (const char* part : {"styles", "settings", "fontTable"}) {
        x += "<Relationship";
        appendAttribute(x, "Id", std::string_view("rId" + std::to_string(id++)));
        appendAttribute(x, "Type", std::string_view(std::string(kRelationships) + part));
        appendAttribute(x, "Target", std::string_view(std::string(part) + ".xml"));
        x += "/>";
    }
    x += "</Relationships>";
    return x;
}

std::string settingsPart()
{
    // Compatibility mode 15 lets Word draw the w14 text effects.
    std::string x = kDeclaration;
    x += "<w:settings xmlns:w=\"";
    x += kW;
    x += "\"><w:defaultTabStop w:val=\"720\"/><w:compat><w:compatSetting w:name=\"compatibilityMode\" "
         "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat></w:settings>";
    return x;
}

// Each (id, name) pair becomes a paragraph style based on Normal; the document defaults come from
// the model's default formats.
std::string stylesPart(const std::vector<std::pair<std::string, QString>>& styles)
{
    // The document defaults are the model's defaults, so a run states only
    // what differs from CharFormat{} and a paragraph what differs from ParagraphFormat{}.
    const CharFormat run;
    const ParagraphFormat paragraph;
    std::string x = kDeclaration;
    x += "<w:styles xmlns:w=\"";
    x += kW;
    x += "\"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts";
    // All four font slots take the same name, as runPropertiesXml does for a run.
    for (const char* slot : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"})
        appendAttribute(x, slot, run.name);
    x += "/>";
    // The size goes in half points, so a size of 11 points would give 22.
    const std::string halfPoints = std::to_string(qRound(run.size * 2));
    appendValElement(x, "w:sz", halfPoints);
    appendValElement(x, "w:szCs", halfPoints);
    appendValElement(x, "w:lang", ooxml::languageTag(run.language).toStdString());
    x += "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing";
    appendAttribute(x, "w:before", qRound(paragraph.spaceBefore * ooxml::kTwipsPerPoint));
    appendAttribute(x, "w:after", qRound(paragraph.spaceAfter * ooxml::kTwipsPerPoint));
    x += " w:line=\"240\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
         "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
         "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
         "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/><w:unhideWhenUsed/></w:style>";
    for (const auto& [id, name] : styles) {
        x += "<w:style w:type=\"paragraph\"";
        appendAttribute(x, "w:styleId", std::string_view(id));
        x += "><w:name";
        appendAttribute(x, "w:val", name);
        x += "/><w:basedOn w:val=\"Normal\"/><w:qFormat/></w:style>";
    }
    x += "</w:styles>";
    return x;
}

// Each (name, symbol) pair lists one font with variable pitch and an automatic family.
std::string fontTablePart(const std::vector<std::pair<QString, bool>>& fonts)
{
    std::string x = kDeclaration;
    x += "<w:fonts xmlns:w=\"";
    x += kW;
    x += "\">";
    for (const auto& [name, symbol] : fonts) {
        x += "<w:font";
        appendAttribute(x, "w:name", name);
        x += ">";
        // Charset 2 tells Word and Writer the font is symbol-encoded.
        x += symbol ? "<w:charset w:val=\"02\"/><w:family w:val=\"auto\"/>" : "<w:family w:val=\"auto\"/>";
        x += "<w:pitch w:val=\"variable\"/></w:font>";
    }
    x += "</w:fonts>";
    return x;
}

// Builds one run holding the text box twice: as a DrawingML shape for readers that support wps,
// and as a VML rectangle in the fallback, so paragraphsXml appears in both. id numbers the
// drawing's docPr, its name, its VML id and its z-index, and offsets relativeHeight. Boxes given
// the same id therefore share all of these.
std::string textBoxRun(const std::string& paragraphsXml, int id)
{
    const std::string n = std::to_string(id);
    // The box is anchored at offset 0 from the column and the paragraph, with square wrapping on
    // both sides.
    std::string x = "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>"
                    "<wp:anchor distT=\"0\" distB=\"0\" distL=\"114300\" distR=\"114300\" simplePos=\"0\" relativeHeight=\"";
    x += std::to_string(251658240 + id);
    x += "\" behindDoc=\"0\" locked=\"0\" layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/>"
         "<wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"914400\" cy=\"914400\"/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
         "<wp:wrapSquare wrapText=\"bothSides\"/><wp:docPr id=\"";
    x += n + "\" name=\"Text Box " + n;
    // The shape has no fill and no line, and zero insets. spAutoFit lets it resize to its text
    // rather than keep the fixed extent.
    x += "\"/><wp:cNvGraphicFramePr/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr txBox=\"1\"/>"
         "<wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"914400\" cy=\"914400\"/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr>"
         "<wps:txbx><w:txbxContent>";
    x += paragraphsXml;
    x += "</w:txbxContent></wps:txbx><wps:bodyPr rot=\"0\" vert=\"horz\" wrap=\"square\" lIns=\"0\" tIns=\"0\" "
         "rIns=\"0\" bIns=\"0\" anchor=\"t\" anchorCtr=\"0\"><a:spAutoFit/></wps:bodyPr></wps:wsp></a:graphicData>"
         "</a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict><v:rect id=\"Text Box ";
    x += n;
    x += "\" style=\"position:absolute;margin-left:0;margin-top:0;width:72pt;height:72pt;z-index:";
    x += n;
    // mso-fit-shape-to-text does the same resizing in the VML fallback.
    x += "\" filled=\"f\" stroked=\"f\"><v:textbox inset=\"0,0,0,0\" style=\"mso-fit-shape-to-text:t\"><w:txbxContent>";
    x += paragraphsXml;
    x += "</w:txbxContent></v:textbox><w10:wrap type=\"square\"/></v:rect></w:pict></mc:Fallback>"
         "</mc:AlternateContent></w:r>";
    return x;
}

} // namespace qz::docx
