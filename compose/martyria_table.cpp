// The ready-made initial martyriae, one row per panel button, in the order the
// panel shows them.
#include "martyria.h"

#include "core/command_names.h"

using namespace Qt::StringLiterals;

namespace qz {

namespace {

using S = Settings;
using Step = ArktikesStep;

// The base builder. It sets no position, size, spacing or undo count, so such a step keeps what
// the core insertion produced.
Step step(Step::Kind kind, char16_t c = 0, QString S::*font = nullptr)
{
    Step s;
    s.kind = kind;
    s.character = c;
    s.font = font;
    return s;
}

// A martyria letter (ison role).
Step M(char16_t c) { return step(Step::Martyria, c); }

// A sign in a role placed below / above the line by factors of the music size
// (negative lowers); the step leaves undo step count 10 unless told otherwise.
Step sign(char16_t c, QString S::*font, double below, double above, int undo = 10)
{
    // Example at music size 20: sign(u'F', F, -0.6, 0.4) places the sign at nearest(-12) = -12
    // below the line, or at 8 above it, and sets an undo count of 10.
    Step s = step(Step::Sign, c, font);
    s.below = below;
    s.above = above;
    s.undo = undo;
    return s;
}

// A sign typed without a position of its own (a joint step places it later).
Step plain(char16_t c, QString S::*font) { return step(Step::Sign, c, font); }

// Everything typed since the button was pressed, placed together.
Step joint(double below, double above, int undo)
{
    // A joint step has no character of its own. runArktikesGroup applies its place to everything
    // from the selection end at the press up to the current one.
    Step s = step(Step::Joint);
    s.below = below;
    s.above = above;
    s.undo = undo;
    return s;
}

// Takes the step by value and returns the changed copy, so it can wrap sign(...) directly.
// Example: 0.75 at size 20 gives size 15.
Step sized(Step s, double factor)
{
    s.size = factor;
    return s;
}

// Spacing is not rounded: -0.15 at size 20 gives -3.0.
Step spaced(Step s, double factor)
{
    s.spacing = factor;
    return s;
}

// The undo step count stays as the core insertion left it.
Step keepUndo(Step s)
{
    // With no undo count, runArktikesGroup skips setUndoSteps for this step.
    s.undo.reset();
    return s;
}

// These are member pointers, not font names. runArktikesGroup reads s.*step.font when the button
// runs, so the font in the current settings is used.
constexpr auto N = &S::normal;
constexpr auto L = &S::loipa;
constexpr auto F = &S::fthores;
constexpr auto I = &S::ison;

std::vector<ArktikesGroup> makeGroups()
{
    // The mode names that fill each group's tab; the single letters below get an empty tab.
    const QString a = u"Ήχος α'"_s, b = u"Ήχος β'"_s, g = u"Ήχος γ'"_s, d = u"Ήχος δ'"_s, pa = u"Ήχος πλ. α'"_s,
                  pb = u"Ήχος πλ. β'"_s, v = u"Ήχος Βαρύς"_s, pd = u"Ήχος πλ. δ'"_s;
    // The "P" of ark22 sits on the martyria below the line and keeps its position above it.
    Step ark22P = spaced(sign(u'P', I, -1.0, 0.0), -0.15);
    // Above the line place finds no position and no size, but the spacing remains, so f is not
    // empty and only the spacing is applied. Below the line at size 20 the "P" gets position -20
    // and spacing -3.
    ark22P.above.reset();

    // In ark9 and ark19 the plain steps carry no placement, so place returns without formatting.
    // The following joint then places all of them together, with an undo count of 10 for ark9 and
    // 28 for ark19.
    return {
        {cmd::ark1Click, a, {M(u'7'), M(u'-'), M(u'['), sign(u'F', F, -0.6, 0.4)}},
        {cmd::ark2Click, a, {M(u'7'), M(u'-'), M(u'{'), sign(u'K', F, -0.6, 0.4)}},
        {cmd::ark3Click, a, {M(u'7'), M(u'-'), M(u'{'), sign(u'F', F, -0.6, 0.4)}},
        {cmd::ark4Click, a, {M(u'1'), sign(u'g', N, -0.9, 0.1), sign(u'f', F, -0.9, 0.2, 11)}},
        {cmd::ark5Click, a, {M(u'7'), M(u'-'), M(u'{'), sign(u'@', F, -0.6, 0.35)}},
        {cmd::ark6Click, a, {M(u'7'), M(u'-'), M(u'['), sign(u'F', F, -0.6, 0.4),
                             sized(sign(u's', N, -0.7, 0.3), 0.75), sized(sign(u'C', N, -0.7, 0.3), 0.75),
                             sign(u'}', F, -0.9, 0.1)}},
        {cmd::ark7Click, b, {M(u'*'), M(u'+')}},
        {cmd::ark8Click, b, {M(u'*'), M(u'=')}},
        {cmd::ark9Click, b, {plain(u'2', N), plain(u'`', N), joint(-0.7, 0.3, 10), sign(u'%', N, -0.7, 0.3),
                             sign(u'!', F, -0.8, 0.2)}},
        {cmd::ark10Click, b, {M(u'*'), M(u']'), sign(u'!', F, -0.7, 0.3)}},
        {cmd::ark11Click, b, {M(u'*'), M(u'_')}},
        {cmd::ark12Click, g, {M(u')'), M(u'\\'), sign(u'H', F, -0.7, 0.3)}},
        {cmd::ark13Click, g, {M(u'3'), M(u'\\')}},
        {cmd::ark14Click, g, {M(u'9'), M(u'\\'), sign(u'H', F, -0.7, 0.3), sign(u'h', N, -0.7, 0.3)}},
        {cmd::ark15Click, g, {M(u'9'), M(u'\\'), sign(u'D', F, -0.6, 0.4)}},
        {cmd::ark16Click, d, {M(u'6'), M(u'-'), M(u'P'), sign(u'J', F, -0.6, 0.4)}},
        {cmd::ark17Click, d, {M(u'6'), M(u'-'), M(u'['), sign(u'F', F, -0.6, 0.4)}},
        {cmd::ark18Click, d, {M(u'6'), M(u'-'), sign(u'h', N, -0.6, 0.4)}},
        {cmd::ark19Click, d, {plain(u'3', N), plain(u'@', N), plain(u'%', I), joint(-0.5, 0.5, 28), M(u']')}},
        {cmd::ark20Click, d, {M(u'6'), M(u'-'), sign(u'h', N, -0.6, 0.4), M(u'=')}},
        {cmd::ark21Click, d, {M(u'6'), M(u'-'), M(u'+')}},
        {cmd::ark22Click, d, {M(u'$'), ark22P, spaced(sign(u'_', F, -0.6, 0.4, 11), 0.15)}},
        {cmd::ark23Click, d, {M(u'6'), M(u'-'), M(u'P'), sign(u'$', F, -0.6, 0.4)}},
        {cmd::ark24Click, pa, {M(u'~'), M(u'7'), M(u'[')}},
        {cmd::ark25Click, pa, {M(u'~'), M(u'7'), sign(u'{', I, -1.3, -0.3), sign(u'W', I, -1.3, -0.3)}},
        {cmd::ark26Click, pa, {M(u'~'), M(u'7'), M(u'['), keepUndo(sign(u'F', F, -0.6, 0.4)),
                               keepUndo(sign(u'{', I, -1.3, -0.3)), keepUndo(sign(u'W', I, -1.3, -0.3))}},
        {cmd::ark27Click, pa, {M(u'~'), M(u'7'), M(u'['), keepUndo(sign(u'F', F, -0.6, 0.4)),
                               keepUndo(sign(u's', L, -0.9, 0.1)), keepUndo(sign(u')', F, -0.9, 0.1))}},
        {cmd::ark28Click, pb, {M(u'~'), M(u'8'), M(u'_')}},
        {cmd::ark29Click, pb, {M(u'~'), M(u'8'), sign(u'f', N, -0.8, 0.2), sign(u'$', F, -0.8, 0.2)}},
        {cmd::ark30Click, pb, {M(u'~'), M(u'8'), M(u'='), M(u'0')}},
        {cmd::ark31Click, pb, {M(u'~'), M(u'8'), sign(u'f', N, -0.8, 0.2), M(u'+')}},
        {cmd::ark32Click, pb, {M(u'~'), M(u'8'), sign(u'g', N, -0.9, 0.1), M(u'{'), sign(u'@', F, -0.6, 0.35)}},
        {cmd::ark33Click, pb, {M(u'~'), M(u'8'), M(u'['), sign(u'@', F, -0.6, 0.35), M(u'0')}},
        {cmd::ark34Click, pb, {M(u'~'), M(u'8'), M(u'p'), sign(u'!', F, -0.7, 0.3)}},
        {cmd::ark35Click, pb, {M(u'~'), M(u'8'), sign(u'f', L, -0.8, 0.2), M(u'p'), sign(u'!', F, -0.7, 0.3)}},
        {cmd::ark36Click, v, {M(u'('), M(u'\\'), sign(u')', F, -0.6, 0.4)}},
        {cmd::ark37Click, v, {M(u'('), M(u'}'), sign(u')', F, -0.6, 0.4)}},
        {cmd::ark38Click, v, {M(u'('), sign(u'f', L, -0.8, 0.2), sign(u')', F, -0.6, 0.4)}},
        {cmd::ark39Click, v, {M(u'('), M(u'}')}},
        {cmd::ark40Click, v, {M(u'('), sign(u'f', L, -0.8, 0.2), sign(u'L', F, -0.8, 0.2)}},
        {cmd::ark41Click, v, {sign(u'6', N, -0.6, 0.4), sign(u'^', N, -0.6, 0.4), sign(u'f', L, -0.9, 0.1)}},
        {cmd::ark42Click, v, {sign(u'6', N, -0.6, 0.4), sign(u'^', N, -0.6, 0.4), sign(u'g', N, -0.9, 0.1)}},
        {cmd::ark43Click, v, {sign(u'6', N, -0.6, 0.4), sign(u'^', N, -0.6, 0.4), sign(u's', L, -0.9, 0.1)}},
        {cmd::ark44Click, pd, {M(u'~'), M(u'6'), M(u'p'), sign(u'D', F, -0.7, 0.3)}},
        {cmd::ark45Click, pd, {M(u'~'), M(u'6'), sign(u'f', N, -0.8, 0.2), sign(u'D', F, -0.8, 0.2)}},
        {cmd::ark46Click, pd, {M(u'~'), M(u'6'), M(u'\\')}},
        {cmd::ark47Click, pd, {M(u'~'), M(u'6'), M(u'p'), sign(u'f', L, -0.8, 0.2), sign(u':', F, -0.8, 0.2)}},
        {cmd::ark48Click, pd, {M(u'~'), M(u'6'), M(u'p'), sign(u'f', L, -0.8, 0.2), sign(u'$', F, -0.8, 0.2)}},

        // Single martyria letters (there is no mh8).
        {cmd::mh1Click, {}, {M(u'`')}},   {cmd::mh2Click, {}, {M(u'~')}},   {cmd::mh3Click, {}, {M(u'1')}},
        {cmd::mh4Click, {}, {M(u'2')}},   {cmd::mh5Click, {}, {M(u'3')}},   {cmd::mh6Click, {}, {M(u'4')}},
        {cmd::mh7Click, {}, {M(u'5')}},   {cmd::mh9Click, {}, {M(u'p')}},   {cmd::mh10Click, {}, {M(u'[')}},
        {cmd::mh11Click, {}, {M(u']')}},  {cmd::mh12Click, {}, {M(u'\\')}}, {cmd::mh13Click, {}, {M(u'P')}},
        {cmd::mh14Click, {}, {M(u'{')}},  {cmd::mh15Click, {}, {M(u'}')}},  {cmd::mh16Click, {}, {M(u'6')}},
        {cmd::mh17Click, {}, {M(u'7')}},  {cmd::mh18Click, {}, {M(u'8')}},  {cmd::mh19Click, {}, {M(u'9')}},
        {cmd::mh20Click, {}, {M(u'0')}},  {cmd::mh21Click, {}, {M(u'-')}},  {cmd::mh22Click, {}, {M(u'=')}},
        {cmd::mh23Click, {}, {M(u'^')}},  {cmd::mh24Click, {}, {M(u'&')}},  {cmd::mh25Click, {}, {M(u'*')}},
        {cmd::mh26Click, {}, {M(u'(')}},  {cmd::mh27Click, {}, {M(u')')}},  {cmd::mh28Click, {}, {M(u'_')}},
        {cmd::mh29Click, {}, {M(u'+')}},  {cmd::mh30Click, {}, {M(u'Q')}},  {cmd::mh31Click, {}, {M(u'W')}},
        {cmd::mh32Click, {}, {M(u'q')}},  {cmd::mh33Click, {}, {M(u'w')}},
        // Letters with their phthora.
        {cmd::mh34Click, {}, {M(u']'), sign(u'!', F, -0.7, 0.3, 9)}},
        {cmd::mh35Click, {}, {M(u'{'), sign(u'F', F, -0.6, 0.4, 8)}},
        {cmd::mh36Click, {}, {M(u'\\'), sign(u'D', F, -0.6, 0.4, 8)}},
    };
}

} // namespace

const std::vector<ArktikesGroup>& arktikesGroups()
{
    // A function-local static: it is built on the first call only, and the returned reference
    // stays valid for the rest of the program.
    static const std::vector<ArktikesGroup> groups = makeGroups();
    return groups;
}

} // namespace qz
