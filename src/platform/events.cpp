/*
 * Supplies the clock, yields, waits, timers and mouse pointer from one state shared by the whole
 * process. Under the system clock, time comes from steady_clock and each running Timer is driven
 * by a QTimer. Under a manual clock those QTimers are stopped and AdvanceClock fires the due
 * timers itself. Wait and WaitUntil loop over Idle, which passes to DoEvents under a manual clock,
 * and that in turn steps the clock.
 */
#include "platform/events.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform::events {
namespace {

struct State {
    bool manual = false;
    double now = 0;          // the manual clock
    double stepPerYield = 0; // how far a yield moves the manual clock
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    // The pointers are not owned: a Timer adds itself when constructed and removes itself when
    // destroyed.
    std::vector<Timer*> timers;
    int mousePointer = 0;
    // True while this code has a cursor on Qt's override stack; it keeps at most one there.
    bool overrideCursor = false;
};

State& S() {
    // Built on first use, so a Timer constructed during static initialization already finds the
    // list.
    static State state;
    return state;
}

Qt::CursorShape ShapeOf(int pointer) {
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The running timer that falls due first, at or before the given time.
Timer* NextDue(double until) {
    Timer* next = nullptr;
    for (Timer* t : S().timers) {
        double due = t->DueAt();
        // A negative due time marks a stopped timer or one whose handler is running. The strict
        // comparison lets the timer registered first win a tie.
        if (due >= 0 && due <= until && (!next || due < next->DueAt())) {
            next = t;
        }
    }
    return next;
}

} // namespace

void DoEvents() {
    if (S().manual) {
        // Even a step of 0 fires timers that are already due.
        AdvanceClock(S().stepPerYield);
    }
    if (QCoreApplication::instance()) {
        QCoreApplication::processEvents();
    }
}

void Idle() {
    // Sleeping would not move a manual clock, and without an application there is no event to wait
    // for.
    if (S().manual || !QCoreApplication::instance()) {
        DoEvents();
        return;
    }
    QCoreApplication::processEvents();
    QEventLoop loop;
    // Guarantees an event within about 10 ms to end the blocking call below. With loop as its
    // context, the shot is dropped if another event ends the wait first.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.processEvents(QEventLoop::WaitForMoreEvents);
}

double Clock() {
    State& s = S();
    if (s.manual) {
        return s.now;
    }
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - s.origin;
    return elapsed.count();
}

void UseManualClock(double start, double stepPerYield) {
    State& s = S();
    s.manual = true;
    s.now = start;
    s.stepPerYield = stepPerYield;
    // Start times read from the old clock mean nothing on the new one, so this runs after the mode
    // and time are set.
    for (Timer* t : s.timers) {
        t->SetInterval(t->Interval()); // restarts on the new clock
    }
}

void UseSystemClock() {
    State& s = S();
    s.manual = false;
    for (Timer* t : s.timers) {
        t->SetInterval(t->Interval());
    }
}

bool IsManualClock() {
    return S().manual;
}

void AdvanceClock(double seconds) {
    State& s = S();
    if (!s.manual) {
        return;
    }
    double target = s.now + std::max(0.0, seconds);
    // A handler may change the clock or the timers; each turn looks afresh.
    while (Timer* t = NextDue(target)) {
        // A handler may have moved the clock past this timer's due time; the maximum keeps it from
        // running backwards.
        s.now = std::max(s.now, t->DueAt());
        t->Fire(s.now);
        // A handler switched to the system clock, so the rest of the advance no longer applies.
        if (!s.manual) {
            return;
        }
    }
    s.now = std::max(s.now, target);
}

bool WaitUntil(const std::function<bool()>& done, double seconds) {
    double start = Clock();
    // The condition is tested before the time, so a wait of 0 seconds still succeeds if it already
    // holds.
    while (!done()) {
        if (Clock() - start >= seconds) {
            return false;
        }
        Idle();
    }
    return true;
}

void Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

int MousePointer() {
    return S().mousePointer;
}

void SetMousePointer(int pointer) {
    State& s = S();
    s.mousePointer = pointer;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (pointer == 0) {
        if (s.overrideCursor) {
            QGuiApplication::restoreOverrideCursor();
            s.overrideCursor = false;
        }
    } else if (s.overrideCursor) {
        // Replacing the entry instead of pushing another means a single restore is enough when the
        // pointer returns to 0.
        QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(pointer)));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(ShapeOf(pointer)));
        s.overrideCursor = true;
    }
}

Timer::Timer(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
    S().timers.push_back(this);
    restart();
}

Timer::~Timer() {
    auto& timers = S().timers;
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void Timer::SetInterval(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    restart();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    restart();
}

void Timer::restart() {
    start_ = Clock();
    // Under a manual clock AdvanceClock calls Fire, so a live QTimer would fire a second time.
    if (S().manual || !running()) {
        if (qtimer_) {
            qtimer_->stop();
        }
        return;
    }
    if (!qtimer_) {
        qtimer_ = new QTimer(this);
        QObject::connect(qtimer_, &QTimer::timeout, this, [this] { Fire(Clock()); });
    }
    qtimer_->start(interval_);
}

void Timer::Fire(double now) {
    if (firing_ || !running()) {
        return;
    }
    // Set before the handler runs, so the next interval counts from this firing and not from the
    // handler's end.
    start_ = now;
    // Clears the flag on leaving, even when the handler throws; otherwise the timer would stay
    // blocked.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{firing_};
    firing_ = true;
    if (onTimer) {
        onTimer();
    }
}

} // namespace platform::events
