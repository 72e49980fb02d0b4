#include "core/loadedforms.h"

#include "platform/dialogs.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;

TEST(CloseLoadedForms, UnloadsTheLoadedToolWindowsInTheirOrder) {
    std::vector<std::string> unloaded;
    // Loaded in another order than the one they are closed in; frmMsgBox is not loaded.
    for (const char* form : {"frmBookMark", "frmTabOrder", "frmCloneGen", "frmEdit32",
                             "frmApperTab", "frmErrorCleanup", "frmMultiClips"}) {
        std::string name = form;
        // The name is captured by copy because the function runs after this loop pass has ended.
        // Like a real window, it clears its own flag while being unloaded.
        core::SetFormLoaded(name, [name, &unloaded] {
            unloaded.push_back(name);
            core::ClearFormLoaded(name);
        });
    }
    core::CloseLoadedForms();
    EXPECT_EQ(unloaded, (std::vector<std::string>{"frmCloneGen", "frmErrorCleanup", "frmEdit32",
                                                  "frmApperTab", "frmMultiClips", "frmTabOrder",
                                                  "frmBookMark"}));
    EXPECT_FALSE(core::IsFormLoaded("frmTabOrder"));
    ASSERT_EQ(core::LoadedFormOrder().size(), 13u);
}

TEST(CloseLoadedForms, AnErrorEndsTheWalkWithTheReport) {
    dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    dialogs::Script().answer(dialogs::vbOK);
    std::vector<std::string> unloaded;
    // frmCloneGen comes before frmTabOrder in the closing order, so the error strikes first and
    // the second function must not run.
    core::SetFormLoaded("frmCloneGen", [] { vbrt::Raise(91); });
    core::SetFormLoaded("frmTabOrder", [&] { unloaded.push_back("frmTabOrder"); });
    core::CloseLoadedForms();
    EXPECT_TRUE(unloaded.empty());
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    // The report has to name the procedure in which the error was caught.
    EXPECT_NE(dialogs::Script().asked()[0].text.find("\"CloseLoadedForms\""), std::string::npos);
}

} // namespace
