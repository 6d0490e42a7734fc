// The desktop program: the session with its commands, the platform the engine
// is handed (dialogs, the screen's fonts, timers, keys), the two palettes, the
// about window and the document window, and the start-up order. What the
// hidden main window held lives here and in the session.
#pragma once


#include "extras/tidy_fold.h"
#include "settings/settings.h"
#include "shell/button_faces.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QMenuBar;
class QKeyEvent;

namespace qz {
class Session;
class CommandRegistry;
}

namespace qz::app {

class AboutWindow;
class KeyboardField;
class PaletteWindow;
class DesktopSession;
class DialogPrompts;

inline const QString kVersionLabel = QStringLiteral("6.6");
inline const QString kApplicationTitle = QStringLiteral("Νευμοθέτης - QZ");

struct DesktopOptions {
    QString file;             // the document to open, or empty for a new one
    QString home;             // the qz home (empty: the usual one)
    QStringList sets;         // FIELD=VALUE overrides of the settings, after the home is read
    bool showAbout = true;    // the about window at start (screenshots and tests skip it)
    bool askAboutFonts = true;  // the missing-music-fonts message at start
};

class Desktop : public QObject {
    Q_OBJECT
public:
    explicit Desktop(const DesktopOptions& options);
    ~Desktop() override;

    // Opens the home and the document; false (with the reason shown) when it cannot.
    bool open();
    // The start-up after the session is open: the about window, then the palettes.
    void start();

    Session& session();
    DialogPrompts& prompts();
    const CommandRegistry& registry() const;

    // Runs a command by name, then brings every window up to date.
    void run(const QString& command);
    void refreshAll();
    void refreshFaces();
    void updateTitles();

    // What the palettes ask of the program.
    void fillMainMenu(QMenuBar* bar);
    ButtonFace faceOf(const QString& command, const QString& buttonName);
    QString keyOf(const QString& command) const;
    void paletteActivated(PaletteKind kind);
    void scrollDocument(int lines);  // > 0 down
    void minimizeAll();
    void focusKeyboardField(KeyboardField* field);
    void giveFocusBack();
    void captureKey(QChar c);
    void clearKeyboardFields();
    // The exit save, then the end of the program.
    void quit();

    PaletteWindow* palette(PaletteKind kind) const;
    PaletteWindow* visiblePalette() const;
    // The active document's window, and every document window.
    QWidget* documentWindow() const;
    QList<QWidget*> documentWindows() const;
    AboutWindow* aboutWindow() const { return about_.get(); }
    void showAbout();
    void aboutClosed();
    // The file a second start handed over.
    void openHandedOver(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPalettes();
    void checkMusicFonts();
    void handleApplicationKey(QKeyEvent* event);

    DesktopOptions options_;
    std::unique_ptr<DesktopSession> room_;
    std::unique_ptr<FaceRehearsal> faces_;
    Settings faceSettings_;
    bool faceOldSignMode_ = false;
    std::unique_ptr<PaletteWindow> horizontal_;
    std::unique_ptr<PaletteWindow> vertical_;
    std::unique_ptr<AboutWindow> about_;
    QTimer altRelease_;
    bool firstStart_ = true;
    bool documentWasOpen_ = false;
    bool newDocument_ = false;
    bool keepInFront_ = false;
    bool quitting_ = false;
};

} // namespace qz::app
