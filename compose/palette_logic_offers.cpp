// The kentimata and yporroi offers and the apostrophe with a gorgon: neumes
// that look at the music before them first.
#include "palette_logic_support.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/font_roles.h"
#include "core/insertion.h"
#include "core/nearest.h"
#include "core/session.h"

using namespace Qt::StringLiterals;

namespace qz::special {

namespace {

// The previous music character is a kentima, U+F06A of a Byzantina font.
bool afterKentima(Session& session, const PreChar& p)
{
    return p.Pr_char == sym(0xF06A) && isByzantinaFont(p.Pr_font, session.roleFonts());
}

// The yporroi's apostrophe, or its old sign in old-sign mode.
void typeApostrophe(Session& session)
{
    const Settings& s = session.settings();
    EisagogiPalaia(session, u"'"_s, s.normal, u"'"_s, s.palaia, s.xnormal, false, s.bkanonika);
}

// With the option on, a kentima before offers its two forms; otherwise `fallback` types.
void offer(Session& session, bool option, const QString& anchor, const QStringList& items,
           const std::function<void()>& fallback)
{
    guarded(session, [&] {
        const PreChar p = find_pre_char(session);
        if (option && afterKentima(session, p))
            openMenu(session, anchor, commandMenu(items));
        else
            fallback();
    });
}

// Turns a kentima before into the joined sign `joined` of the loipa font; otherwise `fallback` types.
void joinKentima(Session& session, char16_t joined, const std::function<void()>& fallback)
{
    guarded(session, [&] {
        const PreChar p = find_pre_char(session);
        if (!afterKentima(session, p)) {
            fallback();
            return;
        }
        DocumentPort& doc = session.document();
        doc.setRange(p.Pr_thesi_meta - 1, p.Pr_thesi_meta);
        doc.typeBackspace();
        typeNeume(session, sym(joined), session.settings().loipa);
    });
}

// An apostrophe and a gorgon after it; a diastole before them is kerned under the pair.
void apostropheWithGorgon(Session& session, char16_t gorgon, QString Settings::*gorgonFont)
{
    guarded(session, [&] {
        const Settings& s = session.settings();
        DocumentPort& doc = session.document();
        const int end = doc.selectionEnd();
        const bool kern = isKernedBar(session, charBefore(doc, end));
        if (kern) {
            const int size = musicSize(session);
            Font bar;
            bar.spacing = static_cast<float>(size * 0.21);
            bar.position = nearest(size * 0.3);
            doc.formatRange(end - 1, end, bar);
        }
        doc.setRange(end, end);
        typeNeume(session, u"'"_s, s.normal);
        eisagogiOrStop(session, sym(gorgon), s.*gorgonFont, s.xgorgo, false, s.Bgorgo);
        if (kern) {
            Font flush;
            flush.spacing = 0.0f;
            formatLastTyped(doc, flush);
            session.setUndoSteps(13);
        }
    });
}

} // namespace

void registerOffers(CommandRegistry& registry)
{
    registry.add(cmd::a3Click, [](Session& session) {
        offer(session, session.settings().apostrofos_kentimata, u"a3"_s, {cmd::a10Click, cmd::a11Click},
              [&] { typeNeume(session, u"x"_s, session.settings().normal); });
    });
    registry.add(cmd::a11Click, [](Session& session) {
        joinKentima(session, 0xF09E, [&] { typeNeume(session, u"x"_s, session.settings().normal); });
    });
    registry.add(cmd::c13Click, [](Session& session) {
        offer(session, session.settings().apostrofos_yporoi, u"c13"_s, {cmd::c15Click, cmd::c16Click},
              [&] { typeApostrophe(session); });
    });
    registry.add(cmd::c16Click, [](Session& session) {
        joinKentima(session, 0xF0A0, [&] { typeApostrophe(session); });
    });
    registry.add(cmd::c14Click, [](Session& session) { apostropheWithGorgon(session, 0xF0D0, &Settings::normal); });
    registry.add(cmd::c17Click, [](Session& session) { apostropheWithGorgon(session, 0xF0A5, &Settings::loipa); });
}

} // namespace qz::special
