// Recording a group of formatted characters and replaying it after the selection.
#include "keyboard_fixture.h"

#include "keyboard/macro_store.h"

namespace qz::test {
namespace {

// Types characters with a full format, one at a time, so a recording has something to read back.
class Macros : public KeyboardTest {
protected:
    // Types c in font with the given format, caret after it.
    void typed(char16_t c, const QString& font, float size, int color, bool bold, int position, float spacing)
    {
        // raw sets font and size; the remaining format goes through a selection of just the new
        // character.
        raw(font, c, size);
        const int end = doc().selectionEnd();
        doc().setRange(end - 1, end);
        Font f;
        f.color = color;
        f.bold = bold;
        f.position = position;
        f.spacing = spacing;
        doc().setSelectionFont(f);
        // The caret goes back after the character, so the next typed one follows it.
        doc().setRange(end, end);
    }
    // A fresh empty document, so a replay starts from nothing.
    void newDocument() { host.setDocument(std::make_unique<MemoryDocument>()); }
};

// Both characters are recorded with every format field, bold true kept as -1, and replayed after
// the selected "x", giving x, a, the symbol, y with the caret at 3.
TEST_F(Macros, RecordsEveryCharacterWithItsFormatAndReplaysItExactly)
{
    typed(u'a', QStringLiteral("Arial"), 14.5f, 0x0000FF, true, 3, 1.5f);
    typed(u's', QStringLiteral("BZ Byzantina"), 22.0f, 0x00FF00, false, -3, -0.5f);
    recordMacro(session, 1);
    const MacroButton& b = macroStore(session).button(1);
    ASSERT_EQ(b.count, 2);
    EXPECT_EQ(b.chars[0], (MacroChar{QStringLiteral("a"), QStringLiteral("Arial"), 14.5f, 0x0000FF, -1, 3, 1.5f}));
    // The music font reads back in its symbol form, and replays in it.
    EXPECT_EQ(b.chars[1], (MacroChar{QString(QChar(0xF073)), QStringLiteral("BZ Byzantina"), 22.0f, 0x00FF00, 0, -3,
                                     -0.5f}));

    newDocument();
    raw(QStringLiteral("Times New Roman"), u'x');
    raw(QStringLiteral("Times New Roman"), u'y');
    doc().setRange(0, 1);  // "x" selected: the group goes right after it, never over it
    playMacro(session, 1);
    const auto cs = chars();
    ASSERT_EQ(cs.size(), 4u);
    EXPECT_EQ(cs[0].code, u'x');
    EXPECT_EQ(cs[1].code, u'a');
    EXPECT_EQ(cs[2].code, 0xF073);
    EXPECT_EQ(cs[3].code, u'y');
    const Char& a = cs[1];
    EXPECT_EQ(a.font, QStringLiteral("Arial"));
    EXPECT_EQ(a.size, 14.5f);
    EXPECT_EQ(a.color, 0x0000FF);
    EXPECT_TRUE(a.bold);
    EXPECT_EQ(a.position, 3);
    EXPECT_EQ(a.spacing, 1.5f);
    const Char& s = cs[2];
    EXPECT_EQ(s.font, QStringLiteral("BZ Byzantina"));
    EXPECT_EQ(s.color, 0x00FF00);
    EXPECT_FALSE(s.bold);
    EXPECT_EQ(s.position, -3);
    EXPECT_EQ(s.spacing, -0.5f);
    EXPECT_EQ(doc().selectionStart(), 3);
    EXPECT_EQ(doc().selectionEnd(), 3);
}

// The recorded count is the document length up to 100: 101 or 150 characters still record 100.
TEST_F(Macros, CountsAreBoundedByTheDocumentAndByOneHundred)
{
    struct Case {
        int characters;
        int recorded;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{100, 100}, Case{101, 100}, Case{150, 100}}) {
        SCOPED_TRACE(c.characters);
        newDocument();
        for (int i = 0; i < c.characters; ++i)
            raw(QStringLiteral("Arial"), char16_t(u'A' + i % 26));
        recordMacro(session, 2);
        const MacroButton& b = macroStore(session).button(2);
        EXPECT_EQ(b.count, c.recorded);
        if (c.recorded > 0) {
            // The last slot holds the last recorded character: for 100, index 99 gives 'A' + 99 %
            // 26, that is 'A' + 21.
            EXPECT_EQ(b.chars[static_cast<std::size_t>(c.recorded - 1)].text,
                      QString(QChar(u'A' + (c.recorded - 1) % 26)));
        }
        newDocument();
        playMacro(session, 2);
        // Replaying into an empty document types exactly the recorded count.
        EXPECT_EQ(codes().size(), static_cast<std::size_t>(c.recorded));
    }
}

// A slot with empty text types a space, not nothing.
TEST_F(Macros, AnEmptyCharacterTypesABlank)
{
    MacroButton& b = macroStore(session).button(3);
    b.count = 1;
    b.chars[0] = MacroChar{QString(), QStringLiteral("Arial"), 10.0f, 0, 0, 0, 0.0f};
    playMacro(session, 3);
    EXPECT_EQ(codes(), std::vector<char16_t>{u' '});
}

// The 5000 size makes the document throw PortError; "a" and "b" stay typed and "c" never comes.
TEST_F(Macros, ARefusedValueStopsTheReplayAndKeepsWhatWasTyped)
{
    MacroButton& b = macroStore(session).button(4);
    b.count = 3;
    b.chars[0] = MacroChar{QStringLiteral("a"), QStringLiteral("Arial"), 10.0f, 0, 0, 0, 0.0f};
    b.chars[1] = MacroChar{QStringLiteral("b"), QStringLiteral("Arial"), 5000.0f, 0, 0, 2, 0.0f};  // size refused
    b.chars[2] = MacroChar{QStringLiteral("c"), QStringLiteral("Arial"), 10.0f, 0, 0, 0, 0.0f};
    EXPECT_THROW(playMacro(session, 4), PortError);
    const auto cs = chars();
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_EQ(cs[1].code, u'b');
    // Font and position are applied before the size, so the refused character keeps them.
    EXPECT_EQ(cs[1].font, QStringLiteral("Arial"));  // set before the size
    EXPECT_EQ(cs[1].position, 2);
}

// Buttons 0 and 13 are ignored for recording and replay; the document keeps its one character and
// no button, 1 to 12, gains a count.
TEST_F(Macros, NumbersOutsideTheTwelveButtonsDoNothing)
{
    raw(QStringLiteral("Arial"), u'a');
    recordMacro(session, 0);
    recordMacro(session, 13);
    playMacro(session, 13);
    EXPECT_EQ(codes().size(), 1u);
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(macroStore(session).button(n).count, 0);
    EXPECT_EQ(macroStore(session).button(12).name, QStringLiteral("Macro12"));
}

} // namespace
} // namespace qz::test
