#include "platform/dialogs.h"
#include "platform/launch.h"
#include "platform/printer.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // No test ever shows a dialog: answers come from the test's script.
    platform::dialogs::UseScript([](const std::string& message) { ADD_FAILURE() << message; });
    // Nor starts another program: the requests are recorded.
    platform::launch::RecordOnly();
    // Nor prints: listings go to a recording printer unless a test installs another.
    platform::printer::UseRecording();
    return RUN_ALL_TESTS();
}
