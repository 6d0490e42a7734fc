/*
 * Carries out the gorgon rules' actions on the document through one GorgonPress. Each action reads
 * e0, B or S and SF from the press and types through typeGorgonSign. It then sets the letter
 * spacing or vertical position of single characters and places the selection. Spacings are
 * computed from the music size before the first change, so a bad size throws before anything is
 * typed.
 */
#include "gorgon_actions.h"

#include "core/document_port.h"
#include "core/insertion.h"
#include "core/session.h"
#include "core/typing.h"

namespace qz {

namespace {

using namespace Qt::StringLiterals;

// Gives the one character at 'at' the spacing and the position that are present; the
// selection stays (every caller collapses or types next).
void formatChar(DocumentPort& doc, int at, std::optional<float> spacing, std::optional<int> position)
{
    Font f;
    f.spacing = spacing;
    f.position = position;
    doc.formatRange(at, at + 1, f);
}

void collapseAt(DocumentPort& doc, int at) { doc.setRange(at, at); }

void deleteLast(GorgonPress& p)
{
    p.doc.setRange(p.e0 - 1, p.e0);
    p.doc.typeBackspace();
}

} // namespace

int typeGorgonSign(GorgonPress& p, int at, const QString& ch, const QString& font)
{
    const Settings& s = p.session.settings();
    // The gorgon settings xgorgo and Bgorgo go with every sign; the returned end lets each caller
    // reach the new character as end - 1.
    return eisagogiAt(p.session, at, ch, font, s.xgorgo, false, s.Bgorgo);
}

void appendSign(GorgonPress& p, const QString& ch, const QString& font) { typeGorgonSign(p, p.e0, ch, font); }

void positionedAppend(GorgonPress& p, int position)
{
    // The new character is end - 1, not e0, because the insertion may type a separator ahead of
    // it.
    const int end = typeGorgonSign(p, p.e0, p.S, p.SF);
    formatChar(p.doc, end - 1, std::nullopt, position);
    collapseAt(p.doc, end);
}

void kernedAppend(GorgonPress& p, const QString& ch, const QString& font, double k, std::optional<int> position,
                  bool leaveSelected)
{
    // L widens by kern and the new sign narrows by the same amount, so the two spacings sum to
    // zero; e.g. size 20 and k = 0.1818 give 3.636 and -3.636.
    const float kern = p.spacing(k);
    formatChar(p.doc, p.e0 - 1, kern, std::nullopt);
    const int end = typeGorgonSign(p, p.e0, ch, font);
    formatChar(p.doc, end - 1, -kern, position);
    if (leaveSelected)
        p.doc.setRange(end - 1, end);
    else
        collapseAt(p.doc, end);
}

void relativeAppend(GorgonPress& p, double j, double k2, std::optional<int> position)
{
    const int size = p.size();
    const float after = p.spacing(k2);
    // L's current spacing, 0 when the read reports none, grows by j x size; e.g. spacing 2 with j
    // = -0.1 at size 20 becomes 0.
    const float s = p.doc.readRange(p.e0 - 1, p.e0).font.spacing.value_or(0.0f);
    formatChar(p.doc, p.e0 - 1, static_cast<float>(s + j * size), std::nullopt);
    const int end = typeGorgonSign(p, p.e0, p.S, p.SF);
    formatChar(p.doc, end - 1, after, position);
    collapseAt(p.doc, end);
}

void afterBaseInsert(GorgonPress& p, double k, const QString& ch, int position)
{
    // Pr_thesi_meta is the position after the base neume, so base - 1 is the neume itself and the
    // sign lands ahead of everything between the base and e0.
    const int base = p.B.Pr_thesi_meta;
    const float kern = p.spacing(k);
    // The caret comes back to the insertion point, behind what is typed at the base.
    const Anchor caret(p.doc, p.e0, Anchor::OnInsert::Move);
    formatChar(p.doc, base - 1, -kern, std::nullopt);
    const int end = typeGorgonSign(p, base, ch, p.SF);
    formatChar(p.doc, end - 1, kern, position);
    collapseAt(p.doc, caret.position());
}

void keepLineStep(GorgonPress& p)
{
    const Settings& s = p.session.settings();
    const int base = p.B.Pr_thesi_meta;
    // base - 2 is the character before the base neume; nothing changes unless it is a space and
    // the setting is on.
    if (p.doc.readRange(base - 2, base - 1).text != u" "_s || !s.diatirisi_grammis)
        return;
    // The full stop is typed first and then formatted over the same single position, so the white
    // one-point format lands on it.
    typeKeepingFontOver(p.doc, base - 2, base - 1, u"."_s);
    Font mark;
    mark.name = s.qz;
    mark.size = 1.0f;
    mark.color = kColorWhite;
    mark.spacing = 0.0f;
    p.doc.formatRange(base - 2, base - 1, mark);
}

void moveLast(GorgonPress& p, int position)
{
    formatChar(p.doc, p.e0 - 1, std::nullopt, position);
    collapseAt(p.doc, p.e0);
}

int replaceLast(GorgonPress& p, const QString& ch, const QString& font, std::optional<int> position)
{
    // After the backspace, L's slot is e0 - 1, so the replacement goes there; without a position,
    // the selection stays where the insertion left it.
    deleteLast(p);
    const int end = typeGorgonSign(p, p.e0 - 1, ch, font);
    if (position) {
        formatChar(p.doc, end - 1, std::nullopt, position);
        collapseAt(p.doc, end);
    }
    return end;
}

void replaceKernedBefore(GorgonPress& p, const QString& ch, const QString& font, double kP, double kN,
                         std::optional<int> position)
{
    const float before = p.spacing(kP), after = p.spacing(kN);
    deleteLast(p);
    // With L deleted, e0 - 2 is the character that stood before L.
    formatChar(p.doc, p.e0 - 2, before, std::nullopt);
    const int end = typeGorgonSign(p, p.e0 - 1, ch, font);
    formatChar(p.doc, end - 1, after, position);
    collapseAt(p.doc, end);
}

void replaceKernedAfter(GorgonPress& p, const QString& ch, const QString& font, double kP, double kN,
                        std::optional<int> position)
{
    const float before = p.spacing(kP), after = p.spacing(kN);
    const int end = replaceLast(p, ch, font);
    // Formatting follows the typing here, so positions are counted back from the returned end
    // rather than from e0.
    formatChar(p.doc, end - 2, before, std::nullopt);
    formatChar(p.doc, end - 1, after, position);
    collapseAt(p.doc, end);
}

void kernAroundLast(GorgonPress& p, double kP, double kN)
{
    const float before = p.spacing(kP), last = p.spacing(kN);
    // Nothing is typed, so e0 - 1 is still L and e0 - 2 the character before it.
    formatChar(p.doc, p.e0 - 2, before, std::nullopt);
    formatChar(p.doc, p.e0 - 1, last, std::nullopt);
    collapseAt(p.doc, p.e0);
}

} // namespace qz
