/*
 * Checks that a guarded delivery passes on a normal result and turns escaping exceptions into
 * reports. Two scripted answers serve the two failing deliveries.
 */
#include "core/guardedapplication.h"

#include "platform/dialogs.h"
#include "vbrt/error.h"

#include <QObject>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace dialogs = platform::dialogs;

// A handler's escaping error is reported under the nearest named object and goes no further.
TEST(DeliverGuarded, ReportsAnEscapingErrorUnderTheReceiversName) {
    dialogs::UseScript([](const std::string& m) { ADD_FAILURE() << m; });
    dialogs::Script().answer(dialogs::vbOK).answer(dialogs::vbOK);
    QObject form;
    form.setObjectName("frmCloneGen");
    // Left without a name, so the report has to climb to its parent, frmCloneGen.
    QObject button(&form);

    EXPECT_TRUE(core::DeliverGuarded(&button, [] { return true; }));
    EXPECT_FALSE(core::DeliverGuarded(&button, []() -> bool { vbrt::Raise(75); }));
    EXPECT_FALSE(core::DeliverGuarded(nullptr, []() -> bool { throw std::runtime_error("x"); }));

    // Two entries for three deliveries: the successful one reported nothing.
    const auto& asked = dialogs::Script().asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "The Following Error \"75: Path/File access error\"\n\r"
                             "Occured in Function/Sub \"frmCloneGen\"");
    // A null receiver has no name to find.
    EXPECT_NE(asked[1].text.find("\"EventHandler\""), std::string::npos);
}

} // namespace
