#include "commands/roundtrip.h"

#include "core/mainstate.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/windows.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

#include <vector>

namespace commands {
namespace {

namespace clipboard = platform::clipboard;
namespace keys = platform::keys;
namespace windows = platform::windows;

const std::string kCaption = "Project1 - Microsoft Visual Basic [design]";

// A window standing for the environment: its Edit menu's Copy (Alt+E, C) and Paste
// (Alt+E, P) go through the clipboard, Ctrl+Home and Ctrl+Shift+End select its whole code.
class FakeEnvironment {
public:
    explicit FakeEnvironment(const std::string& caption = kCaption) {
        hwnd = windows::AddForeign(caption, "wndclass_desked_gsk");
        keys::SetInterpreter(hwnd, [this](const keys::Stroke& s) { Key(s); });
        windows::Activate(hwnd);
    }
    // The interpreter holds this object's address, so it is taken out before the window goes and
    // the object dies.
    ~FakeEnvironment() {
        keys::SetInterpreter(hwnd, {});
        windows::Remove(hwnd);
    }

    windows::Hwnd hwnd;
    std::string code = "Sub Main()\r\nEnd Sub\r\n";
    std::string selection;
    std::vector<std::string> pasted;
    std::vector<keys::Stroke> strokes;

private:
    void Key(const keys::Stroke& s) {
        strokes.push_back(s);
        if (s.alt && s.key == Qt::Key_E) {
            editMenu_ = true;
            return;
        }
        // Alt+E only arms the menu for the stroke right after it: the flag is read and dropped
        // here, so "%EC" copies, while a C that follows any other key does nothing.
        const bool menuCommand = editMenu_;
        editMenu_ = false;
        // With nothing selected the clipboard keeps what it held. That lets a test see whether the
        // copy step emptied it beforehand.
        if (menuCommand && s.key == Qt::Key_C && !selection.empty()) {
            clipboard::SetText(selection);
        } else if (menuCommand && s.key == Qt::Key_P) {
            pasted.push_back(clipboard::GetText());
            selection.clear();
        } else if (s.ctrl && s.key == Qt::Key_Home) {
            selection.clear();
        } else if (s.ctrl && s.shift && s.key == Qt::Key_End) {
            selection = code;
        }
    }
    bool editMenu_ = false;
};

class RoundTripTest : public ::testing::Test {
protected:
    // The environment is a member, so its window already exists and is active when this runs. The
    // text "old" would turn up in a result if a copy read the clipboard without a fresh copy.
    void SetUp() override {
        core::Settings().gVBDesignName = "Microsoft Visual Basic [design]";
        core::Settings().gVBBreakName = "Microsoft Visual Basic [break]";
        core::Settings().gKeyCopy = "%EC";
        core::Settings().gKeyPaste = "%EP";
        core::modMain().gAddInEnabled = true;
        clipboard::SetText("old");
    }
    FakeEnvironment env;
};

TEST_F(RoundTripTest, CopyFetchesTheSelectionIntoAnEmptiedClipboard) {
    windows::AddForeign("Notepad", "Notepad");
    env.selection = "x = 1\r\n";
    EXPECT_EQ(CopySelection(), "x = 1\r\n");
    EXPECT_EQ(core::modMain().gVBCaption, kCaption);
    EXPECT_EQ(windows::ActiveWindow(), env.hwnd);

    env.selection.clear();
    EXPECT_EQ(CopySelection(), "") << "the text copied before must not come back";
}

TEST_F(RoundTripTest, GuardEndsTheCopyBeforeAnyKeys) {
    core::modMain().gAddInEnabled = false;
    env.selection = "x";
    CopyOptions guarded;
    guarded.guarded = true;
    EXPECT_EQ(CopySelection(guarded), std::nullopt);
    EXPECT_TRUE(env.strokes.empty());
    EXPECT_EQ(clipboard::GetText(), "");
    EXPECT_EQ(CopySelection(), "x") << "an unguarded copy runs";
}

TEST_F(RoundTripTest, SelectAllFallbackInEachSpelling) {
    std::vector<keys::Stroke> first;
    for (std::string_view spelling : {kSelectAllGroupedEnd, kSelectAllGrouped, kSelectAllPlain}) {
        env.strokes.clear();
        // Two blanks do get copied, but trimmed they are empty, so the fallback runs. Ctrl+Home
        // then drops them and Ctrl+Shift+End selects the code for the second copy.
        env.selection = "  ";
        CopyOptions options;
        options.selectAll = spelling;
        EXPECT_EQ(CopySelection(options), env.code) << spelling;
        // The first spelling's strokes, with both rounds of copy keys, become the pattern that the
        // other two must match stroke for stroke.
        if (first.empty()) {
            first = env.strokes;
        }
        EXPECT_EQ(env.strokes, first) << spelling;
    }
    env.selection = "x";
    CopyOptions options;
    options.selectAll = kSelectAllPlain;
    EXPECT_EQ(CopySelection(options), "x") << "no fallback when something was selected";
}

TEST_F(RoundTripTest, PasteWithAndWithoutWaiting) {
    // The paste step does not search for the window, it relies on the caption that an earlier copy
    // left here.
    core::modMain().gVBCaption = kCaption;
    PasteOptions options;
    EXPECT_TRUE(PasteText("a\r\n", options));
    EXPECT_EQ(env.pasted, std::vector<std::string>{"a\r\n"});

    options.wait = false;
    EXPECT_TRUE(PasteText("b\r\n", options));
    EXPECT_EQ(env.pasted.size(), 1u) << "handled at the next yield";
    // The queued strokes are handled only now, and the window reads the clipboard at that moment.
    // The text must therefore stay on the clipboard until events have run.
    platform::events::DoEvents();
    EXPECT_EQ(env.pasted, (std::vector<std::string>{"a\r\n", "b\r\n"}));
    EXPECT_EQ(clipboard::GetText(), "b\r\n");
}

TEST_F(RoundTripTest, NoPasteKeysWhenTheEnvironmentCannotBeActivated) {
    std::vector<keys::Stroke> elsewhere;
    const windows::Hwnd other = windows::AddForeign("Other program", "Other");
    keys::SetInterpreter(other, [&](const keys::Stroke& s) { elsewhere.push_back(s); });
    windows::Activate(other);
    // No window has this caption, so activation fails while the other program stays in front,
    // ready to record stray keys.
    core::modMain().gVBCaption = "Gone - Microsoft Visual Basic [design]";

    PasteOptions passOver;
    passOver.wait = false;
    passOver.onError = OnError::PassOver;
    EXPECT_FALSE(PasteText("x", passOver));
    EXPECT_THROW(PasteText("y", PasteOptions{}), vbrt::VbError);
    // Keys still waiting in the queue would be delivered here; without this the two checks for
    // emptiness would prove nothing.
    platform::events::DoEvents();
    EXPECT_TRUE(elsewhere.empty());
    EXPECT_TRUE(env.pasted.empty());
    // The text goes on the clipboard before activation is tried, so it is there even after the
    // error.
    EXPECT_EQ(clipboard::GetText(), "y");
    // The interpreter refers to a local vector and must not outlive it.
    keys::SetInterpreter(other, {});
}

} // namespace
} // namespace commands
