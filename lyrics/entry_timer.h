// The timer of continuous entry. The engine only starts and stops it; whoever
// owns the event loop makes it tick (the GUI with a 100 ms QTimer whose
// timeout runs continuousEntryTick, tests by calling the tick themselves).
#pragma once

namespace qz::lyrics {

inline constexpr int kContinuousEntryIntervalMs = 100;

class EntryTimer {
public:
    virtual ~EntryTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

// A timer that only remembers whether it runs: ticks come from outside.
class ManualEntryTimer : public EntryTimer {
public:
    void start() override { active_ = true; }
    void stop() override { active_ = false; }
    bool active() const override { return active_; }

private:
    bool active_ = false;
};

} // namespace qz::lyrics
