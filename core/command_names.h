// The name of every command, spelled once. Code that runs one command from
// another (a menu item, an automatic choice, a key), the palettes and the
// command table use these instead of writing the name out. The names are the
// handler names of the palettes and windows ("a1Click" for button a1); the
// lyrics window's and the initial-letter window's carry their class
// ("TpoihtikoForm.BitBtn10Click"). Grouped as the command table groups them.
#pragma once

#include <QLatin1StringView>

namespace qz::cmd {

// Ascending neumes
inline constexpr QLatin1StringView a1Click{"a1Click"};
// The value of each constant is spelled exactly like its identifier, so a search for either finds
// both. The order follows the table rather than the button numbers: a6 comes before a2 here.
inline constexpr QLatin1StringView a6Click{"a6Click"};
// inline constexpr gives each name a single definition in every file that includes the header,
// with no construction at run time. The view points at a string literal of static storage, so it
// never dangles.
inline constexpr QLatin1StringView a7Click{"a7Click"};
inline constexpr QLatin1StringView a15Click{"a15Click"};
inline constexpr QLatin1StringView a19Click{"a19Click"};
inline constexpr QLatin1StringView a17Click{"a17Click"};
inline constexpr QLatin1StringView a18Click{"a18Click"};
inline constexpr QLatin1StringView a20Click{"a20Click"};
inline constexpr QLatin1StringView a4Click{"a4Click"};
inline constexpr QLatin1StringView a9Click{"a9Click"};
inline constexpr QLatin1StringView a8Click{"a8Click"};
inline constexpr QLatin1StringView a2Click{"a2Click"};
inline constexpr QLatin1StringView a5Click{"a5Click"};
inline constexpr QLatin1StringView a16Click{"a16Click"};
// The b names share this group with the a names and are interleaved with them: a14 comes after b2.
inline constexpr QLatin1StringView b1Click{"b1Click"};
inline constexpr QLatin1StringView b5Click{"b5Click"};
inline constexpr QLatin1StringView b3Click{"b3Click"};
inline constexpr QLatin1StringView b4Click{"b4Click"};
inline constexpr QLatin1StringView b6Click{"b6Click"};
inline constexpr QLatin1StringView b2Click{"b2Click"};
inline constexpr QLatin1StringView a14Click{"a14Click"};
inline constexpr QLatin1StringView a13Click{"a13Click"};
inline constexpr QLatin1StringView a12Click{"a12Click"};
inline constexpr QLatin1StringView a10Click{"a10Click"};
inline constexpr QLatin1StringView b7Click{"b7Click"};
inline constexpr QLatin1StringView b12Click{"b12Click"};
inline constexpr QLatin1StringView b14Click{"b14Click"};
inline constexpr QLatin1StringView b9Click{"b9Click"};
inline constexpr QLatin1StringView b16Click{"b16Click"};
inline constexpr QLatin1StringView b20Click{"b20Click"};
inline constexpr QLatin1StringView b11Click{"b11Click"};
inline constexpr QLatin1StringView b17Click{"b17Click"};
inline constexpr QLatin1StringView b10Click{"b10Click"};
inline constexpr QLatin1StringView b13Click{"b13Click"};
inline constexpr QLatin1StringView b15Click{"b15Click"};
inline constexpr QLatin1StringView b8Click{"b8Click"};
inline constexpr QLatin1StringView b19Click{"b19Click"};
inline constexpr QLatin1StringView b18Click{"b18Click"};
inline constexpr QLatin1StringView a3Click{"a3Click"};
inline constexpr QLatin1StringView a11Click{"a11Click"};
inline constexpr QLatin1StringView b21Click{"b21Click"};
// Closes the ascending group. It is the only name here outside the a and b series.
inline constexpr QLatin1StringView show2Click{"show2Click"};

// Descending neumes
inline constexpr QLatin1StringView c4Click{"c4Click"};
// This group mixes the c, d, e and f series; e9, e11 to e13, f2 and f3 are listed here, apart from
// the e and f names under Other signs.
inline constexpr QLatin1StringView c3Click{"c3Click"};
inline constexpr QLatin1StringView c2Click{"c2Click"};
inline constexpr QLatin1StringView c1Click{"c1Click"};
inline constexpr QLatin1StringView c9Click{"c9Click"};
inline constexpr QLatin1StringView c10Click{"c10Click"};
inline constexpr QLatin1StringView c11Click{"c11Click"};
inline constexpr QLatin1StringView c12Click{"c12Click"};
inline constexpr QLatin1StringView c8Click{"c8Click"};
inline constexpr QLatin1StringView c7Click{"c7Click"};
inline constexpr QLatin1StringView c6Click{"c6Click"};
inline constexpr QLatin1StringView c5Click{"c5Click"};
inline constexpr QLatin1StringView f2Click{"f2Click"};
inline constexpr QLatin1StringView c15Click{"c15Click"};
inline constexpr QLatin1StringView d2Click{"d2Click"};
inline constexpr QLatin1StringView e13Click{"e13Click"};
inline constexpr QLatin1StringView e12Click{"e12Click"};
inline constexpr QLatin1StringView e9Click{"e9Click"};
inline constexpr QLatin1StringView d1Click{"d1Click"};
inline constexpr QLatin1StringView d7Click{"d7Click"};
inline constexpr QLatin1StringView d5Click{"d5Click"};
inline constexpr QLatin1StringView d3Click{"d3Click"};
inline constexpr QLatin1StringView d8Click{"d8Click"};
inline constexpr QLatin1StringView d9Click{"d9Click"};
inline constexpr QLatin1StringView d4Click{"d4Click"};
inline constexpr QLatin1StringView d6Click{"d6Click"};
inline constexpr QLatin1StringView d10Click{"d10Click"};
inline constexpr QLatin1StringView d11Click{"d11Click"};
inline constexpr QLatin1StringView d12Click{"d12Click"};
inline constexpr QLatin1StringView f3Click{"f3Click"};
inline constexpr QLatin1StringView e11Click{"e11Click"};
inline constexpr QLatin1StringView c13Click{"c13Click"};
inline constexpr QLatin1StringView c16Click{"c16Click"};
inline constexpr QLatin1StringView c14Click{"c14Click"};
inline constexpr QLatin1StringView c17Click{"c17Click"};
// Each group's list is closed by a show name, but the numbers do not follow group order: show1
// closes this group and show2 the one above.
inline constexpr QLatin1StringView show1Click{"show1Click"};

// Time signs: gorgons, dots and the signs kerned to their neume
inline constexpr QLatin1StringView ka1Click{"ka1Click"};
// The time signs draw on the ka, h, i, j and tr series.
inline constexpr QLatin1StringView ka2Click{"ka2Click"};
inline constexpr QLatin1StringView ka3Click{"ka3Click"};
inline constexpr QLatin1StringView ka4Click{"ka4Click"};
inline constexpr QLatin1StringView ka8Click{"ka8Click"};
inline constexpr QLatin1StringView ka9Click{"ka9Click"};
inline constexpr QLatin1StringView h1Click{"h1Click"};
inline constexpr QLatin1StringView h2Click{"h2Click"};
inline constexpr QLatin1StringView h3Click{"h3Click"};
inline constexpr QLatin1StringView h4Click{"h4Click"};
inline constexpr QLatin1StringView h5Click{"h5Click"};
inline constexpr QLatin1StringView h6Click{"h6Click"};
inline constexpr QLatin1StringView h7Click{"h7Click"};
inline constexpr QLatin1StringView h8Click{"h8Click"};
inline constexpr QLatin1StringView h9Click{"h9Click"};
inline constexpr QLatin1StringView h10Click{"h10Click"};
inline constexpr QLatin1StringView h11Click{"h11Click"};
inline constexpr QLatin1StringView h12Click{"h12Click"};
// The i series starts here, after h12.
inline constexpr QLatin1StringView i1Click{"i1Click"};
inline constexpr QLatin1StringView i4Click{"i4Click"};
inline constexpr QLatin1StringView i5Click{"i5Click"};
inline constexpr QLatin1StringView i6Click{"i6Click"};
inline constexpr QLatin1StringView i7Click{"i7Click"};
inline constexpr QLatin1StringView i8Click{"i8Click"};
inline constexpr QLatin1StringView i9Click{"i9Click"};
inline constexpr QLatin1StringView i10Click{"i10Click"};
inline constexpr QLatin1StringView i11Click{"i11Click"};
inline constexpr QLatin1StringView i12Click{"i12Click"};
inline constexpr QLatin1StringView j1Click{"j1Click"};
inline constexpr QLatin1StringView j2Click{"j2Click"};
inline constexpr QLatin1StringView j3Click{"j3Click"};
inline constexpr QLatin1StringView j4Click{"j4Click"};
inline constexpr QLatin1StringView j5Click{"j5Click"};
inline constexpr QLatin1StringView j6Click{"j6Click"};
inline constexpr QLatin1StringView j7Click{"j7Click"};
inline constexpr QLatin1StringView j8Click{"j8Click"};
inline constexpr QLatin1StringView j9Click{"j9Click"};
inline constexpr QLatin1StringView j10Click{"j10Click"};
inline constexpr QLatin1StringView j11Click{"j11Click"};
inline constexpr QLatin1StringView j12Click{"j12Click"};
// tr1Click and tr2Click end this group.
inline constexpr QLatin1StringView tr1Click{"tr1Click"};
inline constexpr QLatin1StringView tr2Click{"tr2Click"};

// Time signs with breath marks, placed by themselves
inline constexpr QLatin1StringView kar5Click{"kar5Click"};
// The kar names are listed first, then the xr series follows.
inline constexpr QLatin1StringView kar6Click{"kar6Click"};
inline constexpr QLatin1StringView kar7Click{"kar7Click"};
inline constexpr QLatin1StringView xr1Click{"xr1Click"};
inline constexpr QLatin1StringView xr2Click{"xr2Click"};
inline constexpr QLatin1StringView xr3Click{"xr3Click"};
inline constexpr QLatin1StringView xr4Click{"xr4Click"};
inline constexpr QLatin1StringView xr5Click{"xr5Click"};
inline constexpr QLatin1StringView xr6Click{"xr6Click"};
inline constexpr QLatin1StringView xr7Click{"xr7Click"};
inline constexpr QLatin1StringView xr8Click{"xr8Click"};
inline constexpr QLatin1StringView xr9Click{"xr9Click"};
inline constexpr QLatin1StringView xr10Click{"xr10Click"};
inline constexpr QLatin1StringView xr11Click{"xr11Click"};
inline constexpr QLatin1StringView xr12Click{"xr12Click"};
inline constexpr QLatin1StringView xr13Click{"xr13Click"};
inline constexpr QLatin1StringView xr14Click{"xr14Click"};
inline constexpr QLatin1StringView xr15Click{"xr15Click"};
inline constexpr QLatin1StringView xr16Click{"xr16Click"};
inline constexpr QLatin1StringView xr17Click{"xr17Click"};
inline constexpr QLatin1StringView xr18Click{"xr18Click"};
inline constexpr QLatin1StringView xr19Click{"xr19Click"};
inline constexpr QLatin1StringView xr20Click{"xr20Click"};
inline constexpr QLatin1StringView xr21Click{"xr21Click"};
inline constexpr QLatin1StringView xr22Click{"xr22Click"};
inline constexpr QLatin1StringView xr24Click{"xr24Click"};
inline constexpr QLatin1StringView xr26Click{"xr26Click"};

// Martyriae and the lower register
inline constexpr QLatin1StringView o7Click{"o7Click"};
// The o and m series are interleaved in this group, and a handler-named button and a check box are
// listed with them.
inline constexpr QLatin1StringView o3Click{"o3Click"};
inline constexpr QLatin1StringView o5Click{"o5Click"};
inline constexpr QLatin1StringView m1Click{"m1Click"};
inline constexpr QLatin1StringView m2Click{"m2Click"};
inline constexpr QLatin1StringView m3Click{"m3Click"};
inline constexpr QLatin1StringView m7Click{"m7Click"};
inline constexpr QLatin1StringView o1Click{"o1Click"};
inline constexpr QLatin1StringView o2Click{"o2Click"};
inline constexpr QLatin1StringView o4Click{"o4Click"};
inline constexpr QLatin1StringView o6Click{"o6Click"};
inline constexpr QLatin1StringView o8Click{"o8Click"};
inline constexpr QLatin1StringView m4Click{"m4Click"};
inline constexpr QLatin1StringView m5Click{"m5Click"};
inline constexpr QLatin1StringView m6Click{"m6Click"};
inline constexpr QLatin1StringView o9Click{"o9Click"};
inline constexpr QLatin1StringView m8Click{"m8Click"};
// Keeps its underscore and capitals. Comparison with a QString is case-sensitive by default, so
// the spelling must match exactly.
inline constexpr QLatin1StringView Speed_KatoClick{"Speed_KatoClick"};
// A check box's handler is listed as a command alongside the buttons.
inline constexpr QLatin1StringView CheckBox1Click{"CheckBox1Click"};
inline constexpr QLatin1StringView show6Click{"show6Click"};

// Ison signs of the holding note
inline constexpr QLatin1StringView k1Click{"k1Click"};
// The k and l series, closed by show5Click.
inline constexpr QLatin1StringView k2Click{"k2Click"};
inline constexpr QLatin1StringView k3Click{"k3Click"};
inline constexpr QLatin1StringView k4Click{"k4Click"};
inline constexpr QLatin1StringView k5Click{"k5Click"};
inline constexpr QLatin1StringView k6Click{"k6Click"};
inline constexpr QLatin1StringView k7Click{"k7Click"};
inline constexpr QLatin1StringView k8Click{"k8Click"};
inline constexpr QLatin1StringView l1Click{"l1Click"};
inline constexpr QLatin1StringView l2Click{"l2Click"};
inline constexpr QLatin1StringView l3Click{"l3Click"};
inline constexpr QLatin1StringView show5Click{"show5Click"};

// Voice intensity: holding-note signs and their menu
inline constexpr QLatin1StringView is4Click{"is4Click"};
// Only is4 to is7 belong here; is1 to is3 come under the pen signs below.
inline constexpr QLatin1StringView is5Click{"is5Click"};
inline constexpr QLatin1StringView is6Click{"is6Click"};
inline constexpr QLatin1StringView is7Click{"is7Click"};
// sa8 sits with these signs, while sa1 to sa7 come under the phthorai and sa9 under the pen signs.
inline constexpr QLatin1StringView sa8Click{"sa8Click"};

// Voice intensity: pen signs and their menu
inline constexpr QLatin1StringView is2Click{"is2Click"};
// The is, pen and sa series together make up this group.
inline constexpr QLatin1StringView is3Click{"is3Click"};
inline constexpr QLatin1StringView is1Click{"is1Click"};
inline constexpr QLatin1StringView pen1Click{"pen1Click"};
inline constexpr QLatin1StringView pen2Click{"pen2Click"};
inline constexpr QLatin1StringView pen3Click{"pen3Click"};
inline constexpr QLatin1StringView pen4Click{"pen4Click"};
inline constexpr QLatin1StringView sa9Click{"sa9Click"};

// Tempo signs
inline constexpr QLatin1StringView x3Click{"x3Click"};
// The x names are listed in table order, not numeric order: x3, x6 and x4 come before x1.
inline constexpr QLatin1StringView x6Click{"x6Click"};
inline constexpr QLatin1StringView x4Click{"x4Click"};
inline constexpr QLatin1StringView x1Click{"x1Click"};
inline constexpr QLatin1StringView x2Click{"x2Click"};
inline constexpr QLatin1StringView x5Click{"x5Click"};
inline constexpr QLatin1StringView x7Click{"x7Click"};
inline constexpr QLatin1StringView x8Click{"x8Click"};
inline constexpr QLatin1StringView x9Click{"x9Click"};
inline constexpr QLatin1StringView x10Click{"x10Click"};
inline constexpr QLatin1StringView x11Click{"x11Click"};
inline constexpr QLatin1StringView x12Click{"x12Click"};
inline constexpr QLatin1StringView x13Click{"x13Click"};
inline constexpr QLatin1StringView x14Click{"x14Click"};
// show7Click closes the tempo signs.
inline constexpr QLatin1StringView show7Click{"show7Click"};

// Other signs
inline constexpr QLatin1StringView e8Click{"e8Click"};
// The remaining e and f names are listed here.
inline constexpr QLatin1StringView f4Click{"f4Click"};
inline constexpr QLatin1StringView f5Click{"f5Click"};
inline constexpr QLatin1StringView e6Click{"e6Click"};
inline constexpr QLatin1StringView e3Click{"e3Click"};
inline constexpr QLatin1StringView f1Click{"f1Click"};
inline constexpr QLatin1StringView e7Click{"e7Click"};
inline constexpr QLatin1StringView e4Click{"e4Click"};
inline constexpr QLatin1StringView e10Click{"e10Click"};
inline constexpr QLatin1StringView e5Click{"e5Click"};
inline constexpr QLatin1StringView e2Click{"e2Click"};
inline constexpr QLatin1StringView e1Click{"e1Click"};

// Measure bars and their menu
inline constexpr QLatin1StringView dm2Click{"dm2Click"};
// The dm series is listed in table order, not numeric order (dm16 comes before dm13), and is
// followed by di1 to di6.
inline constexpr QLatin1StringView dm3Click{"dm3Click"};
inline constexpr QLatin1StringView dm1Click{"dm1Click"};
inline constexpr QLatin1StringView dm7Click{"dm7Click"};
inline constexpr QLatin1StringView dm8Click{"dm8Click"};
inline constexpr QLatin1StringView dm9Click{"dm9Click"};
inline constexpr QLatin1StringView dm10Click{"dm10Click"};
inline constexpr QLatin1StringView dm11Click{"dm11Click"};
inline constexpr QLatin1StringView dm12Click{"dm12Click"};
inline constexpr QLatin1StringView dm16Click{"dm16Click"};
inline constexpr QLatin1StringView dm13Click{"dm13Click"};
inline constexpr QLatin1StringView dm14Click{"dm14Click"};
inline constexpr QLatin1StringView dm15Click{"dm15Click"};
inline constexpr QLatin1StringView dm4Click{"dm4Click"};
inline constexpr QLatin1StringView dm5Click{"dm5Click"};
inline constexpr QLatin1StringView dm6Click{"dm6Click"};
inline constexpr QLatin1StringView di1Click{"di1Click"};
inline constexpr QLatin1StringView di2Click{"di2Click"};
inline constexpr QLatin1StringView di3Click{"di3Click"};
inline constexpr QLatin1StringView di4Click{"di4Click"};
inline constexpr QLatin1StringView di5Click{"di5Click"};
inline constexpr QLatin1StringView di6Click{"di6Click"};

// Note indications and their menu
inline constexpr QLatin1StringView en1Click{"en1Click"};
// The en names are listed in table order, ending with endeikseisClick.
inline constexpr QLatin1StringView en8Click{"en8Click"};
inline constexpr QLatin1StringView en7Click{"en7Click"};
inline constexpr QLatin1StringView en6Click{"en6Click"};
inline constexpr QLatin1StringView en4Click{"en4Click"};
inline constexpr QLatin1StringView en3Click{"en3Click"};
inline constexpr QLatin1StringView en2Click{"en2Click"};
inline constexpr QLatin1StringView en5Click{"en5Click"};
inline constexpr QLatin1StringView en9Click{"en9Click"};
inline constexpr QLatin1StringView en10Click{"en10Click"};
inline constexpr QLatin1StringView en11Click{"en11Click"};
inline constexpr QLatin1StringView en12Click{"en12Click"};
inline constexpr QLatin1StringView en13Click{"en13Click"};
inline constexpr QLatin1StringView en14Click{"en14Click"};
inline constexpr QLatin1StringView en15Click{"en15Click"};
inline constexpr QLatin1StringView en16Click{"en16Click"};
inline constexpr QLatin1StringView endeikseisClick{"endeikseisClick"};

// Phthorai, chroai, sharps and flats
inline constexpr QLatin1StringView ft1Click{"ft1Click"};
// ft1 to ft21 are listed in numeric order, then sa1 to sa7.
inline constexpr QLatin1StringView ft2Click{"ft2Click"};
inline constexpr QLatin1StringView ft3Click{"ft3Click"};
inline constexpr QLatin1StringView ft4Click{"ft4Click"};
inline constexpr QLatin1StringView ft5Click{"ft5Click"};
inline constexpr QLatin1StringView ft6Click{"ft6Click"};
inline constexpr QLatin1StringView ft7Click{"ft7Click"};
inline constexpr QLatin1StringView ft8Click{"ft8Click"};
inline constexpr QLatin1StringView ft9Click{"ft9Click"};
inline constexpr QLatin1StringView ft10Click{"ft10Click"};
inline constexpr QLatin1StringView ft11Click{"ft11Click"};
inline constexpr QLatin1StringView ft12Click{"ft12Click"};
inline constexpr QLatin1StringView ft13Click{"ft13Click"};
inline constexpr QLatin1StringView ft14Click{"ft14Click"};
inline constexpr QLatin1StringView ft15Click{"ft15Click"};
inline constexpr QLatin1StringView ft16Click{"ft16Click"};
inline constexpr QLatin1StringView ft17Click{"ft17Click"};
inline constexpr QLatin1StringView ft18Click{"ft18Click"};
inline constexpr QLatin1StringView ft19Click{"ft19Click"};
inline constexpr QLatin1StringView ft20Click{"ft20Click"};
inline constexpr QLatin1StringView ft21Click{"ft21Click"};
inline constexpr QLatin1StringView sa1Click{"sa1Click"};
inline constexpr QLatin1StringView sa2Click{"sa2Click"};
inline constexpr QLatin1StringView sa3Click{"sa3Click"};
inline constexpr QLatin1StringView sa4Click{"sa4Click"};
inline constexpr QLatin1StringView sa5Click{"sa5Click"};
inline constexpr QLatin1StringView sa6Click{"sa6Click"};
inline constexpr QLatin1StringView sa7Click{"sa7Click"};

// Quality characters and old signs
inline constexpr QLatin1StringView g1Click{"g1Click"};
// Unlike most groups, g1 to g25 are listed in numeric order, with show4Click last.
inline constexpr QLatin1StringView g2Click{"g2Click"};
inline constexpr QLatin1StringView g3Click{"g3Click"};
inline constexpr QLatin1StringView g4Click{"g4Click"};
inline constexpr QLatin1StringView g5Click{"g5Click"};
inline constexpr QLatin1StringView g6Click{"g6Click"};
inline constexpr QLatin1StringView g7Click{"g7Click"};
inline constexpr QLatin1StringView g8Click{"g8Click"};
inline constexpr QLatin1StringView g9Click{"g9Click"};
inline constexpr QLatin1StringView g10Click{"g10Click"};
inline constexpr QLatin1StringView g11Click{"g11Click"};
inline constexpr QLatin1StringView g12Click{"g12Click"};
inline constexpr QLatin1StringView g13Click{"g13Click"};
inline constexpr QLatin1StringView g14Click{"g14Click"};
inline constexpr QLatin1StringView g15Click{"g15Click"};
inline constexpr QLatin1StringView g16Click{"g16Click"};
inline constexpr QLatin1StringView g17Click{"g17Click"};
inline constexpr QLatin1StringView g18Click{"g18Click"};
inline constexpr QLatin1StringView g19Click{"g19Click"};
inline constexpr QLatin1StringView g20Click{"g20Click"};
inline constexpr QLatin1StringView g21Click{"g21Click"};
inline constexpr QLatin1StringView g22Click{"g22Click"};
inline constexpr QLatin1StringView g23Click{"g23Click"};
inline constexpr QLatin1StringView g24Click{"g24Click"};
inline constexpr QLatin1StringView g25Click{"g25Click"};
inline constexpr QLatin1StringView show4Click{"show4Click"};

// Reference marks and their menu
inline constexpr QLatin1StringView par1Click{"par1Click"};
// par1 to par4 are followed by par_popClick, whose underscore is part of the handler name.
inline constexpr QLatin1StringView par2Click{"par2Click"};
inline constexpr QLatin1StringView par3Click{"par3Click"};
inline constexpr QLatin1StringView par4Click{"par4Click"};
inline constexpr QLatin1StringView par_popClick{"par_popClick"};

// Initial martyriae: ready-made groups, single letters, above or below the line
inline constexpr QLatin1StringView ark1Click{"ark1Click"};
// The ark names are listed in numeric order up to ark48, then the mh series, then the two
// placement names.
inline constexpr QLatin1StringView ark2Click{"ark2Click"};
inline constexpr QLatin1StringView ark3Click{"ark3Click"};
inline constexpr QLatin1StringView ark4Click{"ark4Click"};
inline constexpr QLatin1StringView ark5Click{"ark5Click"};
inline constexpr QLatin1StringView ark6Click{"ark6Click"};
inline constexpr QLatin1StringView ark7Click{"ark7Click"};
inline constexpr QLatin1StringView ark8Click{"ark8Click"};
inline constexpr QLatin1StringView ark9Click{"ark9Click"};
inline constexpr QLatin1StringView ark10Click{"ark10Click"};
inline constexpr QLatin1StringView ark11Click{"ark11Click"};
inline constexpr QLatin1StringView ark12Click{"ark12Click"};
inline constexpr QLatin1StringView ark13Click{"ark13Click"};
inline constexpr QLatin1StringView ark14Click{"ark14Click"};
inline constexpr QLatin1StringView ark15Click{"ark15Click"};
inline constexpr QLatin1StringView ark16Click{"ark16Click"};
inline constexpr QLatin1StringView ark17Click{"ark17Click"};
inline constexpr QLatin1StringView ark18Click{"ark18Click"};
inline constexpr QLatin1StringView ark19Click{"ark19Click"};
inline constexpr QLatin1StringView ark20Click{"ark20Click"};
inline constexpr QLatin1StringView ark21Click{"ark21Click"};
inline constexpr QLatin1StringView ark22Click{"ark22Click"};
inline constexpr QLatin1StringView ark23Click{"ark23Click"};
inline constexpr QLatin1StringView ark24Click{"ark24Click"};
inline constexpr QLatin1StringView ark25Click{"ark25Click"};
inline constexpr QLatin1StringView ark26Click{"ark26Click"};
inline constexpr QLatin1StringView ark27Click{"ark27Click"};
inline constexpr QLatin1StringView ark28Click{"ark28Click"};
inline constexpr QLatin1StringView ark29Click{"ark29Click"};
inline constexpr QLatin1StringView ark30Click{"ark30Click"};
inline constexpr QLatin1StringView ark31Click{"ark31Click"};
inline constexpr QLatin1StringView ark32Click{"ark32Click"};
inline constexpr QLatin1StringView ark33Click{"ark33Click"};
inline constexpr QLatin1StringView ark34Click{"ark34Click"};
inline constexpr QLatin1StringView ark35Click{"ark35Click"};
inline constexpr QLatin1StringView ark36Click{"ark36Click"};
inline constexpr QLatin1StringView ark37Click{"ark37Click"};
inline constexpr QLatin1StringView ark38Click{"ark38Click"};
inline constexpr QLatin1StringView ark39Click{"ark39Click"};
inline constexpr QLatin1StringView ark40Click{"ark40Click"};
inline constexpr QLatin1StringView ark41Click{"ark41Click"};
inline constexpr QLatin1StringView ark42Click{"ark42Click"};
inline constexpr QLatin1StringView ark43Click{"ark43Click"};
inline constexpr QLatin1StringView ark44Click{"ark44Click"};
inline constexpr QLatin1StringView ark45Click{"ark45Click"};
inline constexpr QLatin1StringView ark46Click{"ark46Click"};
inline constexpr QLatin1StringView ark47Click{"ark47Click"};
inline constexpr QLatin1StringView ark48Click{"ark48Click"};
inline constexpr QLatin1StringView mh1Click{"mh1Click"};
inline constexpr QLatin1StringView mh2Click{"mh2Click"};
inline constexpr QLatin1StringView mh3Click{"mh3Click"};
inline constexpr QLatin1StringView mh4Click{"mh4Click"};
inline constexpr QLatin1StringView mh5Click{"mh5Click"};
inline constexpr QLatin1StringView mh6Click{"mh6Click"};
inline constexpr QLatin1StringView mh7Click{"mh7Click"};
inline constexpr QLatin1StringView mh9Click{"mh9Click"};
inline constexpr QLatin1StringView mh10Click{"mh10Click"};
inline constexpr QLatin1StringView mh11Click{"mh11Click"};
inline constexpr QLatin1StringView mh12Click{"mh12Click"};
inline constexpr QLatin1StringView mh13Click{"mh13Click"};
inline constexpr QLatin1StringView mh14Click{"mh14Click"};
inline constexpr QLatin1StringView mh15Click{"mh15Click"};
inline constexpr QLatin1StringView mh16Click{"mh16Click"};
inline constexpr QLatin1StringView mh17Click{"mh17Click"};
inline constexpr QLatin1StringView mh18Click{"mh18Click"};
inline constexpr QLatin1StringView mh19Click{"mh19Click"};
inline constexpr QLatin1StringView mh20Click{"mh20Click"};
inline constexpr QLatin1StringView mh21Click{"mh21Click"};
inline constexpr QLatin1StringView mh22Click{"mh22Click"};
inline constexpr QLatin1StringView mh23Click{"mh23Click"};
inline constexpr QLatin1StringView mh24Click{"mh24Click"};
inline constexpr QLatin1StringView mh25Click{"mh25Click"};
inline constexpr QLatin1StringView mh26Click{"mh26Click"};
inline constexpr QLatin1StringView mh27Click{"mh27Click"};
inline constexpr QLatin1StringView mh28Click{"mh28Click"};
inline constexpr QLatin1StringView mh29Click{"mh29Click"};
inline constexpr QLatin1StringView mh30Click{"mh30Click"};
inline constexpr QLatin1StringView mh31Click{"mh31Click"};
inline constexpr QLatin1StringView mh32Click{"mh32Click"};
inline constexpr QLatin1StringView mh33Click{"mh33Click"};
inline constexpr QLatin1StringView mh34Click{"mh34Click"};
inline constexpr QLatin1StringView mh35Click{"mh35Click"};
inline constexpr QLatin1StringView mh36Click{"mh36Click"};
// MartyriaKatoClick and MartyriaPanoClick close the initial martyriae group.
inline constexpr QLatin1StringView MartyriaKatoClick{"MartyriaKatoClick"};
inline constexpr QLatin1StringView MartyriaPanoClick{"MartyriaPanoClick"};

// The polytonic keyboard
inline constexpr QLatin1StringView pn1Click{"pn1Click"};
// Numbered pn names come first, then a run of SpeedButton handlers, then named letters.
inline constexpr QLatin1StringView pn2Click{"pn2Click"};
inline constexpr QLatin1StringView pn3Click{"pn3Click"};
inline constexpr QLatin1StringView pn4Click{"pn4Click"};
inline constexpr QLatin1StringView pn5Click{"pn5Click"};
inline constexpr QLatin1StringView pn6Click{"pn6Click"};
inline constexpr QLatin1StringView pn7Click{"pn7Click"};
inline constexpr QLatin1StringView pn8Click{"pn8Click"};
inline constexpr QLatin1StringView pn9Click{"pn9Click"};
inline constexpr QLatin1StringView pn10Click{"pn10Click"};
inline constexpr QLatin1StringView pn11Click{"pn11Click"};
inline constexpr QLatin1StringView pn12Click{"pn12Click"};
inline constexpr QLatin1StringView pn15Click{"pn15Click"};
inline constexpr QLatin1StringView SpeedButton42Click{"SpeedButton42Click"};
inline constexpr QLatin1StringView SpeedButton43Click{"SpeedButton43Click"};
inline constexpr QLatin1StringView SpeedButton44Click{"SpeedButton44Click"};
inline constexpr QLatin1StringView SpeedButton45Click{"SpeedButton45Click"};
inline constexpr QLatin1StringView SpeedButton46Click{"SpeedButton46Click"};
inline constexpr QLatin1StringView SpeedButton47Click{"SpeedButton47Click"};
inline constexpr QLatin1StringView SpeedButton48Click{"SpeedButton48Click"};
inline constexpr QLatin1StringView SpeedButton49Click{"SpeedButton49Click"};
inline constexpr QLatin1StringView SpeedButton50Click{"SpeedButton50Click"};
inline constexpr QLatin1StringView SpeedButton51Click{"SpeedButton51Click"};
inline constexpr QLatin1StringView SpeedButton52Click{"SpeedButton52Click"};
inline constexpr QLatin1StringView SpeedButton53Click{"SpeedButton53Click"};
inline constexpr QLatin1StringView SpeedButton54Click{"SpeedButton54Click"};
inline constexpr QLatin1StringView SpeedButton55Click{"SpeedButton55Click"};
// The _rm and _rk suffixes are part of the handler names and are kept as written.
inline constexpr QLatin1StringView SpeedButton_rmClick{"SpeedButton_rmClick"};
inline constexpr QLatin1StringView SpeedButton_rkClick{"SpeedButton_rkClick"};
inline constexpr QLatin1StringView stigmaClick{"stigmaClick"};
inline constexpr QLatin1StringView koppaClick{"koppaClick"};
inline constexpr QLatin1StringView sampiClick{"sampiClick"};
inline constexpr QLatin1StringView xiliadesClick{"xiliadesClick"};
inline constexpr QLatin1StringView ateleiaClick{"ateleiaClick"};

// The tidy-up panel
inline constexpr QLatin1StringView SpeedButton25Click{"SpeedButton25Click"};
// The tidy-up panel mixes SpeedButton handlers with Button2Click. Their numbers are unrelated to
// those of the SpeedButtons in other groups.
inline constexpr QLatin1StringView SpeedButton31Click{"SpeedButton31Click"};
inline constexpr QLatin1StringView SpeedButton7Click{"SpeedButton7Click"};
inline constexpr QLatin1StringView SpeedButton9Click{"SpeedButton9Click"};
inline constexpr QLatin1StringView SpeedButton8Click{"SpeedButton8Click"};
inline constexpr QLatin1StringView SpeedButton10Click{"SpeedButton10Click"};
inline constexpr QLatin1StringView SpeedButton5Click{"SpeedButton5Click"};
inline constexpr QLatin1StringView SpeedButton6Click{"SpeedButton6Click"};
inline constexpr QLatin1StringView SpeedButton15Click{"SpeedButton15Click"};
inline constexpr QLatin1StringView SpeedButton35Click{"SpeedButton35Click"};
inline constexpr QLatin1StringView SpeedButton3Click{"SpeedButton3Click"};
inline constexpr QLatin1StringView Button2Click{"Button2Click"};
inline constexpr QLatin1StringView SpeedButton32Click{"SpeedButton32Click"};
inline constexpr QLatin1StringView SpeedButton33Click{"SpeedButton33Click"};

// Palette buttons outside the groups
inline constexpr QLatin1StringView SpeedButton36Click{"SpeedButton36Click"};
// Buttons of the palettes that belong to none of the groups above.
inline constexpr QLatin1StringView SpeedButton14Click{"SpeedButton14Click"};
inline constexpr QLatin1StringView SpeedButton4Click{"SpeedButton4Click"};
inline constexpr QLatin1StringView SpeedButton1Click{"SpeedButton1Click"};
inline constexpr QLatin1StringView SpeedButton27Click{"SpeedButton27Click"};
inline constexpr QLatin1StringView SpeedButton11Click{"SpeedButton11Click"};
inline constexpr QLatin1StringView SpeedButton12Click{"SpeedButton12Click"};
inline constexpr QLatin1StringView SpeedButton18Click{"SpeedButton18Click"};
// V_HClick keeps its capitals and underscore as written.
inline constexpr QLatin1StringView V_HClick{"V_HClick"};
inline constexpr QLatin1StringView SpeedButton13Click{"SpeedButton13Click"};
inline constexpr QLatin1StringView SpeedButton28Click{"SpeedButton28Click"};
inline constexpr QLatin1StringView SpeedButton30Click{"SpeedButton30Click"};
inline constexpr QLatin1StringView SpeedButton22Click{"SpeedButton22Click"};
inline constexpr QLatin1StringView ConnectWordClick{"ConnectWordClick"};
inline constexpr QLatin1StringView RecoverSettingsClick{"RecoverSettingsClick"};
// rythmClick opens the menu whose items are listed under the settings menu below.
inline constexpr QLatin1StringView rythmClick{"rythmClick"};

// Main menu "Ρυθμίσεις"
inline constexpr QLatin1StringView N16Click{"N16Click"};

// Main menu "Αυτοματισμοί"
inline constexpr QLatin1StringView InitialLetterClick{"InitialLetterClick"};
// The automations menu holds both descriptive names and numbered N items.
inline constexpr QLatin1StringView ParagraphFormatClick{"ParagraphFormatClick"};
inline constexpr QLatin1StringView ColourChangeClick{"ColourChangeClick"};
inline constexpr QLatin1StringView FontConversionClick{"FontConversionClick"};
inline constexpr QLatin1StringView ExportFileClick{"ExportFileClick"};
// N18Click and N14Click are numbered items of the same menu.
inline constexpr QLatin1StringView N18Click{"N18Click"};
inline constexpr QLatin1StringView N14Click{"N14Click"};

// Main menu "Προβολή"
inline constexpr QLatin1StringView N8Click{"N8Click"};

// Main menu "Βοήθεια"
inline constexpr QLatin1StringView N19Click{"N19Click"};
// The help menu's items continue with N10Click and N11Click.
inline constexpr QLatin1StringView N10Click{"N10Click"};
inline constexpr QLatin1StringView N11Click{"N11Click"};

// The settings menu of rythmClick
inline constexpr QLatin1StringView MenuItem17Click{"MenuItem17Click"};
// MenuItem18Click is followed by the recovery and window items of the same menu.
inline constexpr QLatin1StringView MenuItem18Click{"MenuItem18Click"};
inline constexpr QLatin1StringView settingsRecoveryClick{"settingsRecoveryClick"};
inline constexpr QLatin1StringView settingsWindowClick{"settingsWindowClick"};

// The document passes of the conversion window
inline constexpr QLatin1StringView InitialLetterConvertClick{"InitialLetterConvertClick"};
// A timer handler's name is registered in the table just like a click handler's.
inline constexpr QLatin1StringView InitialLetterConvertTimer{"InitialLetterConvertTimer"};
inline constexpr QLatin1StringView TextBoxInitialsClick{"TextBoxInitialsClick"};
inline constexpr QLatin1StringView LyricsTidyClick{"LyricsTidyClick"};
inline constexpr QLatin1StringView LyricsTidyTimer{"LyricsTidyTimer"};
inline constexpr QLatin1StringView LyricsTidyStop{"LyricsTidyStop"};
// StopPassesClick closes the document passes of the conversion window.
inline constexpr QLatin1StringView StopPassesClick{"StopPassesClick"};

// The initial-letter window
inline constexpr QLatin1StringView TForm6_FormShow{"TForm6.FormShow"};
// A C++ identifier cannot hold a dot, so the identifier has an underscore where the value keeps
// the dot.
inline constexpr QLatin1StringView TForm6_BitBtn1Click{"TForm6.BitBtn1Click"};

// The lyrics window
inline constexpr QLatin1StringView TpoihtikoForm_FormShow{"TpoihtikoForm.FormShow"};
// Window events such as closing are reached by name the same way as buttons.
inline constexpr QLatin1StringView TpoihtikoForm_FormClose{"TpoihtikoForm.FormClose"};
// A timer handler of the lyrics window, named with its class like the others.
inline constexpr QLatin1StringView TpoihtikoForm_Timer1Timer{"TpoihtikoForm.Timer1Timer"};
// The last of the lyrics window's own handlers before its entry panel.
inline constexpr QLatin1StringView TpoihtikoForm_MicroExit{"TpoihtikoForm.MicroExit"};

// The lyrics window's entry panel
inline constexpr QLatin1StringView TpoihtikoForm_SpeedButton16Click{"TpoihtikoForm.SpeedButton16Click"};
// Like every name of this window, the value carries the class and a dot before the handler name.
inline constexpr QLatin1StringView TpoihtikoForm_BitBtn10Click{"TpoihtikoForm.BitBtn10Click"};
inline constexpr QLatin1StringView TpoihtikoForm_BitBtn11Click{"TpoihtikoForm.BitBtn11Click"};
inline constexpr QLatin1StringView TpoihtikoForm_BitBtn12Click{"TpoihtikoForm.BitBtn12Click"};
inline constexpr QLatin1StringView TpoihtikoForm_BitBtn13Click{"TpoihtikoForm.BitBtn13Click"};
inline constexpr QLatin1StringView TpoihtikoForm_BitBtn14Click{"TpoihtikoForm.BitBtn14Click"};
inline constexpr QLatin1StringView TpoihtikoForm_BitBtn15Click{"TpoihtikoForm.BitBtn15Click"};
// Button1Click here is distinct from any unqualified handler name, because the class prefix is
// part of the value.
inline constexpr QLatin1StringView TpoihtikoForm_Button1Click{"TpoihtikoForm.Button1Click"};
inline constexpr QLatin1StringView TpoihtikoForm_SpeedButton2Click{"TpoihtikoForm.SpeedButton2Click"};
// uQZ, sQZ, nQZ and zQZ are handler names kept exactly as spelled, capitals included.
inline constexpr QLatin1StringView TpoihtikoForm_uQZClick{"TpoihtikoForm.uQZClick"};
inline constexpr QLatin1StringView TpoihtikoForm_sQZClick{"TpoihtikoForm.sQZClick"};
inline constexpr QLatin1StringView TpoihtikoForm_nQZClick{"TpoihtikoForm.nQZClick"};
inline constexpr QLatin1StringView TpoihtikoForm_zQZClick{"TpoihtikoForm.zQZClick"};

// The lyrics window's mass-entry panel
inline constexpr QLatin1StringView TpoihtikoForm_RichPasteClick{"TpoihtikoForm.RichPasteClick"};
// The mass-entry panel's handlers also carry the class prefix in their value.
inline constexpr QLatin1StringView TpoihtikoForm_RichTaktClick{"TpoihtikoForm.RichTaktClick"};
inline constexpr QLatin1StringView TpoihtikoForm_RichOkClick{"TpoihtikoForm.RichOkClick"};
inline constexpr QLatin1StringView TpoihtikoForm_RichTenClick{"TpoihtikoForm.RichTenClick"};
inline constexpr QLatin1StringView TpoihtikoForm_RichAllClick{"TpoihtikoForm.RichAllClick"};
inline constexpr QLatin1StringView TpoihtikoForm_RichLClick{"TpoihtikoForm.RichLClick"};
// RichRClick ends the mass-entry panel's names.
inline constexpr QLatin1StringView TpoihtikoForm_RichRClick{"TpoihtikoForm.RichRClick"};

// The tidy-up window
inline constexpr QLatin1StringView move_clientClick{"move_clientClick"};

// Commands without a button, reached by name
inline constexpr QLatin1StringView pa2Click{"pa2Click"};
} // namespace qz::cmd
