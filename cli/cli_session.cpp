/*
 * Builds and drives the single engine assembly of a headless run. The constructor makes every
 * shown prompt print on err and starts on the fixed measure. open then sets the answer, may switch
 * the measure, opens the home, applies the sets, opens the document and connects, in that order.
 * saveTo comes after the tokens, and each failure is written to err and returned as an exit code.
 */
#include "cli_session.h"

#include "screen_text_measure.h"

#include <exception>

namespace qz::cli {

CliSession::CliSession(QTextStream& err) : err_(err)
{
    measure_.use = &fixedMeasure_;
    prompts_.onShown = [this](const RecordingPrompts::Shown& s) {
        err_ << s.caption << ": " << s.text << "\n";
        err_.flush();
    };
    assembled_ = std::make_unique<AssembledSession>(
        Platform{prompts_, keys_, measure_, os_, clipboard_, timers_});
}

int CliSession::open(const RunOptions& options)
{
    prompts_.answer = options.answer;
    // measure_ forwards to whatever use points at; the screen measure is taken only when metrics
    // are not fixed and screen fonts exist, and screenMeasure_ keeps it alive.
    if (!options.fixedMetrics && screenFontsAvailable()) {
        screenMeasure_ = std::make_unique<ScreenTextMeasure>();
        measure_.use = screenMeasure_.get();
    }
    try {
        assembled_->openHome(options.home);
        home_ = assembled_->home()->root();
    } catch (const std::exception& e) {
        err_ << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
        return kExitFileError;
    }
    // The first field that rejects its value ends the run with kExitUsage, while the sets before
    // it stay applied.
    for (const auto& [field, value] : options.sets) {
        if (!assembled_->set(field, value)) {
            err_ << "qz-cli: --set: no field " << field << " takes the value \"" << value << "\"\n";
            return kExitUsage;
        }
    }
    if (!options.doc.isEmpty()) {
        try {
            assembled_->openDocument(options.doc);
        } catch (const std::exception& e) {
            err_ << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
            return kExitFileError;
        }
    }
    assembled_->connect();
    return kExitOk;
}

int CliSession::saveTo(const QString& path)
{
    // An empty path saves nothing and counts as success.
    if (path.isEmpty())
        return kExitOk;
    try {
        assembled_->saveDocument(path);
    } catch (const std::exception& e) {
        err_ << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
        return kExitFileError;
    }
    return kExitOk;
}

} // namespace qz::cli
