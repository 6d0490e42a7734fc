/*
 * Owns the desktop session and drives the program's life. open reads the home, fonts and document
 * and wires the session's signals; start builds both palettes and then shows the about window or
 * goes straight to aboutClosed; quit closes the document windows before the exit save. Most
 * actions end in refreshAll, which redraws button faces only when the settings or old-sign mode
 * changed, then refreshes both palettes and the titles. An application-wide event filter turns
 * keys typed in either palette into engine key actions. One palette is shown at a time, vertical
 * when the placement is "V" and horizontal otherwise.
 */
#include "desktop.h"

#include "about_window.h"
#include "desktop_session.h"
#include "app/docview/document_window.h"
#include "keyboard_field.h"
#include "music_fonts.h"
#include "palette_window.h"

#include "core/command_names.h"
#include "core/command_registry.h"
#include "core/command_table.h"
#include "core/session.h"
#include "extras/recovery.h"
#include "extras/utility_state.h"
#include "keyboard/capture_field.h"
#include "keyboard/key_handler.h"
#include "keyboard/keyboard_state.h"
#include "shell/palette_pages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

namespace qz::app {

using namespace Qt::StringLiterals;

namespace {

// The main menu of both palettes: menu, item, command. Items whose window is not
// part of the program yet are shown disabled rather than doing nothing.
// The main menu's menus, in order; their items are the command table's rows.
const QLatin1StringView kMainMenus[] = {groups::menuSettings, groups::menuAutomations, groups::menuView,
                                        groups::menuHelp};

// Minus and plus count only from the numeric keypad, and every unlisted key gives Key::Other. F1
// to F12 map by offset, so Qt::Key_F3 gives Key::F1 + 2, which relies on the engine's F keys being
// consecutive.
std::optional<Key> keyOfEvent(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Alt: return Key::Alt;
    case Qt::Key_Z: return Key::Z;
    case Qt::Key_K: return Key::K;
    case Qt::Key_H: return Key::H;
    case Qt::Key_Minus: return e->modifiers().testFlag(Qt::KeypadModifier) ? Key::NumpadMinus : Key::Other;
    case Qt::Key_Plus: return e->modifiers().testFlag(Qt::KeypadModifier) ? Key::NumpadPlus : Key::Other;
    default:
        break;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (e->key() - Qt::Key_F1));
    return Key::Other;
}

} // namespace

// Both prompt callbacks ask for the palette that is visible when they are called. Before start
// builds the palettes, visiblePalette is null, so dialogs open without a parent and menus open at
// the mouse pointer.
Desktop::Desktop(const DesktopOptions& options) : options_(options), room_(std::make_unique<DesktopSession>())
{
    DialogPrompts& prompts = room_->prompts();
    prompts.parentWindow = [this]() -> QWidget* { return visiblePalette(); };
    prompts.anchorPosition = [this](const QString& anchor) -> std::optional<QPoint> {
        if (PaletteWindow* p = visiblePalette())
            return p->globalPositionOf(anchor);
        return std::nullopt;
    };
    // Only the altReleaseTimerChanged connection made in open starts and stops this timer.
    altRelease_.setInterval(Session::kAltReleaseIntervalMs);
}

Desktop::~Desktop() = default;

bool Desktop::open()
{
    // Stops before anything else is touched when the home or a --set override is refused;
    // DesktopSession has already shown the reason.
    if (!room_->openHome(options_.home, options_.sets))
        return false;
    loadHomeFonts(room_->homeRoot(), [this](const QString& file, int id) { room_->os().fontLoaded(file, id); });
    // True only when a file was named and it opened; otherwise the program starts on a new
    // document, and start applies the paragraph formatting to it.
    documentWasOpen_ = !options_.file.isEmpty() && room_->openDocument(options_.file);
    newDocument_ = !documentWasOpen_;
    room_->connect();

    Session& s = session();
    connect(&s, &Session::altReleaseTimerChanged, this, [this](bool active) {
        if (active)
            altRelease_.start();
        else
            altRelease_.stop();
    });
    // Each tick advances the session's Alt-release state and then redraws every window.
    connect(&altRelease_, &QTimer::timeout, this, [this] {
        session().altReleaseTick();
        refreshAll();
    });
    connect(&utilityState(s), &UtilityState::aboutRequested, this, &Desktop::showAbout);
    // The palettes' titles follow the active document window (activation, a new
    // document, the last one closed).
    connect(&room_->windows(), &docview::WindowDocumentHost::activeDocumentChanged, this,
            [this] { updateTitles(); });
    // faceOf dereferences faces_, so face lookups must come after open.
    faces_ = std::make_unique<FaceRehearsal>(room_->registry());
    // Installed last, so keys are handled only once the session is wired; quit removes the filter
    // again.
    qApp->installEventFilter(this);
    return true;
}

Session& Desktop::session() { return room_->session(); }
DialogPrompts& Desktop::prompts() { return room_->prompts(); }
const CommandRegistry& Desktop::registry() const { return room_->registry(); }

void Desktop::start()
{
    horizontal_ = std::make_unique<PaletteWindow>(*this, PaletteKind::Horizontal);
    vertical_ = std::make_unique<PaletteWindow>(*this, PaletteKind::Vertical);

    // A new document takes the paragraph formatting of the settings; a failure there
    // is no reason to stop.
    if (newDocument_) {
        try {
            // The error callback drops reported failures and the catch drops thrown ones.
            // markUnchanged then keeps this automatic formatting from counting as an unsaved
            // change.
            room_->registry().run(session(), cmd::ParagraphFormatClick, [](const std::exception&) {});
        } catch (...) {
        }
        if (auto* window = qobject_cast<docview::DocumentWindow*>(documentWindow()))
            window->markUnchanged();
        newDocument_ = false;
    }
    updateTitles();  // the document's name from the first paint, before any question
    // On the first start with the about window wanted, the palettes appear disabled until the
    // dialog's done calls aboutClosed, which enables them; otherwise aboutClosed runs at once.
    if (options_.showAbout && firstStart_) {
        showPalettes();
        for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
            p->setEnabled(false);
        showAbout();
    } else {
        showPalettes();
        aboutClosed();
    }
}

void Desktop::showPalettes()
{
    const bool vertical = session().values().placement == u"V"_s;
    PaletteWindow* shown = vertical ? vertical_.get() : horizontal_.get();
    PaletteWindow* hidden = vertical ? horizontal_.get() : vertical_.get();
    hidden->hide();
    const auto& v = session().values();
    const std::optional<int> left = vertical ? v.paletteVLeft : v.paletteHLeft;
    const std::optional<int> top = vertical ? v.paletteVTop : v.paletteHTop;
    // The saved position is used only when both coordinates are known; otherwise the window keeps
    // the place the window system gives it.
    if (left && top)
        shown->move(*left, *top);
    shown->show();
}

void Desktop::showAbout()
{
    // The dialog is made once and reused; later requests just show and raise it again.
    if (!about_)
        about_ = std::make_unique<AboutWindow>(*this);
    about_->show();
    about_->raise();
}

// Runs from start or after each close of the about window, so one-time work is guarded. The
// recovery offer depends on documentWasOpen_, and the zoom and font check depend on firstStart_.
void Desktop::aboutClosed()
{
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
        p->setEnabled(true);
    Session& s = session();
    // Read again on every call, undoing the false that minimizeAll sets.
    keepInFront_ = s.settings().ProtoPlano;
    if (s.settings().format_auto && documentWasOpen_) {
        offerRecovery(s);
        documentWasOpen_ = false;
    }
    updateTitles();
    if (firstStart_) {
        for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
            p->applyZoom(s.values().zoomSteps);
        firstStart_ = false;
        if (options_.askAboutFonts)
            checkMusicFonts();
    }
    refreshAll();
}

void Desktop::checkMusicFonts()
{
    // When no music font is missing, the user is not asked anything.
    const QStringList missing = missingMusicFonts(session().settings());
    if (missing.isEmpty())
        return;
    // Faces are redrawn only when the install offer reports success.
    if (offerFontInstall(visiblePalette(), missing)) {
        refreshFaces();
    }
}

void Desktop::run(const QString& command)
{
    room_->registry().run(session(), command);
    refreshAll();
}

void Desktop::refreshAll()
{
    const Session& s = session();
    // Compared against the copy refreshFaces took, so button faces are rebuilt only after a
    // settings or old-sign-mode change.
    if (!(faceSettings_ == s.settings()) || faceOldSignMode_ != s.oldSignMode())
        refreshFaces();
    // The palettes are null before start, so each one is checked.
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
        if (p)
            p->refresh();
    // The layout switch shows the palette of the placement.
    if (horizontal_ && vertical_) {
        const bool vertical = s.values().placement == u"V"_s;
        PaletteWindow* want = vertical ? vertical_.get() : horizontal_.get();
        PaletteWindow* other = vertical ? horizontal_.get() : vertical_.get();
        // The palettes switch only when the wrong one is showing; if both are hidden, neither is
        // shown here.
        if (other->isVisible() && !want->isVisible()) {
            want->show();
            other->hide();
        }
    }
    updateTitles();
}

void Desktop::refreshFaces()
{
    faceSettings_ = session().settings();
    faceOldSignMode_ = session().oldSignMode();
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
        if (p)
            p->refreshFaces();
}

ButtonFace Desktop::faceOf(const QString& command, const QString& buttonName)
{
    return faces_->faceOf(command, buttonName, session().settings(), session().oldSignMode());
}

QString Desktop::keyOf(const QString& command) const
{
    // Strips a trailing "Click" and then searches layer 1 first, then each later layer, every
    // code, case-insensitively; the first match wins. For example, "N10Click" bound at code 'A' on
    // layer 2 gives "A (επίπεδο 2)", on layer 1 just "A"; an unbound command gives an empty text.
    QString name = command;
    if (name.endsWith(u"Click"_s))
        name.chop(5);
    const KeyboardTable& table = keyboardState(room_->session()).table;
    for (int layer = 1; layer <= KeyboardTable::kLayers; ++layer)
        for (int code = KeyboardTable::kFirstCode; code <= KeyboardTable::kLastCode; ++code)
            if (table.command(code, layer).compare(name, Qt::CaseInsensitive) == 0)
                return layer == 1 ? QString(QChar(code)) : u"%1 (επίπεδο %2)"_s.arg(QChar(code)).arg(layer);
    return {};
}

void Desktop::updateTitles()
{
    QString title = u"Νευμοθέτης V "_s + kVersionLabel + u"   "_s;
    const QString name = room_->documentName();
    // isNull separates "no active document" from a document whose name is empty, since
    // documentName returns a null text only when there is none.
    if (name.isNull())
        title += u"Προσοχή! Δεν υπάρχει ενεργό έγγραφο. Πάτησε το κουμπί -W-"_s;
    else
        title += u"Ενεργό έγγραφο:"_s + name;
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
        if (p)
            p->setTitle(title);
}

void Desktop::fillMainMenu(QMenuBar* bar)
{
    for (QLatin1StringView id : kMainMenus) {
        const CommandGroup* group = findCommandGroup(id);
        // A menu id missing from the group table leaves that menu out entirely.
        if (!group)
            continue;
        QMenu* menu = bar->addMenu(group->caption);
        for (const CommandRow* row : commandsOfGroup(id)) {
            const QString command = row->name.toString();
            QAction* action = menu->addAction(row->caption);
            action->setObjectName(command);
            if (!row->hint.isEmpty())
                action->setToolTip(row->hint);
            // The fonts item bypasses the registry and so stays enabled.
            if (command == cmd::N14Click) {
                // The fonts item opens the same chooser as the start-up message.
                connect(action, &QAction::triggered, this, [this] {
                    if (chooseAndInstallFonts(visiblePalette()))
                        refreshFaces();
                });
                continue;
            }
            // A window that is not part of qz yet leaves its item greyed.
            action->setEnabled(registry().contains(command));
            connect(action, &QAction::triggered, this, [this, command] { run(command); });
        }
    }
}

void Desktop::paletteActivated(PaletteKind kind)
{
    Session& s = session();
    reloadKeyboardTable(s);
    // Recording the activated palette as the placement means the next refreshAll keeps this
    // palette shown instead of switching.
    s.values().placement = kind == PaletteKind::Horizontal ? u"H"_s : u"V"_s;
}

void Desktop::scrollDocument(int lines)
{
    try {
        // Positive counts go into smallScroll's first argument, negative ones as a positive count
        // into the second: -3 calls smallScroll(0, 3). Document errors are ignored.
        if (lines > 0)
            session().document().smallScroll(lines, 0);
        else
            session().document().smallScroll(0, -lines);
    } catch (const std::exception&) {
    }
}

void Desktop::minimizeAll()
{
    // keepInFront_ stays false until aboutClosed reads the setting again.
    keepInFront_ = false;
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
        if (p && p->isVisible() && !p->isMinimized())
            p->showMinimized();
    for (QWidget* w : documentWindows())
        w->showMinimized();
}

PaletteWindow* Desktop::palette(PaletteKind kind) const
{
    return kind == PaletteKind::Horizontal ? horizontal_.get() : vertical_.get();
}

PaletteWindow* Desktop::visiblePalette() const
{
    // Falls back to the horizontal palette even when it is hidden, and to null before start.
    if (vertical_ && vertical_->isVisible())
        return vertical_.get();
    return horizontal_.get();
}

QWidget* Desktop::documentWindow() const { return room_->windows().activeWindow(); }

QList<QWidget*> Desktop::documentWindows() const
{
    QList<QWidget*> out;
    for (docview::DocumentWindow* w : room_->windows().windows())
        out << w;
    return out;
}

void Desktop::focusKeyboardField(KeyboardField*)
{
    if (PaletteWindow* p = visiblePalette())
        p->focusKeyboardField();
}

void Desktop::giveFocusBack()
{
    // Both palettes drop focus and are flagged to refuse it at the window level, and only then is
    // the document window activated, so typing goes to the document.
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()}) {
        if (!p)
            continue;
        p->keyboardField()->clearFocus();
        if (QWindow* w = p->windowHandle())
            w->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    }
    if (QWidget* document = documentWindow()) {
        document->activateWindow();
        document->raise();
    }
}

void Desktop::captureKey(QChar c)
{
    // The captured key is applied to the session's capture view first, then every window is
    // redrawn.
    captureKeyPress(session(), c, captureView(session()));
    refreshAll();
}

void Desktop::clearKeyboardFields()
{
    for (PaletteWindow* p : {horizontal_.get(), vertical_.get()})
        if (p)
            p->keyboardField()->clear();
}

void Desktop::openHandedOver(const QString& file)
{
    // Refreshes only when the file opened, but the active document window is brought forward
    // either way.
    if (room_->openDocument(file))
        refreshAll();
    if (QWidget* document = documentWindow()) {
        document->show();
        document->raise();
        document->activateWindow();
    }
}

void Desktop::quit()
{
    // Guards against a second quit while the first is still closing windows.
    if (quitting_)
        return;
    // Each document window asks about its unsaved changes; a Cancel keeps qz running.
    for (QWidget* document : documentWindows())
        if (!document->close())
            return;
    quitting_ = true;
    // The exit save runs before the filter is removed and the event loop is told to quit.
    room_->saveOnExit();
    qApp->removeEventFilter(this);
    qApp->quit();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Only keys of qz's own windows (the palettes and their fields); the document
        // window handles its own editing keys.
        QWidget* w = static_cast<QWidget*>(watched)->window();
        // window() maps a key in any child field to its top-level window, so only the two palettes
        // count.
        if (w == horizontal_.get() || w == vertical_.get()) {
            const std::optional<Key> k = keyOfEvent(key);
            if (k && *k != Key::Other) {
                // Pressing Alt itself counts as Alt held, whatever the event's modifier flags say.
                const Modifiers mods{key->modifiers().testFlag(Qt::ControlModifier),
                                     key->modifiers().testFlag(Qt::AltModifier) || *k == Key::Alt,
                                     key->modifiers().testFlag(Qt::ShiftModifier)};
                // A fresh ShellView is made for every key.
                ShellView view;
                const KeyResult result = qz::handleApplicationKey(*k, mods, view);
                if (!result.actions.empty()) {
                    applyKeyActions(session(), result);
                    refreshAll();
                }
                // Handled keys are consumed here; all others still reach the widget.
                if (result.handled)
                    return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qz::app
