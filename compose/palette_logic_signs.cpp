// Signs with a small logic of their own: the joined yporroi, the lowered time
// signs, the breath mark, the "~" kerned against what it follows, the measure
// signs after a diastole, the reference marks, the new paragraph and the
// old-sign pair of pa2.
#include "palette_logic_support.h"

#include "core/command_names.h"
#include "core/paragraph_format.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/insertion.h"
#include "core/nearest.h"
#include "core/session.h"
#include "core/typing.h"

#include "settings/number.h"

using namespace Qt::StringLiterals;

namespace qz::special {

namespace {

// b21: a joined sign typed in the font the text already has, then given the loipa
// font and the music size; nothing else of its look is touched.
void joinedYporroi(Session& session)
{
    DocumentPort& doc = session.document();
    typeKeepingFont(doc, sym(0xF09F));
    Font f;
    f.name = session.settings().loipa;
    f.size = static_cast<float>(musicSize(session));
    formatLastTyped(doc, f);
}

// ka8, ka9: a time sign in the gorgon's look, lowered by one and a half music sizes.
void loweredTimeSign(Session& session, const QString& ch, QString Settings::*font)
{
    const Settings& s = session.settings();
    eisagogiOrStop(session, ch, s.*font, s.xgorgo, false, s.Bgorgo);
    Font f;
    f.position = nearest(musicSize(session) * -1.5);
    formatLastTyped(session.document(), f);
    session.setUndoSteps(10);
}

// kar5: the breath mark; pressed again right after itself it alternates between the
// single and the double mark, and after a diastole it is kerned into it.
void breathMark(Session& session)
{
    guarded(session, [&] {
        const QString& fthores = session.settings().fthores;
        DocumentPort& doc = session.document();
        const int end = doc.selectionEnd();
        const DocChar prev = charBefore(doc, end);
        const int low = prev.text.isEmpty() ? -1 : (prev.text[0].unicode() & 0xFF);
        const bool markBefore = isFthoresFont(prev.font, session.roleFonts());
        if (markBefore && low == 0x22) {
            doc.setRange(end - 1, end);
            doc.typeBackspace();
            typeNeume(session, sym(0xF027), fthores);
        } else if (markBefore && low == 0x27) {
            doc.setRange(end - 1, end);
            doc.typeBackspace();
            typeNeume(session, u"\""_s, fthores);
        } else if (isKernedBar(session, prev)) {
            Font bar;
            bar.spacing = static_cast<float>(musicSize(session) * 0.21);
            doc.formatRange(end - 1, end, bar);
            doc.setRange(end, end);
            typeNeume(session, sym(0xF027), fthores);
            Font flush;
            flush.spacing = 0.0f;
            formatLastTyped(doc, flush);
            session.setUndoSteps(12);
        } else {
            doc.setRange(end, end);
            typeNeume(session, sym(0xF027), fthores);
        }
    });
}

// m8: "~" pulled a tenth of the music size into what it follows, unless that is U+F025.
void kernedTilde(Session& session)
{
    guarded(session, [&] {
        const QString& normal = session.settings().normal;
        DocumentPort& doc = session.document();
        const int end = doc.selectionEnd();
        if (charBefore(doc, end).text == sym(0xF025)) {
            doc.setRange(end, end);
            typeNeume(session, u"~"_s, normal);
            return;
        }
        const int size = musicSize(session);
        Font before;
        before.spacing = static_cast<float>(size * -0.1);
        doc.formatRange(end - 1, end, before);
        doc.setRange(end, end);
        typeNeume(session, u"~"_s, normal);
        Font after;
        after.spacing = static_cast<float>(size * 0.1);
        formatLastTyped(doc, after);
        session.setUndoSteps(13);
    });
}

// dm13 to dm15: after the diastole "P" the joined forms, otherwise the plain measure signs.
void measureSign(Session& session, char16_t afterP, char16_t plain)
{
    guarded(session, [&] {
        const Settings& s = session.settings();
        DocumentPort& doc = session.document();
        const int end = doc.selectionEnd();
        const DocChar prev = charBefore(doc, end);
        const bool joined = prev.text == sym(0xF050) && isByzantinaFont(prev.font, session.roleFonts());
        doc.setRange(end, end);
        eisagogi(session, QString(QChar(joined ? afterP : plain)), s.normal, s.xmetra, s.Smetra, s.Bmetra);
    });
}

// par1 to par4: a reference mark of the small-sign font, raised above the line.
void referenceMark(Session& session, char16_t mark, double raise)
{
    const Settings& s = session.settings();
    eisagogiOrStop(session, QString(QChar(mark)), s.qz, s.xendikseis, false, s.bendikseis);
    Font f;
    f.position = nearest(musicSize(session) * raise);
    formatLastTyped(session.document(), f);
    session.setUndoSteps(10);
}

// SpeedButton14: a new paragraph in the music's paragraph format.
void newParagraph(Session& session)
{
    typeNeume(session, u"\r"_s, session.settings().normal);
    formatMusicParagraphs(session);
}

} // namespace

void registerSigns(CommandRegistry& registry)
{
    registry.add(cmd::b21Click, joinedYporroi);
    registry.add(cmd::ka8Click, [](Session& session) { loweredTimeSign(session, sym(0x00A9), &Settings::normal); });
    registry.add(cmd::ka9Click, [](Session& session) { loweredTimeSign(session, u"M"_s, &Settings::loipa); });
    registry.add(cmd::kar5Click, breathMark);
    registry.add(cmd::m8Click, kernedTilde);
    registry.add(cmd::dm13Click, [](Session& session) { measureSign(session, 0xF0A5, u']'); });
    registry.add(cmd::dm14Click, [](Session& session) { measureSign(session, 0xF0A6, u'}'); });
    registry.add(cmd::dm15Click, [](Session& session) { measureSign(session, 0xF0A7, u'|'); });
    registry.add(cmd::par1Click, [](Session& session) { referenceMark(session, u'a', 0.8); });
    registry.add(cmd::par2Click, [](Session& session) { referenceMark(session, u'b', 0.8); });
    registry.add(cmd::par3Click, [](Session& session) { referenceMark(session, u'c', 0.8); });
    registry.add(cmd::par4Click, [](Session& session) { referenceMark(session, u'd', 0.6); });
    registry.add(cmd::SpeedButton14Click, newParagraph);
    registry.add(cmd::pa2Click, [](Session& session) {
        typeNeume(session, u"s"_s, session.settings().palaia);
        typeNeume(session, u"x"_s, session.settings().palaia);
    });
}

} // namespace qz::special
