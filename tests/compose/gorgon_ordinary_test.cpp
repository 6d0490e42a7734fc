// The gorgon on ordinary bases: every rule G1 to G11q as a golden case.
#include "gorgon_test_support.h"

#include "core/command_names.h"

namespace qz::test {

namespace {

// Bases and characters used below (as they read back).
const Ch A{0xF041, NB};                        // Byzantina A, category 1: the left form
const Ch loipaT{0xF074, LF};                   // Loipa t: old-sign gorgon base
const Ch apostrophe{0xF027, NB};               // Byzantina '
const Ch spaceMark{u' ', QZ, 0, 0.0f, 1.0f};   // the one-point separator
const Ch j{0xF06A, NB};
const Ch timeSign{0xF073, XR};                 // a time sign between base and caret

} // namespace

const std::vector<GorgonCase>& ordinaryCases()
{
    static const std::vector<GorgonCase> cases = {
        // G1 to G8: the ~ / U+0060 and ! / 1 cycles; "lowered" means below -10 points.
        {"lowered ~ turns into grave", {A, {0xF07E, LP, -22}}, "i5Click", "G1", {A, {0xF060, LP}}, 3},
        {"~ at -11 counts as lowered", {A, {0xF07E, LP, -11}}, "i5Click", "G1", {A, {0xF060, LP}}, 3},
        {"lowered grave turns into ~", {A, {0xF060, LP, -18}}, "i4Click", "G2", {A, {0xF07E, LP}}, 3},
        {"second ~ lowers it", {A, {0xF07E, LP}}, "i5Click", "G3", {A, {0xF07E, LP, -22}}, 3},
        {"~ at exactly -10 is lowered again", {A, {0xF07E, LP, -10}}, "i5Click", "G3", {A, {0xF07E, LP, -22}}, 3},
        {"second grave lowers it", {A, {0xF060, LP}}, "i4Click", "G4", {A, {0xF060, LP, -18}}, 3},
        {"lowered ! turns into 1", {A, {0xF021, LP, -22}}, "i7Click", "G5", {A, {0xF031, LP}}, 3},
        {"lowered 1 turns into !", {A, {0xF031, LP, -18}}, "i6Click", "G6", {A, {0xF021, LP}}, 3},
        {"second ! lowers it", {A, {0xF021, LP}}, "i7Click", "G7", {A, {0xF021, LP, -22}}, 3},
        {"second 1 lowers it", {A, {0xF031, LP}}, "i6Click", "G8", {A, {0xF031, LP, -18}}, 3},
        // G9, G10: the left form turns into the right one and back.
        {"e turns into r", {A, {0xF065, NB}}, "xr1Click", "G9", {A, {0xF072, NB}}, 10},
        {"r turns into e", {A, {0xF072, NB}}, "xr1Click", "G10", {A, {0xF065, NB}}, 10},
        {"U+00A9 turns into U+0090", {A, {0xF0A9, LP}}, "i1Click", "G9", {A, {0xF090, LP}}, 10},
        {"U+0090 turns into U+00A9", {A, {0xF090, LP}}, "i1Click", "G10", {A, {0xF0A9, LP}}, 10},
        // G11a: after a loipa backslash an "r" is typed, kerned and lowered, and stays selected.
        {"r after a loipa backslash", {A, {0xF05C, LF}}, "h1Click", "G11a",
         {A, {0xF05C, LF, 0, 5.9994f}, {0xF072, NB, -3, -5.9994f}}, 12, false, "22", std::pair{2, 3}},
        // G11b: after f5 on loipa t or palaia o, the old forms.
        {"old-sign e", {loipaT}, "h1Click", "G11b", {loipaT, {0xF0AB, LP}}, 10, true},
        {"old-sign 2", {loipaT}, "i9Click", "G11b", {loipaT, {0xF0A3, LP}}, 10, true},
        {"old-sign 6", {loipaT}, "j5Click", "G11b", {loipaT, {0xF0A2, LP}}, 10, true},
        {"old-sign grave", {loipaT}, "i4Click", "G11b", {loipaT, {0xF0A1, LP}}, 10, true},
        {"old-sign 1 kerned", {loipaT}, "i6Click", "G11b", {{0xF074, LF, 0, -9.24f}, {0xF031, LP, 4, 9.24f}}, 10,
         true},
        {"old-sign U+00A9 kerned", {loipaT}, "i1Click", "G11b", {{0xF074, LF, 0, -7.04f}, {0xF0A9, LP, 4, 7.04f}},
         10, true},
        {"old-sign E", {loipaT}, "h2Click", "G11b", {loipaT, {0xF045, NB}}, 10, true},
        {"old-sign other sign kerned", {loipaT}, "i11Click", "G11b",
         {{0xF074, LF, 0, -11.66f}, {0xF033, LP, 4, 11.66f}}, 10, true},
        // "r" in loipa takes a separator before it: the kerning goes to the "r" itself.
        {"old-sign r is typed in loipa", {loipaT}, "h3Click", "G11b",
         {{0xF074, LF, 0, -11.66f}, spaceMark, {0xF072, LP, 4, 11.66f}}, 15, true},
        {"old-sign on palaia o", {{0xF06F, PA}}, "h1Click", "G11b", {{0xF06F, PA}, {0xF0AB, LP}}, 10, true},
        // G11c: on the apostrophe, joined glyphs, otherwise kerned.
        {"@ on apostrophe", {apostrophe}, "i10Click", "G11c", {apostrophe, {0xF0A5, LP}}, 10},
        {"# on apostrophe", {apostrophe}, "i12Click", "G11c", {apostrophe, {0xF0A7, LP}}, 10},
        {"^ on apostrophe", {apostrophe}, "j6Click", "G11c", {apostrophe, {0xF0A8, LP}}, 10},
        {"& on apostrophe", {apostrophe}, "j8Click", "G11c", {apostrophe, {0xF0A6, LP}}, 10},
        {"! on apostrophe", {apostrophe}, "i7Click", "G11c", {apostrophe, {0xF0AC, LP}}, 10},
        {"~ on apostrophe", {apostrophe}, "i5Click", "G11c", {apostrophe, {0xF0AA, LP}}, 10},
        {"4 on apostrophe is kerned", {apostrophe}, "j1Click", "G11c",
         {{0xF027, NB, 0, 3.9996f}, {0xF034, LP, -4, -3.9996f}}, 12},
        // G11d: on f and F the E stays, the others are lowered.
        {"E on f", {{0xF066, NB}}, "h2Click", "G11d", {{0xF066, NB}, {0xF045, NB}}, 10},
        {"e on f is lowered", {{0xF066, NB}}, "h1Click", "G11d", {{0xF066, NB}, {0xF065, NB, -3}}, 10},
        {"E/R on f takes E", {{0xF066, NB}}, "xr2Click", "G11d", {{0xF066, NB}, {0xF045, NB}}, 10},
        {"R on f is lowered", {{0xF066, NB}}, "h4Click", "G11d", {{0xF066, NB}, {0xF052, NB, -3}}, 10},
        {"1 on F is lowered", {{0xF046, NB}}, "i6Click", "G11d", {{0xF046, NB}, {0xF031, LP, -3}}, 10},
        {"4 on palaia f is lowered", {{0xF066, PA}}, "j1Click", "G11d", {{0xF066, PA}, {0xF034, LP, -3}}, 10},
        // G11e, G11f: on j (diatirisi_grammis off: the space before the base stays).
        {"~ on j", {spaceMark, j}, "i5Click", "G11e", {spaceMark, j, {0xF07E, LP, -3}}, 15},
        {"r on j", {spaceMark, j}, "h3Click", "G11e", {spaceMark, j, {0xF072, NB, -3}}, 15},
        {"U+0090 on j", {spaceMark, j}, "i1Click", "G11e", {spaceMark, j, {0xF090, LP, -3}}, 15},
        {"R on j", {spaceMark, j}, "h4Click", "G11f", {spaceMark, j, {0xF052, NB}}, 14},
        {"e on j is an ordinary sign", {spaceMark, j}, "h1Click", "G11q", {spaceMark, j, {0xF065, NB}}, 10},
        // G11g: typed right after loipa a or palaia z, whatever follows the base.
        {"5 after loipa a", {{0xF061, LF}, timeSign}, "j3Click", "G11g",
         {{0xF061, LF, 0, -3.9996f}, {0xF035, LP, 4, 3.9996f}, timeSign}, 12},
        {"e after palaia z", {{0xF07A, PA}}, "h1Click", "G11g", {{0xF07A, PA, 0, -3.9996f}, {0xF065, NB, 4, 3.9996f}},
         12},
        {"E on loipa a is an ordinary sign", {{0xF061, LF}}, "h2Click", "G11q", {{0xF061, LF}, {0xF045, NB}}, 10},
        // G11h: on loipa A and palaia Z, kerned and raised.
        {"r on loipa A", {{0xF041, LF}}, "h3Click", "G11h", {{0xF041, LF, 0, 1.32f}, {0xF072, NB, 4, -1.32f}}, 12},
        {"$ on palaia Z", {{0xF05A, PA}}, "j2Click", "G11h", {{0xF05A, PA, 0, 1.32f}, {0xF024, LP, 4, -1.32f}}, 12},
        // G11i to G11l.
        {"E on k", {{0xF06B, NB}}, "h2Click", "G11i", {{0xF06B, NB}, {0xF045, NB, -1}}, 10},
        {"e on x", {{0xF078, NB}}, "h1Click", "G11j", {{0xF078, NB}, {0xF065, NB, -4}}, 10},
        {"R on x is an ordinary sign", {{0xF078, NB}}, "h4Click", "G11q", {{0xF078, NB}, {0xF052, NB}}, 10},
        {"E on l", {{0xF06C, NB}}, "h2Click", "G11k", {{0xF06C, NB}, {0xF045, NB, -3}}, 10},
        {"E on ; types R", {{0xF03B, NB}}, "h2Click", "G11l", {{0xF03B, NB, 0, -2.9986f}, {0xF052, NB, 2, 2.9986f}},
         12},
        {"E/R on ; types R", {{0xF03B, NB}}, "xr2Click", "G11l",
         {{0xF03B, NB, 0, -2.9986f}, {0xF052, NB, 2, 2.9986f}}, 12},
        // G11m, G11n: on = and +, relative to the last character's spacing; halves go to even.
        {"~ on =", {{0xF03D, NB}}, "i5Click", "G11m", {{0xF03D, NB, 0, 3.3f}, {0xF07E, LP, -11, -3.3f}}, 13},
        {"~ on = at size 21", {{0xF03D, NB}}, "i5Click", "G11m", {{0xF03D, NB, 0, 3.15f}, {0xF07E, LP, -10, -3.15f}},
         13, false, "21"},
        {"~ on = at size 23", {{0xF03D, NB}}, "i5Click", "G11m", {{0xF03D, NB, 0, 3.45f}, {0xF07E, LP, -12, -3.45f}},
         13, false, "23"},
        {"r on +", {{0xF02B, NB}}, "h3Click", "G11n", {{0xF02B, NB, 0, 11.0f}, {0xF072, NB, -11, -11.0f}}, 13},
        // G11o: the last character is drawn in from where it stood.
        {"e on loipa p", {{0xF070, LF}}, "h1Click", "G11o", {{0xF070, LF, 0, -2.2f}, {0xF065, NB, 0, 2.2f}}, 12},
        {"4 on palaia H after a spaced time sign", {{0xF048, PA}, {0xF073, XR, 0, 1.0f}}, "j1Click", "G11o",
         {{0xF048, PA}, {0xF073, XR, 0, -1.2f}, {0xF034, LP, 0, 2.2f}}, 12},
        {"2 on palaia ;", {{0xF03B, PA}}, "i9Click", "G11o", {{0xF03B, PA, 0, -2.2f}, {0xF032, LP, 0, 2.2f}}, 12},
        // G11p, G11q.
        {"e on palaia apostrophe", {{0xF027, PA}}, "h1Click", "G11p", {{0xF027, PA}, {0xF065, NB, 6}}, 10},
        {"e on A", {A}, "h1Click", "G11q", {A, {0xF065, NB}}, 10},
        {"e at the start of the document", {}, "h1Click", "G11q", {{0xF065, NB}}, 10},
    };
    return cases;
}

namespace {

class GorgonOrdinary : public GorgonTest, public ::testing::WithParamInterface<GorgonCase> {};

TEST_P(GorgonOrdinary, Case) { check(GetParam()); }

std::string caseName(const ::testing::TestParamInfo<GorgonCase>& info)
{
    return std::string(info.param.rule) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rules, GorgonOrdinary, ::testing::ValuesIn(ordinaryCases()), caseName);

// The keep-line step: with diatirisi_grammis on, the space before j becomes a white
// one-point full stop in the small-sign font.
TEST_F(GorgonTest, KeepLineStepMarksTheSpaceBeforeJ)
{
    struct Row {
        const char* command;
        const char* rule;
        Ch sign;
        int undo;
    };
    const Row rows[] = {{"i5Click", "G11e", {0xF07E, LP, -3}, 15}, {"h4Click", "G11f", {0xF052, NB}, 14}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        reset();
        session.settings().diatirisi_grammis = true;
        build({{u'λ', TX}, spaceMark, j});
        run(row.command);
        EXPECT_EQ(lastRule(), row.rule);
        expectDocument({{u'λ', TX}, {u'.', QZ, 0, 0.0f, 1.0f, 0xFFFFFF}, j, row.sign});
        EXPECT_EQ(session.undoSteps(), row.undo);
        expectSelection(4, 4);
    }
}

TEST_F(GorgonTest, KeepLineStepLeavesAnythingButASpace)
{
    session.settings().diatirisi_grammis = true;
    build({{u'λ', TX}, j});
    run(cmd::i5Click);
    expectDocument({{u'λ', TX}, j, {0xF07E, LP, -3}});
    // The base at the very start of the document: nothing before it to mark.
    reset();
    session.settings().diatirisi_grammis = true;
    build({j});
    run(cmd::i5Click);
    expectDocument({j, {0xF07E, LP, -3}});
}

// The after-base insertion puts the insertion point back after what stood before it, also
// inside a paragraph.
TEST_F(GorgonTest, AfterBaseInsertRestoresTheInsertionPointInsideText)
{
    build({{0xF061, LF}, timeSign, {u'λ', TX}, {u'ό', TX}});
    doc().setRange(2, 2);
    run(cmd::j3Click);
    EXPECT_EQ(lastRule(), "G11g");
    expectDocument({{0xF061, LF, 0, -3.9996f}, {0xF035, LP, 4, 3.9996f}, timeSign, {u'λ', TX}, {u'ό', TX}});
    expectSelection(3, 3);
}

} // namespace

} // namespace qz::test
