// The gorgon on the special bases: groups V, A0, 9E, I and J, every rule as a
// golden case, and a check that the case tables reach every rule.
#include "gorgon_test_support.h"

#include <set>

namespace qz::test {

namespace {

const Ch v{0xF076, NB};
const Ch a0{0xF0A0, LF};   // a loipa neume whose code ends in A0
const Ch n9E{0xF09E, LF};  // a loipa neume whose code ends in 9E

// The 9E pairs: the first row of a pair draws the glyph in by 0.2 x size and lowers it by
// Round(0.15 x 22) = 3; the second puts it back with the opposite kerning.
struct NineERow {
    // Name of the rule the case expects to fire, as the coverage test collects it.
    const char* rule;
    // The sign already standing after the 9E base before the press.
    Ch last;
    const char* command;
    char16_t glyph;
    const char* font;
    // True for the row that forms the joined glyph: it picks the sign of both kernings and whether
    // the glyph is lowered by 3.
    bool first;
    // Expected undo count after the press; the h1 pair expects 13 where the others expect 12.
    int undo;
};
// Rows alternate as pairs, for example N1 turns F065 into F072 with first set and N2 turns F072
// back into F065. At size 22, 0.2 x 22 = 4.4, so a first row expects base spacing 4.4, glyph
// spacing -4.4 and position -3.
const NineERow kNineERows[] = {
    {"N1", {0xF065, NB}, "h1Click", 0xF072, NB, true, 13},   {"N2", {0xF072, NB}, "h1Click", 0xF065, NB, false, 13},
    {"N3", {0xF031, LP}, "i6Click", 0xF021, LP, true, 12},   {"N4", {0xF021, LP}, "i6Click", 0xF031, LP, false, 12},
    {"N5", {0xF032, LP}, "i9Click", 0xF040, LP, true, 12},   {"N6", {0xF040, LP}, "i9Click", 0xF032, LP, false, 12},
    {"N7", {0xF033, LP}, "i11Click", 0xF023, LP, true, 12},  {"N8", {0xF023, LP}, "i11Click", 0xF033, LP, false, 12},
    {"N9", {0xF034, LP}, "j1Click", 0xF024, LP, true, 12},   {"N10", {0xF024, LP}, "j1Click", 0xF034, LP, false, 12},
    {"N11", {0xF035, LP}, "j3Click", 0xF025, LP, true, 12},  {"N12", {0xF025, LP}, "j3Click", 0xF035, LP, false, 12},
    {"N13", {0xF036, LP}, "j5Click", 0xF05E, LP, true, 12},  {"N14", {0xF05E, LP}, "j5Click", 0xF036, LP, false, 12},
    {"N15", {0xF037, LP}, "j7Click", 0xF026, LP, true, 12},  {"N16", {0xF026, LP}, "j7Click", 0xF037, LP, false, 12},
    {"N17", {0xF038, LP}, "j9Click", 0xF02A, LP, true, 12},  {"N18", {0xF02A, LP}, "j9Click", 0xF038, LP, false, 12},
    {"N19", {0xF039, LP}, "j11Click", 0xF028, LP, true, 12}, {"N20", {0xF028, LP}, "j11Click", 0xF039, LP, false, 12},
    {"N21", {0xF060, LP}, "i4Click", 0xF07E, LP, true, 12},  {"N22", {0xF07E, LP}, "i4Click", 0xF060, LP, false, 12},
};

// The I/J pairs, run on a base of each group: the base takes spacing 'base', the glyph
// 'glyphSpacing'; group I also places the glyph at positionI.
struct SwapRow {
    const char* ruleI;
    const char* ruleJ;
    Ch last;
    const char* command;
    char16_t glyph;
    const char* font;
    // The glyph spacing is always the negation of the base spacing, so the pair together adds no
    // width; 2.2 is a tenth of size 22.
    float base, glyphSpacing;
    // 3 on the rows that form the joined glyph and 0 on the rows that undo it; group J cases
    // always use 0.
    int positionI;
    int undoI, undoJ;
};
const SwapRow kSwapRows[] = {
    {"I1", "J1", {0xF072, NB}, "h3Click", 0xF0AB, LP, -3.96f, 3.96f, 3, 13, 12},
    {"I2", "J2", {0xF0AB, LP}, "h3Click", 0xF072, NB, -2.2f, 2.2f, 0, 13, 12},
    {"I3", "J3", {0xF040, LP}, "i10Click", 0xF0A3, LP, -3.96f, 3.96f, 3, 12, 12},
    {"I4", "J4", {0xF0A3, LP}, "i10Click", 0xF040, LP, -2.2f, 2.2f, 0, 12, 12},
    {"I5", "J5", {0xF05E, LP}, "j6Click", 0xF0A2, LP, -3.96f, 3.96f, 3, 12, 12},
    {"I6", "J6", {0xF0A2, LP}, "j6Click", 0xF05E, LP, -2.2f, 2.2f, 0, 12, 12},
    {"I7", "J7", {0xF07E, LP}, "i5Click", 0xF0A1, LP, -3.96f, 3.96f, 3, 12, 12},
    {"I8", "J8", {0xF0A1, LP}, "i5Click", 0xF07E, LP, -2.2f, 2.2f, 0, 12, 12},
};

// Takes the Ch by value and returns the changed copy, so the shared constants stay untouched;
// position is always overwritten, with 0 by default.
Ch with(Ch c, float spacing, int position = 0)
{
    c.spacing = spacing;
    c.position = position;
    return c;
}

// Each of the four bases gets the eight swap rows plus four extra cases, so 48 cases in all. Which
// field is read (ruleI or ruleJ, undoI or undoJ, positionI or 0) depends only on the group flag.
std::vector<GorgonCase> groupIJCases()
{
    struct Group {
        bool isI;
        Ch base;
    };
    // Two bases per group, one Byzantina and one palaia, so that each rule is shown to depend on
    // the group and not on the font.
    const Group groups[] = {{true, {0xF02D, NB}}, {true, {0xF04A, PA}}, {false, {0xF05F, NB}}, {false, {0xF041, PA}}};
    std::vector<GorgonCase> out;
    for (const Group& g : groups) {
        const Ch& b = g.base;
        for (const SwapRow& r : kSwapRows)
            out.push_back({std::string("pair on ") + b.font, {b, r.last}, r.command, g.isI ? r.ruleI : r.ruleJ,
                           {with(b, r.base), {r.glyph, r.font, g.isI ? r.positionI : 0, r.glyphSpacing}},
                           g.isI ? r.undoI : r.undoJ});
        const int raised = g.isI ? 3 : 0;
        // Pressing j1 on an F034 already present draws the base in by 15.4 and expects 13 undo
        // steps rather than the 12 of the other extra cases.
        out.push_back({"same sign again", {b, {0xF034, LP}}, "j1Click", g.isI ? "I9" : "J9",
                       {with(b, -15.4f), {0xF034, LP, raised, 15.4f}}, 13});
        out.push_back({"another sign", {b}, "h3Click", g.isI ? "I10" : "J10", {with(b, -2.2f), {0xF072, NB, 0, 2.2f}},
                       12});
        // The 2.2 already carried by F035 moves to the new F034 and F035 drops to 0, so the
        // spacing is computed from the last sign's spacing; with three presses, the cycles test
        // shows the same chain.
        out.push_back({"relative to the last spacing", {b, {0xF035, LP, 0, 2.2f}}, "j1Click", g.isI ? "I10" : "J10",
                       {b, {0xF035, LP, 0, 0.0f}, {0xF034, LP, 0, 2.2f}}, 12});
        out.push_back({"E", {b}, "h2Click", g.isI ? "I11" : "J11", {b, {0xF045, NB}}, 10});
    }
    return out;
}

// The 22 rows give 22 cases. Second rows mirror first rows: base -4.4, glyph position 0 and glyph
// spacing 4.4.
std::vector<GorgonCase> group9ECases()
{
    std::vector<GorgonCase> out;
    for (const NineERow& r : kNineERows)
        out.push_back({"9E pair", {n9E, r.last}, r.command, r.rule,
                       {with(n9E, r.first ? 4.4f : -4.4f), {r.glyph, r.font, r.first ? -3 : 0, r.first ? -4.4f : 4.4f}},
                       r.undo});
    return out;
}

// Each case reads name, document before, command, expected rule, document after and undo count; a
// Ch reads code, font, position and spacing.
std::vector<GorgonCase> explicitCases()
{
    return {
        // Group V.
        {"e on e-glyph", {v, {0xF0D8, NB}}, "h1Click", "V1", {with(v, -12.1f), {0xF065, NB, 0, 12.1f}}, 12},
        {"e on e", {with(v, -12.1f), {0xF065, NB, 0, 12.1f}}, "h1Click", "V2", {v, {0xF0D8, NB}}, 12},
        {"2 on 2-glyph", {v, {0xF0E4, NB}}, "i9Click", "V3", {with(v, -12.1f), {0xF032, LP, 0, 12.1f}}, 12},
        {"2 on 2", {v, {0xF032, LP}}, "i9Click", "V4", {v, {0xF0E4, NB}}, 12},
        {"! on !", {v, {0xF021, LP}}, "i7Click", "V5", {with(v, -12.1f), {0xF021, LP, 0, 12.1f}}, 12},
        {"e", {v}, "h1Click", "V6", {v, {0xF0D8, NB}}, 10},
        {"2", {v}, "i9Click", "V7", {v, {0xF0E4, NB}}, 10},
        {"E", {v}, "h2Click", "V8", {v, {0xF045, NB}}, 10},
        {"~ raised", {v}, "i5Click", "V9", {v, {0xF07E, LP, 3}}, 10},
        {"4 raised on palaia v", {{0xF076, PA}}, "j1Click", "V9", {{0xF076, PA}, {0xF034, LP, 3}}, 10},
        // Group A0.
        {"r on r-glyph", {a0, {0xF0D0, NB}}, "h3Click", "A1", {a0, {0xF065, NB}}, 9},
        {"r on e", {a0, {0xF065, NB}}, "h3Click", "A2", {a0, {0xF0D0, NB}}, 9},
        {"@ on @-glyph", {a0, {0xF0A5, LP}}, "i10Click", "A3", {a0, {0xF032, LP}}, 9},
        {"@ on 2", {a0, {0xF032, LP}}, "i10Click", "A4", {a0, {0xF0A5, LP}}, 9},
        {"^ on ^-glyph", {a0, {0xF0A8, LP}}, "j6Click", "A5", {a0, {0xF036, LP}}, 9},
        {"^ on 6", {a0, {0xF036, LP}}, "j6Click", "A6", {a0, {0xF0A8, LP}}, 9},
        {"~ on ~-glyph", {a0, {0xF0AA, LP}}, "i5Click", "A7", {a0, {0xF060, LP}}, 9},
        {"~ on grave", {a0, {0xF060, LP}}, "i5Click", "A8", {a0, {0xF0AA, LP}}, 9},
        {"# on #-glyph", {a0, {0xF0A7, LP}}, "i12Click", "A9", {a0, {0xF033, LP}}, 9},
        {"# on 3", {a0, {0xF033, LP}}, "i12Click", "A10", {a0, {0xF0A7, LP}}, 9},
        {"& on &-glyph", {a0, {0xF0A6, LP}}, "j8Click", "A11", {a0, {0xF037, LP}}, 9},
        {"& on 7", {a0, {0xF037, LP}}, "j8Click", "A12", {a0, {0xF0A6, LP}}, 9},
        {"! on !-glyph", {a0, {0xF0AC, LP}}, "i7Click", "A13", {a0, {0xF031, LP}}, 9},
        {"! on 1", {a0, {0xF031, LP}}, "i7Click", "A14", {a0, {0xF0AC, LP}}, 9},
        {"R on R", {a0, {0xF052, NB}}, "h4Click", "A15", {a0, {0xF045, NB, -3}}, 12},
        {"R on E", {a0, {0xF045, NB}}, "h4Click", "A16", {a0, {0xF052, NB, -3}}, 12},
        {"% on % in the same font", {a0, {0xF025, LP}}, "j4Click", "A17", {with(a0, -11.0f), {0xF025, LP, -3, 11.0f}},
         13},
        {"% on % in another font", {a0, {0xF025, LF}}, "j4Click", "A21",
         {a0, {0xF025, LF, 0, 3.9996f}, {0xF025, LP, -4, -3.9996f}}, 12},
        {"R", {a0}, "h4Click", "A18", {a0, {0xF052, NB}}, 10},
        {"r", {a0}, "h3Click", "A19", {a0, {0xF0D0, NB}}, 10},
        {"@", {a0}, "i10Click", "A20", {a0, {0xF0A5, LP}}, 10},
        {"~", {a0}, "i5Click", "A20", {a0, {0xF0AA, LP}}, 10},
        {"4 kerned", {a0}, "j1Click", "A21", {with(a0, 3.9996f), {0xF034, LP, -4, -3.9996f}}, 12},
        // Group 9E after the pairs.
        {"! on ! kerns without typing", {n9E, {0xF021, LP}}, "i7Click", "N23",
         {with(n9E, 4.4f), {0xF021, LP, 0, -4.4f}}, 12},
        {"E on E kerns without typing", {n9E, {0xF045, NB}}, "h2Click", "N23",
         {with(n9E, 4.4f), {0xF045, NB, 0, -4.4f}}, 12},
        {"1", {n9E}, "i6Click", "N24", {with(n9E, -4.4f), {0xF031, LP, 0, 4.4f}}, 12},
        {"E", {n9E}, "h2Click", "N25", {n9E, {0xF045, NB}}, 10},
    };
}

} // namespace

// Built once on first call. The explicit cases come first, then the 22 9E cases, then the 48 I/J
// cases. The reference stays valid for ValuesIn and for the coverage test.
const std::vector<GorgonCase>& specialCases()
{
    static const std::vector<GorgonCase> cases = [] {
        std::vector<GorgonCase> all = explicitCases();
        // Each part is a fresh vector built by its function, appended in list order.
        for (auto part : {group9ECases(), groupIJCases()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return cases;
}

namespace {

class GorgonSpecial : public GorgonTest, public ::testing::WithParamInterface<GorgonCase> {};

TEST_P(GorgonSpecial, Case) { check(GetParam()); }

std::string caseName(const ::testing::TestParamInfo<GorgonCase>& info)
{
    return std::string(info.param.rule) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rules, GorgonSpecial, ::testing::ValuesIn(specialCases()), caseName);

// Each case checks the rule it followed; together the tables must reach every rule.
TEST(GorgonCoverage, TheCaseTablesReachEveryRule)
{
    // Rule names reached by the ordinary and the special tables together.
    std::set<QString> reached;
    for (const auto* table : {&ordinaryCases(), &specialCases()})
        for (const GorgonCase& c : *table)
            reached.insert(QString::fromUtf8(c.rule));
    const QStringList rules = gorgonRuleNames();
    EXPECT_EQ(rules.size(), 8 + 19 + 9 + 21 + 25 + 11 + 11);
    for (const QString& rule : rules)
        EXPECT_TRUE(reached.count(rule)) << rule.toStdString() << " has no case";
    // The reverse check catches a case naming a rule that gorgonRuleNames does not list.
    for (const QString& rule : reached)
        EXPECT_TRUE(rules.contains(rule)) << rule.toStdString() << " is no rule";
}

} // namespace

} // namespace qz::test
