// The document window and its host: files in and out, the title and its
// changed mark, the question on closing, the active document the commands act
// on, and the PDF.
#include "docview_fixture.h"

#include "io/docx_document.h"
#include "app/docview/document_window.h"
#include "app/docview/pdf_export.h"
#include "app/docview/window_host.h"

#include "core/recording_prompts.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qz;
using namespace qz::docview;
using qz::test::DocviewTest;
using qz::test::makeDocument;
using qz::test::testFormat;

namespace {

// Each test gets hidden windows, prompts that record every message and hand back set answers, and
// a temporary folder for its files.
class WindowTest : public DocviewTest {
protected:
    WindowTest() { host.setShowWindows(false); }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    // Declared before host, so prompts is built before the host and destroyed after it.
    RecordingPrompts prompts;
    WindowDocumentHost host{prompts};
};

// A fixture with the attributes the engine sets.
std::unique_ptr<MemoryDocument> chantFixture()
{
    CharFormat neume = testFormat(28.0f);
    neume.spacing = -9.25f;
    neume.position = 4;
    neume.color = 0x0000C0;
    CharFormat syllable = testFormat(14.0f);
    syllable.italic = true;
    syllable.highlight = 7;
    ParagraphFormat music;
    music.lineSpacingRule = LineSpacingRule::Exactly;
    music.lineSpacing = 58;
    music.alignment = Alignment::Justify;
    DocumentContent content;
    Paragraph title;
    title.runs.push_back({QStringLiteral("Κύριε ἐκέκραξα"), testFormat(18.0f)});
    title.markFormat = testFormat(18.0f);
    Paragraph chant;
    // The last run ends in a line break, so the save must carry it inside the paragraph.
    chant.runs = {{QStringLiteral("W"), neume}, {QStringLiteral("Κύ"), syllable}, {QStringLiteral(" \v"), testFormat()}};
    chant.format = music;
    chant.markFormat = testFormat();
    content.paragraphs = {title, chant};
    return MemoryDocument::fromContent(content);
}

TEST_F(WindowTest, SaveAndOpenKeepEveryCharacterAndFormat)
{
    DocumentWindow* window = host.adopt(chantFixture());
    const DocumentContent before = window->document().toContent();
    ASSERT_TRUE(window->saveTo(file("chant.docx")));
    EXPECT_EQ(window->document().name(), QStringLiteral("chant.docx"));
    // processEvents handles what the close posted before the same file is opened again.
    window->close();
    QCoreApplication::processEvents();
    DocumentWindow* opened = host.openDocument(file("chant.docx"));
    ASSERT_NE(opened, nullptr);
    // Runs, character formats and paragraph formats must all survive the round trip, and the
    // reopened document starts unmodified.
    EXPECT_EQ(opened->document().toContent(), before);
    EXPECT_FALSE(opened->isModified());
    EXPECT_EQ(host.recentFiles().front(), QFileInfo(file("chant.docx")).absoluteFilePath());
}

TEST_F(WindowTest, AFileThatCannotBeReadShowsTheReadersMessageAndOpensNothing)
{
    QFile broken(file("broken.docx"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Bytes that are not a package make the reader fail.
    broken.write("not a package");
    broken.close();
    EXPECT_EQ(host.openDocument(file("broken.docx")), nullptr);
    EXPECT_TRUE(host.windows().empty());
    ASSERT_EQ(prompts.shown().size(), 1u);
    // Exactly one message is shown, and it names the file.
    EXPECT_TRUE(prompts.shown()[0].text.contains(QStringLiteral("broken.docx"))) << prompts.shown()[0].text.toStdString();
}

TEST_F(WindowTest, TheTitleMarksAChangeAndClosingAsksToSave)
{
    DocumentWindow* window = host.adopt(makeDocument({{QStringLiteral("text")}}));
    // [*] is where Qt's window-modified mark appears once isWindowModified is true.
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Έγγραφο1[*]")));
    EXPECT_FALSE(window->isWindowModified());
    window->view().insertText(QStringLiteral("x"));
    EXPECT_TRUE(window->isWindowModified());

    // Cancel keeps the window open after one question.
    prompts.answer = Answer::Cancel;
    EXPECT_FALSE(window->close());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].kind, RecordingPrompts::Shown::Question);
    EXPECT_EQ(host.windows().size(), 1u);

    // Yes saves to the file name the prompts return and then closes the window.
    prompts.answer = Answer::Yes;
    prompts.fileName = file("kept.docx");
    EXPECT_TRUE(window->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(file("kept.docx")));
    EXPECT_TRUE(host.windows().empty());
}

TEST_F(WindowTest, TheActiveWindowsDocumentIsTheActiveDocumentAndTheLastClosedSaysSo)
{
    int activations = 0, quits = 0;
    host.onWindowActivate = [&] { ++activations; };
    host.onQuit = [&] { ++quits; };
    DocumentWindow* first = host.adopt(makeDocument({{QStringLiteral("first")}}));
    DocumentWindow* second = host.adopt(makeDocument({{QStringLiteral("second")}}));
    EXPECT_EQ(&host.activeDocument(), &second->document());
    // Each adopted window is activated, so two windows give two activations.
    EXPECT_EQ(activations, 2);
    second->close();
    QCoreApplication::processEvents();
    // Closing the active window makes the other window's document current. Only closing the last
    // window calls onQuit.
    EXPECT_EQ(host.currentDocument(), &first->document());
    EXPECT_EQ(quits, 0);
    first->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(host.currentDocument(), nullptr);
    EXPECT_EQ(quits, 1);
    // A command with no document makes one, as Documents.Add does.
    DocumentPort& made = host.activeDocument();
    EXPECT_EQ(host.windows().size(), 1u);
    EXPECT_EQ(&made, &host.windows().front()->document());
}

TEST_F(WindowTest, ThePdfHoldsTheDocumentsTextWithTheWindowsLineBreaks)
{
    // The test needs the pdftotext tool to read the text back and skips without it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QString words;
    for (int i = 0; i < 40; ++i)
        words += QStringLiteral("λόγος%1 ").arg(i);
    auto doc = makeDocument({{QStringLiteral("Κύριε ἐκέκραξα")}, {words}});
    // The PDF is made from a layout of its own, so its line breaks can be compared with that
    // layout's lines.
    DocumentLayout layout(*doc);
    ASSERT_TRUE(exportPdf(layout, file("chant.pdf")));
    QProcess run;
    // -layout keeps each PDF line on one text line, and "-" writes the text to standard output.
    run.start(pdftotext, {QStringLiteral("-layout"), file("chant.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(20000));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(QChar(u'\n')))
        if (!line.trimmed().isEmpty())  // the page's end is a form feed of its own
            lines.append(line);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Κύριε ἐκέκραξα"));
    // Each line of the PDF starts with the word that starts the layout's line.
    const ParagraphLayout& p = layout.paragraph(1);
    // One line for the title plus one per layout line of the second paragraph.
    ASSERT_EQ(lines.size(), 1 + static_cast<int>(p.lines.size()));
    for (std::size_t k = 0; k < p.lines.size(); ++k) {
        const int from = layout.paragraphStart(1) + p.lines[k].from;
        // The first seven characters of each layout line, trimmed, must begin the matching PDF
        // line.
        doc->setRange(from, from + 7);
        EXPECT_TRUE(lines[static_cast<int>(k) + 1].trimmed().startsWith(doc->selectionText().trimmed()))
            << lines[static_cast<int>(k) + 1].toStdString();
    }
}

TEST_F(WindowTest, APdfThatCannotBeWrittenIsReported)
{
    DocumentWindow* window = host.adopt(makeDocument({{QStringLiteral("text")}}));
    // The folder does not exist, so the write fails and one message reports it.
    EXPECT_FALSE(window->exportPdfTo(file("no/such/folder/x.pdf")));
    EXPECT_EQ(prompts.shown().size(), 1u);
}

} // namespace

namespace {

// A closed window waits for its deletion; the host it came from may be gone by then
// (the program ending right after the last window closed).
TEST_F(DocviewTest, AClosedWindowOutlivesItsHost)
{
    RecordingPrompts prompts;
    auto host = std::make_unique<WindowDocumentHost>(prompts);
    host->setShowWindows(false);
    // A QPointer becomes null when the window it points to is deleted.
    QPointer<DocumentWindow> window = host->newDocument();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->close());
    host.reset();
    // The host is deleted first. Running the deferred deletions afterwards must still delete the
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
