#include "palette_model.h"

#include "core/palette_table.h"

namespace qz::app {

using namespace Qt::StringLiterals;

const std::vector<GroupSpec>& paletteGroupSpecs()
{
    static const std::vector<GroupSpec> groups = [] {
        std::vector<GroupSpec> out;
        int n = 0;
        const QString ids[] = {u"GroupBox1"_s, u"GroupBox3"_s, u"GroupXronika"_s, u"GroupAnapnoes"_s, u"GroupBox13"_s,
                               u"GroupEntasi"_s, u"GroupPena"_s, u"GroupBox17"_s, u"GroupLoipa"_s, u"Extra"_s,
                               u"GroupMetra"_s, u"GroupEndeikseis"_s};
        for (const PaletteGroup& g : paletteGroups()) {
            GroupSpec spec{ids[std::min(n++, 11)], g.caption, {}};
            for (const PaletteRow& row : g.rows) {
                QString button = row.command;
                button.chop(5);
                spec.buttons.push_back({row.command, button, {}, {}, false});
            }
            out.push_back(spec);
        }
        GroupSpec toolbar{kToolbarGroup, {}, {}};
        for (const char16_t* name : {u"SpeedButton1", u"SpeedButton27", u"SpeedButton11", u"SpeedButton12",
                                     u"SpeedButton18", u"V_H", u"show7", u"rythm"})
            toolbar.buttons.push_back({QString::fromUtf16(name) + u"Click"_s, QString::fromUtf16(name),
                                       QString::fromUtf16(name).left(4), {}, false});
        out.push_back(toolbar);
        return out;
    }();
    return groups;
}

const GroupSpec* groupSpec(const QString& id)
{
    for (const GroupSpec& g : paletteGroupSpecs())
        if (g.id == id)
            return &g;
    return nullptr;
}

std::vector<const GroupSpec*> initialMartyriaTabs() { return {}; }

} // namespace qz::app
