/*
 * Implements the engine's desktop services on Qt. Alt and Ctrl are read from the window system at
 * the moment of each call. Tick timers run on a QTimer, and the clipboard is the application
 * clipboard. Files and addresses are opened by the desktop, and font files this run registered can
 * be withdrawn again.
 */
#include "gui_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QUrl>

namespace qz::app {

bool GuiKeyState::altDown() const
{
    // queryKeyboardModifiers asks the window system for the current state, not the state of the
    // last event.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

bool GuiKeyState::ctrlDown() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

QtTickTimer::QtTickTimer(int intervalMs, std::function<void()> onTick)
{
    timer_.setInterval(intervalMs);
    // The timer is only set up here; it fires only after start().
    QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(onTick)] { tick(); });
}

std::unique_ptr<TickTimer> QtTimerFactory::makeTimer(Tick tick)
{
    return std::make_unique<QtTickTimer>(kTickIntervalMs, std::move(tick));
}

QString SystemClipboard::text() const { return QGuiApplication::clipboard()->text(); }

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

bool DesktopOsServices::open(const QString& target)
{
    if (target.isEmpty())
        return false;
    // A path on this computer opens as a file; anything else as the address it is.
    const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target) : QUrl(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool DesktopOsServices::openKeyboardEditor(const QString& keyboardIni) { return open(keyboardIni); }

bool DesktopOsServices::removeFontResource(const QString& fontFile)
{
    // Only fonts recorded through fontLoaded can be removed. The entry is dropped even when the
    // database refuses, so a second call for the same file returns false.
    const auto it = loadedFonts_.constFind(fontFile);
    if (it == loadedFonts_.constEnd())
        return false;
    const bool removed = QFontDatabase::removeApplicationFont(*it);
    loadedFonts_.erase(it);
    return removed;
}

} // namespace qz::app
