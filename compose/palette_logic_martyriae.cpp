// The martyriae of the Μαρτυρίες group that follow the "Κάτω" check box: while
// it is on they type the lower-register letters of the phthora font; the o
// buttons then clear it, the m buttons leave it on for the next letter.
#include "palette_logic_support.h"

#include "martyria.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/document_port.h"
#include "core/insertion.h"
#include "core/nearest.h"
#include "core/session.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qz::special {

namespace {

struct RegisterMartyria {
    QString command;
    char16_t middle;   // CheckBox1 off: in the normal role
    char16_t lower;    // CheckBox1 on: in the fthores role
    bool clearsKato;
};

const std::vector<RegisterMartyria>& registerMartyriae()
{
    static const std::vector<RegisterMartyria> table = {
        {cmd::o1Click, u'&', u'A', true},  {cmd::o2Click, u'!', u'S', true},  {cmd::o4Click, u'#', u'Z', true},
        {cmd::o6Click, u'%', u'x', true},  {cmd::o8Click, u'$', u'X', true},  {cmd::m4Click, u'3', u'z', false},
        {cmd::m5Click, u'4', u'a', false}, {cmd::m6Click, u'5', u's', false},
    };
    return table;
}

void typeMartyria(Session& session, const QString& ch, const QString& font)
{
    const Settings& s = session.settings();
    eisagogiOrStop(session, ch, font, s.xmartyries, s.Smartyries, s.Bmartyries);
}

} // namespace

void registerLowerRegister(CommandRegistry& registry)
{
    for (const RegisterMartyria& row : registerMartyriae())
        registry.add(row.command, [&row](Session& session) {
            bool& kato = session.composition().kato;
            if (!kato) {
                typeMartyria(session, QString(QChar(row.middle)), session.settings().normal);
                return;
            }
            typeMartyria(session, QString(QChar(row.lower)), session.settings().fthores);
            if (row.clearsKato)
                kato = false;
        });

    // The bar of the lower register stands raised.
    registry.add(cmd::o9Click, [](Session& session) {
        typeMartyria(session, u"|"_s, session.settings().fthores);
        bool& kato = session.composition().kato;
        if (!kato)
            return;
        Font raised;
        raised.position = nearest(musicSize(session) * 0.3);
        formatLastTyped(session.document(), raised);
        session.setUndoSteps(9);
        kato = false;
    });

    // The main window's check box "Κάτω", which the palettes' Speed_Kato follows.
    registry.add(cmd::CheckBox1Click, [](Session& session) {
        session.composition().kato = !session.composition().kato;
    });
    // The initial-martyria panel's radio buttons "Κάτω" and "Πάνω".
    registry.add(cmd::MartyriaKatoClick, [](Session& session) { session.state<MartyriaPlacement>().kato = true; });
    registry.add(cmd::MartyriaPanoClick, [](Session& session) { session.state<MartyriaPlacement>().kato = false; });
}

} // namespace qz::special
