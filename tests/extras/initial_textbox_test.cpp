// "Αλλαγή 2": initial letters held in text boxes move into their paragraphs.
#include "initial_fixture.h"

#include "core/command_names.h"
#include "core/document_content.h"
#include "extras/initial_textbox.h"

namespace qz::test {
namespace {

// New letters are PFKonstantinople at 70, colour 128 and position -8. RadioButton1 off selects the
// plain format, and the effects test switches it on.
class TextBoxInitials : public InitialTest {
protected:
    TextBoxInitials()
    {
        session.settings().ArxigrammaFont = u"PFKonstantinople"_s;
        session.settings().ArxigrammaSize = u"70"_s;
        session.settings().apostash = u"-8"_s;
        session.settings().Shape1 = 128;
        session.settings().CheckBox1 = true;
        session.settings().barxigramma = true;
        session.values().RadioButton1 = false;
    }

    // Paragraphs of lyrics text and text boxes anchored to them.
    void open(const QStringList& paragraphs, const std::vector<TextBox>& boxes)
    {
        // Each string becomes one Palatino Linotype run, and an empty string becomes a paragraph
        // with no run. Each box pairs its text with a paragraph index, as in {u"Α\r"_s, 0}.
        DocumentContent content;
        for (const QString& p : paragraphs) {
            Paragraph paragraph;
            CharFormat f;
            f.name = u"Palatino Linotype"_s;
            if (!p.isEmpty())
                paragraph.runs.push_back({p, f});
            content.paragraphs.push_back(paragraph);
        }
        content.textBoxes = boxes;
        host.setDocument(MemoryDocument::fromContent(content));
    }

    // Collects each title the pass reports through showTitle, so the test can see one title per
    // moved box.
    QStringList titles;
};

TEST_F(TextBoxInitials, EachLetterMovesToTheStartOfItsParagraphAndItsBoxGoes)
{
    // Α and Β move to the start of paragraphs 0 and 1, and both boxes are deleted. Position 7 is
    // Β, after "Αλόγος\r", which is 7 characters; position 1 is the word's λ, still in the lyrics
    // font.
    open({u"λόγος"_s, u"ύμνος"_s}, {{u"Α\r"_s, 0}, {u"Β\r"_s, 1}});
    textBoxPass(session).showTitle = [&](const QString& t) { titles << t; };
    run(cmd::TextBoxInitialsClick);
    EXPECT_EQ(text(), u"Αλόγος\rΒύμνος"_s);
    EXPECT_EQ(doc().shapesCount(), 0);
    EXPECT_EQ(titles, (QStringList{u"1"_s, u"2"_s}));
    for (int p : {0, 7}) {
        const CharFormat& f = at(p);
        EXPECT_EQ(f.name, u"PFKonstantinople"_s);
        EXPECT_EQ(f.size, 70.0f);
        EXPECT_EQ(f.position, -8);
        EXPECT_EQ(f.color, 128);
        EXPECT_EQ(f.spacing, 0.0f);
        EXPECT_TRUE(f.shadow);
        EXPECT_TRUE(f.bold);
        EXPECT_FALSE(f.lineVisible);
    }
    EXPECT_EQ(at(1).name, u"Palatino Linotype"_s);
    EXPECT_TRUE(prompts.messages().isEmpty()) << "the walk ends with the last box, not past it";
}

TEST_F(TextBoxInitials, ABoxHoldingOnlyItsParagraphMarkStays)
{
    // Boxes whose text is only "\r" are skipped and kept, and only the Β box moves. That leaves
    // two boxes, while examined still counts all three.
    open({u"λόγος"_s, u"ύμνος"_s}, {{u"\r"_s, 0}, {u"Β\r"_s, 1}, {u"\r"_s, 1}});
    run(cmd::TextBoxInitialsClick);
    EXPECT_EQ(text(), u"λόγος\rΒύμνος"_s);
    ASSERT_EQ(doc().shapesCount(), 2);
    EXPECT_EQ(doc().shapeText(0), u"\r"_s);
    EXPECT_EQ(doc().shapeText(1), u"\r"_s);
    EXPECT_EQ(textBoxPass(session).examined, 3);
}

TEST_F(TextBoxInitials, WithEffectsTheLetterIsOutlinedAndNotBold)
{
    // With RadioButton1 set, the text effect (textShadowType 26) and a 1.25-point outline replace
    // bold and the plain shadow.
    session.values().RadioButton1 = true;
    open({u"λόγος"_s}, {{u"Α\r"_s, 0}});
    run(cmd::TextBoxInitialsClick);
    const CharFormat& f = at(0);
    EXPECT_FALSE(f.bold);
    EXPECT_EQ(f.textShadowType, 26);
    EXPECT_TRUE(f.lineVisible);
    EXPECT_EQ(f.lineWeight, 1.25f);
    EXPECT_FALSE(f.shadow) << "the plain shadow is not set with effects";
}

TEST_F(TextBoxInitials, AFailureEndsThePassAndWhatMovedStaysMovedOnce)
{
    open({u"λόγος"_s, u"ύμνος"_s}, {{u"Α\r"_s, 0}, {u"Β\r"_s, 1}});
    // The pass ends after the first letter has been inserted and its box removed. Β stays in its
    // box, and the failure shows as one general report beginning "QZ: ".
    session.settings().Shape1 = 0x7FFFFFFF;  // a colour the document refuses
    run(cmd::TextBoxInitialsClick);
    EXPECT_EQ(text(), u"Αλόγος\rύμνος"_s);
    ASSERT_EQ(doc().shapesCount(), 1) << "the moved letter's box is gone, the next one stays";
    EXPECT_EQ(doc().shapeText(0), u"Β\r"_s);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(u"QZ: "_s)) << "the general error report";
}

TEST_F(TextBoxInitials, ASizeThatIsNoIntegerFailsBeforeAnythingMoves)
{
    open({u"λόγος"_s}, {{u"Α\r"_s, 0}});
    // A size that is no integer fails before any insertion. Text and box count stay as they were,
    // and one message is shown.
    session.settings().ArxigrammaSize = u"big"_s;
    run(cmd::TextBoxInitialsClick);
    EXPECT_EQ(text(), u"λόγος"_s);
    EXPECT_EQ(doc().shapesCount(), 1);
    EXPECT_EQ(prompts.messages().size(), 1);
}

} // namespace
} // namespace qz::test
