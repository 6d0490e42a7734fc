// The rule tables of the gorgon composition: the rules for ordinary bases and
// the five groups of special bases. Within a table the first rule whose
// condition holds is carried out and ends the press.
#pragma once

#include "gorgon_press.h"

#include "core/session.h"

#include <QStringList>

#include <optional>

namespace qz {

// The undo step count of a rule that leaves it as the core insertion set it.
inline constexpr int kUndoAsTyped = -1;

// The rules for ordinary bases, G1 to G11q.
void applyOrdinaryRules(GorgonPress& p);
QStringList ordinaryRuleNames();

// The groups V, A0, 9E, I and J; false when B belongs to none of them.
bool applySpecialGroup(GorgonPress& p);
QStringList specialRuleNames();

// The glyph of the loipa font that draws "@", "#", "^", "&", "!" or "~" joined to the neume
// before it (on the apostrophe and on the loipa neumes ending in A0).
std::optional<char16_t> joinedGlyph(const QString& sign);

// The signs that take the lowered or kerned placement on j, = and +: the ten digit signs
// of the loipa role, the gorgon "r" and the two small signs U+0090 and U+00AE.
inline constexpr std::u16string_view kDigitSignsAndR = u"~!@#$%^&*(r\u0090\u00AE";

// Keeps the rule's name in the session's GorgonTrace.
void recordGorgonRule(GorgonPress& p, const char* rule);

// Records the rule, carries out its action, then sets the undo step count it names.
template <typename Action>
void follow(GorgonPress& p, const char* rule, int undo, Action&& action)
{
    recordGorgonRule(p, rule);
    action();
    if (undo != kUndoAsTyped)
        p.session.setUndoSteps(undo);
}

} // namespace qz
