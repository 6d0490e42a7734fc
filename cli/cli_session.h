// A headless session as qz-cli opens it: the one assembly of the engine with
// prompts that print "Caption: text" on standard error and answer from an
// option, the fixed or screen text measure, hand-held keys, the desktop's own
// opener, the settings of the qz home with the --set overrides, and the
// document of --doc.
#pragma once

#include "cli_options.h"

#include "assembly/assembled_session.h"
#include "core/key_state.h"
#include "core/platform.h"
#include "core/recording_prompts.h"
#include "core/text_measure.h"

#include <QTextStream>

#include <memory>

namespace qz::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

class CliSession {
public:
    explicit CliSession(QTextStream& err);

    // Reads the home's settings, applies --set and opens --doc. Returns kExitOk, or the
    // exit code with the reason already written to err.
    int open(const RunOptions& options);
    // Saves to --out when given; kExitOk or kExitFileError.
    int saveTo(const QString& path);

    Session& session() { return assembled_->session(); }
    MemoryHost& host() { return *assembled_->memoryHost(); }
    ManualKeyState& keys() { return keys_; }
    RecordingPrompts& prompts() { return prompts_; }
    const QString& homePath() const { return home_; }

private:
    QTextStream& err_;
    RecordingPrompts prompts_;
    FixedTextMeasure fixedMeasure_;
    std::unique_ptr<TextMeasure> screenMeasure_;  // when fonts can be measured and --fixed-metrics is off
    // The measure the session uses: one of the two above.
    class SwitchableMeasure : public TextMeasure {
    public:
        const TextMeasure* use = nullptr;
        int textWidth(const QString& t, const QString& f, double s, bool b, bool i) const override
        {
            return use->textWidth(t, f, s, b, i);
        }
        int dpi() const override { return use->dpi(); }
    } measure_;
    ManualKeyState keys_;
    SystemOsServices os_;
    MemoryClipboard clipboard_;
    ManualTimerFactory timers_;
    std::unique_ptr<AssembledSession> assembled_;
    QString home_;  // the root of the qz home in use
};

} // namespace qz::cli
