/*
 * Runs both overloads of ShowSystemError against scripted dialogs, then reads the recorded boxes
 * back to check their text, title and flags.
 */
#include "core/systemerror.h"

#include "platform/dialogs.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace {

namespace dialogs = platform::dialogs;

TEST(ShowSystemError, ShowsTheNumberDescriptionAndProcedure) {
    dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    // Two answers are queued because two reports follow, one from each overload.
    dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK);
    core::ShowSystemError(5, "Invalid procedure call", "  Form_Load ");
    core::ShowSystemError(vbrt::VbError(53, "File not found"), "CloseLoadedForms");

    const auto& asked = dialogs::Script().asked();
    // ASSERT ends the test here on a wrong count, before asked[0] and asked[1] are indexed.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, dialogs::Kind::MsgBox);
    EXPECT_EQ(asked[0].title, "Mendwright: System Error");
    EXPECT_EQ(asked[0].flags, 16);
    EXPECT_EQ(asked[0].text, "The Following Error \"5: Invalid procedure call\"\n\r"
                             "Occured in Function/Sub \"Form_Load\"");
    EXPECT_EQ(asked[1].text, "The Following Error \"53: File not found\"\n\r"
                             "Occured in Function/Sub \"CloseLoadedForms\"");
}

} // namespace
