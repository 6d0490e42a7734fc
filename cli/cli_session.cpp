#include "cli_session.h"

#include "document_files.h"
#include "screen_text_measure.h"

#include "compose/gorgon_commands.h"
#include "compose/phthora_commands.h"
#include "compose/quality_commands.h"
#include "compose/palette_logic_commands.h"
#include "core/core_commands.h"
#include "lyrics/lyrics_commands.h"
#include "lyrics/tidy_pass_commands.h"
#include "extras/convert_commands.h"
#include "extras/initial_commands.h"
#include "extras/utility_commands.h"
#include "extras/utility_state.h"
#include "keyboard/keyboard_commands.h"
#include "keyboard/keyboard_state.h"
#include "settings/settings_api.h"

#include <exception>

namespace qz::cli {

CommandRegistry buildRegistry()
{
    CommandRegistry registry;
    registerCoreCommands(registry);
    registerMartyriaAndSpecialCommands(registry);
    registerQualityAndTimeCommands(registry);
    registerIsonMeasurePhthoraCommands(registry);
    registerGorgonCommands(registry);
    registerKeyboardCommands(registry);
    registerExtrasUtilityCommands(registry);
    registerLyricsCommands(registry);
    registerDocumentPassCommands(registry);
    registerInitialLetterCommands(registry);
    registerLyricsTidyCommands(registry);
    return registry;
}

CliSession::CliSession(QTextStream& err) : err_(err), registry_(buildRegistry())
{
    measure_.use = &fixedMeasure_;
    prompts_.onShown = [this](const RecordingPrompts::Shown& s) {
        err_ << s.caption << ": " << s.text << "\n";
        err_.flush();
    };
    session_ = std::make_unique<Session>(host_, prompts_, measure_, keys_, registry_);
}

int CliSession::open(const RunOptions& options)
{
    prompts_.answer = options.answer;
    if (!options.fixedMetrics && screenFontsAvailable()) {
        screenMeasure_ = std::make_unique<ScreenTextMeasure>();
        measure_.use = screenMeasure_.get();
    }
    try {
        const QzHome home = openHome(options.home);
        home_ = home.root();
        loadSettings(home, session_->settings(), session_->values());
        openKeyboardFiles(*session_, home_);
        openUtilityHome(*session_, home_);
    } catch (const std::exception& e) {
        err_ << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
        return kExitFileError;
    }
    for (const auto& [field, value] : options.sets) {
        if (!session_->settings().set(field, value) && !session_->values().set(field, value)) {
            err_ << "qz-cli: --set: no field " << field << " takes the value \"" << value << "\"\n";
            return kExitUsage;
        }
    }
    if (!options.doc.isEmpty()) {
        try {
            host_.setDocument(openDocument(options.doc));
        } catch (const std::exception& e) {
            err_ << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
            return kExitFileError;
        }
    }
    // Connected from the start, as the program is to the word processor, so that the first
    // command is one undo step like every other.
    host_.activeDocument();
    host_.refreshSymbolFonts();
    return kExitOk;
}

int CliSession::saveTo(const QString& path)
{
    if (path.isEmpty())
        return kExitOk;
    try {
        saveDocument(host_.memoryDocument(), path);
    } catch (const std::exception& e) {
        err_ << "qz-cli: " << QString::fromUtf8(e.what()) << "\n";
        return kExitFileError;
    }
    return kExitOk;
}

} // namespace qz::cli
