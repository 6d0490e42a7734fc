#include "phthora.h"

#include "context.h"
#include "phthora_common.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/nearest.h"
#include "core/session.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qz {

namespace {

using namespace neume_forms;
using namespace Qt::StringLiterals;

SignLook phthoraLook(const Settings& s) { return {s.xfthores, s.Sfthores, s.bfthores}; }

bool isSymbolOf(const QString& read, char16_t letter)
{
    return read.size() == 1 && read[0] == QChar(0xF000 | letter);
}

// A phthora after a lowered sign sits in its upper right form, a little apart and lower.
const QString kLoweredTimeSigns = u"sdfjkl;SDFJKL:"_s;  // of the xronos role
constexpr double kAfterLoweredSpacing = 0.11;
constexpr double kAfterLoweredDrop = 0.135;

bool followsLoweredSign(const DocChar& last, const RoleFonts& roles)
{
    if (last.text.isEmpty())
        return false;
    const QChar letter(lowByte(last.text));
    return isLoweredSign(QString(letter), last.font, roles) ||
           (isXronosFont(last.font, roles) && kLoweredTimeSigns.contains(letter));
}

// The phthorai whose presses are counted (by their upper left form), and how far the
// sign is lowered, × size, when the counter stands at 2 and at 3.
struct CountedPhthora {
    char16_t first;
    double atTwo;
    double atThree;
};
constexpr CountedPhthora kCountedPhthorai[] = {
    {u'h', 0.8181, 1.0},
    {u'`', 0.8181, 1.0},
    {u'l', 1.0, 1.23},
    {u'g', 1.0, 1.23},
};

void countPress(Session& session, const QString& echarPAr, int size)
{
    const auto counted = std::find_if(std::begin(kCountedPhthorai), std::end(kCountedPhthorai),
                                      [&](const CountedPhthora& c) { return echarPAr == QString(QChar(c.first)); });
    if (counted == std::end(kCountedPhthorai))
        return;
    DocumentPort& doc = session.document();
    int& n = session.composition().phthoraCounter;
    const int end = doc.selectionEnd();
    if (n == 2)
        setPositionOf(doc, end - 1, -nearest(counted->atTwo * size));
    else if (n == 3)
        setPositionOf(doc, end - 1, -nearest(counted->atThree * size));
    n = n >= 3 ? 0 : n + 1;
    doc.setRange(end, end);
}

// The two forms of a sharp or a flat with their fonts.
struct Alteration {
    const QString& ar;
    const QString& fontAr;
    const QString& de;
    const QString& fontDe;
};

// The cycle of a sharp or flat pressed again right after itself: left -> right ->
// right moved -> left moved -> left. moved is the routine's state flag; shift the
// raised or lowered position; the flat also clears the insertion point's position
// before it first moves. False when the last character is neither form.
bool stepAlteration(Session& session, const DocChar& last, const Alteration& a, bool& moved, int shift,
                    bool clearPositionBeforeMoving)
{
    DocumentPort& doc = session.document();
    const SignLook look = phthoraLook(session.settings());
    // The last character is still selected.
    auto retype = [&](const QString& ch, const QString& font, bool shifted, bool clearPosition = false) {
        doc.typeBackspace();
        if (clearPosition) {
            Font unmoved;
            unmoved.position = 0;
            doc.setSelectionFont(unmoved);
        }
        const int at = typeSign(session, ch, font, look);
        if (shifted)
            setPosition(doc, at, shift);  // the selection stays on the moved sign
    };
    if (isForm(last, a.de, a.fontDe)) {
        if (!moved) {
            moved = true;
            retype(a.de, a.fontDe, true, clearPositionBeforeMoving);
        } else {
            retype(a.ar, a.fontAr, true);
        }
        return true;
    }
    if (isForm(last, a.ar, a.fontAr)) {
        if (moved) {
            moved = false;
            retype(a.ar, a.fontAr, false);
        } else {
            retype(a.de, a.fontDe, false);
        }
        return true;
    }
    return false;
}

// Sharps on these bases go right after the base, kerned against it; on the second
// row the sign also drops and keeps the base's own spacing.
struct SharpKerning {
    std::u16string_view bases;  // letters of the neume font, read back in symbol form
    bool keepsBaseSpacing;
    int undoSteps;
};
constexpr SharpKerning kSharpKernings[] = {
    {u"hk", false, 11},
    {u"=+", true, 12},
};
constexpr double kSharpKerning = 0.2272;

// Flats after the neume typed as "j" drop by one point; after an "i" standing last they
// are also kerned against it.
constexpr char16_t kFlatBase = u'j';
constexpr char16_t kFlatNeighbour = u'i';
constexpr double kFlatKerning = 0.15;
constexpr int kFlatDrop = -1;

} // namespace

void Eisagogifthora(Session& session, const QString& echarPAr, const QString& echarPDe, const QString& echarKAr,
                    const QString& echarKDe, const QString& efont)
{
    guarded(session, [&] {
        const int size = musicSize(session);
        DocumentPort& doc = session.document();
        const RoleFonts roles = session.roleFonts();
        const SignLook look = phthoraLook(session.settings());
        auto type = [&](const QString& ch) { return typeSign(session, ch, efont, look); };

        const PreChar base = find_pre_char(session);
        const int e = doc.selectionEnd();
        const DocChar last = readCharBefore(doc, e);

        const std::array<const QString*, 4> forms = {&echarPAr, &echarPDe, &echarKAr, &echarKDe};
        const auto form = std::find_if(forms.begin(), forms.end(),
                                       [&](const QString* f) { return isForm(last, *f, efont); });
        if (form != forms.end()) {
            doc.typeBackspace();  // the last character is selected
            type(*forms[(form - forms.begin() + 1) % forms.size()]);
        } else if (followsLoweredSign(last, roles)) {
            doc.setRange(e, e);
            const int at = type(echarPDe);
            setSpacingOf(doc, e - 1, static_cast<float>(kAfterLoweredSpacing * size));
            setPositionOf(doc, at, -nearest(kAfterLoweredDrop * size));
            doc.setRange(at + 1, at + 1);
        } else {
            doc.setRange(e, e);
            type(charCategory(base.Pr_char, base.Pr_font, roles) == 3 ? echarPDe : echarPAr);
        }
        countPress(session, echarPAr, size);
    });
}

void EisagogiDiesi(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                   const QString& efontDe)
{
    guarded(session, [&] {
        const int size = musicSize(session);
        DocumentPort& doc = session.document();
        const RoleFonts roles = session.roleFonts();
        bool& sharp = session.composition().sharp;

        const int e = doc.selectionEnd();
        const DocChar last = readCharBefore(doc, e);
        if (stepAlteration(session, last, {echarAr, efontAr, echarDe, efontDe}, sharp, size, false))
            return;

        sharp = false;
        const PreChar base = find_pre_char(session);
        const int p = base.Pr_thesi_meta;
        const SignLook look = phthoraLook(session.settings());
        if (isByzantinaFont(base.Pr_font, roles)) {
            for (const SharpKerning& k : kSharpKernings) {
                if (!std::any_of(k.bases.begin(), k.bases.end(),
                                 [&](char16_t c) { return isSymbolOf(base.Pr_char, c); }))
                    continue;
                // The caret comes back to where it stood, behind what is typed at the base.
                const Anchor caret(doc, doc.selectionEnd(), Anchor::OnInsert::Move);
                doc.setRange(p, p);
                const int at = typeSign(session, echarDe, efontDe, look);
                const float baseSpacing = k.keepsBaseSpacing ? spacingOf(doc, p - 1) : 0.0f;
                setSpacingOf(doc, p - 1, static_cast<float>(-kSharpKerning * size));
                setSpacingOf(doc, at, static_cast<float>(kSharpKerning * size) + baseSpacing);
                if (k.keepsBaseSpacing)
                    setPositionOf(doc, at, nearest(-kSharpKerning * size));
                session.setUndoSteps(k.undoSteps);
                const int after = caret.position();
                doc.setRange(after, after);
                return;
            }
        }
        doc.setRange(e, e);
        if (charCategory(base.Pr_char, base.Pr_font, roles) == 3)
            typeSign(session, echarDe, efontDe, look);
        else
            typeSign(session, echarAr, efontAr, look);
    });
}

void EisagogiYfesi(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                   const QString& efontDe)
{
    guarded(session, [&] {
        const int size = musicSize(session);
        DocumentPort& doc = session.document();
        const RoleFonts roles = session.roleFonts();
        bool& flat = session.composition().flat;

        const int e = doc.selectionEnd();
        const DocChar last = readCharBefore(doc, e);
        if (stepAlteration(session, last, {echarAr, efontAr, echarDe, efontDe}, flat, -size, true))
            return;

        flat = false;
        const PreChar base = find_pre_char(session);
        const SignLook look = phthoraLook(session.settings());
        if (isSymbolOf(base.Pr_char, kFlatBase) && isByzantinaFont(base.Pr_font, roles)) {
            const DocChar again = charBefore(doc, e);
            doc.setRange(e, e);
            const int at = typeSign(session, echarDe, efontDe, look);
            if (isSymbolOf(again.text, kFlatNeighbour)) {
                setSpacingOf(doc, at - 1, static_cast<float>(kFlatKerning * size));
                setSpacingOf(doc, at, static_cast<float>(-kFlatKerning * size));
            }
            setPositionOf(doc, at, kFlatDrop);
            doc.setRange(at + 1, at + 1);
            session.setUndoSteps(11);
            return;
        }
        doc.setRange(e, e);
        if (charCategory(base.Pr_char, base.Pr_font, roles) == 3)
            typeSign(session, echarDe, efontDe, look);
        else
            typeSign(session, echarAr, efontAr, look);
    });
}

} // namespace qz
