#include "platform/events.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace platform::events {
namespace {

TEST(Events, DoEventsRunsPendingQtEvents) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    DoEvents();
    EXPECT_TRUE(ran);
}

TEST(Events, IdleRunsPendingEventsAndReturnsWithNothingToDo) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    Idle();
    EXPECT_TRUE(ran);
    Idle(); // nothing pending: returns after its short sleep
    // A wait under the system clock ends when its condition holds.
    int turns = 0;
    EXPECT_TRUE(WaitUntil([&] { return ++turns == 3; }, 5));
}

TEST(Events, TimersFireOnTheManualClockInTimeOrder) {
    UseManualClock(100);
    std::vector<std::pair<char, double>> fired;
    Timer fast(nullptr, "fast");
    fast.SetInterval(1000);
    fast.onTimer = [&] { fired.push_back({'f', Clock()}); };
    Timer slow;
    slow.SetInterval(2500);
    slow.onTimer = [&] { fired.push_back({'s', Clock()}); };
    Timer off;
    off.SetInterval(0); // an interval of 0 stops it
    off.onTimer = [&] { fired.push_back({'o', Clock()}); };

    AdvanceClock(3);
    EXPECT_EQ(fired, (std::vector<std::pair<char, double>>{
                         {'f', 101}, {'f', 102}, {'s', 102.5}, {'f', 103}}));
    EXPECT_EQ(Clock(), 103);

    // Disabling stops it; enabling again counts the interval anew.
    fired.clear();
    slow.SetEnabled(false);
    AdvanceClock(0.5);
    slow.SetEnabled(true);
    AdvanceClock(2.4);
    EXPECT_EQ(fired, (std::vector<std::pair<char, double>>{{'f', 104}, {'f', 105}}));
    EXPECT_EQ(fast.objectName(), "fast");
}

TEST(Events, ATimerDoesNotFireInsideItsOwnHandler) {
    UseManualClock(0, 1);
    int depth = 0, maxDepth = 0, count = 0;
    Timer t;
    t.SetInterval(1000);
    t.onTimer = [&] {
        ++count;
        maxDepth = std::max(maxDepth, ++depth);
        DoEvents(); // a yield inside the handler moves the clock on
        DoEvents();
        --depth;
    };
    DoEvents();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(maxDepth, 1);
}

TEST(Events, WaitsReadTheClock) {
    UseManualClock(86399.5, 0.25); // a wait across midnight of a time-of-day clock
    EXPECT_FALSE(WaitUntil([] { return false; }, 10));
    EXPECT_GE(Clock(), 86409.5);
    EXPECT_LT(Clock(), 86410);

    // Done early: the wait ends at once, and a timer event can end it.
    bool flag = false;
    Timer t;
    t.SetInterval(2000);
    t.onTimer = [&] { flag = true; };
    double start = Clock();
    EXPECT_TRUE(WaitUntil([&] { return flag; }, 10));
    EXPECT_DOUBLE_EQ(Clock() - start, 2);

    Wait(1.5);
    EXPECT_DOUBLE_EQ(Clock() - start, 3.5);
}

TEST(Events, TheSystemClockIsMonotonic) {
    EXPECT_FALSE(IsManualClock());
    double a = Clock();
    double b = Clock();
    EXPECT_GE(b, a);
    UseManualClock(5);
    EXPECT_TRUE(IsManualClock());
    UseSystemClock();
    EXPECT_FALSE(IsManualClock());
}

TEST(Events, HourglassIsTheWaitCursor) {
    SetMousePointer(11);
    EXPECT_EQ(MousePointer(), 11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    SetMousePointer(11);
    SetMousePointer(0);
    EXPECT_EQ(MousePointer(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace platform::events
