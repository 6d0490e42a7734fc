#include "ison.h"

#include "context.h"
#include "phthora_common.h"

#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/session.h"
#include "core/typing.h"

#include <algorithm>
#include <iterator>

namespace qz {

namespace {

using namespace neume_forms;

// An ison sign (either of two forms) right before the insertion point turns into its
// combined letter.
struct Combination {
    char16_t first;
    char16_t second;
    char16_t letter;
};
constexpr Combination kCombinations[] = {
    {0xF053, 0xF073, u'o'},  // S, s
    {0xF044, 0xF064, u'e'},  // D, d
    {0xF046, 0xF066, u'r'},  // F, f
    {0xF047, 0xF067, u't'},  // G, g
    {0xF048, 0xF068, u'y'},  // H, h
    {0xF04A, 0xF06A, u'u'},  // J, j
    {0xF04B, 0xF06B, u'i'},  // K, k
    {0xF04C, 0xF06C, u'o'},  // L, l
    {0xF03B, 0xF03A, u'u'},  // ;, :
    {0xF027, 0xF022, u'i'},  // ', "
};

enum class Form { Kanoniko, Kefalaio };

struct Base {
    FontRole role;
    char16_t code;
};

// Bases after which the capital form stands plainly (as after every base of category 3).
constexpr Base kCapitalBases[] = {{FontRole::Loipa, 0xF041}, {FontRole::Loipa, 0xF073}, {FontRole::Palaia, 0xF053}};

// Bases the new sign is kerned against: the last character's spacing and the new
// sign's spacing, as multiples of the music size.
struct KernedBase {
    FontRole role;
    char16_t code;
    Form form;
    double last;
    double sign;
};
constexpr KernedBase kKernedBases[] = {
    {FontRole::Loipa, 0xF053, Form::Kefalaio, +0.25, -0.25},
    {FontRole::Loipa, 0xF066, Form::Kanoniko, -0.35, +0.35},
    {FontRole::Palaia, 0xF046, Form::Kanoniko, -0.35, +0.35},
    {FontRole::Loipa, 0xF046, Form::Kanoniko, -0.15, +0.15},
};

// After a neume of category 1 the capital form tucks under the glyph when the glyph is
// at least this many times the size wide: pixels against points, as the measure was
// always taken.
constexpr double kWideGlyph = 0.1818;

// The pen signs: a full form after the base becomes its short form; a short form means
// the new pen sign is the full one.
struct PenRewrite {
    int full;
    char16_t shortForm;
};
constexpr PenRewrite kFullPens[] = {{0x8B, 0xF089}, {0x8F, 0xF08D}, {0x8E, 0xF08C}, {0x8A, 0xF088}};
constexpr int kShortPens[] = {0x89, 0x8D, 0x88, 0x8C};
constexpr double kPenKerning = 0.25;

const Combination* combinationOf(const DocChar& last, const RoleFonts& roles)
{
    if (last.text.size() != 1 || !isIsonFont(last.font, roles))
        return nullptr;
    for (const Combination& c : kCombinations)
        if (last.text[0] == QChar(c.first) || last.text[0] == QChar(c.second))
            return &c;
    return nullptr;
}

bool isBase(const PreChar& base, FontRole role, char16_t code, const RoleFonts& roles)
{
    return base.Pr_char == QString(QChar(code)) && isRoleFont(role, base.Pr_font, roles);
}

// The composition itself; failures go up to the caller's guard.
void composeIson(Session& session, const QString& kanoniko, const QString& kefalaio, const QString& diplo)
{
    const int size = musicSize(session);
    DocumentPort& doc = session.document();
    const Settings& s = session.settings();
    const RoleFonts roles = session.roleFonts();
    const SignLook look{s.xison, s.Sison, s.Bison};
    auto type = [&](const QString& ch) { return typeSign(session, ch, s.ison, look); };
    auto formOf = [&](Form f) -> const QString& { return f == Form::Kefalaio ? kefalaio : kanoniko; };

    const int e0 = doc.selectionEnd();
    const PreChar base = find_pre_char(session);
    const DocChar last = charBefore(doc, e0);

    if (const Combination* c = combinationOf(last, roles)) {
        doc.setRange(e0 - 1, e0);
        typeKeepingFont(doc, QString(QChar(c->letter)));
        type(diplo);
        return;
    }

    // The new sign kerned against the last character; the insertion point keeps no kerning.
    auto kerned = [&](const QString& ch, double lastFactor, double signFactor) {
        setSpacingOf(doc, e0 - 1, static_cast<float>(lastFactor * size));
        doc.setRange(e0, e0);
        const int at = type(ch);
        setSpacingOf(doc, at, static_cast<float>(signFactor * size));
        session.setUndoSteps(12);
        collapseUnkerned(doc, at + 1);
    };

    doc.setRange(e0, e0);
    const int category = charCategory(base.Pr_char, base.Pr_font, roles);
    for (const Base& b : kCapitalBases)
        if (isBase(base, b.role, b.code, roles))
            return void(type(kefalaio));
    if (category == 3)
        return void(type(kefalaio));
    for (const KernedBase& k : kKernedBases)
        if (isBase(base, k.role, k.code, roles))
            return kerned(formOf(k.form), k.last, k.sign);
    if (category == 1) {
        const int width = session.measure().textWidth(last.text, last.font, size);
        if (width >= kWideGlyph * size)
            return kerned(kefalaio, -kWideGlyph, +kWideGlyph);
        const int at = type(kanoniko);
        session.setUndoSteps(9);
        collapseUnkerned(doc, at + 1);
        return;
    }
    type(kanoniko);
}

} // namespace

void eisagogiIson(Session& session, const QString& echarKanoniko, const QString& echarKefalaio,
                  const QString& diplo)
{
    guarded(session, [&] { composeIson(session, echarKanoniko, echarKefalaio, diplo); });
}

void penIson(Session& session, const QString& full, const QString& shortForm)
{
    guarded(session, [&] {
        const int size = musicSize(session);
        DocumentPort& doc = session.document();
        const RoleFonts roles = session.roleFonts();
        const PreChar base = find_pre_char(session);
        const int e0 = doc.selectionEnd();
        bool found = false;
        for (int q = base.Pr_thesi_meta; q < e0; ++q) {
            const DocChar c = charBefore(doc, q + 1);
            if (!isIsonFont(c.font, roles))
                continue;
            const int low = lowByte(c.text);
            const auto rewrite = std::find_if(std::begin(kFullPens), std::end(kFullPens),
                                              [&](const PenRewrite& r) { return r.full == low; });
            if (rewrite != std::end(kFullPens)) {
                typeKeepingFontOver(doc, q, q + 1, QString(QChar(rewrite->shortForm)));
                Font ison;
                ison.name = session.settings().ison;
                doc.formatRange(q, q + 1, ison);
            } else if (std::find(std::begin(kShortPens), std::end(kShortPens), low) != std::end(kShortPens)) {
                found = true;
                setSpacingOf(doc, q - 1, static_cast<float>(-kPenKerning * size));
            }
        }
        doc.setRange(e0, e0);
        if (!found)
            return composeIson(session, shortForm, full, shortForm);
        composeIson(session, full, full, full);
        setSpacingOf(doc, e0, static_cast<float>(kPenKerning * size));
        doc.setRange(e0 + 1, e0 + 1);
    });
}

} // namespace qz
