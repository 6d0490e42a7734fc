// What the desktop gives the engine besides its dialogs: the keys held now,
// timers on the event loop, the system clipboard and the desktop's "open".
#pragma once

#include "core/clipboard.h"
#include "core/key_state.h"
#include "core/os_services.h"
#include "core/tick_timer.h"

#include <QHash>
#include <QTimer>

#include <functional>

namespace qz::app {

// Alt and Ctrl as the window system holds them at this moment.
class GuiKeyState : public KeyState {
public:
    bool altDown() const override;
    bool ctrlDown() const override;
};

// A tick timer driven by a QTimer: each timeout runs the tick.
class QtTickTimer : public TickTimer {
public:
    QtTickTimer(int intervalMs, std::function<void()> onTick);
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool active() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class QtTimerFactory : public TimerFactory {
public:
    std::unique_ptr<TickTimer> makeTimer(Tick tick) override;
};

class SystemClipboard : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
};

// Files and addresses in the desktop's own programs; the keyboard table in the
// user's editor; fonts this run loaded from files withdrawn again.
class DesktopOsServices : public OsServices {
public:
    bool open(const QString& target) override;
    bool openKeyboardEditor(const QString& keyboardIni) override;
    bool removeFontResource(const QString& fontFile) override;
    // A font file this run loaded, with the id the font database gave it.
    void fontLoaded(const QString& fontFile, int id) { loadedFonts_.insert(fontFile, id); }

private:
    QHash<QString, int> loadedFonts_;
};

} // namespace qz::app
