// The behaviour every document backend owes the commands, written once against
// DocumentPort and run for each backend. The cases read as: the text before,
// the operation, the text, selection and format after.
#include "core/document_port.h"
#include "core/memory_document.h"

#include <gtest/gtest.h>

// The cases name only the attributes they set; the others stay absent on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

using qz::DocumentPort;
using qz::FindSpec;
using qz::FindWrap;
using qz::Font;
using qz::ParagraphFormatPatch;
using qz::PortError;
using qz::Replace;

namespace {

std::string visible(const QString& s) {
    std::string out;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'\r') out += "\\r";
        else if (u == 0x0B) out += "\\v";
        else if (u == u'\t') out += "\\t";
        else if (u >= 0x20 && u < 0x7F) out += char(u);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(u));
            out += buf;
        }
    }
    return out;
}

} // namespace

// Lets GoogleTest failure messages show QString values quoted and escaped through visible instead
// of in its default form.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << visible(s) << '"'; }

namespace qz {
// Prints only the present attributes, as name=value, so an attribute a mixed selection reports as
// absent simply does not appear. The names array must list the attributes in the same order as
// kFontFields, because i advances once per field whether or not the field is printed.
static void PrintTo(const Font& f, std::ostream* os) {
    static const char* const names[] = {
        "name", "size", "color", "bold", "italic", "shadow", "emboss", "position", "spacing",
        "scaling", "animation", "language", "highlight", "textShadowVisible", "textShadowType",
        "textShadowTransparency", "textShadowBlur", "lineVisible", "lineWeight", "lineDashStyle",
        "lineForeColor"};
    *os << '{';
    int i = 0;
    std::apply([&](const auto&... field) {
        auto one = [&](const auto& member) {
            const auto& v = f.*member;
            if (v) {
                *os << names[i] << '=';
                // QString-valued attributes go through visible; all others use their own
                // operator<<.
                if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, QString>) *os << visible(*v);
                else *os << *v;
                *os << ' ';
            }
            ++i;
        };
        (one(field.first), ...);
    }, kFontFields);
    *os << '}';
}
} // namespace qz

namespace {

// Characters formatted in kBz read back in their private-use symbol form, as the symbol-font tests
// below check.
const QString kBz = QStringLiteral("BZ Byzantina");   // a symbol-encoded music font
const QString kTimes = QStringLiteral("Times New Roman");
const QString kPalatino = QStringLiteral("Palatino Linotype");
const QString kArial = QStringLiteral("Arial");

QString u8(const char* s) { return QString::fromUtf8(s); }

// One parameter of the suite: the name becomes the test-name suffix, and make gives each test a
// new, independent document.
struct Backend {
    std::string name;
    std::function<std::unique_ptr<DocumentPort>()> make;
};

void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

using Sel = std::pair<int, int>;

Sel sel(const DocumentPort& d) { return {d.selectionStart(), d.selectionEnd()}; }

// The whole text, final mark included; the selection is put back.
QString story(DocumentPort& d) {
    // Saved first because wholeStory replaces the selection; without the restore, a test calling
    // story between two checks would see the whole document selected.
    const Sel s = sel(d);
    d.wholeStory();
    QString text = d.selectionText();
    d.setRange(s.first, s.second);
    return text;
}

// Leaves start..end selected; tests that go on editing after it rely on that selection or set a
// new one.
Font fontOf(DocumentPort& d, int start, int end) {
    d.setRange(start, end);
    return d.selectionFont();
}

// The selection stays on start..end afterwards, so a following selectionText or selectionFont
// reads that range.
void format(DocumentPort& d, int start, int end, const Font& f) {
    d.setRange(start, end);
    d.setSelectionFont(f);
}

// base with every attribute present in patch put over it.
Font over(Font base, const Font& patch) {
    // Folds over every member listed in kFontFields: a present attribute in patch overwrites base,
    // an absent one leaves base's value. For example, base {name=kTimes, bold=false} over
    // {bold=true} gives {name=kTimes, bold=true}.
    std::apply([&](const auto&... field) {
        ((patch.*field.first ? void(base.*field.first = patch.*field.first) : void()), ...);
    }, qz::kFontFields);
    return base;
}

// True only when no attribute is absent, which is what a selection with no mixed attributes should
// report.
bool allPresent(const Font& f) {
    return std::apply([&](const auto&... field) { return (bool(f.*field.first) && ...); }, qz::kFontFields);
}

// The paragraph counterpart of over, spelled out for the six members: a present member of patch
// wins, and an absent one keeps base.
ParagraphFormatPatch overParagraph(ParagraphFormatPatch base, const ParagraphFormatPatch& patch) {
    if (patch.spaceBefore) base.spaceBefore = patch.spaceBefore;
    if (patch.spaceAfter) base.spaceAfter = patch.spaceAfter;
    if (patch.lineSpacingRule) base.lineSpacingRule = patch.lineSpacingRule;
    if (patch.lineSpacing) base.lineSpacing = patch.lineSpacing;
    if (patch.alignment) base.alignment = patch.alignment;
    if (patch.style) base.style = patch.style;
    return base;
}

// A font patch with only the name present, so over() changes nothing else.
Font named(const QString& name) { return Font{.name = name}; }

// One run of a fixture: its text and the attributes that differ from a new
// document's format.
struct Span {
    // UTF-8, and may hold \r to end a paragraph inside the run.
    const char* text;
    Font font;
};

// Everything a user could see of the document, to compare before and after.
struct State {
    // One entry per character, the final mark included; all three vectors share this indexing.
    std::vector<QString> chars;
    std::vector<Font> fonts;
    std::vector<ParagraphFormatPatch> paragraphs;  // of the paragraph holding each character
    Sel selection;
};

// Reads each character as a one-character selection, taking its text, font and paragraph format.
// The selection is restored at the end, so taking a state does not itself change what the next
// comparison sees.
State state(DocumentPort& d) {
    State st;
    st.selection = sel(d);
    for (int i = 0; i < d.charactersCount(); ++i) {
        d.setRange(i, i + 1);
        st.chars.push_back(d.selectionText());
        st.fonts.push_back(d.selectionFont());
        st.paragraphs.push_back(d.paragraphFormat());
    }
    d.setRange(st.selection.first, st.selection.second);
    return st;
}

// Four separate expectations, so a failure says whether text, fonts, paragraphs or the selection
// differ.
void expectSameState(const State& seen, const State& want) {
    EXPECT_EQ(seen.chars, want.chars);
    EXPECT_EQ(seen.fonts, want.fonts);
    EXPECT_EQ(seen.paragraphs, want.paragraphs);
    EXPECT_EQ(seen.selection, want.selection);
}

// Runs every test once per Backend; each test builds its own documents through fresh or withRuns,
// so no state carries over between cases.
class PortContract : public ::testing::TestWithParam<Backend> {
protected:
    std::unique_ptr<DocumentPort> fresh(const char* text = "") {
        auto d = GetParam().make();
        // Typing into a new document leaves the caret collapsed after the text, e.g. "abc" ends at
        // (3, 3); an empty text types nothing and so adds no undo step.
        if (*text) d->typeText(u8(text));
        return d;
    }

    // A document of formatted runs; the selection ends collapsed at 0.
    std::unique_ptr<DocumentPort> withRuns(const std::vector<Span>& runs) {
        auto d = GetParam().make();
        // The new document's insertion font is the base, so each Span only needs the attributes
        // that differ, while the run still receives a full font.
        const Font base = d->selectionFont();
        for (const Span& r : runs) {
            // The previous iteration collapsed the caret at the end of its run, so selectionEnd is
            // where this run's text begins.
            const int start = d->selectionEnd();
            d->typeText(u8(r.text));
            const int end = d->selectionEnd();
            // Formats the run with base plus the patch, so every attribute is set explicitly and
            // the run does not inherit the previous run's format.
            format(*d, start, end, over(base, r.font));
            // Collapses after the run so the next typeText inserts rather than replacing the text
            // just formatted.
            d->setRange(end, end);
        }
        d->setRange(0, 0);
        return d;
    }
};

// ---------------------------------------------------------------- text and selection

TEST_P(PortContract, NewDocumentHoldsOnlyTheFinalMark) {
    // A new document is not empty: it holds one paragraph made only of the final mark, with the
    // caret before it.
    auto d = fresh();
    EXPECT_EQ(d->charactersCount(), 1);
    EXPECT_EQ(d->paragraphsCount(), 1);
    EXPECT_EQ(sel(*d), Sel(0, 0));
    EXPECT_EQ(d->selectionText(), QString());
    EXPECT_EQ(story(*d), u8("\r"));
}

TEST_P(PortContract, TypeTextReplacesTheSelectionAndEndsCollapsedAfterIt) {
    struct Case { const char* before; Sel selection; const char* typed; const char* after; Sel selectionAfter; };
    // Each case traces typing over a selection; e.g. "abc" with 1..2 selected and "XY" typed loses
    // "b", gains "XY", and leaves the caret at 1 + 2 = 3.
    const Case cases[] = {
        {"", {0, 0}, "abc", "abc\r", {3, 3}},
        {"abc", {1, 1}, "XY", "aXYbc\r", {3, 3}},
        {"abc", {1, 2}, "XY", "aXYc\r", {3, 3}},
        {"abc", {3, 3}, "δε", "abcδε\r", {5, 5}},
        {"abc", {0, 4}, "x", "x\r", {1, 1}},  // over the whole story: the final mark stays
        {"ab", {1, 1}, "\r", "a\rb\r", {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " / " + c.typed);
        auto d = fresh(c.before);
        d->setRange(c.selection.first, c.selection.second);
        d->typeText(u8(c.typed));
        EXPECT_EQ(story(*d), u8(c.after));
        EXPECT_EQ(sel(*d), c.selectionAfter);
        // charactersCount includes the final mark, as does the expected text, which ends in \r.
        EXPECT_EQ(d->charactersCount(), u8(c.after).size());
    }
}

TEST_P(PortContract, TypeBackspaceDeletesTheSelectionOrTheCharacterBefore) {
    struct Case { const char* before; Sel selection; const char* after; Sel selectionAfter; };
    // A collapsed caret deletes the character before it; a range is deleted alone, leaving the
    // caret at its start. In "ab\rcd" with the caret at 3, the mark at 2 goes and the two
    // paragraphs join.
    const Case cases[] = {
        {"abc", {2, 2}, "ac\r", {1, 1}},
        {"abc", {3, 3}, "ab\r", {2, 2}},
        {"abc", {0, 0}, "abc\r", {0, 0}},    // nothing before the start
        {"abcd", {1, 3}, "ad\r", {1, 1}},
        {"ab\rcd", {3, 3}, "abcd\r", {2, 2}},  // joins the paragraphs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.selection.first));
        auto d = fresh(c.before);
        d->setRange(c.selection.first, c.selection.second);
        d->typeBackspace();
        EXPECT_EQ(story(*d), u8(c.after));
        EXPECT_EQ(sel(*d), c.selectionAfter);
        // Each paragraph ends in exactly one \r, so the paragraph count equals the number of \r in
        // the expected text.
        EXPECT_EQ(d->paragraphsCount(), u8(c.after).count(QChar(u'\r')));
    }
}

TEST_P(PortContract, TheFinalMarkCannotBeDeleted) {
    auto d = fresh("ab\rc");
    // Selects 0..5, every character including the final mark; backspace deletes all but the mark.
    d->wholeStory();
    d->typeBackspace();
    EXPECT_EQ(d->charactersCount(), 1);
    EXPECT_EQ(d->paragraphsCount(), 1);
    EXPECT_EQ(story(*d), u8("\r"));

    d->typeBackspace();  // an empty document stays as it is
    EXPECT_EQ(d->charactersCount(), 1);

    d = fresh("abc");
    d->setRange(3, 4);  // the final mark alone
    // Deleting a selection made only of the final mark leaves the document and its length
    // unchanged.
    d->typeBackspace();
    EXPECT_EQ(story(*d), u8("abc\r"));
    EXPECT_EQ(d->charactersCount(), 4);
}

TEST_P(PortContract, SetRangeClampsToTheDocument) {
    struct Case { int start, end; Sel want; };
    // From these cases, with charactersCount() equal to 4: both ends are clamped into 0..4, an end
    // below the start is raised to the start, and a start at 4 or beyond collapses at 3, before
    // the final mark. For example, 5..1 becomes 3..3 and 2..100 becomes 2..4.
    const Case cases[] = {  // on "abc\r": charactersCount() is 4
        {1, 2, {1, 2}},   {0, 4, {0, 4}},     {-5, 2, {0, 2}},    {2, 100, {2, 4}},
        {3, 1, {3, 3}},   {5, 1, {3, 3}},     {4, 4, {3, 3}},     {100, 100, {3, 3}},
        {100, 200, {3, 3}}, {-1, 0, {0, 0}},  {-3, -1, {0, 0}},   {2, 2, {2, 2}},
    };
    auto d = fresh("abc");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        // Out-of-range positions are corrected, never reported by an exception.
        EXPECT_NO_THROW(d->setRange(c.start, c.end));
        EXPECT_EQ(sel(*d), c.want);
    }
}

TEST_P(PortContract, TheRangeBeforeAPositionReadsTheCharacterBeforeIt) {
    const QString text = u8("aβ\tc\vd\re");
    auto d = fresh("aβ\tc\vd\re");
    // Covers letters, a Greek letter, tab, line break and paragraph mark one at a time; text
    // excludes the final mark, so the loop stops before it.
    for (int p = 1; p <= text.size(); ++p) {
        d->setRange(p - 1, p);
        EXPECT_EQ(d->selectionText(), text.mid(p - 1, 1)) << "before " << p;
    }
    // Before the start of the document there is nothing to read, and no failure.
    EXPECT_NO_THROW(d->setRange(-1, 0));
    EXPECT_EQ(d->selectionText(), QString());
    EXPECT_EQ(sel(*d), Sel(0, 0));
}

// ---------------------------------------------------------------- formats of new text

TEST_P(PortContract, ACollapsedSelectionCarriesTheFormatOfTheCharacterBefore) {
    // The caret at 2 lies between "b" and "c", and the insertion format follows "b" (kPalatino),
    // not the "c" after it.
    auto d = withRuns({{"a", named(kArial)}, {"b", named(kPalatino)}, {"c", named(kTimes)}});
    d->setRange(2, 2);
    EXPECT_EQ(d->selectionFont().name, kPalatino);
    d->typeText(u8("z"));
    EXPECT_EQ(sel(*d), Sel(3, 3));
    EXPECT_EQ(d->selectionFont().name, kPalatino);
    EXPECT_EQ(fontOf(*d, 2, 3).name, kPalatino);
    // The "c" moved from 2 to 3 by the insertion keeps its own font.
    EXPECT_EQ(fontOf(*d, 3, 4).name, kTimes);
}

TEST_P(PortContract, AtAParagraphStartTheInsertionFormatComesFromTheCharacterAfter) {
    // Layout: a 0, b 1, paragraph mark 2, c 3, d 4, final mark 5.
    auto d = withRuns({{"a", named(kArial)}, {"b\r", named(kPalatino)}, {"cd", named(kTimes)}});
    d->setRange(3, 3);  // after the first paragraph's mark, before "c"
    EXPECT_EQ(d->selectionFont().name, kTimes);
    d->typeText(u8("z"));
    EXPECT_EQ(fontOf(*d, 3, 4).name, kTimes);

    d->setRange(0, 0);  // the document's start
    // At the document start there is no character before, so the format comes from the character
    // after, "a" in kArial.
    EXPECT_EQ(d->selectionFont().name, kArial);
    d->typeText(u8("y"));
    EXPECT_EQ(fontOf(*d, 0, 1).name, kArial);
}

TEST_P(PortContract, FontSetOnACollapsedSelectionIsTakenByTheNextTypedText) {
    auto d = withRuns({{"ab", named(kTimes)}});
    const Font plain = fontOf(*d, 0, 1);
    d->setRange(1, 1);
    // Several attributes at once, so the check covers more than the name.
    const Font chosen{.name = kBz, .size = 22.0f, .color = 0x0000FF, .bold = true, .position = -3};
    d->setSelectionFont(chosen);
    // Setting a font on a caret adds no character: still "ab" and the final mark.
    EXPECT_EQ(d->charactersCount(), 3);
    // The insertion font becomes the plain format with the chosen attributes put over it; unset
    // attributes keep their plain values.
    EXPECT_EQ(d->selectionFont(), over(plain, chosen));
    d->typeText(u8("z"));
    EXPECT_EQ(fontOf(*d, 1, 2), over(plain, chosen));
    EXPECT_EQ(fontOf(*d, 0, 1), plain);   // the neighbours keep theirs
    EXPECT_EQ(fontOf(*d, 2, 3), plain);
}

TEST_P(PortContract, TextTypedOverASelectionTakesTheFormatOfItsFirstCharacter) {
    auto d = withRuns({{"a", named(kArial)}, {"b", named(kPalatino)}, {"c", named(kTimes)}});
    // Selects "bc"; the typed text takes the format of "b", the first selected character, not of
    // "c".
    d->setRange(1, 3);
    d->typeText(u8("XY"));
    EXPECT_EQ(story(*d), u8("aXY\r"));
    EXPECT_EQ(fontOf(*d, 1, 3).name, kPalatino);
}

TEST_P(PortContract, InsertAfterGrowsTheSelectionOverTextInTheFormatBeforeIt) {
    struct Case { Sel selection; const char* after; Sel selectionAfter; const char* selected; const char* newFont; };
    // From these cases, the inserted text goes at the selection end, takes the format of the
    // character before it, and the selection grows to cover it. E.g. 0..1 in "abc" gives "axybc",
    // selection 0..3, and "xy" in kArial like "a".
    const Case cases[] = {  // on "abc" in Arial, Palatino, Times
        {{2, 2}, "abxyc\r", {2, 4}, "xy", "Palatino Linotype"},
        {{0, 2}, "abxyc\r", {0, 4}, "abxy", "Palatino Linotype"},
        {{0, 1}, "axybc\r", {0, 3}, "axy", "Arial"},
        {{3, 3}, "abcxy\r", {3, 5}, "xy", "Times New Roman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selection.first) + ".." + std::to_string(c.selection.second));
        auto d = withRuns({{"a", named(kArial)}, {"b", named(kPalatino)}, {"c", named(kTimes)}});
        d->setRange(c.selection.first, c.selection.second);
        d->insertAfter(u8("xy"));
        EXPECT_EQ(sel(*d), c.selectionAfter);
        EXPECT_EQ(d->selectionText(), u8(c.selected));
        EXPECT_EQ(story(*d), u8(c.after));
        // The new text starts at the old selection end and is two characters long.
        const int at = c.selection.second;
        EXPECT_EQ(fontOf(*d, at, at + 2).name, u8(c.newFont));
    }
}

// ---------------------------------------------------------------- Selection.Font

TEST_P(PortContract, SetSelectionFontWritesThePresentAttributesAndLeavesTheOthers) {
    // The bold "b" checks that attributes missing from the change, such as bold, keep their
    // per-character values.
    auto d = withRuns({{"a", named(kArial)}, {"b", Font{.name = kPalatino, .bold = true}}, {"c", named(kTimes)}});
    // Read before the change, since over() builds each expected font from the old one.
    const Font a = fontOf(*d, 0, 1), b = fontOf(*d, 1, 2), c = fontOf(*d, 2, 3), mark = fontOf(*d, 3, 4);
    // Only five attributes are present; name, bold and the others are absent and must stay as they
    // were on each character.
    const Font change{.size = 20.0f, .color = 0x0000FF, .position = -3, .spacing = 1.5f, .language = 1033};
    format(*d, 0, 3, change);
    EXPECT_EQ(fontOf(*d, 0, 1), over(a, change));
    EXPECT_EQ(fontOf(*d, 1, 2), over(b, change));
    EXPECT_EQ(fontOf(*d, 2, 3), over(c, change));
    EXPECT_EQ(fontOf(*d, 3, 4), mark);  // the final mark was not selected
}

TEST_P(PortContract, AOneCharacterSelectionReportsEveryAttribute) {
    auto d = withRuns({{"ab", Font{.name = kBz, .size = 22.0f, .italic = true}}});
    // Applies to a one-character range, to a caret inside text, and to a new document's caret
    // alike.
    EXPECT_TRUE(allPresent(fontOf(*d, 0, 1)));
    d->setRange(1, 1);
    EXPECT_TRUE(allPresent(d->selectionFont()));
    auto empty = fresh();
    EXPECT_TRUE(allPresent(empty->selectionFont()));
}

TEST_P(PortContract, AMixedSelectionReportsAbsentAttributesExactlyWhereTheyDiffer) {
    struct Case { const char* what; Font second; };
    const Case cases[] = {
        {"name", named(kPalatino)},
        {"bold", Font{.bold = true}},
        {"colour and position", Font{.color = 0x00FF00, .position = 4}},
        {"size and highlight", Font{.size = 9.0f, .highlight = 7}},
        {"line effect", Font{.lineVisible = true, .lineWeight = 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "ab" and "c" differ only in the attributes c.second sets on top of kTimes.
        auto d = withRuns({{"ab", named(kTimes)}, {"c", over(named(kTimes), c.second)}});
        const Font first = fontOf(*d, 0, 1), third = fontOf(*d, 2, 3);
        Font want = first;
        // The expected report is the first character's font with every attribute in which the
        // first and third characters differ reset to absent.
        std::apply([&](const auto&... field) {
            ((first.*field.first != third.*field.first ? void((want.*field.first).reset()) : void()), ...);
        }, qz::kFontFields);
        EXPECT_NE(want, first);  // the case does make a difference
        EXPECT_EQ(fontOf(*d, 0, 3), want);
        EXPECT_EQ(fontOf(*d, 0, 2), first);  // two equal characters are not mixed
    }
}

TEST_P(PortContract, ARefusedValueThrowsAndChangesNothing) {
    struct Case { const char* what; Font font; };
    // Together with the next test, the accepted ranges are: colour 0 to 0xFFFFFF or
    // kColorAutomatic, size 1 to 1638 (fractions allowed), and scaling 1 to 600. The name is valid
    // in every case, so the whole call is refused, not just one attribute.
    const Case cases[] = {
        {"colour 0x1000000", Font{.name = kArial, .color = 0x1000000}},
        {"colour -1", Font{.name = kArial, .color = -1}},
        {"colour below automatic", Font{.name = kArial, .color = qz::kColorAutomatic - 1}},
        {"size 0", Font{.name = kArial, .size = 0.0f}},
        {"size 0.5", Font{.name = kArial, .size = 0.5f}},
        {"size 1639", Font{.name = kArial, .size = 1639.0f}},
        {"scaling 0", Font{.name = kArial, .scaling = 0}},
        {"scaling 601", Font{.name = kArial, .scaling = 601}},
    };
    for (const Case& c : cases) {
        // Each refused value is tried on a range and on a caret, where it would otherwise change
        // the insertion font.
        for (Sel s : {Sel(0, 2), Sel(1, 1)}) {
            SCOPED_TRACE(std::string(c.what) + (s.first == s.second ? " on the caret" : " on a range"));
            auto d = fresh("ab");  // typing "ab" is the one undo step
            d->setRange(s.first, s.second);
            const State before = state(*d);
            const Font insertion = d->selectionFont();
            // PortError is the refusal; neither the text, formats, selection nor insertion font
            // may change.
            EXPECT_THROW(d->setSelectionFont(c.font), PortError);
            EXPECT_EQ(d->selectionFont(), insertion);
            expectSameState(state(*d), before);
            EXPECT_TRUE(d->undo(1));  // the refused call left no step of its own
            EXPECT_EQ(story(*d), u8("\r"));
            EXPECT_FALSE(d->undo(1));
        }
    }
}

TEST_P(PortContract, ValuesAtTheEdgesAreAccepted) {
    const Font cases[] = {
        Font{.color = 0}, Font{.color = 0xFFFFFF}, Font{.color = qz::kColorAutomatic},
        Font{.size = 1.0f}, Font{.size = 1638.0f}, Font{.size = 10.5f},
        Font{.scaling = 1}, Font{.scaling = 600}, Font{.position = -12}, Font{.spacing = -0.5f},
    };
    for (const Font& f : cases) {
        // Uses the Font PrintTo above, so the trace names only the attribute under test.
        SCOPED_TRACE(::testing::PrintToString(f));
        auto d = fresh("ab");
        // fontOf leaves 0..2 selected, so the font goes onto both characters, which share one
        // format and therefore read back unmixed.
        const Font before = fontOf(*d, 0, 2);
        EXPECT_NO_THROW(d->setSelectionFont(f));
        EXPECT_EQ(d->selectionFont(), over(before, f));
    }
}

// ---------------------------------------------------------------- symbol fonts

TEST_P(PortContract, SymbolFontCharactersReadBackInTheirSymbolForm) {
    struct Case { const char* typed; QString font; const char* readBack; };
    // Each typed character read back from kBz is its private-use form given in readBack;
    // characters already in that form, control characters, and the paragraph mark read back
    // unchanged, and other fonts change nothing.
    const Case cases[] = {
        {"a", kBz, "\uF061"},
        {"aZ~", kBz, "\uF061\uF05A\uF07E"},
        {"\uF061", kBz, "\uF061"},          // typed in its symbol form already
        {"a", kTimes, "a"},
        {"a", kPalatino, "a"},
        {"\t\v", kBz, "\t\v"},              // control characters stay themselves
        {"a\rb", kBz, "\uF061\r\uF062"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(visible(u8(c.typed)) + " in " + c.font.toStdString());
        auto d = fresh(c.typed);
        const int n = d->selectionEnd();
        format(*d, 0, n, named(c.font));
        // format() left 0..n selected, so this reads the whole formatted text.
        EXPECT_EQ(d->selectionText(), u8(c.readBack));
        d->setRange(n - 1, n);
        // Reading the last character alone checks that the one-character range gives the same
        // form.
        EXPECT_EQ(d->selectionText(), u8(c.readBack).right(1));
    }
    // The final paragraph mark in a music font is still a paragraph mark.
    auto d = fresh("a");
    // Covers the final mark too, which reads back as \r even in kBz.
    d->wholeStory();
    d->setSelectionFont(named(kBz));
    EXPECT_EQ(d->selectionText(), u8("\uF061\r"));
}

// ---------------------------------------------------------------- paragraphs

TEST_P(PortContract, TypingAParagraphMarkMakesANewParagraph) {
    auto d = fresh("ab");
    EXPECT_EQ(d->paragraphsCount(), 1);
    d->typeText(u8("\rcd\ref"));
    EXPECT_EQ(d->paragraphsCount(), 3);
    // "ab\rcd\ref" is eight characters, plus the final mark.
    EXPECT_EQ(d->charactersCount(), 9);
    d->typeText(u8("\v"));  // a line break is no paragraph
    EXPECT_EQ(d->paragraphsCount(), 3);
}

TEST_P(PortContract, ParagraphFormatCoversEveryParagraphTheSelectionTouches) {
    auto d = fresh("ab\rcd\ref");  // paragraphs start at 0, 3 and 6
    d->setRange(1, 4);             // touches the first two
    const ParagraphFormatPatch change{.spaceBefore = 6.0f, .alignment = qz::Alignment::Center};
    d->setParagraphFormat(change);
    // Changing the paragraph format leaves the selection where it was.
    EXPECT_EQ(sel(*d), Sel(1, 4));

    d->setRange(7, 7);
    // The caret at 7 is in the third paragraph, which 1..4 did not touch.
    const ParagraphFormatPatch untouched = d->paragraphFormat();
    EXPECT_NE(untouched.alignment, qz::Alignment::Center);
    // 0 and 2 are the first paragraph's start and mark, 3 and 5 those of the second; the change
    // covers each paragraph whole.
    for (int p : {0, 2, 3, 5}) {
        d->setRange(p, p);
        EXPECT_EQ(d->paragraphFormat(), overParagraph(untouched, change)) << "at " << p;
    }

    d->setRange(0, 5);  // both changed paragraphs: nothing mixed
    EXPECT_EQ(d->paragraphFormat(), overParagraph(untouched, change));

    d->wholeStory();    // mixed where the third differs
    ParagraphFormatPatch mixed = untouched;
    mixed.spaceBefore.reset();
    mixed.alignment.reset();
    EXPECT_EQ(d->paragraphFormat(), mixed);

    // 1..8 reaches into all three paragraphs.
    d->setRange(1, 8);
    d->setParagraphFormat(ParagraphFormatPatch{.lineSpacingRule = qz::LineSpacingRule::Exactly,
                                               .lineSpacing = 30.0f, .style = u8("Κανονικό")});
    d->setRange(7, 7);
    EXPECT_EQ(d->paragraphFormat().lineSpacingRule, qz::LineSpacingRule::Exactly);
    EXPECT_EQ(d->paragraphFormat().lineSpacing, 30.0f);
    EXPECT_EQ(d->paragraphFormat().style, u8("Κανονικό"));
    EXPECT_EQ(d->paragraphFormat().alignment, untouched.alignment);  // absent members stay
}

// ---------------------------------------------------------------- HomeKey / EndKey by line

TEST_P(PortContract, HomeAndEndMoveByLine) {
    // Lines end at a line break or a paragraph mark: "ab" | "cd" | "ef".
    enum Key { Home, End };
    // Layout: a 0, b 1, line break 2, c 3, d 4, mark 5, e 6, f 7, final mark 8. End stops before
    // the character ending the line, so 4 moves to 5, and extend keeps the caret as the anchor.
    struct Case { int caret; Key key; bool extend; Sel want; };
    const Case cases[] = {
        {4, Home, false, {3, 3}}, {4, End, false, {5, 5}},
        {4, Home, true, {3, 4}},  {4, End, true, {4, 5}},
        {1, Home, false, {0, 0}}, {1, End, false, {2, 2}},
        {3, Home, false, {3, 3}}, {5, End, false, {5, 5}},
        {7, Home, false, {6, 6}}, {7, End, false, {8, 8}},
        {6, End, true, {6, 8}},   {0, End, true, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caret) + (c.key == Home ? " home" : " end") + (c.extend ? " extend" : ""));
        auto d = fresh("ab\vcd\ref");
        d->setRange(c.caret, c.caret);
        if (c.key == Home) d->homeKey(c.extend); else d->endKey(c.extend);
        EXPECT_EQ(sel(*d), c.want);
    }
}

// ---------------------------------------------------------------- Find

TEST_P(PortContract, FindMatchesTextAndWildcards) {
    struct Case {
        const char* text; int caret; const char* pattern; bool matchCase; bool wildcards; FindWrap wrap;
        bool found; Sel want;
    };
    // Short names only to keep the case table readable.
    const auto S = FindWrap::Stop;
    const auto C = FindWrap::Continue;
    // Search starts at the caret. Case folding covers Greek. Wildcards add ?, *, [set], [!set],
    // [a-c] and backslash escapes. Stop fails after the last match without moving the selection,
    // and Continue wraps to the start.
    const Case cases[] = {
        {"Abc abc", 0, "abc", false, false, S, true, {0, 3}},
        {"Abc abc", 0, "abc", true, false, S, true, {4, 7}},
        {"ΑΒΓ αβγ", 0, "αβγ", false, false, S, true, {0, 3}},
        {"ΑΒΓ αβγ", 0, "αβγ", true, false, S, true, {4, 7}},
        {"a?c", 0, "?", false, false, S, true, {1, 2}},      // no wildcards: "?" is itself
        {"abc", 0, "[b]", false, false, S, false, {0, 0}},
        {"xaybzc", 0, "[abc]", true, true, S, true, {1, 2}},
        {"abxc", 0, "[!abc]", true, true, S, true, {2, 3}},
        {"xyzb", 0, "[a-c]", true, true, S, true, {3, 4}},
        {"xxabcx", 0, "a?c", true, true, S, true, {2, 5}},
        {"xabbbcbc", 0, "a*c", true, true, S, true, {1, 6}},  // "*" takes as little as it can
        {"a[b]", 0, "\\[b\\]", true, true, S, true, {1, 4}},
        {"abc abc", 4, "abc", false, false, S, true, {4, 7}},
        {"abc abc", 5, "abc", false, false, S, false, {5, 5}},  // nothing after the caret
        {"abc abc", 5, "abc", false, false, C, true, {0, 3}},   // wraps to the start
        {"abc", 1, "xyz", false, false, C, false, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern + " from " + std::to_string(c.caret));
        auto d = fresh(c.text);
        d->setRange(c.caret, c.caret);
        const FindSpec f{.text = u8(c.pattern), .wrap = c.wrap, .matchCase = c.matchCase,
                         .matchWildcards = c.wildcards};
        // A failed find leaves the selection where it was, as the last case shows.
        EXPECT_EQ(d->execute(f), c.found);
        EXPECT_EQ(sel(*d), c.want);
        EXPECT_EQ(story(*d), u8(c.text) + u8("\r"));  // finding changes nothing
    }
}

// Layout: a 0, b 1, c 2, d 3, e 4, f 5, g 6, h 7, final mark 8. A find with only a font selects
// the whole run matching it; since bold is absent from named(kBz), the bold "de" still counts,
// giving 2..5.
TEST_P(PortContract, FindWithFormatMatchesRunsInTheFindFont) {
    // "ab" Times, "cde" BZ (d and e bold), "f" Times, "gh" BZ; the mark at 8.
    const std::vector<Span> runs = {{"ab", named(kTimes)}, {"c", named(kBz)},
                                   {"de", Font{.name = kBz, .bold = true}}, {"f", named(kTimes)},
                                   {"gh", named(kBz)}};
    struct Case { const char* what; int caret; FindSpec find; bool found; Sel want; };
    const Case cases[] = {
        {"the whole run in the font", 0, FindSpec{.font = named(kBz), .format = true}, true, {2, 5}},
        {"font and bold", 0, FindSpec{.font = Font{.name = kBz, .bold = true}, .format = true}, true, {3, 5}},
        {"the next run after the caret", 5, FindSpec{.font = named(kBz), .format = true}, true, {6, 8}},
        {"stop at the end", 8, FindSpec{.font = named(kBz), .format = true}, false, {8, 8}},
        {"wrap to the start", 8,
         FindSpec{.font = named(kBz), .wrap = FindWrap::Continue, .format = true}, true, {2, 5}},
        {"text in the font", 0, FindSpec{.text = u8("f"), .font = named(kTimes), .format = true}, true, {5, 6}},
        {"a font nobody uses", 0, FindSpec{.font = named(kArial), .format = true}, false, {0, 0}},
        {"format off ignores the font", 0, FindSpec{.text = u8("f"), .font = named(kBz)}, true, {5, 6}},
        {"the symbol form of a stored d", 0, FindSpec{.text = u8("\uF064")}, true, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = withRuns(runs);
        d->setRange(c.caret, c.caret);
        EXPECT_EQ(d->execute(c.find), c.found);
        EXPECT_EQ(sel(*d), c.want);
    }
}

TEST_P(PortContract, SymbolFontCharactersAreFoundByTheirReadBackForm) {
    auto d = withRuns({{"a", named(kBz)}, {"a", named(kPalatino)}});
    struct Case { FindSpec find; Sel want; };
    const Case cases[] = {
        {FindSpec{.text = u8("\uF061")}, {0, 1}},
        {FindSpec{.text = u8("\uF061"), .font = named(kBz), .format = true}, {0, 1}},
        {FindSpec{.text = u8("a")}, {1, 2}},
        {FindSpec{.text = u8("[\uF060-\uF062]"), .matchWildcards = true}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(visible(c.find.text));
        d->setRange(0, 0);
        EXPECT_TRUE(d->execute(c.find));
        EXPECT_EQ(sel(*d), c.want);
    }
}

// ---------------------------------------------------------------- Replace

TEST_P(PortContract, ReplaceOneReplacesTheFirstMatch) {
    auto d = fresh("abc abc");
    d->setRange(0, 0);
    // Replace::One stops after the first match from the caret, leaving the second "abc".
    EXPECT_TRUE(d->execute(FindSpec{.text = u8("abc"), .replacementText = u8("X")}, Replace::One));
    EXPECT_EQ(story(*d), u8("X abc\r"));
}

TEST_P(PortContract, ReplaceAllReplacesEveryMatchAndKeepsTheSelection) {
    struct Case { const char* text; Sel selection; const char* find; const char* replacement; const char* after; };
    const Case cases[] = {
        {"abc abc abc", {5, 5}, "abc", "XYZ", "XYZ XYZ XYZ\r"},
        {"abc abc abc", {1, 2}, "abc", "XYZ", "XYZ XYZ XYZ\r"},
        {"aba", {0, 0}, "a", "aa", "aabaa\r"},   // the new text is not searched again
        {"xaxbx", {0, 0}, "x", "", "ab\r"},       // no text, no font: deleted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find + " -> " + c.replacement);
        auto d = fresh(c.text);
        d->setRange(c.selection.first, c.selection.second);
        const FindSpec f{.text = u8(c.find), .wrap = FindWrap::Continue, .replacementText = u8(c.replacement)};
        // With Continue, matches before the caret are replaced too.
        EXPECT_TRUE(d->execute(f, Replace::All));
        EXPECT_EQ(story(*d), u8(c.after));
        // The selection keeps its positions even when it lay inside replaced text, as in the 1..2
        // case.
        EXPECT_EQ(sel(*d), c.selection);
    }
}

TEST_P(PortContract, AnEmptyReplacementWithAFontChangesOnlyTheFormat) {
    auto d = withRuns({{"ab", named(kTimes)}, {"cd", named(kBz)}, {"e", named(kTimes)}, {"f", named(kBz)}});
    // The runs give characters 2, 3 and 5 in kBz; they are the only ones the find matches.
    const State before = state(*d);
    const FindSpec recolour{.font = named(kBz), .wrap = FindWrap::Continue, .format = true,
                            .replacementFont = Font{.color = 0x0000FF, .bold = true}};
    EXPECT_TRUE(d->execute(recolour, Replace::All));
    // The text is unchanged; the kBz characters simply read in their symbol form.
    EXPECT_EQ(story(*d), u8("ab\uF063\uF064e\uF066\r"));
    // Only the six characters before the final mark are compared.
    for (int i = 0; i < 6; ++i) {
        const bool music = i == 2 || i == 3 || i == 5;
        const Font want = music ? over(before.fonts[i], recolour.replacementFont) : before.fonts[i];
        EXPECT_EQ(fontOf(*d, i, i + 1), want) << "at " << i;
    }
}

TEST_P(PortContract, ReplacementTextTakesTheFirstMatchedFormatWithTheReplacementFont) {
    // "XY" spans two runs with different formats; the replacement takes the format of "X", the
    // first matched character.
    auto d = withRuns({{"a", named(kTimes)}, {"X", Font{.name = kPalatino, .bold = true}},
                       {"Y", named(kArial)}, {"b", named(kTimes)}});
    const Font x = fontOf(*d, 1, 2);
    d->setRange(0, 0);
    const FindSpec f{.text = u8("XY"), .replacementText = u8("QR"), .replacementFont = Font{.italic = true}};
    EXPECT_TRUE(d->execute(f, Replace::One));
    EXPECT_EQ(story(*d), u8("aQRb\r"));
    // X's format with italic put over it, so the bold and kPalatino name of "X" survive.
    EXPECT_EQ(fontOf(*d, 1, 3), over(x, Font{.italic = true}));
}

TEST_P(PortContract, NothingToReplaceReturnsFalseAndKeepsTheSelection) {
    // Each Replace mode, including None, must report false and leave text and selection alone when
    // nothing matches.
    for (Replace r : {Replace::None, Replace::One, Replace::All}) {
        SCOPED_TRACE(int(r));
        auto d = fresh("abc");
        d->setRange(1, 2);
        EXPECT_FALSE(d->execute(FindSpec{.text = u8("z"), .wrap = FindWrap::Continue,
                                         .replacementText = u8("q")}, r));
        EXPECT_EQ(sel(*d), Sel(1, 2));
        EXPECT_EQ(story(*d), u8("abc\r"));
    }
}

// ---------------------------------------------------------------- Undo

TEST_P(PortContract, AnUndoGroupIsOneStep) {
    // Typing the fixture text is one undo step of its own.
    auto d = fresh("ab\rcd");
    d->setRange(1, 2);
    const State before = state(*d);
    {
        // Everything done while this group lives, the nested group included, must undo as a single
        // step.
        qz::UndoGroup command(d.get());
        d->setSelectionFont(Font{.name = kPalatino, .color = 0x00FF00, .bold = true});
        d->setParagraphFormat(ParagraphFormatPatch{.alignment = qz::Alignment::Right});
        d->setRange(4, 4);
        d->typeText(u8("XY"));
        {
            qz::UndoGroup nested(d.get());
            d->typeBackspace();
            d->insertAfter(u8("Q"));
        }
        d->execute(FindSpec{.text = u8("a"), .wrap = FindWrap::Continue, .replacementText = u8("zz")},
                   Replace::All);
    }
    // Traced: "b" formatted, "XY" typed at 4 gives "ab\rcXYd", backspace deletes "Y", "Q" inserted
    // after the caret gives "ab\rcXQd", and each "a" becomes "zz".
    EXPECT_EQ(story(*d), u8("zzb\rcXQd\r"));
    EXPECT_TRUE(d->undo(1));
    expectSameState(state(*d), before);

    EXPECT_TRUE(d->undo(1));  // the typing of the fixture
    EXPECT_EQ(story(*d), u8("\r"));
    EXPECT_FALSE(d->undo(1));
}

TEST_P(PortContract, EditsOutsideAGroupAreOneStepEach) {
    auto d = fresh();
    EXPECT_FALSE(d->undo(1));
    d->typeText(u8("a"));
    d->typeText(u8("b"));
    d->setRange(0, 2);  // moving the selection is no edit
    // Applies to 0..2, so "ab" turns bold as one step.
    d->setSelectionFont(Font{.bold = true});
    // Typing over 0..2 replaces "ab" with "c" in one step.
    d->typeText(u8("c"));
    EXPECT_EQ(story(*d), u8("c\r"));

    EXPECT_TRUE(d->undo(1));
    EXPECT_EQ(story(*d), u8("ab\r"));
    EXPECT_EQ(fontOf(*d, 0, 2).bold, true);
    EXPECT_TRUE(d->undo(1));
    EXPECT_EQ(fontOf(*d, 0, 2).bold, false);
    EXPECT_EQ(story(*d), u8("ab\r"));
    // The two remaining steps are the separate typings of "b" and "a".
    EXPECT_TRUE(d->undo(2));
    EXPECT_EQ(story(*d), u8("\r"));
    EXPECT_FALSE(d->undo(1));
}

TEST_P(PortContract, UndoTakesBackAsManyStepsAsThereAre) {
    auto d = fresh();
    // Each iteration's group closes at the end of that iteration, so the three typings are three
    // steps.
    for (const char* t : {"a", "b", "c"}) {
        qz::UndoGroup command(d.get());
        d->typeText(u8(t));
    }
    EXPECT_TRUE(d->undo(2));
    EXPECT_EQ(story(*d), u8("a\r"));
    EXPECT_TRUE(d->undo(5));  // fewer steps than asked: all of them
    EXPECT_EQ(story(*d), u8("\r"));
    EXPECT_FALSE(d->undo(1));
}

// The name generator uses Backend::name, so each test is listed with the suffix "Memory"; another
// backend needs only another Values entry.
INSTANTIATE_TEST_SUITE_P(
    Backends, PortContract,
    ::testing::Values(Backend{"Memory", [] { return std::unique_ptr<DocumentPort>(std::make_unique<qz::MemoryDocument>()); }}),
    [](const ::testing::TestParamInfo<Backend>& row) { return row.param.name; });

} // namespace
