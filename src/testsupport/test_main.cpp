#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "platform/help.h"
#include "platform/launch.h"
#include "platform/printer.h"
#include "platform/windows.h"
#include "testsupport/formdriver.h"
#include "vbrt/modulestate.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test starts as the program does: every module's state at its start value.
class FreshStart : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        // Windows the last test left open close, and those it unloaded are freed.
        for (platform::windows::Hwnd hwnd : platform::windows::ScreenOrder()) {
            delete platform::windows::Widget(hwnd);
        }
        testsupport::FreeUnloaded();
        vbrt::ResetModuleStates();
        platform::fs::ResetState();
        platform::help::ResetState();
        platform::windows::ResetState();
        platform::events::UseSystemClock();
        // No test ever shows a dialog: answers come from the test's script.
        platform::dialogs::UseScript([](const std::string& message) { ADD_FAILURE() << message; });
        // Nor starts another program: the requests are recorded.
        platform::launch::RecordOnly();
        // Nor prints: listings go to a recording printer unless a test installs another.
        platform::printer::UseRecording();
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
