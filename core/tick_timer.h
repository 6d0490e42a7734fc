// The timer of work done one step per tick (continuous lyrics entry, the
// document passes of the conversion window). The engine only starts and stops
// it; whoever owns the event loop makes it tick (the GUI with a 100 ms QTimer
// whose timeout runs the tick, tests and qz-cli by calling the tick
// themselves). A tick stops the timer first and starts it again at its end
// when the work goes on, so ticks never overlap.
#pragma once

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

} // namespace qz
