// The ready-made initial martyriae, one row per panel button, in the order the
// panel shows them.
#include "martyria.h"

using namespace Qt::StringLiterals;

namespace qz {

namespace {

using S = Settings;
using Step = ArktikesStep;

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
    Step s = step(Step::Joint);
    s.below = below;
    s.above = above;
    s.undo = undo;
    return s;
}

Step sized(Step s, double factor)
{
    s.size = factor;
    return s;
}

Step spaced(Step s, double factor)
{
    s.spacing = factor;
    return s;
}

// The undo step count stays as the core insertion left it.
Step keepUndo(Step s)
{
    s.undo.reset();
    return s;
}

constexpr auto N = &S::normal;
constexpr auto L = &S::loipa;
constexpr auto F = &S::fthores;
constexpr auto I = &S::ison;

std::vector<ArktikesGroup> makeGroups()
{
    const QString a = u"Ήχος α'"_s, b = u"Ήχος β'"_s, g = u"Ήχος γ'"_s, d = u"Ήχος δ'"_s, pa = u"Ήχος πλ. α'"_s,
                  pb = u"Ήχος πλ. β'"_s, v = u"Ήχος Βαρύς"_s, pd = u"Ήχος πλ. δ'"_s;
    // The "P" of ark22 sits on the martyria below the line and keeps its position above it.
    Step ark22P = spaced(sign(u'P', I, -1.0, 0.0), -0.15);
    ark22P.above.reset();

    return {
        {u"ark1Click"_s, a, {M(u'7'), M(u'-'), M(u'['), sign(u'F', F, -0.6, 0.4)}},
        {u"ark2Click"_s, a, {M(u'7'), M(u'-'), M(u'{'), sign(u'K', F, -0.6, 0.4)}},
        {u"ark3Click"_s, a, {M(u'7'), M(u'-'), M(u'{'), sign(u'F', F, -0.6, 0.4)}},
        {u"ark4Click"_s, a, {M(u'1'), sign(u'g', N, -0.9, 0.1), sign(u'f', F, -0.9, 0.2, 11)}},
        {u"ark5Click"_s, a, {M(u'7'), M(u'-'), M(u'{'), sign(u'@', F, -0.6, 0.35)}},
        {u"ark6Click"_s, a, {M(u'7'), M(u'-'), M(u'['), sign(u'F', F, -0.6, 0.4),
                             sized(sign(u's', N, -0.7, 0.3), 0.75), sized(sign(u'C', N, -0.7, 0.3), 0.75),
                             sign(u'}', F, -0.9, 0.1)}},
        {u"ark7Click"_s, b, {M(u'*'), M(u'+')}},
        {u"ark8Click"_s, b, {M(u'*'), M(u'=')}},
        {u"ark9Click"_s, b, {plain(u'2', N), plain(u'`', N), joint(-0.7, 0.3, 10), sign(u'%', N, -0.7, 0.3),
                             sign(u'!', F, -0.8, 0.2)}},
        {u"ark10Click"_s, b, {M(u'*'), M(u']'), sign(u'!', F, -0.7, 0.3)}},
        {u"ark11Click"_s, b, {M(u'*'), M(u'_')}},
        {u"ark12Click"_s, g, {M(u')'), M(u'\\'), sign(u'H', F, -0.7, 0.3)}},
        {u"ark13Click"_s, g, {M(u'3'), M(u'\\')}},
        {u"ark14Click"_s, g, {M(u'9'), M(u'\\'), sign(u'H', F, -0.7, 0.3), sign(u'h', N, -0.7, 0.3)}},
        {u"ark15Click"_s, g, {M(u'9'), M(u'\\'), sign(u'D', F, -0.6, 0.4)}},
        {u"ark16Click"_s, d, {M(u'6'), M(u'-'), M(u'P'), sign(u'J', F, -0.6, 0.4)}},
        {u"ark17Click"_s, d, {M(u'6'), M(u'-'), M(u'['), sign(u'F', F, -0.6, 0.4)}},
        {u"ark18Click"_s, d, {M(u'6'), M(u'-'), sign(u'h', N, -0.6, 0.4)}},
        {u"ark19Click"_s, d, {plain(u'3', N), plain(u'@', N), plain(u'%', I), joint(-0.5, 0.5, 28), M(u']')}},
        {u"ark20Click"_s, d, {M(u'6'), M(u'-'), sign(u'h', N, -0.6, 0.4), M(u'=')}},
        {u"ark21Click"_s, d, {M(u'6'), M(u'-'), M(u'+')}},
        {u"ark22Click"_s, d, {M(u'$'), ark22P, spaced(sign(u'_', F, -0.6, 0.4, 11), 0.15)}},
        {u"ark23Click"_s, d, {M(u'6'), M(u'-'), M(u'P'), sign(u'$', F, -0.6, 0.4)}},
        {u"ark24Click"_s, pa, {M(u'~'), M(u'7'), M(u'[')}},
        {u"ark25Click"_s, pa, {M(u'~'), M(u'7'), sign(u'{', I, -1.3, -0.3), sign(u'W', I, -1.3, -0.3)}},
        {u"ark26Click"_s, pa, {M(u'~'), M(u'7'), M(u'['), keepUndo(sign(u'F', F, -0.6, 0.4)),
                               keepUndo(sign(u'{', I, -1.3, -0.3)), keepUndo(sign(u'W', I, -1.3, -0.3))}},
        {u"ark27Click"_s, pa, {M(u'~'), M(u'7'), M(u'['), keepUndo(sign(u'F', F, -0.6, 0.4)),
                               keepUndo(sign(u's', L, -0.9, 0.1)), keepUndo(sign(u')', F, -0.9, 0.1))}},
        {u"ark28Click"_s, pb, {M(u'~'), M(u'8'), M(u'_')}},
        {u"ark29Click"_s, pb, {M(u'~'), M(u'8'), sign(u'f', N, -0.8, 0.2), sign(u'$', F, -0.8, 0.2)}},
        {u"ark30Click"_s, pb, {M(u'~'), M(u'8'), M(u'='), M(u'0')}},
        {u"ark31Click"_s, pb, {M(u'~'), M(u'8'), sign(u'f', N, -0.8, 0.2), M(u'+')}},
        {u"ark32Click"_s, pb, {M(u'~'), M(u'8'), sign(u'g', N, -0.9, 0.1), M(u'{'), sign(u'@', F, -0.6, 0.35)}},
        {u"ark33Click"_s, pb, {M(u'~'), M(u'8'), M(u'['), sign(u'@', F, -0.6, 0.35), M(u'0')}},
        {u"ark34Click"_s, pb, {M(u'~'), M(u'8'), M(u'p'), sign(u'!', F, -0.7, 0.3)}},
        {u"ark35Click"_s, pb, {M(u'~'), M(u'8'), sign(u'f', L, -0.8, 0.2), M(u'p'), sign(u'!', F, -0.7, 0.3)}},
        {u"ark36Click"_s, v, {M(u'('), M(u'\\'), sign(u')', F, -0.6, 0.4)}},
        {u"ark37Click"_s, v, {M(u'('), M(u'}'), sign(u')', F, -0.6, 0.4)}},
        {u"ark38Click"_s, v, {M(u'('), sign(u'f', L, -0.8, 0.2), sign(u')', F, -0.6, 0.4)}},
        {u"ark39Click"_s, v, {M(u'('), M(u'}')}},
        {u"ark40Click"_s, v, {M(u'('), sign(u'f', L, -0.8, 0.2), sign(u'L', F, -0.8, 0.2)}},
        {u"ark41Click"_s, v, {sign(u'6', N, -0.6, 0.4), sign(u'^', N, -0.6, 0.4), sign(u'f', L, -0.9, 0.1)}},
        {u"ark42Click"_s, v, {sign(u'6', N, -0.6, 0.4), sign(u'^', N, -0.6, 0.4), sign(u'g', N, -0.9, 0.1)}},
        {u"ark43Click"_s, v, {sign(u'6', N, -0.6, 0.4), sign(u'^', N, -0.6, 0.4), sign(u's', L, -0.9, 0.1)}},
        {u"ark44Click"_s, pd, {M(u'~'), M(u'6'), M(u'p'), sign(u'D', F, -0.7, 0.3)}},
        {u"ark45Click"_s, pd, {M(u'~'), M(u'6'), sign(u'f', N, -0.8, 0.2), sign(u'D', F, -0.8, 0.2)}},
        {u"ark46Click"_s, pd, {M(u'~'), M(u'6'), M(u'\\')}},
        {u"ark47Click"_s, pd, {M(u'~'), M(u'6'), M(u'p'), sign(u'f', L, -0.8, 0.2), sign(u':', F, -0.8, 0.2)}},
        {u"ark48Click"_s, pd, {M(u'~'), M(u'6'), M(u'p'), sign(u'f', L, -0.8, 0.2), sign(u'$', F, -0.8, 0.2)}},

        // Single martyria letters (there is no mh8).
        {u"mh1Click"_s, {}, {M(u'`')}},   {u"mh2Click"_s, {}, {M(u'~')}},   {u"mh3Click"_s, {}, {M(u'1')}},
        {u"mh4Click"_s, {}, {M(u'2')}},   {u"mh5Click"_s, {}, {M(u'3')}},   {u"mh6Click"_s, {}, {M(u'4')}},
        {u"mh7Click"_s, {}, {M(u'5')}},   {u"mh9Click"_s, {}, {M(u'p')}},   {u"mh10Click"_s, {}, {M(u'[')}},
        {u"mh11Click"_s, {}, {M(u']')}},  {u"mh12Click"_s, {}, {M(u'\\')}}, {u"mh13Click"_s, {}, {M(u'P')}},
        {u"mh14Click"_s, {}, {M(u'{')}},  {u"mh15Click"_s, {}, {M(u'}')}},  {u"mh16Click"_s, {}, {M(u'6')}},
        {u"mh17Click"_s, {}, {M(u'7')}},  {u"mh18Click"_s, {}, {M(u'8')}},  {u"mh19Click"_s, {}, {M(u'9')}},
        {u"mh20Click"_s, {}, {M(u'0')}},  {u"mh21Click"_s, {}, {M(u'-')}},  {u"mh22Click"_s, {}, {M(u'=')}},
        {u"mh23Click"_s, {}, {M(u'^')}},  {u"mh24Click"_s, {}, {M(u'&')}},  {u"mh25Click"_s, {}, {M(u'*')}},
        {u"mh26Click"_s, {}, {M(u'(')}},  {u"mh27Click"_s, {}, {M(u')')}},  {u"mh28Click"_s, {}, {M(u'_')}},
        {u"mh29Click"_s, {}, {M(u'+')}},  {u"mh30Click"_s, {}, {M(u'Q')}},  {u"mh31Click"_s, {}, {M(u'W')}},
        {u"mh32Click"_s, {}, {M(u'q')}},  {u"mh33Click"_s, {}, {M(u'w')}},
        // Letters with their phthora.
        {u"mh34Click"_s, {}, {M(u']'), sign(u'!', F, -0.7, 0.3, 9)}},
        {u"mh35Click"_s, {}, {M(u'{'), sign(u'F', F, -0.6, 0.4, 8)}},
        {u"mh36Click"_s, {}, {M(u'\\'), sign(u'D', F, -0.6, 0.4, 8)}},
    };
}

} // namespace

const std::vector<ArktikesGroup>& arktikesGroups()
{
    static const std::vector<ArktikesGroup> groups = makeGroups();
    return groups;
}

} // namespace qz
