// A document opened from a package saves back into that package: every part
// qz does not rewrite (headers, notes, media, custom XML, styles, relationships,
// content types) comes back byte for byte, the page settings stay, and what
// qz edits lands in the main document, meaning the same against the file's
// own style sheet as it meant in qz.
#include "docx_test_support.h"

#include "core/memory_document.h"
#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <map>

namespace qz {
namespace {

using test::isSymbolFont;

// Declares overrides only for the main document, styles, header1 and footnotes. PNG entries get
// their type from the default for the extension.
constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/>"
    "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
    "<Override PartName=\"/word/footnotes.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml\"/>"
    "</Types>";

constexpr const char* kRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
    "</Relationships>";

// rId7 is the id the body's headerReference uses. rId8 and rId9 tie in the footnotes and the
// picture, so none of these may be renumbered.
constexpr const char* kDocumentRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
    "<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes\" Target=\"footnotes.xml\"/>"
    "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"media/image1.png\"/>"
    "</Relationships>";

// Defaults of 11-point Calibri, and a heading style of 16-point bold Cambria:
// neither is qz's own default, so a main part written against qz's defaults
// would change how its text looks.
const std::string kStyles = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:styles")
    + test::kWordNamespaces
    + "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>"
      "<w:sz w:val=\"22\"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"200\"/></w:pPr></w:pPrDefault>"
      "</w:docDefaults>"
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
      "<w:pPr><w:jc w:val=\"center\"/><w:spacing w:before=\"480\" w:after=\"0\"/></w:pPr>"
      "<w:rPr><w:rFonts w:ascii=\"Cambria\" w:hAnsi=\"Cambria\"/><w:b/><w:sz w:val=\"32\"/></w:rPr></w:style>"
      "</w:styles>";

// Three paragraphs: one in Heading1, one with an italic run and a footnote reference, and one bold
// 11-point run. The closing sectPr carries the header reference, a 12240×15840 page and the
// margins that must survive a save.
const std::string kBody =
    "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Δοξαστικόν</w:t></w:r></w:p>"
    "<w:p><w:r><w:t xml:space=\"preserve\">Κύριε ἐκέκραξα </w:t></w:r>"
    "<w:r><w:rPr><w:i/></w:rPr><w:t>πρὸς σέ</w:t></w:r>"
    "<w:r><w:rPr><w:rStyle w:val=\"FootnoteReference\"/></w:rPr><w:footnoteReference w:id=\"1\"/></w:r></w:p>"
    "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"22\"/></w:rPr><w:t>ἦχος πλ. δ΄</w:t></w:r></w:p>"
    "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId7\"/><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
    "<w:pgMar w:top=\"1134\" w:right=\"850\" w:bottom=\"1134\" w:left=\"1701\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
    "</w:sectPr>";

// Wraps a body in a full main part. It adds a w15 namespace and lists w14 and w15 in mc:Ignorable;
// a saved file must keep these next to the writer's own prefixes.
std::string documentPart(const std::string& body)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document") + test::kWordNamespaces
        + " xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" mc:Ignorable=\"w14 w15\"><w:body>" + body
        + "</w:body></w:document>";
}

// A package as Word writes one: header, footnotes, a picture, custom XML and document properties.
std::vector<std::pair<std::string, std::string>> wordParts()
{
    // An eight-byte header and then 3000 bytes from a fixed formula give the picture entry binary
    // content that is the same each run.
    std::string png("\x89PNG\r\n\x1a\n", 8);
    for (int i = 0; i < 3000; ++i)
        png += char((i * 7919) % 251);
    return {
        {"[Content_Types].xml", kContentTypes},
        {"_rels/.rels", kRelationships},
        {"word/document.xml", documentPart(kBody)},
        {"word/_rels/document.xml.rels", kDocumentRelationships},
        {"word/styles.xml", kStyles},
        {"word/header1.xml", std::string("<w:hdr") + test::kWordNamespaces + "><w:p><w:r><w:t>Ἀναστασιματάριον</w:t></w:r></w:p></w:hdr>"},
        {"word/footnotes.xml", std::string("<w:footnotes") + test::kWordNamespaces
                                   + "><w:footnote w:id=\"1\"><w:p><w:r><w:t>Ψαλμὸς ρμ΄</w:t></w:r></w:p></w:footnote></w:footnotes>"},
        {"word/media/image1.png", png},
        {"customXml/item1.xml", "<b:Sources xmlns:b=\"http://schemas.openxmlformats.org/officeDocument/2006/bibliography\"/>"},
        {"docProps/core.xml", "<cp:coreProperties xmlns:cp=\"urn:core\"><cp:title>Ὀκτώηχος</cp:title></cp:coreProperties>"},
    };
}

// Entry names in package order, with their uncompressed bytes.
std::vector<std::pair<std::string, std::string>> entries(const QByteArray& zipBytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    std::vector<std::pair<std::string, std::string>> out;
    if (!zip) {
        ADD_FAILURE() << "not a zip";
        return out;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        // stat.size is the uncompressed size, so data holds the inflated bytes and a short read
        // counts as a failure.
        std::string data(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!file || zip_fread(file, data.data(), stat.size) != zip_int64_t(stat.size))
            ADD_FAILURE() << "cannot read " << stat.name;
        if (file)
            zip_fclose(file);
        out.emplace_back(stat.name, std::move(data));
    }
    // Closes without writing anything back into the buffer.
    zip_discard(zip);
    return out;
}

// A linear search through every entry. If the name is missing, it records a failure and returns an
// empty string.
std::string entry(const QByteArray& zipBytes, const std::string& name)
{
    for (auto& [n, data] : entries(zipBytes))
        if (n == name)
            return data;
    ADD_FAILURE() << "no entry " << name;
    return {};
}

QString textOf(const Paragraph& p)
{
    QString text;
    for (const auto& run : p.runs)
        text += run.text;
    return text;
}

// original is declared before opened, so it is built first; opened's initialiser reads it. Every
// test gets a fresh pair.
class KeptPackage : public ::testing::Test {
protected:
    const QByteArray original = test::package(wordParts());
    const DocumentContent opened = readDocxData(original, QStringLiteral("oktoechos.docx"), isSymbolFont);

    QByteArray save(const DocumentContent& content) { return docxData(content, QStringLiteral("oktoechos.docx"), isSymbolFont); }
    DocumentContent reopen(const QByteArray& bytes) { return readDocxData(bytes, QStringLiteral("oktoechos.docx"), isSymbolFont); }

    // Every entry but the main document, in order, with the same bytes.
    void expectEverythingButTheMainPartKept(const QByteArray& saved, const std::vector<std::string>& rewritten = {"word/document.xml"})
    {
        const auto before = entries(original);
        const auto after = entries(saved);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].first, before[i].first);
            if (std::find(rewritten.begin(), rewritten.end(), before[i].first) == rewritten.end()) {
                EXPECT_EQ(after[i].second, before[i].second) << before[i].first << " changed";
            }
        }
    }
};

TEST_F(KeptPackage, AnUnchangedSaveKeepsEveryOtherPartAndThePageSettings)
{
    ASSERT_EQ(opened.paragraphs.size(), 3u);
    const QByteArray saved = save(opened);
    expectEverythingButTheMainPartKept(saved);

    const std::string document = entry(saved, "word/document.xml");
    EXPECT_NE(document.find("<w:headerReference w:type=\"default\" r:id=\"rId7\"/>"), std::string::npos) << document;
    EXPECT_NE(document.find("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>"), std::string::npos) << document;
    // 11906 is not in the source page settings, so finding it means the writer put in its own page
    // size instead of keeping the file's.
    EXPECT_EQ(document.find("11906"), std::string::npos) << "A4 written into a Letter document";
    EXPECT_NE(document.find("xmlns:w15="), std::string::npos);
    // The writer's list (w14 wp14 qz) with the file's extra w15 appended.
    EXPECT_NE(document.find("mc:Ignorable=\"w14 wp14 qz w15\""), std::string::npos) << document;

    // The text means against the kept styles what it meant when it was read.
    EXPECT_EQ(reopen(saved), opened);
}

TEST_F(KeptPackage, FormatsMeanTheSameAgainstTheFilesOwnStyles)
{
    // What the reader made of the styles: the heading is 16-point bold Cambria,
    // the body 11-point Calibri with a run in italics, the last run bold.
    const Paragraph& heading = opened.paragraphs[0];
    ASSERT_EQ(heading.runs.size(), 1u);
    EXPECT_EQ(heading.runs[0].format.name, QStringLiteral("Cambria"));
    EXPECT_EQ(heading.runs[0].format.size, 16.0f);
    EXPECT_TRUE(heading.runs[0].format.bold);
    EXPECT_EQ(heading.format.alignment, Alignment::Center);
    EXPECT_EQ(opened.paragraphs[1].runs[0].format.name, QStringLiteral("Calibri"));
    EXPECT_EQ(opened.paragraphs[1].runs[0].format.size, 11.0f);

    // Edits of every kind qz makes: a font, a size, bold off where the style
    // sets it, a paragraph left-aligned where its style centres, spacing.
    DocumentContent edited = opened;
    edited.paragraphs[0].runs[0].format.bold = false;
    edited.paragraphs[0].runs[0].format.name = QStringLiteral("Calibri");
    edited.paragraphs[0].format.alignment = Alignment::Left;
    edited.paragraphs[1].runs.push_back({QStringLiteral("a\x7F"), test::music()});
    edited.paragraphs[1].format.spaceAfter = 0;
    edited.paragraphs[2].runs[0].format.size = 12.0f;
    const QByteArray saved = save(edited);
    expectEverythingButTheMainPartKept(saved);
    EXPECT_EQ(reopen(saved), edited);
}

TEST_F(KeptPackage, TextTypedInTheMemoryDocumentLandsInTheMainPart)
{
    // The caret is put at the end of the first paragraph, so the typed text extends the heading
    // rather than starting a new paragraph.
    auto document = MemoryDocument::fromContent(opened, QStringLiteral("oktoechos.docx"));
    const int end = int(textOf(opened.paragraphs[0]).size());
    document->setRange(end, end);
    document->typeText(QStringLiteral(" ᾨδή"));
    const QByteArray saved = save(document->toContent());
    expectEverythingButTheMainPartKept(saved);
    const DocumentContent reopened = reopen(saved);
    EXPECT_EQ(textOf(reopened.paragraphs[0]), QStringLiteral("Δοξαστικόν ᾨδή"));
    EXPECT_EQ(reopened, document->toContent());
}

// Ἦχος is not in the file's styles and must be appended, based on Normal. "heading 1" already
// exists, so the paragraph refers to the existing id Heading1.
TEST_F(KeptPackage, AStyleTheFileLacksIsAddedToItsStyleSheetAndNothingElseChanges)
{
    DocumentContent edited = opened;
    edited.paragraphs[2].format.style = QStringLiteral("Ἦχος");
    edited.paragraphs[1].format.style = QStringLiteral("heading 1");
    const QByteArray saved = save(edited);
    expectEverythingButTheMainPartKept(saved, {"word/document.xml", "word/styles.xml"});

    const std::string styles = entry(saved, "word/styles.xml");
    // The original style sheet up to its closing tag. The saved sheet must begin with exactly
    // these bytes, so the new style is only appended before </w:styles>.
    const std::string before = kStyles.substr(0, kStyles.rfind("</w:styles>"));
    EXPECT_EQ(styles.substr(0, before.size()), before) << "the kept styles changed";
    EXPECT_NE(styles.find("<w:name w:val=\"Ἦχος\"/><w:basedOn w:val=\"Normal\"/>"), std::string::npos) << styles;
    const std::string document = entry(saved, "word/document.xml");
    EXPECT_NE(document.find("<w:pStyle w:val=\"Heading1\"/>"), std::string::npos) << "an existing style keeps its id";
    EXPECT_EQ(reopen(saved), edited);
}

// The main part is replaced with one paragraph and no sectPr. The saved main part must not gain
// default page settings.
TEST_F(KeptPackage, APackageWithoutPageSettingsGetsNone)
{
    auto parts = wordParts();
    parts[2].second = documentPart("<w:p><w:r><w:t>Κύριε</w:t></w:r></w:p>");
    const QByteArray bare = test::package(parts);
    const QByteArray saved = docxData(readDocxData(bare, QStringLiteral("bare.docx"), isSymbolFont),
                                      QStringLiteral("bare.docx"), isSymbolFont);
    EXPECT_EQ(entry(saved, "word/document.xml").find("sectPr"), std::string::npos);
}

// Without a source package the writer builds a whole new package: seven fixed parts, and none of
// the header, footnote, media, custom XML or properties parts.
TEST_F(KeptPackage, ANewDocumentIsWrittenWholeAsBefore)
{
    DocumentContent fresh = opened;
    fresh.source.reset();
    const auto names = entries(save(fresh));
    std::vector<std::string> list;
    for (const auto& [name, data] : names)
        list.push_back(name);
    EXPECT_EQ(list, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                                              "word/_rels/document.xml.rels", "word/styles.xml", "word/settings.xml",
                                              "word/fontTable.xml"}));
}

TEST(KeptDamagedPart, APartQzCouldNotReadGoesBackAsItWas)
{
    // 400 pseudo-random numbers give a glossary that does not deflate to a few bytes, so its
    // compressed data extends well past the damaged range.
    std::string glossary = "<w:glossaryDocument" + std::string(test::kWordNamespaces) + ">";
    quint32 seed = 11;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1664525u + 1013904223u;
        glossary += "<w:t>" + std::to_string(seed) + "</w:t>";
    }
    glossary += "</w:glossaryDocument>";
    QByteArray zip = test::wordPackage("<w:p><w:r><w:t>Κύριε</w:t></w:r></w:p>", {}, {{"word/glossary/document.xml", glossary}});
    // at is just after the name's first occurrence. Bytes 100 to 139 past it are flipped, inside
    // the glossary's compressed data.
    const qsizetype at = zip.indexOf("word/glossary/document.xml") + qsizetype(std::strlen("word/glossary/document.xml"));
    for (int i = 100; i < 140; ++i)
        zip[at + i] = char(zip[at + i] ^ 0x5A);

    // Reading must not throw on the unreadable part, and saving must carry it over.
    const QByteArray saved = docxData(readDocxData(zip, QStringLiteral("g.docx"), isSymbolFont), QStringLiteral("g.docx"), isSymbolFont);
    // 26 is the length of the entry name. Comparing the name and the 200 bytes after it shows the
    // damaged compressed bytes were copied as they were, not inflated and written again.
    const auto rawEntry = [](const QByteArray& bytes) {
        const qsizetype from = bytes.indexOf("word/glossary/document.xml");
        return bytes.mid(from, 26 + 200);  // its name and the first compressed bytes after it
    };
    EXPECT_EQ(rawEntry(saved), rawEntry(zip));
}

} // namespace
} // namespace qz
