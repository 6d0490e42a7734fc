// What the program around the engine hands in once, when it makes a session:
// how questions are asked, which keys are held, how wide a text is, the
// desktop's services, the clipboard and the timers of the step-by-step passes.
// The desktop program gives dialogs and the screen; qz-cli prints and measures
// fixed widths; tests give fakes they can look into.
#pragma once

#include "clipboard.h"
#include "key_state.h"
#include "os_services.h"
#include "prompts.h"
#include "recording_prompts.h"
#include "text_measure.h"
#include "tick_timer.h"

namespace qz {

struct Platform {
    Prompts& prompts;
    const KeyState& keys;
    const TextMeasure& measure;
    OsServices& os;
    Clipboard& clipboard;
    TimerFactory& timers;
};

// A platform with nothing behind it: prompts that record and answer from a
// field, fixed text widths, keys held by hand, a desktop that records, a plain
// clipboard and manual timers. Tests and benchmarks look into its parts.
struct HeadlessPlatform {
    RecordingPrompts prompts;
    FixedTextMeasure measure;
    ManualKeyState keys;
    RecordingOsServices os;
    MemoryClipboard clipboard;
    ManualTimerFactory timers;
    Platform platform() { return Platform{prompts, keys, measure, os, clipboard, timers}; }
};

} // namespace qz
