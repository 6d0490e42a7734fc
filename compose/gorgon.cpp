/*
 * Runs one gorgon press inside the guarded routine: it reads the base before the selection end,
 * chooses the sign's form, selects the last character, and lets a special base group act on it, or
 * else the ordinary rules.
 */
#include "gorgon.h"

#include "gorgon_press.h"
#include "gorgon_rules.h"

#include "context.h"
#include "core/document_port.h"
#include "core/guard.h"
#include "core/messages.h"
#include "core/session.h"

#include <exception>

namespace qz {

void eisagogiGorgo(Session& session, const QString& aristera_echar, const QString& aristera_efont,
                   const QString& deksia_echar, const QString& deksia_efont)
{
    // The trace is cleared before the guard, so a press that throws before a rule is chosen leaves
    // it empty.
    session.state<GorgonTrace>().lastRule.clear();
    runGuarded(session, [&] {
        GorgonPress p(session, aristera_echar, aristera_efont, deksia_echar, deksia_efont);
        p.B = findPreChar(session, p.doc, p.doc.selectionEnd());
        chooseVariant(p);
        // The rules start with the last character selected.
        p.e0 = p.B.caret;
        p.doc.setRange(p.e0 - 1, p.e0);
        p.L = p.doc.selectionText();
        if (!applySpecialGroup(p))
            applyOrdinaryRules(p);
    });
}

QStringList gorgonRuleNames() { return specialRuleNames() + ordinaryRuleNames(); }

} // namespace qz
