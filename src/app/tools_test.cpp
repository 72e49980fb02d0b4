#include "app/registertools.h"

#include "core/addin.h"
#include "core/toolbarrules.h"
#include "core/toolregistry.h"
#include "platform/dialogs.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;

using ProgramTools = testsupport::TempRootTest;

// Every name a menu line, a tool-bar button or another window runs has a tool in the program.
TEST_F(ProgramTools, EveryNameRunByAMenuLineOrAButtonHasItsTool) {
    core::InstallAddIn(); // as the program starts
    app::RegisterTools();
    for (const core::HotButtonEntry& entry : core::HotButtonTable()) {
        for (int button : {0, core::kLeftButton, core::kRightButton, core::kMiddleButton}) {
            const core::HotButtonAct act = core::HotButtonAction(entry.name, button);
            if (act.action == core::HotAction::Command || act.action == core::HotAction::Window ||
                act.action == core::HotAction::Editor ||
                act.action == core::HotAction::CodeFinder) {
                EXPECT_TRUE(core::HasTool(act.target)) << entry.name << " " << button;
            }
        }
    }
    for (const char* name :
         {"frmMsgBox", "frmInputBox", "frmCMDDesigner", "frmCodeFinder", "frmEdit32",
          "frmImageClip", "frmHelpContextID", "frmIntVersion", "frmBookMark", "ConvertXBaseProc",
          "tbComment", "tbUncomment", "tbCloseWindows", "tbTileVertical", "tbConcatenate"}) {
        EXPECT_TRUE(core::HasTool(name)) << name;
    }
}

// A name with no tool is a fault of the program, reported, never passed over.
TEST_F(ProgramTools, ANameWithNoToolIsReported) {
    dialogs::Script().answer(dialogs::vbOK);
    EXPECT_FALSE(core::RunTool("frmNoSuchTool"));
    ASSERT_EQ(dialogs::Script().asked().size(), 1u);
    EXPECT_EQ(dialogs::Script().asked()[0].title, "Mendwright: System Error");
    EXPECT_NE(dialogs::Script().asked()[0].text.find("frmNoSuchTool"), std::string::npos)
        << dialogs::Script().asked()[0].text;
}

} // namespace
