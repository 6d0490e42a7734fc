#include "breath_time.h"

#include "core/session.h"

#include <optional>

namespace qz::quality {

namespace {

constexpr FontRole Normal = FontRole::Normal;
constexpr FontRole Loipa = FontRole::Loipa;
constexpr Colours G = Colours::Gorgo;

// The forms of the breath mark and how each turns into the next when pressed again.
// The flag remembers that the round has reached its lowered half: the lowered "M"
// and the lowered U+00A9, after which the plain "M" starts the round again.
struct BreathRule {
    char16_t last;                 // the last character: this low byte in this role
    FontRole role;
    std::optional<bool> whenFlag;  // empty: whatever the flag
    Sign next;
    std::optional<bool> setFlag;
    bool lowered;                  // lowered by 1.5 sizes, undo step count 10
};
constexpr BreathRule kBreathRules[] = {
    {u'M', Loipa, false, {0x00A9, Normal, G}, std::nullopt, false},
    {0xA9, Normal, false, {u'<', Loipa, G}, std::nullopt, false},
    {u'<', Loipa, std::nullopt, {u'>', Loipa, G}, std::nullopt, false},
    {u'>', Loipa, std::nullopt, {u'M', Loipa, G}, true, true},
    {u'M', Loipa, std::nullopt, {0x00A9, Normal, G}, std::nullopt, true},
    {0xA9, Normal, std::nullopt, {u'M', Loipa, G}, false, false},
};

constexpr char16_t kHighBases[] = {0xF03D, 0xF02B, 0xF048, 0xF03B};

} // namespace

void breathMark(Session& session)
{
    Composer c(session);
    const PreChar base = find_pre_char(session);
    const int e = c.doc().selectionEnd();
    bool& flag = session.composition().breathMark;
    const DocChar l = c.last();
    for (const BreathRule& rule : kBreathRules) {
        if (!c.sameLetter(l, rule.last, rule.role) || (rule.whenFlag && *rule.whenFlag != flag))
            continue;
        if (rule.setFlag)
            flag = *rule.setFlag;
        c.replaceLast(rule.next);
        if (rule.lowered) {
            const int at = c.doc().selectionEnd() - 1;
            Font low;
            low.position = c.round(-1.5);
            c.format(at, low);
            c.collapse(at + 1);
            c.steps(10);
        }
        return;
    }
    c.collapse(e);
    const bool high = c.isOneOf(base, kHighBases, Normal) || c.category(base) == 3;
    c.type(high ? Sign{0x00A9, Normal, G} : Sign{u'M', Loipa, G});
}

} // namespace qz::quality
