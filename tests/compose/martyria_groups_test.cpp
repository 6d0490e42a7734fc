// The initial-martyria panel: every ready-made group against its written row,
// above and below the line at two music sizes, and the single letters.
#include "palette_logic_test_support.h"

#include "core/command_names.h"
#include "core/messages.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace qz::test::spc {
namespace {

// A group as the panel's documentation writes it, steps separated by "; ":
//   "M c"                         a martyria letter (ison role), lowered by the music size below the line
//   "c role below/above"          a sign in a role, placed by factors of the music size ("none": not placed)
//   "... size k", "... spacing k" its size nearest(k*S), its spacing k*S
//   "c role"                      a sign without a place of its own
//   "joint below/above"           everything the button typed so far, placed together
struct GroupRow {
    // The command name as registered, run through run().
    const char* command;
    // The step string in the format described above. The test splits it on "; " and on spaces.
    const char* steps;
    int undoSteps;  // the count the group leaves
};

const GroupRow kGroups[] = {
    {"ark1Click", "M 7; M -; M [; F fthores -0.6/+0.4", 10},
    {"ark2Click", "M 7; M -; M {; K fthores -0.6/+0.4", 10},
    {"ark3Click", "M 7; M -; M {; F fthores -0.6/+0.4", 10},
    {"ark4Click", "M 1; g normal -0.9/+0.1; f fthores -0.9/+0.2", 11},
    {"ark5Click", "M 7; M -; M {; @ fthores -0.6/+0.35", 10},
    {"ark6Click", "M 7; M -; M [; F fthores -0.6/+0.4; s normal -0.7/+0.3 size 0.75; C normal -0.7/+0.3 size 0.75; "
                  "} fthores -0.9/+0.1", 10},
    {"ark7Click", "M *; M +", 10},
    {"ark8Click", "M *; M =", 10},
    {"ark9Click", "2 normal; ` normal; joint -0.7/+0.3; % normal -0.7/+0.3; ! fthores -0.8/+0.2", 10},
    {"ark10Click", "M *; M ]; ! fthores -0.7/+0.3", 10},
    {"ark11Click", "M *; M _", 10},
    {"ark12Click", "M ); M \\; H fthores -0.7/+0.3", 10},
    {"ark13Click", "M 3; M \\", 10},
    {"ark14Click", "M 9; M \\; H fthores -0.7/+0.3; h normal -0.7/+0.3", 10},
    {"ark15Click", "M 9; M \\; D fthores -0.6/+0.4", 10},
    {"ark16Click", "M 6; M -; M P; J fthores -0.6/+0.4", 10},
    {"ark17Click", "M 6; M -; M [; F fthores -0.6/+0.4", 10},
    {"ark18Click", "M 6; M -; h normal -0.6/+0.4", 10},
    {"ark19Click", "3 normal; @ normal; % ison; joint -0.5/+0.5; M ]", 10},
    {"ark20Click", "M 6; M -; h normal -0.6/+0.4; M =", 10},
    {"ark21Click", "M 6; M -; M +", 10},
    {"ark22Click", "M $; P ison -1/none spacing -0.15; _ fthores -0.6/+0.4 spacing 0.15", 11},
    {"ark23Click", "M 6; M -; M P; $ fthores -0.6/+0.4", 10},
    {"ark24Click", "M ~; M 7; M [", 10},
    {"ark25Click", "M ~; M 7; { ison -1.3/-0.3; W ison -1.3/-0.3", 10},
    {"ark26Click", "M ~; M 7; M [; F fthores -0.6/+0.4; { ison -1.3/-0.3; W ison -1.3/-0.3", 10},
    {"ark27Click", "M ~; M 7; M [; F fthores -0.6/+0.4; s loipa -0.9/+0.1; ) fthores -0.9/+0.1", 10},
    {"ark28Click", "M ~; M 8; M _", 10},
    {"ark29Click", "M ~; M 8; f normal -0.8/+0.2; $ fthores -0.8/+0.2", 10},
    {"ark30Click", "M ~; M 8; M =; M 0", 10},
    {"ark31Click", "M ~; M 8; f normal -0.8/+0.2; M +", 10},
    {"ark32Click", "M ~; M 8; g normal -0.9/+0.1; M {; @ fthores -0.6/+0.35", 10},
    {"ark33Click", "M ~; M 8; M [; @ fthores -0.6/+0.35; M 0", 10},
    {"ark34Click", "M ~; M 8; M p; ! fthores -0.7/+0.3", 10},
    {"ark35Click", "M ~; M 8; f loipa -0.8/+0.2; M p; ! fthores -0.7/+0.3", 10},
    {"ark36Click", "M (; M \\; ) fthores -0.6/+0.4", 10},
    {"ark37Click", "M (; M }; ) fthores -0.6/+0.4", 10},
    {"ark38Click", "M (; f loipa -0.8/+0.2; ) fthores -0.6/+0.4", 10},
    {"ark39Click", "M (; M }", 10},
    {"ark40Click", "M (; f loipa -0.8/+0.2; L fthores -0.8/+0.2", 10},
    {"ark41Click", "6 normal -0.6/+0.4; ^ normal -0.6/+0.4; f loipa -0.9/+0.1", 10},
    {"ark42Click", "6 normal -0.6/+0.4; ^ normal -0.6/+0.4; g normal -0.9/+0.1", 10},
    {"ark43Click", "6 normal -0.6/+0.4; ^ normal -0.6/+0.4; s loipa -0.9/+0.1", 10},
    {"ark44Click", "M ~; M 6; M p; D fthores -0.7/+0.3", 10},
    {"ark45Click", "M ~; M 6; f normal -0.8/+0.2; D fthores -0.8/+0.2", 10},
    {"ark46Click", "M ~; M 6; M \\", 10},
    {"ark47Click", "M ~; M 6; M p; f loipa -0.8/+0.2; : fthores -0.8/+0.2", 10},
    {"ark48Click", "M ~; M 6; M p; f loipa -0.8/+0.2; $ fthores -0.8/+0.2", 10},
};

// Any role other than normal, fthores or loipa maps to the ison font, including the written role
// "ison".
QString fontOf(const QString& role)
{
    if (role == "normal")
        return kByz;
    if (role == "fthores")
        return kFthores;
    if (role == "loipa")
        return kLoipa;
    return kIson;
}

std::optional<double> factor(const QString& text)
{
    return text == "none" ? std::nullopt : std::optional<double>(text.toDouble());
}

// std::nearbyint follows the current rounding mode, by default to nearest with halves to even. So
// 7.5 becomes 8, 12.5 becomes 12 and -17.5 becomes -18, as HalvesGoToTheEvenNeighbour checks.
int nearestWhole(double v) { return static_cast<int>(std::nearbyint(v)); }

// What the row should leave: the letter before the group, then the group's signs.
std::vector<Char> expected(const GroupRow& row, bool below, int size)
{
    // fresh() types this 'x' in the text font before each group, so it leads every expected row
    // and keeps its place.
    std::vector<Char> out{{u'x', kText, 22.0f, 0, false, false, 0, 0.0f}};
    // This marks where the row's own signs begin, so that a joint step never moves the leading
    // 'x'.
    const std::size_t first = out.size();
    for (const QString& step : QString::fromUtf8(row.steps).split("; ")) {
        const QStringList w = step.split(' ');
        // A place is written "below/above"; only the half for the current side is used.
        const auto placeOf = [&](const QString& pair) {
            const QStringList p = pair.split('/');
            return factor(below ? p[0] : p[1]);
        };
        // A joint overwrites the position of every sign this row has typed so far. For ark9 below
        // at 22, that is -0.7 x 22 = -15.4, which rounds to -15 for both the "2" and the grave
        // accent.
        if (w[0] == "joint") {
            if (const auto f = placeOf(w[1]))
                for (std::size_t i = first; i < out.size(); ++i)
                    out[i].position = nearestWhole(*f * size);
            continue;
        }
        const bool martyria = w[0] == "M";
        // The sign's code is the first character of its token moved into the private-use block
        // with 0xF000 |. For example, '7' (0x37) becomes 0xF037.
        const char16_t c = (martyria ? w[1] : w[0])[0].unicode();
        // The size is the music size. The remaining fields take the fixed values that every typed
        // panel sign is expected to carry.
        Char sign{static_cast<char16_t>(0xF000 | c), martyria ? kIson : fontOf(w[1]), float(size), 3, true, true, 0,
                  0.0f};
        // A martyria letter takes no factor. It sits at minus the full music size below the line
        // and at 0 above.
        if (martyria && below)
            sign.position = -size;
        // A sign written with only its role, or placed "none", stays at position 0.
        if (!martyria && w.size() > 2) {
            if (const auto f = placeOf(w[2]))
                sign.position = nearestWhole(*f * size);
            // Options come in key/value pairs after the place, and a trailing key without a value
            // is ignored. Example: "size 0.75" at 22 gives nearest(16.5) = 16, and at 25 it gives
            // 19.
            for (int i = 3; i + 1 < w.size(); i += 2) {
                if (w[i] == "size")
                    sign.size = float(nearestWhole(w[i + 1].toDouble() * size));
                if (w[i] == "spacing")
                    sign.spacing = float(w[i + 1].toDouble() * size);
            }
        }
        out.push_back(sign);
    }
    return out;
}

class MartyriaGroups : public SpecialTest {
protected:
    // Each run gets a new document holding only 'x', the chosen music size and the chosen side.
    // Prompts from this setup are cleared so that only the group's own messages count.
    void fresh(bool below, int size)
    {
        host.setDocument(std::make_unique<MemoryDocument>());
        raw(kText, u'x');
        session.settings().MMegethos = QString::number(size);
        run(below ? "MartyriaKatoClick" : "MartyriaPanoClick");
        prompts.clear();
    }
};

TEST_F(MartyriaGroups, EveryGroupMatchesItsRowAboveAndBelowAtTwoSizes)
{
    // A row dropped from the table would otherwise silently shrink the coverage.
    ASSERT_EQ(std::size(kGroups), 48u);
    for (const GroupRow& row : kGroups)
        for (const bool below : {false, true})
            for (const int size : {22, 25}) {
                SCOPED_TRACE(std::string(row.command) + (below ? " below" : " above") + " at " +
                             std::to_string(size));
                fresh(below, size);
                ASSERT_TRUE(run(row.command));
                // describe() turns each side into readable text, so a mismatch shows which field
                // differs.
                EXPECT_EQ(describe(signs()), describe(expected(row, below, size)));
                EXPECT_EQ(session.undoSteps(), row.undoSteps);
                // The collapsed selection is expected at charactersCount() - 1 rather than at the
                // full count.
                EXPECT_EQ(doc().selectionStart(), doc().charactersCount() - 1);
                EXPECT_EQ(doc().selectionEnd(), doc().charactersCount() - 1);
                EXPECT_TRUE(prompts.messages().isEmpty());
            }
}

// The documented examples, with their numbers written out.
TEST_F(MartyriaGroups, Ark1AtTwentyTwo)
{
    fresh(true, 22);
    run(cmd::ark1Click);
    std::vector<int> positions;
    for (const Char& c : signs())
        positions.push_back(c.position);
    // Below at 22: 'x' at 0, three letters at -22, and F at -0.6 x 22 = -13.2, which rounds to
    // -13.
    EXPECT_EQ(positions, (std::vector<int>{0, -22, -22, -22, -13}));

    fresh(false, 22);
    run(cmd::ark1Click);
    positions.clear();
    for (const Char& c : signs())
        positions.push_back(c.position);
    // Above: the letters stay on the line, and F is raised by 0.4 x 22 = 8.8, which rounds to 9.
    EXPECT_EQ(positions, (std::vector<int>{0, 0, 0, 0, 9}));
}

TEST_F(MartyriaGroups, HalvesGoToTheEvenNeighbour)
{
    fresh(false, 25);
    run(cmd::ark12Click);  // "H" raised 0.3 x 25 = 7.5
    EXPECT_EQ(signs().back().position, 8);
    fresh(false, 25);
    run(cmd::ark19Click);  // the three signs raised 0.5 x 25 = 12.5
    const std::vector<Char> s = signs();
    EXPECT_EQ(s[1].position, 12);
    EXPECT_EQ(s[2].position, 12);
    EXPECT_EQ(s[3].position, 12);
    EXPECT_EQ(s[4].position, 0);  // the martyria letter after them stays on the line
    fresh(true, 25);
    run(cmd::ark14Click);  // "h" lowered 0.7 x 25 = 17.5
    EXPECT_EQ(signs().back().position, -18);
}

TEST_F(MartyriaGroups, Ark25LowersItsSignsOnBothSides)
{
    fresh(true, 22);
    run(cmd::ark25Click);
    EXPECT_EQ(signs()[3].position, -29);  // 28.6
    EXPECT_EQ(signs()[4].position, -29);
    fresh(false, 22);
    run(cmd::ark25Click);
    EXPECT_EQ(signs()[3].position, -7);   // 6.6
    EXPECT_EQ(signs()[4].position, -7);
}

TEST_F(MartyriaGroups, Ark22SpacingAndPlace)
{
    fresh(true, 22);
    run(cmd::ark22Click);
    std::vector<Char> s = signs();
    // Below, P is placed at -1 x 22. Its spacing is -0.15 x 22 = -3.3.
    EXPECT_EQ(s[2].position, -22);
    EXPECT_FLOAT_EQ(s[2].spacing, -3.3f);
    // The _ gets -0.6 x 22 = -13.2, rounded to -13, and an opposite spacing of 0.15 x 22 = 3.3.
    EXPECT_EQ(s[3].position, -13);
    EXPECT_FLOAT_EQ(s[3].spacing, 3.3f);
    fresh(false, 22);
    run(cmd::ark22Click);
    s = signs();
    // P's above place is "none", so it stays on the line while its spacing still applies.
    EXPECT_EQ(s[2].position, 0);  // above: the spacing only
    EXPECT_FLOAT_EQ(s[2].spacing, -3.3f);
    EXPECT_EQ(s[3].position, 9);
}

TEST_F(MartyriaGroups, GroupsOnlyOfLettersStayOnTheLineAbove)
{
    fresh(false, 22);
    run(cmd::ark7Click);
    const std::vector<Char> s = signs();
    ASSERT_EQ(s.size(), 3u);
    // '*' (0x2A) and '+' (0x2B) map to 0xF02A and 0xF02B. Being martyria letters, they keep
    // position 0 above.
    EXPECT_EQ(s[1].code, 0xF02A);
    EXPECT_EQ(s[2].code, 0xF02B);
    EXPECT_EQ(s[1].position, 0);
    EXPECT_EQ(s[2].position, 0);
}

// Which undo step counts a group sets on its way (each change, in order).
TEST_F(MartyriaGroups, UndoStepCountsOnTheWay)
{
    // A command, the side, and every undo step count the button sets, in order.
    struct Case {
        const char* command;
        bool below;
        std::vector<int> history;
    };
    const Case cases[] = {
        {"ark19Click", false, {10, 28, 10}},  // the joint step of three signs
        {"ark4Click", true, {10, 15, 10, 11}}, // "g" needs a separator after the ison letter
        {"mh34Click", false, {10, 9}},
        {"mh35Click", true, {10, 8}},
        {"mh36Click", false, {10, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        fresh(c.below, 22);
        // The count is zeroed and the history cleared after fresh(), so only the button's own
        // changes are recorded.
        session.setUndoSteps(0);
        undoHistory.clear();
        run(c.command);
        EXPECT_EQ(undoHistory, c.history);
    }
}

TEST_F(MartyriaGroups, SingleLettersAreOneMartyriaEach)
{
    // Each single-letter button and the character whose 0xF000-shifted code it types as a martyria
    // letter.
    const std::pair<const char*, char16_t> letters[] = {
        {"mh1Click", u'`'},  {"mh2Click", u'~'},  {"mh3Click", u'1'},  {"mh4Click", u'2'},  {"mh5Click", u'3'},
        {"mh6Click", u'4'},  {"mh7Click", u'5'},  {"mh9Click", u'p'},  {"mh10Click", u'['}, {"mh11Click", u']'},
        {"mh12Click", u'\\'}, {"mh13Click", u'P'}, {"mh14Click", u'{'}, {"mh15Click", u'}'}, {"mh16Click", u'6'},
        {"mh17Click", u'7'}, {"mh18Click", u'8'}, {"mh19Click", u'9'}, {"mh20Click", u'0'}, {"mh21Click", u'-'},
        {"mh22Click", u'='}, {"mh23Click", u'^'}, {"mh24Click", u'&'}, {"mh25Click", u'*'}, {"mh26Click", u'('},
        {"mh27Click", u')'}, {"mh28Click", u'_'}, {"mh29Click", u'+'}, {"mh30Click", u'Q'}, {"mh31Click", u'W'},
        {"mh32Click", u'q'}, {"mh33Click", u'w'},
    };
    for (const auto& [command, letter] : letters)
        for (const bool below : {false, true}) {
            SCOPED_TRACE(std::string(command) + (below ? " below" : " above"));
            fresh(below, 22);
            run(command);
            const std::vector<Char> s = signs();
            ASSERT_EQ(s.size(), 2u);
            // A letter alone sits at -22 below and 0 above at size 22. Every other field must
            // match too.
            EXPECT_EQ(describe(s[1]), describe(Char{static_cast<char16_t>(0xF000 | letter), kIson, 22.0f, 3, true,
                                                    true, below ? -22 : 0, 0.0f}));
        }
    // No mh8Click is registered, which is why the list skips from mh7 to mh9.
    EXPECT_FALSE(registry.contains("mh8Click"));
}

TEST_F(MartyriaGroups, LettersWithTheirPhthora)
{
    struct Case {
        const char* command;
        char16_t letter, phthora;
        int below, above;
    };
    // Each case gives the letter, its phthora, and the phthora's rounded position below and above
    // at size 22.
    const Case cases[] = {
        {"mh34Click", u']', u'!', -15, 7},  // 15.4, 6.6
        {"mh35Click", u'{', u'F', -13, 9},  // 13.2, 8.8
        {"mh36Click", u'\\', u'D', -13, 9},
    };
    for (const Case& c : cases)
        for (const bool below : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + (below ? " below" : " above"));
            fresh(below, 22);
            run(c.command);
            const std::vector<Char> s = signs();
            ASSERT_EQ(s.size(), 3u);
            EXPECT_EQ(s[1].code, 0xF000 | c.letter);
            EXPECT_EQ(s[1].position, below ? -22 : 0);
            EXPECT_EQ(describe(s[2]), describe(Char{static_cast<char16_t>(0xF000 | c.phthora), kFthores, 22.0f, 3,
                                                    true, true, below ? c.below : c.above, 0.0f}));
        }
}

TEST_F(MartyriaGroups, AboveUnlessKatoIsChosen)
{
    // This document is set up directly instead of through fresh(), so the side chosen earlier in
    // the session decides the place.
    host.setDocument(std::make_unique<MemoryDocument>());
    run(cmd::mh3Click);
    EXPECT_EQ(signs().back().position, 0);  // the panel starts above the line
    run(cmd::MartyriaKatoClick);
    // The chosen side persists from one press to the next, until the other panel button is
    // pressed.
    run(cmd::mh3Click);
    EXPECT_EQ(signs().back().position, -22);
    run(cmd::MartyriaPanoClick);
    run(cmd::mh3Click);
    EXPECT_EQ(signs().back().position, 0);
}

TEST_F(MartyriaGroups, AGroupAfterMusicStartsAtTheInsertionPoint)
{
    // ark9 places everything it typed together, and nothing that stood before it.
    host.setDocument(std::make_unique<MemoryDocument>());
    raw(kByz, 0xF061);
    run(cmd::MartyriaKatoClick);
    run(cmd::ark9Click);
    const std::vector<Char> s = signs();
    ASSERT_EQ(s.size(), 5u);  // the note, "2", the grave accent, "%", "!"
    EXPECT_EQ(s[0].position, 0);
    EXPECT_EQ(s[1].code, 0xF032);
    // The joint lowers the "2" by 0.7 x 22 = 15.4, rounded to 15. The note at index 0 keeps
    // position 0.
    EXPECT_EQ(s[1].position, -15);
    EXPECT_EQ(s[2].code, 0xF060);
    EXPECT_EQ(s[2].position, -15);
}

// A music size that is no number types nothing and says so, as every sign button does.
TEST_F(MartyriaGroups, ASizeThatIsNoNumberStopsTheButtonWithTheNoDocumentMessage)
{
    fresh(true, 22);
    // A trailing space is rejected just like a unit suffix.
    for (const char* size : {"22pt", "22 "}) {
        prompts.clear();
        session.settings().MMegethos = size;
        run(cmd::ark1Click);
        // Only the leading 'x' remains, so nothing of the group was typed.
        EXPECT_EQ(signs().size(), 1u) << size;
        EXPECT_EQ(prompts.messages(), QStringList{messages::kAttention + QStringLiteral(": ") + messages::kNoActiveDocument})
            << size;
    }
}

// A document failure ends a button silently; what was typed stays.

TEST_F(MartyriaGroups, NoDocumentStopsTheButtonSilently)
{
    fresh(true, 22);
    // The failure is switched on only for the press. It is switched off again before the signs are
    // read back.
    doc().setFailing(true);
    run(cmd::ark1Click);
    doc().setFailing(false);
    EXPECT_EQ(signs().size(), 1u);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A document that refuses to lower anything by more than 20 points.
class ShallowDocument : public MemoryDocument {
public:
    // Only a font that sets a position below -20 is refused. Anything else, including a font with
    // no position, passes to MemoryDocument.
    void setSelectionFont(const Font& font) override
    {
        if (font.position && *font.position < -20)
            throw PortError("position refused");
        MemoryDocument::setSelectionFont(font);
    }
};

TEST_F(MartyriaGroups, AFailureHalfWayKeepsWhatWasTyped)
{
    host.setDocument(std::make_unique<ShallowDocument>());
    // fresh() is not used here, so no 'x' leads and the group's signs start at index 0.
    run(cmd::MartyriaKatoClick);
    run(cmd::ark1Click);
    const std::vector<Char> s = signs();
    // ark1 below at 22 first lowers its letter to -22, which the shallow document refuses. The
    // letter stays typed on the line, and the rest of the group is not typed.
    ASSERT_EQ(s.size(), 1u);  // the first letter, which could not be lowered
    EXPECT_EQ(s[0].code, 0xF037);
    EXPECT_EQ(s[0].position, 0);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

} // namespace
} // namespace qz::test::spc
