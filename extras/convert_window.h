// The conversion window ("Αλλαγή Γραμματοσειρών και Χρωμάτων") as the session
// keeps it: where the document's fonts come from, the targets it is converted
// to, whether colours change, and the run that re-formats the whole active
// document. Also the settings window's "apply to the active document", which
// is the same run on the current settings.
//
// The source fonts of other makers are the session's (values().sources, the
// NewFonts section of QZ.ini); the targets are filled from the settings each
// time the window becomes active.
#pragma once

#include "convert_progress.h"

#include "settings/conversion_targets.h"

#include <QObject>
#include <QString>

#include <memory>

namespace qz {

class Session;

enum class SourceMode {
    OwnFonts,     // "Γραμματοσειρές που διανέμονται με το QZ"
    OtherMakers,  // "Γραμματοσειρές άλλων κατασκευαστών"
};

class ConversionWindow : public QObject {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Αλλαγή Γραμματοσειρών και Χρωμάτων");

    SourceMode sourceMode = SourceMode::OwnFonts;
    bool changeColours = true;  // "Αλλαγή των Χρωμάτων"; false is "Διατήρηση των Χρωμάτων"
    ConversionTargets targets;
    // Who draws the bars; nobody by default.
    std::shared_ptr<PassProgress> progress;

    // The settings window's apply prompt (font box, OK, "Άκυρο") in place of its button.
    bool applyPromptShown = false;

    void requestOpen() { Q_EMIT openRequested(); }

Q_SIGNALS:
    void openRequested();  // the menu item or palette button: show the window modally
};

ConversionWindow& conversionWindow(Session& session);

// The window became active: every target takes the settings' value.
void activateConversionWindow(Session& session);

// "Αλλαγή Γραμματοσειρών": the font steps of the source mode, then, when colours
// change, the recolour steps. A failure (no document, a size that is not a
// number) ends the run where it happened with the no-document message; what was
// done stays done. Returns false then.
bool runConversion(Session& session);

// Whether any target differs from the settings (what closing the window compares).
bool conversionTargetsDiffer(Session& session);
// Closing: when a target differs, asks whether to take the choices into the
// settings; Yes copies every target into them (Micro into the lyrics window's).
void closeConversionWindow(Session& session);
QString conversionCloseQuestion();

// The settings window's "Εφαρμογή των Ρυθμίσεων στο Ενεργό  Έγγραφο": shows the
// prompt and gives the lyrics font it is preset to (the conversion window's
// source lyrics font).
QString openApplyPrompt(Session& session);
// OK: lyricsFont is the font the document's lyrics are written in; the targets
// are filled from the settings and the run made with the window's source mode
// and colour option. Returns what the run returned.
bool confirmApplyPrompt(Session& session, const QString& lyricsFont);
// "Άκυρο".
void cancelApplyPrompt(Session& session);

} // namespace qz
