/*
 * Implements the session. It lends the document host a callback for the symbol fonts, collects
 * role fonts from the settings and runs commands through the registry. Its flags emit their change
 * signal only when a value really changes. Old-sign mode and its page move together: the palette
 * button toggles both, Alt turns both on and starts the release timer, and a tick with Alt up
 * stops the timer and turns both off.
 */
#include "session.h"

#include "command_registry.h"
#include "font_families.h"

namespace qz {

Session::Session(DocumentHost& host, const Platform& platform, const CommandRegistry& commands)
    : host_(host), platform_(platform), commands_(commands)
{
    // The lambda captures this, so it must not outlive the session; the destructor withdraws it.
    host_.setSymbolFontSource([this] { return symbolFonts(); });
}

// An empty function replaces the callback so the host cannot call into a destroyed session.
Session::~Session() { host_.setSymbolFontSource({}); }

RoleFonts Session::roleFonts() const
{
    const Settings& s = settings_;
    return RoleFonts{s.normal, s.loipa, s.xronos, s.fthores, s.ison, s.palaia, s.qz};
}

QSet<QString> Session::symbolFonts() const
{
    QSet<QString> names = familyMusicFontNames();
    const Settings& s = settings_;
    // Empty role names are skipped so an unset role adds no empty font; a name already in the
    // family table collapses in the set.
    for (const QString& role : {s.normal, s.loipa, s.xronos, s.fthores, s.ison, s.palaia})
        if (!role.isEmpty())
            names.insert(role);
    return names;
}

bool Session::run(const QString& name) { return commands_.run(*this, name); }

void Session::setUndoSteps(int steps)
{
    // Returning early on an unchanged value keeps listeners from seeing a change that did not
    // happen; the other setters do the same.
    if (steps == undoSteps_)
        return;
    undoSteps_ = steps;
    Q_EMIT undoStepsChanged(steps);
}

void Session::setPhthoraGroupVisible(bool visible)
{
    if (visible == phthoraGroupVisible_)
        return;
    phthoraGroupVisible_ = visible;
    Q_EMIT phthoraGroupVisibleChanged(visible);
}

void Session::setOldSignMode(bool on)
{
    if (on == oldSignMode_)
        return;
    oldSignMode_ = on;
    Q_EMIT oldSignModeChanged(on);
}

void Session::showOldSignPage(bool shown)
{
    if (shown == oldSignPageShown_)
        return;
    oldSignPageShown_ = shown;
    Q_EMIT oldSignPageShownChanged(shown);
}

void Session::toggleOldSignMode()
{
    setOldSignMode(!oldSignMode_);
    // The page switch follows the mode: the old signs, or the quality characters back.
    showOldSignPage(oldSignMode_);
}

void Session::altPressed()
{
    setOldSignMode(true);
    showOldSignPage(true);
    // Further Alt presses while the timer runs do not signal its start again.
    if (!altTimerActive_) {
        altTimerActive_ = true;
        Q_EMIT altReleaseTimerChanged(true);
    }
}

void Session::altReleaseTick()
{
    // A tick while Alt is still held changes nothing and leaves the timer running.
    if (!altTimerActive_ || platform_.keys.altDown())
        return;
    altTimerActive_ = false;
    Q_EMIT altReleaseTimerChanged(false);
    // Listeners see the page hidden before the mode goes off.
    showOldSignPage(false);
    setOldSignMode(false);
}

} // namespace qz
