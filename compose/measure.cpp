#include "measure.h"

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

// The bars drawn by the neume font itself; they are never kerned or raised.
bool isByzantinaBar(const QString& ch)
{
    static const QString bars = u"op[OP{"_s;
    return ch.size() == 1 && bars.contains(ch[0]);
}

// A bar after these bases (the letters stand for their symbol-font forms, as the base
// reads back), when the last character is in the given role, is typed in its right form
// and raised by a multiple of the size.
struct RaisedPlacement {
    std::u16string_view bases;
    FontRole lastRole;
    double raise;
};
constexpr RaisedPlacement kRaisedPlacements[] = {
    {u"DA", FontRole::Normal, 0.37},
    {u"-HKL", FontRole::Normal, 0.3},
    {u"-=)", FontRole::Loipa, 0.3},
    {u"pPKL{[", FontRole::Loipa, 0.2},
};

bool baseIsOneOf(const PreChar& base, std::u16string_view letters)
{
    return base.Pr_char.size() == 1 &&
           std::any_of(letters.begin(), letters.end(),
                       [&](char16_t c) { return base.Pr_char[0] == QChar(0xF000 | c); });
}

// After the neume typed as "j" the bar goes right after the base, kerned against it.
constexpr char16_t kBaseJ = 0xF06A;
constexpr double kBarKerning = 0.17;

struct BarForm {
    const QString& ch;
    const QString& font;
};

// Takes the last character away, with a space standing before it.
void removeLast(DocumentPort& doc, int e)
{
    const bool spaceBefore = charBefore(doc, e - 1).text == u" "_s;
    doc.setRange(spaceBefore ? e - 2 : e - 1, e);
    doc.typeBackspace();
}

} // namespace

void EisagogiMetra(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                   const QString& efontDe, const QString& echarTr, const QString& efontTr)
{
    guarded(session, [&] {
        const int size = musicSize(session);
        DocumentPort& doc = session.document();
        const Settings& s = session.settings();
        const RoleFonts roles = session.roleFonts();
        const SignLook look{s.xmetra, s.Smetra, s.Bmetra};
        auto type = [&](const QString& ch, const QString& font) { return typeSign(session, ch, font, look); };

        const int e = doc.selectionEnd();
        const PreChar base = find_pre_char(session);
        const DocChar last = charBefore(doc, e);
        const int baseCategory = charCategory(base.Pr_char, base.Pr_font, roles);
        const bool bar = isByzantinaBar(echarAr);

        // Pressed again: left -> right -> third -> left. When the left and the third form
        // are one character, the left form's rule wins and the cycle is left, right.
        const std::array<BarForm, 3> forms = {BarForm{echarAr, efontAr}, BarForm{echarDe, efontDe},
                                              BarForm{echarTr, efontTr}};
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (!isForm(last, forms[i].ch, forms[i].font))
                continue;
            removeLast(doc, e);
            const BarForm& next = forms[(i + 1) % forms.size()];
            const int at = type(next.ch, next.font);
            if (i == 1 && baseCategory == 2 && !bar) {
                setSpacingOf(doc, at, spacingOf(doc, at) + static_cast<float>(kBarKerning * size));
                doc.setRange(at + 1, at + 1);
            }
            return;
        }

        doc.setRange(e, e);
        const QString lastLetter = last.text.isEmpty() ? QString() : QString(QChar(lowByte(last.text)));
        if (!lastLetter.isEmpty() && isLoweredSign(lastLetter, last.font, roles))
            return void(type(echarAr, efontAr));

        if (!bar) {
            const int p = base.Pr_thesi_meta;
            if (base.Pr_char == QString(QChar(kBaseJ)) && isByzantinaFont(last.font, roles)) {
                setSpacingOf(doc, p - 1, static_cast<float>(-kBarKerning * size));
                doc.setRange(p, p);
                const int at = type(echarAr, efontAr);
                setSpacingOf(doc, at, static_cast<float>(kBarKerning * size));
                session.setUndoSteps(12);
                doc.setRange(e + (at + 1 - p), e + (at + 1 - p));
                return;
            }
            for (const RaisedPlacement& r : kRaisedPlacements) {
                if (!baseIsOneOf(base, r.bases) || !isRoleFont(r.lastRole, last.font, roles))
                    continue;
                const int at = type(echarDe, efontDe);
                setPositionOf(doc, at, nearest(r.raise * size));
                doc.setRange(at + 1, at + 1);
                session.setUndoSteps(12);
                return;
            }
            if (baseCategory == 2) {
                setSpacingOf(doc, e - 1, static_cast<float>(-kBarKerning * size));
                doc.setRange(e, e);
                const int at = type(echarDe, efontDe);
                setSpacingOf(doc, at, static_cast<float>(kBarKerning * size));
                doc.setRange(at + 1, at + 1);
                session.setUndoSteps(12);
                return;
            }
        }
        type(echarDe, efontDe);
    });
}

} // namespace qz
