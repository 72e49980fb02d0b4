/*
 * Runs the save handshake against a simulated main window on a manual clock. SavingWindow answers
 * the S key by starting a timer, whose tick reports two written files through a FileControlSpy;
 * the handshake, waiting meanwhile, finds the name in gActiveFormFile. The two delays let a test
 * place the report before or after the time limit.
 */
#include "core/handshake.h"

#include "core/filecontrolspy.h"
#include "core/mainstate.h"
#include "core/settings.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;
namespace events = platform::events;

// An environment's main window that saves the open form on its File Save keys: after
// keyDelay seconds of key handling, the form file and then its companion are reported
// saveDelay seconds later (never when saveDelay is negative, as for a never-saved form).
class SavingWindow {
public:
    SavingWindow(double keyDelay, double saveDelay) {
        core::Settings().gVBDesignName = "Microsoft Visual Basic [design]";
        core::Settings().gKeyFileSave = "%FS";
        hwnd_ = platform::windows::AddForeign("Sample - Microsoft Visual Basic [design]",
                                              "wndclass_desked_gsk");
        // The timer stays off until the save key starts it.
        timer_.SetEnabled(false);
        timer_.onTimer = [this] {
            // Switched off at its first tick, so one save gives one pair of reports.
            timer_.SetEnabled(false);
            Report("Z:\\proj\\Form1.frm");
            Report("Z:\\proj\\Form1.frx");
        };
        platform::keys::SetInterpreter(hwnd_, [=, this](const platform::keys::Stroke& s) {
            // Other strokes, such as the F of "%FS", do nothing.
            if (s.key != Qt::Key_S) {
                return;
            }
            // The clock moves on inside the key handling, so this delay falls before the AfterKeys
            // start point and after the BeforeKeys one.
            events::AdvanceClock(keyDelay);
            if (saveDelay >= 0) {
                // Seconds become milliseconds: a saveDelay of 3 gives 3000.
                timer_.SetInterval(static_cast<int>(saveDelay * 1000));
                timer_.SetEnabled(true);
            }
        });
    }
    // The interpreter holds this, so the window must not outlive the object.
    ~SavingWindow() { platform::windows::Remove(hwnd_); }

private:
    void Report(const std::string& file) {
        // AfterWriteFile gets named variables here, not the constant parameter.
        std::string name = file;
        int16_t success = -1;
        spy_.AfterWriteFile(name, success);
    }

    platform::windows::Hwnd hwnd_ = 0;
    events::Timer timer_;
    core::FileControlSpy spy_;
};

class HandshakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
        events::UseManualClock(100, 0.25);
    }
};

TEST_F(HandshakeTest, CapturesTheFormFileNotItsCompanion) {
    SavingWindow window(0, 1);
    // A name from an earlier capture must not be taken for the new one.
    core::modMain().gActiveFormFile = "C:\\OLD.FRM";
    core::GetActiveFormName();
    EXPECT_EQ(core::modMain().gActiveFormFile, "Z:\\proj\\Form1.frm");
    EXPECT_EQ(core::modMain().gVBCaption, "Sample - Microsoft Visual Basic [design]");
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

TEST_F(HandshakeTest, ANeverSavedFormTimesOutWithTheMessage) {
    SavingWindow window(0, -1);
    dialogs::Script().answer(dialogs::vbOK);
    double start = events::Clock();
    core::GetActiveFormName();
    EXPECT_EQ(core::modMain().gActiveFormFile, "");
    // The wait lasts the default limit of 10 seconds and ends within a second after it.
    EXPECT_GE(events::Clock() - start, 10);
    EXPECT_LT(events::Clock() - start, 11);
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].text, "Mendwright can't capture ActiveForm name.");
    EXPECT_EQ(dialogs::Script().asked()[0].title, "No Action");
    EXPECT_EQ(dialogs::Script().asked()[0].flags, 16);
}

// No SavingWindow is made here, so activating the main window fails and the error reaches the
// handler in GetActiveFormName.
TEST_F(HandshakeTest, NoMainWindowReportsTheProgramError) {
    dialogs::Script().answer(dialogs::vbOK);
    core::GetActiveFormName();
    EXPECT_EQ(core::modMain().gActiveFormFile, "");
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Program Error");
    // Two spaces before the 5: Str puts one in front of a positive number.
    EXPECT_EQ(dialogs::Script().asked()[0].text.rfind("Error:  5\nDesc:  ", 0), 0u);
    EXPECT_NE(dialogs::Script().asked()[0].text.find("\nProc:  GetActiveFormName"),
              std::string::npos);
}

TEST_F(HandshakeTest, TheTimeLimitRunsFromTheChosenStartPoint) {
    // Keys take 8 seconds to be handled and the file comes 3 seconds later.
    struct Case {
        core::HandshakeOptions::Start start;
        double limit;
        const char* captured;
    };
    // The file comes 8 + 3 = 11 seconds after the start. Counted from before the keys, a limit of
    // 10 is too short and 12 is enough; counted after them, 3 seconds remain, within 10 but past
    // 2.
    const Case cases[] = {
        {core::HandshakeOptions::Start::AfterKeys, 10, "Z:\\proj\\Form1.frm"},
        {core::HandshakeOptions::Start::BeforeKeys, 10, ""},
        {core::HandshakeOptions::Start::BeforeKeys, 12, "Z:\\proj\\Form1.frm"},
        {core::HandshakeOptions::Start::AfterKeys, 2, ""},
    };
    for (const Case& c : cases) {
        // A new window for each row, so its timer and interpreter go with the row.
        SavingWindow window(8, 3);
        core::HandshakeOptions options;
        options.start = c.start;
        options.timeLimit = c.limit;
        EXPECT_EQ(core::SaveAndCapture(options), c.captured) << c.limit;
    }
    // The options carry no failure message, so the rows that time out stay silent.
    EXPECT_TRUE(dialogs::Script().asked().empty());
}

} // namespace
