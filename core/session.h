// What the main window owns: the connection to the document, the settings
// record, the undo step count, the modes and flags the commands share. It
// announces changes so that windows can follow; it never calls a window.
#pragma once

#include "document_host.h"
#include "font_roles.h"
#include "platform.h"

#include "settings/session_values.h"
#include "settings/settings.h"

#include <QObject>
#include <QSet>

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace qz {

class CommandRegistry;

// The flags the composition routines share between presses.
struct CompositionState {
    bool oldSignGorgon = false;  // the last gorgon was typed as an old sign
    bool sharp = false;
    bool flat = false;
    bool breathMark = false;     // survives across documents
    int phthoraCounter = 0;      // shared by every phthora button, reset only by wrapping
    bool kato = false;           // CheckBox1 "Κάτω": martyriae of the lower register
};

class Session : public QObject {
    Q_OBJECT
public:
    Session(DocumentHost& host, const Platform& platform, const CommandRegistry& commands);
    ~Session() override;

    DocumentHost& host() { return host_; }
    // The active document (connecting, or making a new one, when needed).
    DocumentPort& document() { return host_.activeDocument(); }
    const Platform& platform() const { return platform_; }
    Prompts& prompts() { return platform_.prompts; }
    const TextMeasure& measure() const { return platform_.measure; }
    const KeyState& keys() const { return platform_.keys; }
    OsServices& os() { return platform_.os; }
    Clipboard& clipboard() { return platform_.clipboard; }
    TimerFactory& timers() { return platform_.timers; }
    const CommandRegistry& commands() const { return commands_; }

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    SessionValues& values() { return values_; }
    const SessionValues& values() const { return values_; }
    // The current font of every role, for the role tests.
    RoleFonts roleFonts() const;
    // The fonts whose characters the document reports in symbol form: every music font
    // of the family table and the current music roles.
    QSet<QString> symbolFonts() const;

    // Runs a command by name, as palettes, keys and remote control do.
    bool run(const QString& name);

    // The number of the document's undo steps the last command made.
    int undoSteps() const { return undoSteps_; }
    void setUndoSteps(int steps);

    CompositionState& composition() { return composition_; }
    const CompositionState& composition() const { return composition_; }

    // The state a subsystem keeps for the whole session (the lyrics window's fields, the
    // keyboard table, the programmable buttons, ...), made on first use with T's default
    // constructor and owned by the session. Lets every subsystem keep its own state type.
    template <typename T>
    T& state()
    {
        auto& slot = states_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }

    // The phthora groups of both palettes.
    bool phthoraGroupVisible() const { return phthoraGroupVisible_; }
    void setPhthoraGroupVisible(bool visible);

    // Old-sign mode: switched by its palette button, or held with Alt until the release
    // timer sees Alt up.
    bool oldSignMode() const { return oldSignMode_; }
    void toggleOldSignMode();       // the palette button
    void altPressed();              // the keyboard handling saw Alt
    void altReleaseTick();          // one tick of the 300 ms release timer
    bool altReleaseTimerActive() const { return altTimerActive_; }
    static constexpr int kAltReleaseIntervalMs = 300;

    // The old-sign page (GroupBoxPalaia) shown in place of the quality page.
    bool oldSignPageShown() const { return oldSignPageShown_; }
    // Its page switch, by the indicators or a click on the group.
    void showOldSignPage(bool shown);

Q_SIGNALS:
    void undoStepsChanged(int steps);
    void phthoraGroupVisibleChanged(bool visible);
    void oldSignModeChanged(bool on);           // the faces of the face table follow
    void oldSignPageShownChanged(bool shown);
    void altReleaseTimerChanged(bool active);   // a GUI starts or stops a QTimer here

private:
    struct AnyHolder {
        virtual ~AnyHolder() = default;
    };
    template <typename T>
    struct Holder : AnyHolder {
        T value{};
    };

    void setOldSignMode(bool on);

    DocumentHost& host_;
    Platform platform_;
    const CommandRegistry& commands_;
    Settings settings_;
    SessionValues values_;
    CompositionState composition_;
    std::unordered_map<std::type_index, std::unique_ptr<AnyHolder>> states_;
    int undoSteps_ = 0;
    bool phthoraGroupVisible_ = false;
    bool oldSignMode_ = false;
    bool altTimerActive_ = false;
    bool oldSignPageShown_ = false;
};

} // namespace qz
