/*
 * Puts the same question several times and answers it from inside the wait, by button or by close
 * box. Each round checks the result, the texts shown, the lowered waiting flag and that the box is
 * unloaded.
 */
#include "core/stopgo.h"

#include "core/mainstate.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "testsupport/formdriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the box once it shows, from inside the wait.
void AnswerWith(std::function<void(core::frmStopGo&)> answer) {
    testsupport::WorkWhenShown(core::LoadedStopGo, std::move(answer));
}

TEST(SeeIfWeShouldProceed, ReturnsTheAnswer) {
    struct Case {
        const char* name;
        std::function<void(core::frmStopGo&)> answer;
        bool proceed;
    };
    // Proceed comes again after Cancel and the close box to show that an earlier cancel does not
    // leak into the next question.
    const Case cases[] = {
        {"Proceed", [](core::frmStopGo& box) { testsupport::Click(box.pbProceed); }, true},
        {"Cancel", [](core::frmStopGo& box) { testsupport::Click(box.pbCancel); }, false},
        {"close box", [](core::frmStopGo& box) { testsupport::CloseBox(&box); }, false},
        {"Proceed again", [](core::frmStopGo& box) { testsupport::Click(box.pbProceed); }, true},
    };
    for (const Case& c : cases) {
        std::string caption, message;
        // Registered before the question is put, since that call returns only after an answer. The
        // texts are copied here because the box is gone afterwards.
        AnswerWith([&](core::frmStopGo& box) {
            caption = box.Caption();
            message = box.Label1->Caption();
            c.answer(box);
        });
        EXPECT_EQ(core::SeeIfWeShouldProceed("Delete Controls", "Delete the selected controls?"),
                  c.proceed)
            << c.name;
        EXPECT_EQ(caption, "Delete Controls") << c.name;
        EXPECT_EQ(message, "Delete the selected controls?") << c.name;
        EXPECT_FALSE(core::modMain().gStopGoWaiting) << c.name;
        EXPECT_EQ(core::LoadedStopGo(), nullptr) << c.name;
        testsupport::FreeUnloaded();
    }
}

} // namespace
