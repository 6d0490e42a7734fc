// Packages that Word and Writer open despite small faults open in qz too; a
// document protected by a password is named as such and left alone.
#include "docx_test_support.h"

#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace qz {
namespace {

using test::isSymbolFont;

// Every test in this file checks only this one Greek paragraph, so any package that opens with a
// different or empty body fails them; `extra` adds further parts beside the usual ones.
QByteArray chantPackage(std::vector<std::pair<std::string, std::string>> extra = {})
{
    return test::wordPackage("<w:p><w:r><w:t>Κύριε ἐλέησον</w:t></w:r></w:p>", {}, std::move(extra));
}

// The offset of the local file header of `name`.
qsizetype localHeader(const QByteArray& zip, const std::string& name)
{
    // Each hit of the local header signature is checked, not just the first, because the signature
    // can also appear by chance inside compressed data; a hit whose stored name differs is
    // skipped, and the search resumes four bytes later.
    for (qsizetype at = zip.indexOf(QByteArray("PK\x03\x04", 4)); at >= 0; at = zip.indexOf(QByteArray("PK\x03\x04", 4), at + 4)) {
        // The name length is a little-endian 16-bit field at offset 26, and the name follows the
        // fixed 30-byte header; for "word/document.xml" the bytes are 0x11 0x00, giving 17.
        const int nameLength = uchar(zip[at + 26]) | uchar(zip[at + 27]) << 8;
        if (zip.mid(at + 30, nameLength) == QByteArray::fromStdString(name))
            return at;
    }
    // -1 means no local header names the part; every caller stops on it with ASSERT_GE before
    // indexing the bytes.
    return -1;
}

// Requires at least one paragraph, since front() is taken unchecked; the reader gives even an
// empty body one final paragraph, as DocxReader.ADocumentWithoutParagraphsHasTheFinalMark checks.
QString firstParagraphText(const DocumentContent& doc)
{
    QString text;
    for (const auto& run : doc.paragraphs.front().runs)
        text += run.text;
    return text;
}

TEST(DocxLenientOpen, ALocalTimestampThatDisagreesWithTheCentralDirectoryStillOpens)
{
    QByteArray zip = chantPackage();
    const qsizetype at = localHeader(zip, "word/document.xml");
    ASSERT_GE(at, 0);
    // Offsets 10–11 of the local header hold the modification time and 12–13 the date; the central
    // directory keeps its own copies, so after these flips the two disagree, while the sizes, CRC
    // and data stay valid.
    zip[at + 10] = char(zip[at + 10] ^ 0x21);  // modification time
    zip[at + 13] = char(zip[at + 13] ^ 0x02);  // modification date
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("timestamps.docx"));
    test::writeFile(path, zip);
    // Both entry points are checked, because reading from a path and reading from bytes could
    // validate the package differently.
    EXPECT_EQ(firstParagraphText(readDocx(path, isSymbolFont)), QStringLiteral("Κύριε ἐλέησον"));
    EXPECT_EQ(firstParagraphText(readDocxData(zip, QStringLiteral("timestamps.docx"), isSymbolFont)),
              QStringLiteral("Κύριε ἐλέησον"));
}

TEST(DocxLenientOpen, ADamagedPartTheDocumentDoesNotNeedDoesNotStopTheOpening)
{
    // A glossary of building blocks, long and varied enough that its deflated data is not tiny.
    std::string glossary = "<w:glossaryDocument" + std::string(test::kWordNamespaces) + "><w:docParts>";
    // A fixed-seed linear congruential sequence gives numbers that vary from one entry to the next
    // yet are the same on every run, so the compressed part reliably stays longer than the 140
    // bytes damaged below.
    quint32 seed = 7;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 1664525u + 1013904223u;
        glossary += "<w:docPart><w:t>" + std::to_string(seed) + "</w:t></w:docPart>";
    }
    glossary += "</w:docParts></w:glossaryDocument>";
    QByteArray zip = chantPackage({{"word/glossary/document.xml", glossary}});
    const qsizetype at = localHeader(zip, "word/glossary/document.xml");
    ASSERT_GE(at, 0);
    // The data begins after the 30-byte header, the name (length at 26–27) and the extra field
    // (length at 28–29); with the 26-character glossary name and no extra field this is at + 56.
    const qsizetype data = at + 30 + (uchar(zip[at + 26]) | uchar(zip[at + 27]) << 8)
                           + (uchar(zip[at + 28]) | uchar(zip[at + 29]) << 8);
    // Flipping 40 bytes in the middle of the stream corrupts the part's data, while its headers
    // and every other part stay intact.
    for (int i = 100; i < 140; ++i)
        zip[data + i] = char(zip[data + i] ^ 0x5A);

    // The part really is damaged: reading it fails.
    auto package = docx::PackageReader::openData(zip, QStringLiteral("glossary.docx"), DocxReadLimits{});
    // Confirms the damage at the package level first, so that the successful read below shows
    // tolerance and not an undamaged part.
    EXPECT_THROW(package->read("word/glossary/document.xml"), DocxError);

    EXPECT_EQ(firstParagraphText(readDocxData(zip, QStringLiteral("glossary.docx"), isSymbolFont)),
              QStringLiteral("Κύριε ἐλέησον"));
}

// An OLE compound file: its signature, then (somewhere in its directory) the
// UTF-16 names of its streams.
QByteArray compoundFile(const char16_t* streamName)
{
    // The 8-byte signature is padded to a 512-byte header, followed by 1024 filler bytes, the
    // stream name and 2048 zero bytes; there is no real directory, so a reader can recognise the
    // name only by finding it among the bytes.
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes.append(504, '\0');
    bytes.append(QByteArray(1024, '\x11'));
    const QString name = QString::fromUtf16(streamName);
    // Appends the UTF-16 code units as they lie in memory, two bytes per unit, with no terminator.
    bytes.append(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    bytes.append(2048, '\0');
    return bytes;
}

TEST(DocxLenientOpen, APasswordProtectedDocumentSaysSoAndIsLeftUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("κλειδωμένο.docx"));
    // Only the stream name tells a protected package apart from an old binary Word file;
    // AnOldWordFileIsNotCalledProtected builds the same container with a different name.
    const QByteArray bytes = compoundFile(u"EncryptedPackage");
    test::writeFile(path, bytes);
    // The same checks run for the path entry point and for the in-memory one, which receives the
    // path only as a display name.
    for (bool fromData : {false, true}) {
        try {
            if (fromData)
                readDocxData(bytes, path, isSymbolFont);
            else
                readDocx(path, isSymbolFont);
            FAIL() << "a protected document was read";
        } catch (const DocxError& e) {
            const QString message = QString::fromUtf8(e.what());
            // The error must name the file, including its non-Latin name, and say in Greek that a
            // password protects it.
            EXPECT_TRUE(message.contains(path)) << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral("προστατεύεται με κωδικό πρόσβασης"))) << e.what();
        }
    }
    // Compared after both attempts, so neither read may have altered, truncated or replaced the
    // file on disk.
    EXPECT_EQ(test::readFile(path), bytes);
}

TEST(DocxLenientOpen, AnOldWordFileIsNotCalledProtected)
{
    try {
        // An old binary Word file shares the compound-file container but must be reported as not a
        // .docx and not as password-protected.
        readDocxData(compoundFile(u"WordDocument"), QStringLiteral("old.docx"), isSymbolFont);
        FAIL() << "an old Word file was read";
    } catch (const DocxError& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(QStringLiteral("κωδικό"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("not a .docx file"))) << e.what();
    }
}

} // namespace
} // namespace qz
