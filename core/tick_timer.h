// The timer of work done one step per tick (continuous lyrics entry, the
// document passes of the conversion window). The engine asks the platform's
// factory for one, giving it the tick, and only starts and stops it; whoever
// owns the event loop makes it tick (the GUI with a 100 ms QTimer whose
// timeout runs the tick, tests and qz-cli by running the tick themselves). A
// tick stops the timer first and starts it again at its end when the work goes
// on, so ticks never overlap.
#pragma once

#include <functional>
#include <memory>

namespace qz {

inline constexpr int kTickIntervalMs = 100;

class TickTimer {
public:
    virtual ~TickTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

// A timer that only remembers whether it runs: ticks come from outside.
class ManualTickTimer : public TickTimer {
public:
    void start() override { active_ = true; }
    void stop() override { active_ = false; }
    bool active() const override { return active_; }

private:
    bool active_ = false;
};

using Tick = std::function<void()>;

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    // A stopped timer that runs tick every kTickIntervalMs while it is active.
    virtual std::unique_ptr<TickTimer> makeTimer(Tick tick) = 0;
};

// Manual timers: whoever holds the session runs the tick command by hand.
class ManualTimerFactory : public TimerFactory {
public:
    std::unique_ptr<TickTimer> makeTimer(Tick) override { return std::make_unique<ManualTickTimer>(); }
};

} // namespace qz
