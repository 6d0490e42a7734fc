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

void typeSeparator(Session& session, DocumentPort& doc, const QString& echar, const QString& efont)
{
    const RoleFonts roles = session.roleFonts();
    if (!needsSeparator(echar, efont, roles))
        return;
    const bool elafron = echar == u"H"_s || echar == u"h"_s;
    if (elafron && isByzantinaFont(efont, roles) && session.settings().diatirisi_synexes_elafron) {
        // A white full stop keeps the continuous elafron on the line of the sign before it.
        doc.insertAfter(u"."_s);
        const int end = doc.selectionEnd();
        doc.setRange(end - 1, end);
        Font f = separatorFont(session);
        f.color = kColorWhite;
        doc.setSelectionFont(f);
        session.setUndoSteps(15);
        return;
    }
    const int end = doc.selectionEnd();
    doc.setRange(end - 1, end);
    const QString before = doc.selectionText();
    const QString beforeFont = doc.selectionFont().name.value_or(QString());
    if (charCategory(before, beforeFont, roles) == 6)
        return;
    doc.insertAfter(u" "_s);
    const int after = doc.selectionEnd();
    doc.setRange(after - 1, after);
    doc.setSelectionFont(separatorFont(session));
    session.setUndoSteps(15);
}

} // namespace

int loweredPosition(const QString& musicSize)
{
    return -nearest(requireInt(musicSize) * 0.1363);
}

bool eisagogi(Session& session, const QString& echar, const QString& efont, int ecolor, bool Eskia, bool eBold)
{
    bool typed = true;
    try {
        DocumentPort& doc = session.document();
        session.setUndoSteps(10);
        typeSeparator(session, doc, echar, efont);
        typeAtEnd(doc, echar);
        const int end = doc.selectionEnd();
        doc.setRange(end - 1, end);

        Font look;
        look.name = efont;
        look.shadow = Eskia;
        look.spacing = 0.0f;
        look.scaling = 100;
        look.bold = eBold;
        doc.setSelectionFont(look);

        Font place;
        place.position = lowered(echar, efont, session.roleFonts()) ? loweredPosition(session.settings().MMegethos) : 0;
        place.size = static_cast<float>(requireInt(session.settings().MMegethos));
        doc.setSelectionFont(place);

        Font colour;
        colour.color = ecolor;
        try {
            doc.setSelectionFont(colour);
        } catch (const PortError&) {
            colour.color = 0;
            doc.setSelectionFont(colour);
            session.prompts().message(messages::kAttention, kNoColourMessage);
        }

        Font language;
        language.language = kLanguageGreek;
        doc.setSelectionFont(language);
        doc.setRange(end, end);
    } catch (const std::exception&) {
        session.prompts().message(messages::kAttention, messages::kNoActiveDocument);
        typed = false;
    }
    session.setPhthoraGroupVisible(isFthoresFont(efont, session.roleFonts()) && !closesPhthoraGroup(echar));
    return typed;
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
            doc.setRange(from, from + 1);
            return std::pair{doc.selectionText(), doc.selectionFont().name.value_or(QString())};
        };
        bool keepOnLine = false;
        if (chN == u"k"_s && isByzantinaFont(fonN, roles) && b >= 2) {
            const auto [twoBack, twoBackFont] = charAt(b - 2);
            const auto [previous, previousFont] = charAt(b - 1);
            keepOnLine = twoBack == QString(QChar(0xF06A)) && isByzantinaFont(twoBackFont, roles) &&
                         (previous == QString(QChar(0xF022)) || previous == QString(QChar(0xF027))) &&
                         isFthoresFont(previousFont, roles);
        }
        doc.setRange(b, b);
        if (!keepOnLine)
            return eisagogi(session, chN, fonN, xroma, skia, bold);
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
