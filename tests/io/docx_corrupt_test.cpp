// Damaged and hostile files give a DocxError naming the file and change
// nothing; a save that fails leaves the previous file exactly as it was.
#include "docx_test_support.h"

#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace qz {
namespace {

using test::isSymbolFont;

// A package that docxData itself wrote: one paragraph of mixed Greek and Latin text in the music
// format. The damaged cases below start from its bytes.
QByteArray validDocx()
{
    const DocumentContent doc = test::documentOf({test::paragraph({{QStringLiteral("αβγ abc"), test::music()}})});
    return docxData(doc, QStringLiteral("valid.docx"), isSymbolFont);
}

// A package whose word/document.xml inflates to `size` bytes (a well-formed
// document padded with blanks), stored with the true size in its headers.
QByteArray packageWithLargeDocument(std::size_t size)
{
    std::string xml = std::string("<?xml version=\"1.0\"?><w:document") + test::kWordNamespaces + "><w:body><w:p/>";
    const std::string end = "</w:body></w:document>";
    // The blank padding is size minus the fixed head and tail, so size must be at least their
    // combined length. A smaller size would wrap the unsigned subtraction.
    xml.append(size - xml.size() - end.size(), ' ');
    xml += end;
    return test::package({{"word/document.xml", xml}});
}

// Rewrites the uncompressed size of every entry in the zip headers, as a
// hostile file would, to make a large part look small.
QByteArray withUnderstatedSizes(QByteArray zip, quint32 statedSize)
{
    // Stores statedSize little-endian over four bytes. For example, 1000 (0x3E8) is written as E8
    // 03 00 00.
    const auto put32 = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((statedSize >> (8 * i)) & 0xFF);
    };
    // Every offset is tested for a header signature. The at + 30 bound keeps the four-byte compare
    // and the size write at offset 24 inside the buffer.
    for (qsizetype at = 0; at + 30 <= zip.size(); ++at) {
        if (zip.mid(at, 4) == QByteArray("PK\x03\x04", 4))
            put32(at + 22);  // local file header
        else if (zip.mid(at, 4) == QByteArray("PK\x01\x02", 4))
            put32(at + 24);  // central directory header
    }
    return zip;
}

// bytes is called fresh for each test run. limits is passed straight to readDocx; an empty {}
// leaves the reader's default limits.
struct CorruptCase {
    const char* name;
    std::function<QByteArray()> bytes;
    DocxReadLimits limits;
};

// Lets gtest print a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// Both caps are set together; the entry cap defaults to 10000 so that only the byte cap bites.
DocxReadLimits small(std::uint64_t bytes, std::uint64_t entries = 10000)
{
    DocxReadLimits limits;
    limits.maxUncompressedBytes = bytes;
    limits.maxEntries = entries;
    return limits;
}

// Wraps one empty paragraph in depth nested w:sdt/w:sdtContent pairs. The row below uses a depth
// of 5000.
std::string nested(int depth)
{
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<w:sdt><w:sdtContent>";
        close += "</w:sdtContent></w:sdt>";
    }
    return open + "<w:p/>" + close;
}

// In the size rows, 2 << 20 (2 MiB) inflated bytes meet a 1 << 20 (1 MiB) cap. The understated row
// has headers claiming 1000 bytes per entry, so only a count of the bytes actually inflated
// catches it. The entries row has 21 parts against a cap of 10.
const CorruptCase kCorruptCases[] = {
    {"empty file", [] { return QByteArray(); }, {}},
    {"not a zip", [] { return QByteArray("This is a plain text file, not a document.\n"); }, {}},
    {"truncated zip", [] { const QByteArray b = validDocx(); return b.left(b.size() / 2); }, {}},
    {"zip cut before its last byte", [] { const QByteArray b = validDocx(); return b.left(b.size() - 1); }, {}},
    {"damaged compressed data", [] {
         QByteArray b = validDocx();
         // The first occurrence of the name is in the entry's local header. Flipping 64 bytes from
         // 40 past it lands in that entry's compressed data, not in the zip directory.
         const qsizetype at = b.indexOf("word/document.xml") + 40;
         for (int i = 0; i < 64; ++i)
             b[at + i] = char(b[at + i] ^ 0x5A);
         return b;
     }, {}},
    {"no main document part", [] { return test::package({{"[Content_Types].xml", "<Types/>"}}); }, {}},
    {"relationship to a missing main part", [] {
         // The package relationship points the main document at word/main.xml, which is absent,
         // even though word/document.xml exists.
         return test::package({{"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                               "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                               "relationships/officeDocument\" Target=\"word/main.xml\"/></Relationships>"},
                               {"word/document.xml", "<w:document/>"}});
     }, {}},
    {"broken XML in the document", [] {
         return test::package({{"word/document.xml", std::string("<w:document") + test::kWordNamespaces + "><w:body><w:p>"}});
     }, {}},
    {"broken XML in the styles", [] { return test::wordPackage("<w:p/>", "<w:style></w:styles><oops>"); }, {}},
    {"document part of another kind", [] {
         return test::package({{"word/document.xml", "<workbook xmlns=\"urn:x\"><sheet/></workbook>"}});
     }, {}},
    {"part larger than the limit", [] { return packageWithLargeDocument(2 << 20); }, small(1 << 20)},
    {"part whose header understates its size", [] { return withUnderstatedSizes(packageWithLargeDocument(2 << 20), 1000); },
     small(1 << 20)},
    {"too many entries", [] {
         std::vector<std::pair<std::string, std::string>> parts{{"word/document.xml", "<w:document/>"}};
         for (int i = 0; i < 20; ++i)
             parts.emplace_back("junk/" + std::to_string(i), "x");
         return test::package(parts);
     }, small(1 << 20, 10)},
    {"nesting deeper than the limit", [] { return test::wordPackage(nested(5000)); }, {}},
};

class DocxCorruptFiles : public ::testing::TestWithParam<CorruptCase> {};

// The name has a space and Greek letters, so the check shows the message carries the path exactly
// as given. The final compare proves the reader wrote nothing back to the file.
TEST_P(DocxCorruptFiles, OpenFailsWithTheFileNameAndLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged ψαλτήριο.docx"));
    const QByteArray bytes = GetParam().bytes();
    test::writeFile(path, bytes);
    try {
        readDocx(path, isSymbolFont, GetParam().limits);
        FAIL() << "no error for " << GetParam().name;
    } catch (const DocxError& e) {
        // Stores the message in gtest's XML report, to read without a failure.
        RecordProperty("message", e.what());
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path)) << e.what();
    }
    EXPECT_EQ(test::readFile(path), bytes);
}

// Rows are named case0, case1, … by index, since the readable names contain spaces that gtest
// names cannot.
INSTANTIATE_TEST_SUITE_P(Table, DocxCorruptFiles, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& row) { return "case" + std::to_string(row.index); });

// Uses the default limits; a path that does not exist must throw DocxError too.
TEST(DocxCorruptFiles, AMissingFileIsAnError)
{
    QTemporaryDir dir;
    EXPECT_THROW(readDocx(dir.filePath(QStringLiteral("none.docx")), isSymbolFont), DocxError);
}

TEST(DocxCorruptFiles, TheDefaultLimitRefusesAZipBomb)
{
    // 600 MiB of zeros deflate to well under a megabyte; the header states the real size.
    struct Zeros {
        zip_uint64_t left = zip_uint64_t(600) << 20;
    } zeros;
    // A libzip source callback. Open, close and free succeed and do nothing. Read fills the buffer
    // with zeros until left reaches 0, and then returns 0 to end the data. Stat reports the full
    // 600 MiB so the written headers carry the true size. Supports lists exactly these commands,
    // and any other command returns -1.
    const auto callback = [](void* state, void* data, zip_uint64_t length, zip_source_cmd_t cmd) -> zip_int64_t {
        auto* z = static_cast<Zeros*>(state);
        switch (cmd) {
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_READ: {
            // min makes the last read short, and every read after it returns 0.
            const zip_uint64_t n = std::min(length, z->left);
            std::memset(data, 0, n);
            z->left -= n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = zip_uint64_t(600) << 20;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_FREE, -1);
        default:
            return -1;
        }
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bomb.docx"));
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    zip_source_t* source = zip_source_function(zip, callback, &zeros);
    const zip_int64_t index = zip_file_add(zip, "word/document.xml", source, 0);
    ASSERT_GE(index, 0);
    // Level-1 deflate is enough; the check below only needs the result to stay under 8 MiB on
    // disk.
    zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    ASSERT_EQ(zip_close(zip), 0);
    ASSERT_LT(QFileInfo(path).size(), 8 << 20);

    // readDocx gets no limits here, so the default must refuse 600 MiB with a message containing
    // "too large".
    try {
        readDocx(path, isSymbolFont);
        FAIL() << "the bomb was read";
    } catch (const DocxError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("too large"))) << e.what();
    }
}

class FailedSave : public ::testing::Test {
protected:
    // Writes a small valid document into a subfolder and keeps its exact bytes as the reference
    // for every failure test.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("folder/chant.docx"));
        QDir().mkpath(dir_.filePath(QStringLiteral("folder")));
        writeDocx(test::documentOf({test::paragraph({{QStringLiteral("old"), {}}})}), path_, isSymbolFont);
        old_ = test::readFile(path_);
        ASSERT_FALSE(old_.isEmpty());
    }

    // A document whose package is far larger than the old file: random
    // letters, which do not compress away.
    static DocumentContent bigDocument()
    {
        // 200 paragraphs × 400 letters = 80,000 letters. With a fixed seed, every run builds the
        // same document.
        std::vector<Paragraph> paragraphs;
        quint32 seed = 12345;
        for (int i = 0; i < 200; ++i) {
            QString text;
            for (int j = 0; j < 400; ++j) {
                // A linear congruential step. The top eight bits, taken modulo 25, pick one of 25
                // code points starting at α.
                seed = seed * 1664525u + 1013904223u;
                text += QChar(char16_t(u'α' + (seed >> 24) % 25));
            }
            paragraphs.push_back(test::paragraph({{text, test::text()}}));
        }
        return test::documentOf(std::move(paragraphs));
    }

    // Besides the unchanged bytes, the folder must hold only chant.docx, hidden files included, so
    // any temporary file a failed save leaves behind shows up.
    void expectOldFileIntact()
    {
        EXPECT_EQ(test::readFile(path_), old_);
        EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("folder"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("chant.docx")});
    }

    QTemporaryDir dir_;
    QString path_;
    QByteArray old_;
};

TEST_F(FailedSave, UnwritableFolderLeavesTheOldFileByteIdentical)
{
    const QString folder = dir_.filePath(QStringLiteral("folder"));
    // Owner read and execute only, so creating any new file in the folder should fail.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    // If the probe can be created, this user ignores the permission. The folder is made writable
    // again before the skip, so QTemporaryDir can still clean up.
    if (probe.open(QIODevice::WriteOnly)) {  // root writes anywhere
        probe.remove();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "this user can write into a read-only folder (root); the disk-full case covers the failure";
    }
    EXPECT_THROW(writeDocx(bigDocument(), path_, isSymbolFont), DocxError);
    // Permissions are restored before the check, and before the temporary folder is removed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectOldFileIntact();
}

// The disk fills up halfway through the new file (a file-size limit makes the
// write fail the same way for every user, root included).
TEST_F(FailedSave, WriteFailingHalfwayLeavesTheOldFileByteIdentical)
{
    // The old limit and the old SIGXFSZ handler are kept so both can be put back. Ignoring the
    // signal makes a write past the limit fail with an error instead of killing the test process.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // The cap equals the old file's size, so the much larger new package cannot be written in
    // full.
    limited.rlim_cur = rlim_t(old_.size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    try {
        writeDocx(bigDocument(), path_, isSymbolFont);
        ADD_FAILURE() << "the save did not fail";
    } catch (const DocxError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path_)) << e.what();
    }
    // Restored before expectOldFileIntact, so reading the file and gtest's own output are no
    // longer capped.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    expectOldFileIntact();
}

TEST_F(FailedSave, MissingFolderIsAnErrorNamingTheFile)
{
    // The parent folder does not exist. The save must name this path, and the existing chant.docx
    // must stay as it was.
    const QString elsewhere = dir_.filePath(QStringLiteral("no such folder/chant.docx"));
    try {
        writeDocx(bigDocument(), elsewhere, isSymbolFont);
        FAIL() << "saved into a missing folder";
    } catch (const DocxError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(elsewhere)) << e.what();
    }
    expectOldFileIntact();
}

} // namespace
} // namespace qz
