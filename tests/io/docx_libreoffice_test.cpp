// Files that LibreOffice Writer made from qz's files open with the same
// characters and attributes. Writer rewrites the file twice: once straight
// from .docx to .docx, once through its own .odt format.
#include "docx_test_support.h"

#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace qz {
namespace {

using test::isSymbolFont;

// `f` is taken by value, so the shared base formats (text, music) stay unchanged for the other
// runs built from them.
CharFormat with(CharFormat f, const std::function<void(CharFormat&)>& change)
{
    change(f);
    return f;
}

// Values the file format holds exactly (half points, twips, EMUs), so that the
// copy written by Writer, which keeps no qz extension, reads back equal.
DocumentContent fixture()
{
    const CharFormat music = test::music();
    const CharFormat text = test::text();
    CharFormat separator;
    separator.name = test::kSmallSignFont;
    // A one-point separator run between music and text checks that very small sizes survive; a
    // half-point size of 2 is exact.
    separator.size = 1;
    CharFormat letter;
    letter.name = QStringLiteral("Byzantina Initials");
    letter.size = 70;
    letter.color = 0x0000C0;
    letter.position = -10;

    ParagraphFormat exact;
    exact.lineSpacingRule = LineSpacingRule::Exactly;
    // Exactly 28 points is 560 twips; 13.8 points under Multiple is 276/240 of a 12-point line,
    // and 15 points at least is 300 twips, so all three are whole file values.
    exact.lineSpacing = 28;
    exact.spaceAfter = 6;
    ParagraphFormat centred;
    centred.alignment = Alignment::Center;
    centred.spaceBefore = 12;
    ParagraphFormat multiple;
    multiple.lineSpacingRule = LineSpacingRule::Multiple;
    multiple.lineSpacing = 13.8f;
    multiple.alignment = Alignment::Justify;
    ParagraphFormat right;
    right.alignment = Alignment::Right;
    right.lineSpacingRule = LineSpacingRule::AtLeast;
    right.lineSpacing = 15;

    return test::documentOf(
        {
            test::paragraph({{QStringLiteral("A"), letter}, {QStringLiteral("γιος ὁ Θεός"), text}}, exact),
            test::paragraph({{QStringLiteral("a"), music},
                             {QStringLiteral(" "), separator},
                             {QStringLiteral("Κύ"), text},
                             {QStringLiteral("s") + QChar(0xAE) + QChar(0xF0 - 0xF0 + 0x90), music},
                             {QStringLiteral(" "), separator},
                             {QStringLiteral("ρι"), text},
                             {QStringLiteral("j\tk\vl"), music},
                             {QStringLiteral("ε"), text}},
                            exact, music),
            test::paragraph({{QStringLiteral("bold"), with(text, [](auto& f) { f.bold = true; })},
                             {QStringLiteral("italic"), with(text, [](auto& f) { f.italic = true; })},
                             {QStringLiteral("shadow"), with(text, [](auto& f) { f.shadow = true; })},
                             {QStringLiteral("emboss"), with(text, [](auto& f) { f.emboss = true; })},
                             {QStringLiteral("red"), with(text, [](auto& f) { f.color = 0x0000FF; })},
                             {QStringLiteral("up"), with(text, [](auto& f) { f.position = 3; })},
                             {QStringLiteral("down"), with(music, [](auto& f) { f.position = -6; })},
                             {QStringLiteral("spaced"), with(music, [](auto& f) { f.spacing = -2.2f; })},
                             {QStringLiteral("wide"), with(text, [](auto& f) { f.spacing = 1.5f; })},
                             {QStringLiteral("narrow"), with(music, [](auto& f) { f.scaling = 90; })},
                             {QStringLiteral("English"), with(text, [](auto& f) { f.language = 1033; })},
                             {QStringLiteral("marked"), with(text, [](auto& f) { f.highlight = 7; })},
                             {QStringLiteral("size"), with(text, [](auto& f) { f.size = 10.5f; })}},
                            centred),
            test::paragraph({}, multiple),
            test::paragraph({{QStringLiteral("τέλος"), text}}, right),
        },
        {TextBox{QStringLiteral("Α\r"), 1}});
}

// The same with the initial letter's text effects, which only Writer's .docx
// filter carries (the .odt format has no such effects).
DocumentContent withTextEffects(DocumentContent doc)
{
    // The initial letter is the first run of the first paragraph, as fixture() builds it.
    CharFormat& letter = doc.paragraphs[0].runs[0].format;
    letter.textShadowVisible = true;
    letter.textShadowType = 26;
    letter.textShadowTransparency = 0.6f;
    // The reader turns 38100 EMU of blur into 3 points, so 4 points is 50800 EMU, and a line
    // weight of 1.25 points is 15875 EMU; both round-trip exactly.
    letter.textShadowBlur = 4;
    letter.lineVisible = true;
    letter.lineWeight = 1.25f;
    letter.lineDashStyle = 1;
    letter.lineForeColor = 12874308;
    return doc;
}

// The .odt format has no formatting of its own for paragraph marks: Writer
// makes one up when it saves .docx again.
DocumentContent withoutMarkFormats(DocumentContent doc)
{
    // Applied to both sides of the comparison, so mark formats are ignored entirely while every
    // run format must still match.
    for (auto& p : doc.paragraphs)
        p.markFormat = {};
    return doc;
}

// Every test here first writes a .docx with qz, has Writer convert it, then reads Writer's file
// back with qz; dir_ holds the originals, the outputs and Writer's profile, and all of it is
// removed with the fixture.
class WriterFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // GTEST_SKIP in SetUp skips the test body, so machines without LibreOffice report a skip,
        // not a failure.
        if (soffice_.isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed; install libreoffice-writer-nogui to run this test";
        ASSERT_TRUE(dir_.isValid());
    }

    // Converts `source` with headless Writer in a scratch profile; returns the new file.
    QString convert(const QString& source, const QString& format, const QString& outDir)
    {
        // Each conversion gets its own output directory, so a file Writer writes with the source's
        // base name and extension never overwrites the original beside it.
        QDir().mkpath(outDir);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // A profile inside the temporary directory keeps each run away from the user's own
        // LibreOffice settings and is deleted with the directory.
        const QString profile = QUrl::fromLocalFile(dir_.filePath(QStringLiteral("profile"))).toString();
        process.start(soffice_, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=") + profile,
                                 QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir, source});
        // Waits up to three minutes; EXPECT rather than ASSERT lets the function go on and return
        // the path, so the missing-file check below reports Writer's output.
        EXPECT_TRUE(process.waitForFinished(180000)) << "soffice did not finish";
        const QString output = QString::fromLocal8Bit(process.readAll());
        // Writer names its output after the source's complete base name with the target extension,
        // so chant.docx becomes writer/chant.docx and chant.odt becomes back/chant.docx.
        const QString result = outDir + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QLatin1Char('.') + format;
        EXPECT_TRUE(QFileInfo::exists(result)) << "soffice made no " << format.toStdString() << ": " << output.toStdString();
        return result;
    }

    QString soffice_;
    QTemporaryDir dir_;
};

TEST_F(WriterFiles, DocxRewrittenByWriterKeepsCharactersAttributesAndEffects)
{
    const DocumentContent doc = withTextEffects(fixture());
    const QString original = dir_.filePath(QStringLiteral("chant.docx"));
    writeDocx(doc, original, isSymbolFont);
    const QString rewritten = convert(original, QStringLiteral("docx"), dir_.filePath(QStringLiteral("writer")));
    // Fails if Writer left the bytes identical, since the equality check below would then test qz
    // against its own output.
    ASSERT_NE(test::readFile(rewritten), test::readFile(original)) << "Writer did not rewrite the file";
    // Full equality, including paragraph mark formats and the text effects, because a direct
    // .docx-to-.docx rewrite carries all of them.
    EXPECT_EQ(readDocx(rewritten, isSymbolFont), doc);
}

TEST_F(WriterFiles, DocxThroughOdtKeepsCharactersAndAttributes)
{
    // Without text effects, since the .odt step would drop them.
    const DocumentContent doc = fixture();
    const QString original = dir_.filePath(QStringLiteral("chant.docx"));
    writeDocx(doc, original, isSymbolFont);
    const QString odt = convert(original, QStringLiteral("odt"), dir_.filePath(QStringLiteral("odt")));
    const QString back = convert(odt, QStringLiteral("docx"), dir_.filePath(QStringLiteral("back")));
    // Mark formats are cleared on both sides because the round trip through .odt replaces them.
    EXPECT_EQ(withoutMarkFormats(readDocx(back, isSymbolFont)), withoutMarkFormats(doc));
}

} // namespace
} // namespace qz
