#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace platform::events {

// Runs the pending Qt events (the language's DoEvents). With a manual clock that steps at each
// yield, the clock moves on first and the timers that fall due fire.
void DoEvents();
// One turn of a wait loop: like DoEvents, but under the system clock it sleeps until the next
// event arrives or 10 ms pass, so a loop waiting for a person does not keep a processor busy.
void Idle();

// The monotonic clock that every wait and timer reads, in seconds. It never follows the time of
// day, so no wait can hang across midnight.
double Clock();
// Tests: a clock that stands still except when advanced, or that steps at each yield.
void UseManualClock(double start = 0, double stepPerYield = 0);
void UseSystemClock();
bool IsManualClock();
// Moves a manual clock on, firing the timers that fall due on the way, in time order.
void AdvanceClock(double seconds);

// Yields until done() holds or the given seconds have passed on the clock; true when done.
bool WaitUntil(const std::function<bool()>& done, double seconds);
// Yields until the given seconds have passed on the clock.
void Wait(double seconds);

// Screen.MousePointer: 0 default, 1 arrow, 2 cross, 3 I-beam, 11 hourglass, 12 no drop.
int MousePointer();
void SetMousePointer(int pointer);

// The Timer control: fires onTimer every Interval milliseconds while Enabled (an interval of 0
// stops it). It runs on the Qt event loop under the system clock, on AdvanceClock and the
// yields under a manual clock. A timer whose handler is still running does not fire again.
class Timer : public QObject {
public:
    explicit Timer(QObject* parent = nullptr, const QString& name = {});
    ~Timer() override;

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    std::function<void()> onTimer;

    // Used by the clock: the time the timer falls due next; negative while it is stopped or
    // its handler runs.
    double DueAt() const { return running() && !firing_ ? start_ + interval_ / 1000.0 : -1; }
    void Fire(double now);

private:
    bool running() const { return enabled_ && interval_ > 0; }
    void restart();

    int interval_ = 0;
    bool enabled_ = true;
    bool firing_ = false;
    double start_ = 0;
    QTimer* qtimer_ = nullptr;
};

} // namespace platform::events
