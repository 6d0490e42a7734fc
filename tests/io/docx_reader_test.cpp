// Opening files written by Word and Writer: styles, fields, content controls,
// tracked changes, symbols, text boxes and markup the reader does not know.
#include "docx_test_support.h"

#include "io/docx_reader.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

using test::isSymbolFont;

// Wraps the body and styles in a Word package through wordPackage and reads it from memory;
// `extra` adds further parts such as a theme.
DocumentContent open(const std::string& body, const std::string& styles = {},
                     std::vector<std::pair<std::string, std::string>> extra = {})
{
    return readDocxData(test::wordPackage(body, styles, std::move(extra)), QStringLiteral("word.docx"), isSymbolFont);
}

// Run boundaries are lost in the concatenation, so tests using it check only text, not how the
// reader splits or merges runs.
QString textOf(const Paragraph& p)
{
    QString text;
    for (const auto& r : p.runs)
        text += r.text;
    return text;
}

QStringList paragraphTexts(const DocumentContent& doc)
{
    QStringList texts;
    for (const auto& p : doc.paragraphs)
        texts << textOf(p);
    return texts;
}

// A format as the reader builds it when a file states only its defaults.
CharFormat wordDefault()
{
    // The expected formats below start from this, so only the properties each test's XML sets need
    // to be written out.
    CharFormat f;
    f.size = 10;
    return f;
}

TEST(DocxReader, StylesResolveDefaultsThenParagraphStyleChainThenCharacterStyleThenDirect)
{
    const std::string styles =
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\"/><w:sz w:val=\"22\"/>"
        "<w:lang w:val=\"en-US\"/></w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:name w:val=\"Base\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:sz w:val=\"28\"/><w:color w:val=\"FF0000\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Chant\"><w:name w:val=\"Ψαλτική\"/><w:basedOn w:val=\"Base\"/>"
        "<w:pPr><w:spacing w:before=\"120\"/></w:pPr><w:rPr><w:b/><w:lang w:val=\"el-GR\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:name w:val=\"Strong\"/><w:rPr><w:b/><w:i/></w:rPr></w:style>";
    const std::string body =
        "<w:p><w:pPr><w:pStyle w:val=\"Chant\"/><w:rPr><w:sz w:val=\"40\"/></w:rPr></w:pPr>"
        "<w:r><w:t>a</w:t></w:r>"
        "<w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>b</w:t></w:r>"
        "<w:r><w:rPr><w:color w:val=\"0000FF\"/><w:sz w:val=\"30\"/></w:rPr><w:t>c</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>d</w:t></w:r></w:p>";
    const DocumentContent doc = open(body, styles);
    ASSERT_EQ(doc.paragraphs.size(), 2u);

    // The font comes from the document defaults, size 14 from Base's 28 half points and bold from
    // Chant; Base's red (FF0000) is overridden by the paragraph's direct blue.
    CharFormat styled = wordDefault();
    styled.name = QStringLiteral("Calibri");
    styled.size = 14;
    styled.color = 0x0000FF;
    styled.bold = true;
    CharFormat strong = styled;
    strong.bold = false;  // bold in both the paragraph and the character style cancels out
    strong.italic = true;
    CharFormat direct = styled;
    // w:color 0000FF is stored as 0xFF0000 and sz 30 half points as 15 points; direct run
    // properties override both styles.
    direct.color = 0xFF0000;
    direct.size = 15;
    CharFormat mark = styled;
    // The mark takes the paragraph's own run properties, 40 half points giving 20 points.
    mark.size = 20;
    ParagraphFormat chant;
    chant.spaceBefore = 6;
    chant.spaceAfter = 8;
    chant.lineSpacingRule = LineSpacingRule::Multiple;
    chant.lineSpacing = 12.95f;
    chant.alignment = Alignment::Center;
    chant.style = QStringLiteral("Ψαλτική");
    EXPECT_EQ(doc.paragraphs[0],
              test::paragraph({{QStringLiteral("a"), styled}, {QStringLiteral("b"), strong}, {QStringLiteral("c"), direct}},
                              chant, mark));

    // The second paragraph names no style, so it gets the default Normal style: Calibri, 22 half
    // points → 11, en-US → 1033, and the spacing from pPrDefault.
    CharFormat normal = wordDefault();
    normal.name = QStringLiteral("Calibri");
    normal.size = 11;
    normal.language = 1033;
    ParagraphFormat normalFormat = chant;
    normalFormat.spaceBefore = 0;
    normalFormat.alignment = Alignment::Left;
    normalFormat.style.clear();
    EXPECT_EQ(doc.paragraphs[1], test::paragraph({{QStringLiteral("d"), normal}}, normalFormat, normal));
}

TEST(DocxReader, ThemeFontsComeFromTheThemePart)
{
    const std::string styles =
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" w:hAnsiTheme=\"minorHAnsi\"/>"
        "</w:rPr></w:rPrDefault></w:docDefaults>";
    const std::string body = "<w:p><w:r><w:t>a</w:t></w:r><w:r><w:rPr><w:rFonts w:asciiTheme=\"majorHAnsi\"/></w:rPr>"
                             "<w:t>b</w:t></w:r>"
                             "<w:r><w:rPr><w:rFonts w:asciiTheme=\"maj\" w:hAnsiTheme=\"\"/></w:rPr><w:t>c</w:t></w:r></w:p>";
    const std::string theme =
        "<?xml version=\"1.0\"?><a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
        "<a:fontScheme name=\"Office\"><a:majorFont><a:latin typeface=\"Cambria\"/></a:majorFont>"
        "<a:minorFont><a:latin typeface=\"Calibri\"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>";
    // minorHAnsi and majorHAnsi resolve through the theme's minor and major Latin fonts, Calibri
    // and Cambria.
    const DocumentContent doc = open(body, styles, {{"word/theme/theme1.xml", theme}});
    CharFormat minor = wordDefault();
    minor.name = QStringLiteral("Calibri");
    CharFormat major = wordDefault();
    major.name = QStringLiteral("Cambria");
    // A theme font name the theme does not have leaves the font as the styles give it.
    EXPECT_EQ(doc.paragraphs[0].runs, (std::vector<TextRun>{{QStringLiteral("a"), minor}, {QStringLiteral("b"), major},
                                                            {QStringLiteral("c"), minor}}));
}

TEST(DocxReader, NonAsciiCharactersTakeTheHAnsiFont)
{
    // ASCII characters use w:ascii and the rest w:hAnsi, so one run splits into two at the first
    // Greek letter, with the space staying in the Latin part.
    const DocumentContent doc = open("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Latin\" w:hAnsi=\"Greek\"/></w:rPr>"
                                     "<w:t>ab γδ</w:t></w:r></w:p>");
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].text, QStringLiteral("ab "));
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.name, QStringLiteral("Latin"));
    EXPECT_EQ(doc.paragraphs[0].runs[1].text, QStringLiteral("γδ"));
    EXPECT_EQ(doc.paragraphs[0].runs[1].format.name, QStringLiteral("Greek"));
}

TEST(DocxReader, SymbolsOfSymbolFontsComeBackAsTheirCode)
{
    const std::string music = "<w:rPr><w:rFonts w:ascii=\"BZ Byzantina\" w:hAnsi=\"BZ Byzantina\"/></w:rPr>";
    // U+F061 in the music font reads back as 'a' and the w:sym code F073 as 's'; with the plain
    // 'b' they merge into one run "abs" in that font, while a symbol of an unknown font keeps its
    // private-use code.
    const DocumentContent doc = open(
        "<w:p><w:r>" + music + "<w:t>\xEF\x81\xA1" "b</w:t></w:r>"          // U+F061 and a plain b
        "<w:r><w:sym w:font=\"BZ Byzantina\" w:char=\"F073\"/></w:r>"         // w:sym in the music font
        "<w:r><w:sym w:font=\"Wingdings\" w:char=\"F0FC\"/></w:r></w:p>");   // a symbol of a font qz does not know
    CharFormat byz = wordDefault();
    byz.name = test::kMusicFont;
    CharFormat wingdings = wordDefault();
    wingdings.name = QStringLiteral("Wingdings");
    EXPECT_EQ(doc.paragraphs[0].runs,
              (std::vector<TextRun>{{QStringLiteral("abs"), byz}, {QString(QChar(0xF0FC)), wingdings}}));
}

TEST(DocxReader, FieldsShowTheirResultOnly)
{
    // Only field results are text; the nested DATE field, together with its result "hidden", lies
    // inside the outer field's instruction and is dropped, giving "7|shown|end".
    const DocumentContent doc = open(
        "<w:p><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>7</w:t></w:r></w:fldSimple>"
        "<w:r><w:t>|</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> IF </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>DATE</w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>hidden</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>shown</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:t>|end</w:t></w:r></w:p>");
    EXPECT_EQ(paragraphTexts(doc), QStringList{QStringLiteral("7|shown|end")});
}

TEST(DocxReader, ContentControlsHyperlinksAndInsertionsAreTextDeletionsAreNot)
{
    // Block and inline content controls, hyperlinks, insertions and smart tags keep their text;
    // w:del and w:moveFrom contribute nothing.
    const DocumentContent doc = open(
        "<w:sdt><w:sdtPr><w:alias w:val=\"x\"/></w:sdtPr><w:sdtContent><w:p><w:r><w:t>block</w:t></w:r></w:p>"
        "</w:sdtContent></w:sdt>"
        "<w:p><w:hyperlink r:id=\"rId9\"><w:r><w:t>link</w:t></w:r></w:hyperlink>"
        "<w:sdt><w:sdtContent><w:r><w:t>+sdt</w:t></w:r></w:sdtContent></w:sdt>"
        "<w:ins w:id=\"1\" w:author=\"a\"><w:r><w:t>+ins</w:t></w:r></w:ins>"
        "<w:del w:id=\"2\" w:author=\"a\"><w:r><w:delText>gone</w:delText></w:r></w:del>"
        "<w:moveFrom w:id=\"3\"><w:r><w:t>moved away</w:t></w:r></w:moveFrom>"
        "<w:smartTag w:uri=\"u\" w:element=\"e\"><w:r><w:t>+tag</w:t></w:r></w:smartTag></w:p>");
    EXPECT_EQ(paragraphTexts(doc), (QStringList{QStringLiteral("block"), QStringLiteral("link+sdt+ins+tag")}));
}

TEST(DocxReader, TabsBreaksAndHyphensBecomeWordsControlCharacters)
{
    // Each break becomes a control character: tab → \t, plain and text-wrapping breaks and w:cr →
    // \v, page break → \f, non-breaking hyphen → 0x1E, soft hyphen → 0x1F; preserved spaces are
    // kept.
    const DocumentContent doc = open(
        "<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:br w:type=\"textWrapping\"/><w:cr/>"
        "<w:br w:type=\"page\"/><w:noBreakHyphen/><w:softHyphen/><w:t xml:space=\"preserve\"> d </w:t></w:r></w:p>");
    EXPECT_EQ(paragraphTexts(doc), QStringList{QStringLiteral("a\tb\vc\v\v\x0C\x1E\x1F d ")});
}

TEST(DocxReader, TableCellParagraphsAreParagraphs)
{
    // Cells are flattened in document order; the empty w:p in the second cell still yields an
    // empty paragraph.
    const DocumentContent doc = open(
        "<w:p><w:r><w:t>before</w:t></w:r></w:p>"
        "<w:tbl><w:tblPr/><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p><w:p/></w:tc></w:tr></w:tbl>"
        "<w:p><w:r><w:t>after</w:t></w:r></w:p>");
    EXPECT_EQ(paragraphTexts(doc), (QStringList{"before", "a", "b", "", "after"}));
}

// The same two-paragraph box in DrawingML and in VML; a box's text ends each paragraph with \r.
const std::string kTextBoxDrawing =
    "<w:drawing><wp:anchor><wp:docPr id=\"1\" name=\"Text Box 1\"/><a:graphic><a:graphicData><wps:wsp>"
    "<wps:txbx><w:txbxContent><w:p><w:r><w:t>Α</w:t></w:r></w:p><w:p><w:r><w:t>β</w:t></w:r></w:p></w:txbxContent>"
    "</wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing>";
const std::string kTextBoxVml =
    "<w:pict><v:shape style=\"position:absolute;margin-left:0;width:50pt\"><v:textbox><w:txbxContent>"
    "<w:p><w:r><w:t>Α</w:t></w:r></w:p><w:p><w:r><w:t>β</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict>";

TEST(DocxReader, FloatingTextBoxesAreShapesNotBodyText)
{
    // The Choice and its VML Fallback describe one box, which yields box 1; the third paragraph's
    // standalone VML yields box 2, and no box text enters the body paragraphs.
    const DocumentContent doc = open(
        "<w:p><w:r><w:t>first</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>x</w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\">" + kTextBoxDrawing +
        "</mc:Choice><mc:Fallback>" + kTextBoxVml + "</mc:Fallback></mc:AlternateContent></w:r>"
        "<w:r><w:t>y</w:t></w:r></w:p>"
        "<w:p><w:r>" + kTextBoxVml + "</w:r></w:p>");
    EXPECT_EQ(paragraphTexts(doc), (QStringList{"first", "xy", ""}));
    EXPECT_EQ(doc.textBoxes, (std::vector<TextBox>{{QStringLiteral("Α\rβ\r"), 1}, {QStringLiteral("Α\rβ\r"), 2}}));
}

TEST(DocxReader, AChoiceNeedingUnknownMarkupFallsBack)
{
    // The Choice requires a namespace the reader does not support, so the Fallback's text is used
    // instead.
    const DocumentContent doc = open(
        "<w:p><w:r><mc:AlternateContent xmlns:future=\"urn:future\"><mc:Choice Requires=\"future\">"
        "<w:t>future</w:t></mc:Choice><mc:Fallback><w:t>fallback</w:t></mc:Fallback></mc:AlternateContent></w:r></w:p>");
    EXPECT_EQ(paragraphTexts(doc), QStringList{QStringLiteral("fallback")});
}

TEST(DocxReader, InlineDrawingsAndInlineVmlAreNotFloatingShapes)
{
    // The inline VML style differs from kTextBoxVml's only by lacking position:absolute; neither
    // this shape nor wp:inline makes a text box, and their text does not enter the paragraph
    // either.
    const DocumentContent doc = open(
        "<w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><wps:wsp><wps:txbx><w:txbxContent><w:p><w:r>"
        "<w:t>inline</w:t></w:r></w:p></w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing>"
        "<w:pict><v:shape style=\"width:50pt\"><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox></v:shape></w:pict>"
        "</w:r></w:p>");
    EXPECT_TRUE(doc.textBoxes.empty());
    EXPECT_EQ(paragraphTexts(doc), QStringList{QString()});
}

TEST(DocxReader, UnknownElementsAndPartsAreIgnored)
{
    // customXml is unwrapped to its paragraph; bookmarks, proofing marks, unknown run properties
    // and children, altChunk and the malformed extra parts are all skipped.
    const DocumentContent doc = open(
        "<w:customXml w:element=\"x\"><w:p><w:bookmarkStart w:id=\"0\" w:name=\"b\"/><w:proofErr w:type=\"spellStart\"/>"
        "<w:r><w:rPr><w:unknownProperty w:val=\"1\"/><w14:glow w14:rad=\"1\"/></w:rPr><w:t>kept</w:t>"
        "<w:futureThing/></w:r><w:bookmarkEnd w:id=\"0\"/></w:p></w:customXml>"
        "<w:altChunk r:id=\"rId5\"/>",
        {}, {{"word/media/image1.png", "\x89PNG not really"}, {"customXml/item1.xml", "<not-closed>"}});
    EXPECT_EQ(paragraphTexts(doc), QStringList{QStringLiteral("kept")});
}

TEST(DocxReader, AnyPrefixForTheMainNamespaceReadsTheSame)
{
    // Built with test::package directly, so the main namespace is bound only to the prefix ns0;
    // elements are matched by namespace URI, not by the "w" prefix.
    const std::vector<std::pair<std::string, std::string>> parts{
        {"word/document.xml",
         "<?xml version=\"1.0\"?><ns0:document xmlns:ns0=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
         "<ns0:body><ns0:p><ns0:r><ns0:rPr><ns0:b/></ns0:rPr><ns0:t>bold</ns0:t></ns0:r></ns0:p></ns0:body></ns0:document>"}};
    const DocumentContent doc = readDocxData(test::package(parts), QStringLiteral("x.docx"), isSymbolFont);
    CharFormat bold = wordDefault();
    bold.bold = true;
    EXPECT_EQ(doc.paragraphs[0].runs, (std::vector<TextRun>{{QStringLiteral("bold"), bold}}));
}

TEST(DocxReader, WriterNormalStyleWithoutDefaultFlagIsTheNormalStyle)
{
    // A style with id Normal counts as the normal style even without w:default="1": its 24 half
    // points apply, and the paragraph reports no style name; an unknown style id also reports
    // none.
    const DocumentContent doc = open(
        "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:pStyle w:val=\"Missing\"/></w:pPr></w:p>",
        "<w:style w:type=\"paragraph\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/>"
        "<w:rPr><w:sz w:val=\"24\"/></w:rPr></w:style>");
    EXPECT_EQ(doc.paragraphs[0].format.style, QString());
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.size, 12.0f);
    EXPECT_EQ(doc.paragraphs[1].format.style, QString());
}

TEST(DocxReader, ShadingInAHighlightColourIsHighlightOtherShadingIsNot)
{
    // Shading whose fill is yellow (FFFF00) becomes highlight 7; white and other fills become no
    // highlight, so b and c merge into one run; an explicit w:highlight (green → 4) wins over
    // shading.
    const DocumentContent doc = open(
        "<w:p><w:r><w:rPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFF00\"/></w:rPr><w:t>a</w:t></w:r>"
        "<w:r><w:rPr><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FFFFFF\"/></w:rPr><w:t>b</w:t></w:r>"
        "<w:r><w:rPr><w:shd w:val=\"clear\" w:fill=\"123456\"/></w:rPr><w:t>c</w:t></w:r>"
        "<w:r><w:rPr><w:highlight w:val=\"green\"/><w:shd w:val=\"clear\" w:fill=\"FFFF00\"/></w:rPr><w:t>d</w:t></w:r></w:p>");
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, QStringLiteral("a"));
    EXPECT_EQ(runs[0].format.highlight, 7);
    EXPECT_EQ(runs[1].text, QStringLiteral("bc"));
    EXPECT_EQ(runs[1].format.highlight, 0);
    EXPECT_EQ(runs[2].format.highlight, 4);
}

// Positions are whole points, halves rounded to the even neighbour.
TEST(DocxReader, HalfPointPositionsRoundToEven)
{
    // w:position is in half points: 3 → 1.5 → 2, 5 → 2.5 → 2 and −3 → −1.5 → −2, so a and b merge
    // into one run.
    const DocumentContent doc = open(
        "<w:p><w:r><w:rPr><w:position w:val=\"3\"/></w:rPr><w:t>a</w:t></w:r>"
        "<w:r><w:rPr><w:position w:val=\"5\"/></w:rPr><w:t>b</w:t></w:r>"
        "<w:r><w:rPr><w:position w:val=\"-3\"/></w:rPr><w:t>c</w:t></w:r></w:p>");
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("ab"));
    EXPECT_EQ(runs[0].format.position, 2);
    EXPECT_EQ(runs[1].format.position, -2);
}

TEST(DocxReader, ADocumentWithoutParagraphsHasTheFinalMark)
{
    // Even an empty body gives one paragraph, the final mark.
    const DocumentContent doc = open("");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_TRUE(doc.paragraphs[0].runs.empty());
}

TEST(DocxReader, WordTextEffectsBecomeTheFontsTextShadowAndLine)
{
    // alpha 40000 gives transparency 0.4; blurRad 38100 EMU ÷ 12700 = 3 points; an outline width
    // of 9525 EMU is 0.75 points; srgbClr FF0000 is stored as 0x0000FF; the dash preset gives
    // style 4.
    const DocumentContent doc = open(
        "<w:p><w:r><w:rPr><w14:shadow w14:blurRad=\"38100\" w14:dist=\"19050\" w14:dir=\"2700000\" w14:sx=\"100000\" "
        "w14:sy=\"100000\" w14:kx=\"0\" w14:ky=\"0\" w14:algn=\"tl\"><w14:schemeClr w14:val=\"tx1\"><w14:alpha w14:val=\"40000\"/>"
        "</w14:schemeClr></w14:shadow><w14:textOutline w14:w=\"9525\" w14:cap=\"flat\" w14:cmpd=\"sng\" w14:algn=\"ctr\">"
        "<w14:solidFill><w14:srgbClr w14:val=\"FF0000\"/></w14:solidFill><w14:prstDash w14:val=\"dash\"/><w14:round/>"
        "</w14:textOutline></w:rPr><w:t>fx</w:t></w:r>"
        "<w:r><w:rPr><w14:textOutline w14:w=\"0\"><w14:noFill/></w14:textOutline></w:rPr><w:t>plain</w:t></w:r></w:p>");
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    const CharFormat& fx = runs[0].format;
    EXPECT_TRUE(fx.textShadowVisible);
    EXPECT_EQ(fx.textShadowType, 26);
    EXPECT_FLOAT_EQ(fx.textShadowTransparency, 0.4f);
    EXPECT_FLOAT_EQ(fx.textShadowBlur, 3.0f);
    EXPECT_TRUE(fx.lineVisible);
    EXPECT_FLOAT_EQ(fx.lineWeight, 0.75f);
    EXPECT_EQ(fx.lineDashStyle, 4);
    EXPECT_EQ(fx.lineForeColor, 0x0000FF);
    // An outline with no fill and zero width leaves the run with default formatting, with no line
    // or shadow.
    EXPECT_EQ(runs[1].format, wordDefault());
}

} // namespace
} // namespace qz
