#include "insertion.h"

#include "document_port.h"
#include "font_roles.h"
#include "guard.h"
#include "messages.h"
#include "nearest.h"
#include "session.h"
#include "typing.h"

#include "settings/number.h"

#include <exception>
#include <optional>

namespace qz {

namespace {

using namespace Qt::StringLiterals;

const QString kNoColourMessage = u"Επέλεξε ένα βασικό χρώμα από τις ρυθμίσεις Γραμματοσειρών"_s;

// The one-point separator's format in the small-sign font.
Font separatorFont(const Session& session)
{
    Font f;
    f.name = session.settings().qz;
    f.size = 1.0f;
    f.shadow = false;
    f.spacing = 0.0f;
    f.scaling = 100;
    f.language = kLanguageGreek;
    return f;
}

bool oneOf(const QString& ch, const QStringList& list) { return list.contains(ch); }

bool lowered(const QString& echar, const QString& efont, const RoleFonts& roles)
{
    static const QStringList xronos = {u"s"_s, u"d"_s, u"f"_s, u"j"_s, u"k"_s, u"l"_s, u";"_s,
                                       u"S"_s, u"D"_s, u"F"_s, u"J"_s, u"K"_s, u"L"_s, u":"_s};
    return isLoweredSign(echar, efont, roles) || (oneOf(echar, xronos) && isXronosFont(efont, roles));
}

// The phthorai after which the phthora group stays closed (every other phthora keeps it open).
bool closesPhthoraGroup(const QString& echar)
{
    static const QStringList closing = {u"%"_s, u"^"_s, u"&"_s, u"5"_s, u"6"_s, u"7"_s, u"Y"_s, u"\""_s,
                                        u"'"_s, u"©"_s, u"b"_s, u"n"_s, u"t"_s, u"y"_s, u"A"_s, u"S"_s,
                                        u"a"_s, u"s"_s, u"Z"_s, u"X"_s, u"z"_s, u"x"_s};
    return closing.contains(echar);
}

const QString kParagraphMark = u"\r"_s;

// Where a caret set at p stands, given what (p - 1, p) reads: p, or before the final mark
// when p is past it (only a selection can end there, and it then reads the final mark).
int caretFor(const DocumentPort& doc, int p, const RangeRead& before)
{
    if (before.text == kParagraphMark && doc.readRange(p, p + 1).text.isEmpty())
        return p - 1;
    return p;
}

// Types the separator the sign needs before it, reading what stands before e (the
// selection's end, or the caret the selection collapses to when collapseFirst). Gives where
// the sign goes, or nothing when the selection's end is still to be asked.
std::optional<int> typeSeparator(Session& session, DocumentPort& doc, std::optional<int> knownEnd, bool collapseFirst,
                                 const QString& echar, const QString& efont)
{
    const RoleFonts roles = session.roleFonts();
    if (!needsSeparator(echar, efont, roles))
        return std::nullopt;
    const bool elafron = echar == u"H"_s || echar == u"h"_s;
    if (elafron && isByzantinaFont(efont, roles) && session.settings().diatirisi_synexes_elafron) {
        // A white full stop keeps the continuous elafron on the line of the sign before it.
        doc.insertAfter(u"."_s);
        const int end = doc.selectionEnd();
        Font f = separatorFont(session);
        f.color = kColorWhite;
        doc.formatRange(end - 1, end, f);
        session.setUndoSteps(15);
        return end;
    }
    int end = knownEnd ? *knownEnd : doc.selectionEnd();
    RangeRead before = doc.readRange(end - 1, end);
    const int caret = caretFor(doc, end, before);
    if (collapseFirst && caret != end) {
        end = caret;
        before = doc.readRange(end - 1, end);
    }
    if (charCategory(before.text, before.font.name.value_or(QString()), roles) == 6)
        return caret;
    doc.insertAfter(u" "_s);  // at the caret, the selection's end
    doc.formatRange(caret, caret + 1, separatorFont(session));
    session.setUndoSteps(15);
    return caret + 1;
}

// The sign's look, place, colour and language, written in that order to (end - 1, end);
// ends collapsed at end. A refused colour falls back to black with a message.
void formatSign(Session& session, DocumentPort& doc, int end, const QString& echar, const QString& efont,
                int ecolor, bool Eskia, bool eBold)
{
    Font look;
    look.name = efont;
    look.shadow = Eskia;
    look.spacing = 0.0f;
    look.scaling = 100;
    look.bold = eBold;
    auto place = [&] {
        Font f;
        f.position = lowered(echar, efont, session.roleFonts()) ? loweredPosition(session.settings().MMegethos) : 0;
        f.size = static_cast<float>(requireInt(session.settings().MMegethos));
        return f;
    };
    Font colour;
    colour.color = ecolor;
    Font language;
    language.language = kLanguageGreek;

    // One by one, as a refused value or a bad size setting needs.
    auto stepByStep = [&] {
        doc.setRange(end - 1, end);
        doc.setSelectionFont(look);
        doc.setSelectionFont(place());
        try {
            doc.setSelectionFont(colour);
        } catch (const PortError&) {
            colour.color = 0;
            doc.setSelectionFont(colour);
            session.prompts().message(messages::kAttention, kNoColourMessage);
        }
        doc.setSelectionFont(language);
        doc.setRange(end, end);
    };

    // The attributes do not overlap, so one write gives them all; the caret takes them too,
    // as the format of the sign before it.
    Font all = look;
    try {
        const Font where = place();
        all.position = where.position;
        all.size = where.size;
    } catch (const std::exception&) {
        stepByStep();  // fails where the size is read, after the look is written
        return;
    }
    all.color = colour.color;
    all.language = language.language;
    try {
        doc.formatRange(end - 1, end, all);
    } catch (const PortError&) {
        stepByStep();
        return;
    }
    doc.setSelectionFont(all);
}

// eisagogi from a known selection end (knownEnd), or from the one the port reports; with
// collapseFirst as if the selection had first been collapsed there (collapsedThere: it was). Gives the position after
// the sign, or nothing when the document failed (the message is shown).
std::optional<int> typeSign(Session& session, std::optional<int> knownEnd, bool collapseFirst, const QString& echar,
                            const QString& efont, int ecolor, bool Eskia, bool eBold, bool collapsedThere = false)
{
    std::optional<int> end;
    try {
        DocumentPort& doc = session.document();
        session.setUndoSteps(10);
        const std::optional<int> at = typeSeparator(session, doc, knownEnd, collapseFirst, echar, efont);
        const int caret = at ? *at : (knownEnd ? *knownEnd : doc.selectionEnd());
        if (at || !collapsedThere)
            doc.setRange(caret, caret);
        Font typing;
        typing.name = u"tahoma"_s;
        doc.setSelectionFont(typing);
        doc.typeText(echar);
        // A caret set past the final mark stands before it: only then is the end to be asked.
        end = at ? *at + static_cast<int>(echar.size()) : doc.selectionEnd();
        formatSign(session, doc, *end, echar, efont, ecolor, Eskia, eBold);
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        end.reset();
    }
    session.setPhthoraGroupVisible(isFthoresFont(efont, session.roleFonts()) && !closesPhthoraGroup(echar));
    return end;
}

} // namespace

int loweredPosition(const QString& musicSize)
{
    return -nearest(requireInt(musicSize) * 0.1363);
}

bool eisagogi(Session& session, const QString& echar, const QString& efont, int ecolor, bool Eskia, bool eBold)
{
    return typeSign(session, std::nullopt, false, echar, efont, ecolor, Eskia, eBold).has_value();
}

int eisagogiAt(Session& session, int at, const QString& echar, const QString& efont, int ecolor, bool Eskia,
               bool eBold)
{
    session.document().setRange(at, at);
    const std::optional<int> end = typeSign(session, at, true, echar, efont, ecolor, Eskia, eBold, true);
    if (!end)
        throw FailureShown();
    return *end;
}

void eisagogiOrStop(Session& session, const QString& echar, const QString& efont, int ecolor, bool Eskia,
                    bool eBold)
{
    if (!eisagogi(session, echar, efont, ecolor, Eskia, eBold))
        throw FailureShown();
}

bool EisagogiPalaia(Session& session, const QString& chN, const QString& fonN, const QString& chP,
                    const QString& fonP, int xroma, bool skia, bool bold)
{
    if (session.keys().altDown() || session.oldSignMode())
        return eisagogi(session, chP, fonP, xroma, skia, bold);
    try {
        DocumentPort& doc = session.document();
        const RoleFonts roles = session.roleFonts();
        const int b = doc.selectionEnd();
        auto charAt = [&](int from) {
            const RangeRead read = doc.readRange(from, from + 1);
            return std::pair{read.text, read.font.name.value_or(QString())};
        };
        bool keepOnLine = false;
        if (chN == u"k"_s && isByzantinaFont(fonN, roles) && b >= 2) {
            const auto [twoBack, twoBackFont] = charAt(b - 2);
            const auto [previous, previousFont] = charAt(b - 1);
            keepOnLine = twoBack == QString(QChar(0xF06A)) && isByzantinaFont(twoBackFont, roles) &&
                         (previous == QString(QChar(0xF022)) || previous == QString(QChar(0xF027))) &&
                         isFthoresFont(previousFont, roles);
        }
        if (!keepOnLine)  // typed as if the selection were first collapsed at its end
            return typeSign(session, b, true, chN, fonN, xroma, skia, bold).has_value();
        doc.setRange(b, b);
        if (!eisagogi(session, chN, fonN, xroma, skia, bold))
            return false;
        const int e = doc.selectionEnd();
        doc.setRange(e - 2, e - 1);
        Font white;
        white.color = kColorWhite;
        doc.setSelectionFont(white);
        typeKeepingFont(doc, u"."_s);
        doc.setRange(e, e);
        session.setUndoSteps(16);
        return true;
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        return false;
    }
}

bool Eisagogixronos(Session& session, const QString& echarAr, const QString& efontAr, const QString& echarDe,
                    const QString& efontDe)
{
    const Settings& s = session.settings();
    try {
        DocumentPort& doc = session.document();
        const int end = doc.selectionEnd();
        doc.setRange(end - 1, end);
        const QString previous = doc.selectionText();
        const QString previousFont = doc.selectionFont().name.value_or(QString());
        auto sameLetter = [&](const QString& a) {
            return !previous.isEmpty() && !a.isEmpty() && (previous[0].unicode() & 0xFF) == (a[0].unicode() & 0xFF);
        };
        if (sameLetter(echarDe) && previousFont == efontDe) {
            doc.typeBackspace();
            return eisagogi(session, echarAr, efontAr, s.xfthores, s.Sfthores, s.bfthores);
        }
        if (sameLetter(echarAr) && previousFont == efontAr) {
            doc.typeBackspace();
            return eisagogi(session, echarDe, efontDe, s.xfthores, s.Sfthores, s.bfthores);
        }
        const bool afterLowered = isLoweredSign(previous.left(1), previousFont, session.roleFonts());
        doc.setRange(end, end);
        if (afterLowered)
            return eisagogi(session, echarAr, efontAr, s.xmartyries, s.Smartyries, s.Bmartyries);
        return eisagogi(session, echarDe, efontDe, s.xmartyries, s.Smartyries, s.Bmartyries);
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        return false;
    }
}

} // namespace qz
