/*
 * Holds one press's state and the tests the gorgon rules are written in. B, S, SF, e0 and L are
 * filled in by eisagogiGorgo in that order. chooseVariant decides the sign's form from the base
 * neume and the old-sign flag, and the size helpers turn factors into points or spacings at each
 * use.
 */
#include "gorgon_press.h"

#include "core/document_port.h"
#include "core/nearest.h"
#include "core/session.h"

#include "settings/number.h"

#include <algorithm>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// Empty text gives -1, so an empty B or L matches no byte; otherwise it is the first code unit's
// low 8 bits, e.g. U+F065 gives 0x65.
int lowByte(const QString& text) { return text.isEmpty() ? -1 : (text[0].unicode() & 0xFF); }

// The bases after which a sign takes its right-hand form (besides every base of category 3).
constexpr char16_t kRightAfterByzantina[] = {0xF02D, 0xF03D, 0xF02B, 0xF05F, 0xF022,
                                             0xF048, 0xF04A, 0xF03B, 0xF046, 0xF066};
constexpr char16_t kRightAfterLoipa[] = {0xF05F, 0xF079, 0xF075, 0xF069, 0xF06F, 0xF070, 0xF07B, 0xF054, 0xF059,
                                         0xF055, 0xF049, 0xF04F, 0xF050, 0xF05B, 0xF078, 0xF063, 0xF076, 0xF053};
constexpr char16_t kRightAfterPalaia[] = {0xF066, 0xF048, 0xF04A, 0xF04B, 0xF04C, 0xF03A, 0xF041};

template <std::size_t N>
bool baseOneOf(const GorgonPress& p, FontRole role, const char16_t (&codes)[N])
{
    return std::any_of(std::begin(codes), std::end(codes), [&](char16_t c) { return p.baseIs(role, c); });
}

bool takesRightVariant(const GorgonPress& p)
{
    // The flag is read from the session at each press; when it is set, these two guarded bases no
    // longer take the right form through these tests.
    const bool oldSign = p.session.composition().oldSignGorgon;
    // Any listed match returns right at once; the category test is reached only when none matched.
    if (baseOneOf(p, FontRole::Normal, kRightAfterByzantina))
        return true;
    if (baseOneOf(p, FontRole::Loipa, kRightAfterLoipa) || p.baseHasLowByte(FontRole::Loipa, 0xA0) ||
        (p.baseIs(FontRole::Loipa, 0xF074) && !oldSign))
        return true;
    if (baseOneOf(p, FontRole::Palaia, kRightAfterPalaia) || (p.baseIs(FontRole::Palaia, 0xF06F) && !oldSign))
        return true;
    return charCategory(p.B.Pr_char, p.B.Pr_font, p.roles) == 3;
}

} // namespace

GorgonPress::GorgonPress(Session& s, const QString& aristeraChar, const QString& aristeraFont,
                         const QString& deksiaChar, const QString& deksiaFont)
    : session(s),
      doc(s.document()),
      roles(s.roleFonts()),
      aristera_echar(aristeraChar),
      aristera_efont(aristeraFont),
      deksia_echar(deksiaChar),
      deksia_efont(deksiaFont)
{
}

bool GorgonPress::baseIs(FontRole role, char16_t code) const
{
    // Text and font must both match, so the same code in a font of another role is not this base.
    return B.Pr_char == QString(QChar(code)) && isRoleFont(role, B.Pr_font, roles);
}

bool GorgonPress::baseHasLowByte(FontRole role, int byte) const
{
    return lowByte(B.Pr_char) == byte && isRoleFont(role, B.Pr_font, roles);
}

bool GorgonPress::lastIs(char16_t code) const { return L == QString(QChar(code)); }

bool GorgonPress::lastHasLowByte(int byte) const { return lowByte(L) == byte; }

bool GorgonPress::lastIsSign(const QString& sign) const
{
    // Only a single code unit up to 0xFF can equal a low byte, so longer or wider signs never
    // match.
    return sign.size() == 1 && sign[0].unicode() <= 0xFF && lowByte(L) == sign[0].unicode();
}

bool GorgonPress::signIs(char16_t code) const { return S == QString(QChar(code)); }

bool GorgonPress::signIn(std::u16string_view codes) const
{
    return S.size() == 1 && codes.find(S[0].unicode()) != std::u16string_view::npos;
}

bool GorgonPress::chosenFontIs(FontRole role) const { return isRoleFont(role, SF, roles); }

Font GorgonPress::lastFont()
{
    return doc.readRange(e0 - 1, e0).font;
}

// requireInt throws on a size that is no integer, which the guard in eisagogiGorgo reports.
int GorgonPress::size() const { return requireInt(session.settings().MMegethos); }

// e.g. size 20 and factor -0.15 give -3; size 22 and 0.1363 give 2.9986, which becomes 3.
int GorgonPress::points(double factor) const { return nearest(factor * size()); }

float GorgonPress::spacing(double factor) const { return static_cast<float>(factor * size()); }

void chooseVariant(GorgonPress& p)
{
    // After the neume f a pair whose right form is the Byzantina "R" keeps its left form.
    const bool leftAfterF = p.baseIs(FontRole::Normal, 0xF066) && p.deksia_echar == u"R"_s &&
                            isByzantinaFont(p.deksia_efont, p.roles);
    const bool right = !leftAfterF && takesRightVariant(p);
    // S and SF are taken from the same side, so the sign and its font always match.
    p.S = right ? p.deksia_echar : p.aristera_echar;
    p.SF = right ? p.deksia_efont : p.aristera_efont;
}

} // namespace qz
