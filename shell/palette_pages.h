// The palette's places that hold two groups, one shown at a time, and the
// other switchable parts of both palettes: the tempo group, the martyriae
// swap, the initial-martyria panel and the background label of the phthora
// area. Both palettes show the same state, so it lives once in the session;
// the windows follow changed().
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <vector>

namespace qz {

class Session;

// One two-page place of the palette.
enum class PagePlace { Anavasi, Katavasi, Poiotita, Iso, Martyries };
inline constexpr int kPagePlaces = 5;

struct PageSwitch {
    PagePlace place;
    QString command;       // the switch, e.g. "show2Click"
    QString firstGroup;    // shown while the counter is 0
    QString secondGroup;   // shown while it is 1
    QString firstShape;    // indicator of the first page
    QString secondShape;   // indicator of the second page
};

const std::vector<PageSwitch>& pageSwitches();
// The switch whose place shows this group on either page; nullptr when none.
const PageSwitch* pageSwitchOfGroup(const QString& group);

class PaletteShellState : public QObject {
    Q_OBJECT
public:
    int page(PagePlace place) const { return pages_[static_cast<int>(place)]; }
    void setPage(PagePlace place, int page);
    void flipPage(PagePlace place) { setPage(place, 1 - page(place)); }

    // GroupBox17 "Χρονική Αγωγή", hidden and shown on alternate show7 presses.
    bool timeGroupShown() const { return timeGroupShown_; }
    void toggleTimeGroup();

    // A right click on m8 or o5 swaps the two martyriae groups with a counter of its
    // own, leaving the indicators as they are.
    void swapMartyriae();
    // Which martyriae group shows: the page switch and the swap together.
    bool secondMartyriaeShown() const { return (page(PagePlace::Martyries) == 1) != martyriaeSwapped_; }

    // PanelArktikes and the label Label2 behind the phthora area.
    bool initialMartyriaeShown() const { return arktikes_; }
    bool backgroundLabelShown() const { return label2_; }
    void setInitialMartyriaeShown(bool shown);
    void setBackgroundLabelShown(bool shown);

Q_SIGNALS:
    void changed();

private:
    std::array<int, kPagePlaces> pages_{};
    bool timeGroupShown_ = true;
    bool martyriaeSwapped_ = false;
    bool arktikes_ = false;
    bool label2_ = true;
};

// The page a place shows: the quality place follows the session's old-sign page (the
// old-sign mode and Alt drive it), the others their counters.
int shownPage(Session& session, PagePlace place);
// Whether a group is showing now; groups outside the two-page places, the tempo group
// and the initial-martyria panel answer true.
bool groupShown(Session& session, const QString& group);

} // namespace qz
