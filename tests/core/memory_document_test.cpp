// What only the in-memory document does: it is built from and exported to
// plain content, its set of symbol-encoded fonts can be changed, and it can be
// made to fail like a word processor that went away.
#include "core/font_families.h"
#include "core/memory_document.h"

#include <gtest/gtest.h>

// The cases name only the attributes they set; the others stay absent on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using qz::CharFormat;
using qz::DocumentContent;
using qz::DocumentPort;
using qz::FindSpec;
using qz::Font;
using qz::MemoryDocument;
using qz::Paragraph;
using qz::ParagraphFormat;
using qz::PortError;
using qz::Replace;
using qz::TextBox;
using qz::TextRun;

// gtest prints a QString through this when an expectation fails, showing it as quoted UTF-8 text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Turns a UTF-8 literal into a QString; the Greek names and text need this.
QString u8(const char* s) { return QString::fromUtf8(s); }

// One of the fonts that are symbol-encoded by default, so its characters read back moved into the
// U+F0xx range.
const QString kBz = QStringLiteral("BZ Byzantina");

// Sets only these five fields; every other attribute keeps the default that CharFormat gives it.
CharFormat charFormat(const QString& name, float size, int color = 0, bool bold = false, bool italic = false) {
    CharFormat f;
    f.name = name;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.italic = italic;
    return f;
}

QString story(DocumentPort& d) {
    const int s = d.selectionStart(), e = d.selectionEnd();
    d.wholeStory();
    QString text = d.selectionText();
    d.setRange(s, e);
    return text;
}

// Three paragraphs (the middle one empty) and two text boxes.
DocumentContent sample() {
    // The character count is 14: "abγδ" plus its mark ends at 5, the empty paragraph's mark is 5,
    // and "x\ty", the separator and "a\vb" take 6–12, with the last mark at 13.
    DocumentContent c;
    Paragraph first;
    first.runs = {TextRun{u8("ab"), charFormat(kBz, 22.0f, 0x0000FF)},
                  TextRun{u8("γδ"), charFormat(u8("Palatino Linotype"), 12.0f, 0, false, true)}};
    first.format.spaceAfter = 6.0f;
    first.format.alignment = qz::Alignment::Center;
    first.format.style = u8("Κανονικό");
    first.markFormat = charFormat(u8("Palatino Linotype"), 12.0f);
    Paragraph empty;
    empty.markFormat = charFormat(u8("Times New Roman"), 10.0f);
    Paragraph last;
    // A one-point separator with its own language and a vertical position of -3, so that those
    // attributes are checked by the round trip as well.
    CharFormat separator = charFormat(u8("QZ2015"), 1.0f);
    separator.language = 1032;
    separator.position = -3;
    last.runs = {TextRun{u8("x\ty"), charFormat(u8("Times New Roman"), 12.0f, 0, true)},
                 TextRun{u8(" "), separator},
                 TextRun{u8("a\vb"), charFormat(kBz, 22.0f)}};
    last.format.lineSpacingRule = qz::LineSpacingRule::Exactly;
    last.format.lineSpacing = 30.0f;
    last.markFormat = charFormat(kBz, 22.0f);
    c.paragraphs = {first, empty, last};
    // The second field picks the paragraph the box is anchored to: box 0 goes to paragraph 2,
    // which starts at character 6.
    c.textBoxes = {TextBox{u8("Ήχος α΄\r"), 2}, TextBox{u8("δεύτερο\r"), 0}};
    return c;
}

TEST(MemoryDocument, ContentRoundTripsUnchanged) {
    const DocumentContent c = sample();
    auto d = MemoryDocument::fromContent(c);
    EXPECT_EQ(d->toContent(), c);
}

// Characters in the BZ font read back moved into U+F0xx, so 'a' reads as U+F061, while storedCode
// still gives the raw 'a'. The \v inside that run reads back unchanged. Positions 4 and 5 are
// paragraph marks and carry their paragraphs' mark formats.
TEST(MemoryDocument, TheContentIsWhatThePortShows) {
    const DocumentContent c = sample();
    auto d = MemoryDocument::fromContent(c);
    EXPECT_EQ(d->charactersCount(), 14);
    EXPECT_EQ(d->paragraphsCount(), 3);
    EXPECT_EQ(story(*d), u8("\uF061\uF062γδ\r\rx\ty \uF061\v\uF062\r"));
    EXPECT_EQ(d->storedCode(0), u'a');
    EXPECT_EQ(d->charFormatAt(0), c.paragraphs[0].runs[0].format);
    EXPECT_EQ(d->charFormatAt(4), c.paragraphs[0].markFormat);
    EXPECT_EQ(d->charFormatAt(5), c.paragraphs[1].markFormat);

    // The range 2–4 is "γδ", so the font is that run's and the paragraph format is the first
    // paragraph's. The caret at 6 sits at the start of the third paragraph.
    d->setRange(2, 4);
    EXPECT_EQ(d->selectionFont(), Font::of(c.paragraphs[0].runs[1].format));
    EXPECT_EQ(d->paragraphFormat(), qz::ParagraphFormatPatch::of(c.paragraphs[0].format));
    d->setRange(6, 6);
    EXPECT_EQ(d->paragraphFormat(), qz::ParagraphFormatPatch::of(c.paragraphs[2].format));
    EXPECT_FALSE(d->undo(1));  // a document just opened has nothing to undo
}

TEST(MemoryDocument, EditsShowInTheExportedContent) {
    MemoryDocument d;
    // The second "a", at 3, is the one the font change reaches: it reads back as U+F061, while the
    // export keeps the stored code.
    d.typeText(u8("ab\ra"));
    d.setRange(3, 4);
    d.setSelectionFont(Font{.name = kBz, .bold = true});
    EXPECT_EQ(d.selectionText(), u8("\uF061"));
    const DocumentContent c = d.toContent();
    ASSERT_EQ(c.paragraphs.size(), 2u);
    QString firstText;
    for (const TextRun& r : c.paragraphs[0].runs) {
        firstText += r.text;
        // The first paragraph was only typed, so every run in it must carry the default character
        // format.
        EXPECT_EQ(r.format, MemoryDocument::defaultCharFormat());
    }
    EXPECT_EQ(firstText, u8("ab"));
    ASSERT_EQ(c.paragraphs[1].runs.size(), 1u);
    EXPECT_EQ(c.paragraphs[1].runs[0].text, u8("a"));  // as stored, not in its read-back form
    EXPECT_EQ(c.paragraphs[1].runs[0].format.name, kBz);
    EXPECT_TRUE(c.paragraphs[1].runs[0].format.bold);
    EXPECT_TRUE(c.textBoxes.empty());
}

// An anchor is the position where its paragraph starts. Typing three characters at 0 moves
// paragraph 2 from 6 to 9, while a box on paragraph 0 stays at 0. Deleting box 0 shifts the other
// box down to index 0.
TEST(MemoryDocument, TextBoxesAreShapesAnchoredToTheirParagraph) {
    auto d = MemoryDocument::fromContent(sample());
    ASSERT_EQ(d->shapesCount(), 2);
    EXPECT_EQ(d->shapeType(0), qz::ShapeType::TextBox);
    EXPECT_EQ(d->shapeType(1), qz::ShapeType::TextBox);
    EXPECT_EQ(d->shapeText(0), u8("Ήχος α΄\r"));
    EXPECT_EQ(d->shapeAnchor(0), 6);  // the third paragraph starts after "ab", "γδ" and two marks
    EXPECT_EQ(d->shapeAnchor(1), 0);

    d->setRange(0, 0);
    d->typeText(u8("xyz"));  // the anchors follow their paragraphs
    EXPECT_EQ(d->shapeAnchor(0), 9);
    EXPECT_EQ(d->shapeAnchor(1), 0);

    d->deleteShape(0);
    ASSERT_EQ(d->shapesCount(), 1);
    EXPECT_EQ(d->shapeText(0), u8("δεύτερο\r"));
    EXPECT_EQ(d->toContent().textBoxes, (std::vector<TextBox>{TextBox{u8("δεύτερο\r"), 0}}));

    MemoryDocument fresh;
    EXPECT_EQ(fresh.shapesCount(), 0);
}

TEST(MemoryDocument, TheMusicFontsOfTheFamilyTableAreSymbolEncodedByDefault) {
    MemoryDocument d;
    // The default set is exactly the family table's music fonts, so the spot checks below follow
    // from that table.
    EXPECT_EQ(d.symbolFonts(), qz::familyMusicFontNames());
    for (const char* name : {"BZ Byzantina", "BZ Byzantina2", "BZ Fthores", "QZByzantine", "CCS NewIson",
                             "DL Loipa bold bold", "Vellum Palaia", "QZ Xronos2016"})
        EXPECT_TRUE(d.isSymbolFont(u8(name))) << name;
    // The small-sign font and the text fonts read back as they are.
    for (const char* name : {"QZ2015", "QZ", "Palatino Linotype", "Times New Roman", "tahoma"})
        EXPECT_FALSE(d.isSymbolFont(u8(name))) << name;
}

// "My Music" is not symbol-encoded at first, so its 'a' reads plain while the BZ 'a' reads as
// U+F061. setSymbolFonts replaces the whole set, so afterwards the two swap.
TEST(MemoryDocument, SetSymbolFontsChangesTheReadBack) {
    DocumentContent c;
    Paragraph p;
    p.runs = {TextRun{u8("a"), charFormat(u8("My Music"), 20.0f)}, TextRun{u8("a"), charFormat(kBz, 20.0f)}};
    c.paragraphs = {p};
    auto d = MemoryDocument::fromContent(c);
    EXPECT_EQ(story(*d), u8("a\uF061\r"));

    d->setSymbolFonts({u8("My Music")});
    EXPECT_TRUE(d->isSymbolFont(u8("My Music")));
    EXPECT_FALSE(d->isSymbolFont(kBz));
    EXPECT_EQ(story(*d), u8("\uF061a\r"));
    d->setRange(0, 0);
    // Find matches the read-back form, so U+F061 now matches the "My Music" character at 0.
    EXPECT_TRUE(d->execute(FindSpec{.text = u8("\uF061")}, Replace::None));
    EXPECT_EQ(d->selectionStart(), 0);
}

// Without a name the document is called "Έγγραφο1". A name passed to the constructor or to
// fromContent is kept as given.
TEST(MemoryDocument, NameAndUndoGrouping) {
    EXPECT_EQ(MemoryDocument().name(), u8("Έγγραφο1"));
    EXPECT_EQ(MemoryDocument(u8("Δοξαστικό")).name(), u8("Δοξαστικό"));
    EXPECT_EQ(MemoryDocument::fromContent(sample(), u8("Ύμνος.docx"))->name(), u8("Ύμνος.docx"));
    EXPECT_TRUE(MemoryDocument().groupsUndo());
}

TEST(MemoryDocument, AFailingDocumentThrowsFromEveryPortCallAndChangesNothing) {
    using Call = std::function<void(DocumentPort&)>;
    // Each entry is one port call, with a label that names it when it fails to throw.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"name", [](DocumentPort& d) { (void)d.name(); }},
        {"charactersCount", [](DocumentPort& d) { (void)d.charactersCount(); }},
        {"paragraphsCount", [](DocumentPort& d) { (void)d.paragraphsCount(); }},
        {"selectionStart", [](DocumentPort& d) { (void)d.selectionStart(); }},
        {"selectionEnd", [](DocumentPort& d) { (void)d.selectionEnd(); }},
        {"setRange", [](DocumentPort& d) { d.setRange(0, 1); }},
        {"selectionText", [](DocumentPort& d) { (void)d.selectionText(); }},
        {"typeText", [](DocumentPort& d) { d.typeText(u8("x")); }},
        {"insertAfter", [](DocumentPort& d) { d.insertAfter(u8("x")); }},
        {"typeBackspace", [](DocumentPort& d) { d.typeBackspace(); }},
        {"wholeStory", [](DocumentPort& d) { d.wholeStory(); }},
        {"homeKey", [](DocumentPort& d) { d.homeKey(false); }},
        {"endKey", [](DocumentPort& d) { d.endKey(true); }},
        {"selectionFont", [](DocumentPort& d) { (void)d.selectionFont(); }},
        {"setSelectionFont", [](DocumentPort& d) { d.setSelectionFont(Font{.bold = true}); }},
        {"paragraphFormat", [](DocumentPort& d) { (void)d.paragraphFormat(); }},
        {"setParagraphFormat", [](DocumentPort& d) {
             d.setParagraphFormat(qz::ParagraphFormatPatch{.alignment = qz::Alignment::Right}); }},
        {"execute", [](DocumentPort& d) { (void)d.execute(FindSpec{.text = u8("a")}, Replace::All); }},
        {"shapesCount", [](DocumentPort& d) { (void)d.shapesCount(); }},
        {"shapeType", [](DocumentPort& d) { (void)d.shapeType(0); }},
        {"shapeText", [](DocumentPort& d) { (void)d.shapeText(0); }},
        {"shapeAnchor", [](DocumentPort& d) { (void)d.shapeAnchor(0); }},
        {"deleteShape", [](DocumentPort& d) { d.deleteShape(0); }},
        {"beginUndoGroup", [](DocumentPort& d) { d.beginUndoGroup(); }},
        {"undo", [](DocumentPort& d) { (void)d.undo(1); }},
        {"smallScroll", [](DocumentPort& d) { d.smallScroll(1, 0); }},
        {"largeScroll", [](DocumentPort& d) { d.largeScroll(0, 1); }},
        {"setCommandBarsVisible", [](DocumentPort& d) { d.setCommandBarsVisible(false); }},
    };
    auto d = MemoryDocument::fromContent(sample());
    // The selection is set before failing starts, so the checks after the loop can show that it
    // did not move.
    d->setRange(1, 3);
    const DocumentContent before = d->toContent();
    d->setFailing(true);
    for (const auto& [what, call] : calls)
        EXPECT_THROW(call(*d), PortError) << what;
    d->setFailing(false);
    // Content, selection and undo history are as they were: undo(1) returning false shows that no
    // failed edit left a step behind.
    EXPECT_EQ(d->toContent(), before);
    EXPECT_EQ(d->selectionStart(), 1);
    EXPECT_EQ(d->selectionEnd(), 3);
    EXPECT_FALSE(d->undo(1));
}

// A command brackets its edits in an UndoGroup; when the word processor goes
// away in the middle, the group still closes while the failure travels up to
// the command (a destructor that threw would end the program).
TEST(MemoryDocument, AnUndoGroupClosesOnAFailingDocument) {
    // Closing a group must not throw even while failing, since UndoGroup closes it from a
    // destructor.
    MemoryDocument d;
    d.beginUndoGroup();
    d.setFailing(true);
    EXPECT_NO_THROW(d.endUndoGroup());
    d.setFailing(false);
    if (HasFailure()) return;  // the group below would end the test program

    d.typeText(u8("a"));
    try {
        // The guard's destructor closes the group while the PortError thrown by typing "c" unwinds
        // out of this block.
        qz::UndoGroup command(&d);
        d.typeText(u8("b"));
        d.setFailing(true);
        d.typeText(u8("c"));
        ADD_FAILURE() << "typing into a failing document went through";
    } catch (const PortError&) {
    }
    d.setFailing(false);
    // "b" went in before failing began and "c" never did.
    EXPECT_EQ(story(d), u8("ab\r"));
    // One undo removes only "b", so the group was closed and "a" stayed a step of its own.
    EXPECT_TRUE(d.undo(1));  // the group was closed: one step takes back "b"
    EXPECT_EQ(story(d), u8("a\r"));
}

} // namespace

namespace {

// Several reformatting steps fused into one sweep give what the steps give one by one,
// including a step that sees a character only after an earlier step moved it into a
// symbol font.
TEST(MemoryDocumentBatch, FusedStepsEqualTheStepsOneAfterAnother)
{
    // Each build gives the same start: "asdAS" in Old Neumes and " xyz" in the typed default, with
    // the caret at 0.
    auto build = [] {
        auto d = std::make_unique<qz::MemoryDocument>();
        d->typeText(QStringLiteral("asdAS xyz"));
        d->setRange(0, 5);
        qz::Font f;
        f.name = QStringLiteral("Old Neumes");
        d->setSelectionFont(f);
        d->setRange(0, 0);
        return d;
    };
    // A format search with wildcards and exact case that wraps and keeps going; the replacement
    // changes only the fields set in the Font it is given.
    auto step = [](const QString& text, const QString& font, qz::Font replacement) {
        qz::FindSpec s;
        s.text = text;
        s.font.name = font;
        s.format = true;
        s.matchWildcards = true;
        s.matchCase = true;
        s.wrap = qz::FindWrap::Continue;
        s.replacementFont = replacement;
        return s;
    };
    qz::Font toByz;
    toByz.name = QStringLiteral("BZ Byzantina");
    toByz.size = 22.0f;
    qz::Font red;
    red.color = 0x0000FF;
    qz::Font bold;
    bold.bold = true;
    // Step 1 moves the Old Neumes characters into BZ, where they read as U+F0xx. Only then can
    // step 2 find a and s as U+F061 and U+F073 and make them red. Step 3 bolds every BZ character
    // but a. Step 4 reds x and z in Times New Roman.
    const std::vector<qz::FindSpec> steps = {
        step(QString(), QStringLiteral("Old Neumes"), toByz),
        step(QStringLiteral("[") + QChar(0xF061) + QChar(0xF073) + QStringLiteral("]"), QStringLiteral("BZ Byzantina"), red),
        step(QStringLiteral("[!") + QChar(0xF061) + QStringLiteral("]"), QStringLiteral("BZ Byzantina"), bold),
        step(QStringLiteral("[xz]"), QStringLiteral("Times New Roman"), red),
    };
    auto fused = build();
    auto oneByOne = build();
    EXPECT_TRUE(fused->executeAll(steps));
    for (const auto& s : steps)
        oneByOne->execute(s, qz::Replace::All);
    EXPECT_EQ(fused->toContent(), oneByOne->toContent());
    // 'a' at 0 is red from step 2 and left out by step 3's [!a]. 'd' at 2 is bold only, since step
    // 2 matches just a and s.
    EXPECT_EQ(fused->charFormatAt(0).color, 0x0000FF);   // a: red, not bold
    EXPECT_FALSE(fused->charFormatAt(0).bold);
    EXPECT_TRUE(fused->charFormatAt(2).bold);            // d: bold, not red
    EXPECT_EQ(fused->charFormatAt(6).color, 0x0000FF);   // x in Times
    // One undo step takes the whole batch back.
    fused->undo(1);
    EXPECT_EQ(fused->toContent(), build()->toContent());
}

} // namespace

namespace {

// The search names "BZ loipa" while the text carries "BZ Loipa", and the search still matches.
TEST(MemoryDocumentFind, FontNamesCompareWithoutRegardToCase)
{
    qz::MemoryDocument d;
    d.typeText(QStringLiteral("ab"));
    d.setRange(0, 2);
    qz::Font loipa;
    loipa.name = QStringLiteral("BZ Loipa");
    d.setSelectionFont(loipa);
    d.setRange(0, 0);
    qz::FindSpec find;
    find.format = true;
    find.font.name = QStringLiteral("BZ loipa");
    find.wrap = qz::FindWrap::Continue;
    find.replacementFont.color = 0xFF;
    EXPECT_TRUE(d.execute(find, qz::Replace::All));
    // The replacement sets only the colour, so the font name on the text keeps its own spelling.
    EXPECT_EQ(d.charFormatAt(1).color, 0xFF);
    EXPECT_EQ(d.charFormatAt(1).name, QStringLiteral("BZ Loipa"));  // the text's own spelling stays
}

} // namespace
