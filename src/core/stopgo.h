#pragma once

#include "platform/forms/form.h"

#include <string>

namespace platform::forms {
class Label;
class SSCommand;
} // namespace platform::forms

namespace core {

// The proceed/cancel box of SeeIfWeShouldProceed.
class frmStopGo : public platform::forms::Form {
public:
    frmStopGo();

    platform::forms::Label* Label1;
    platform::forms::SSCommand* pbProceed;
    platform::forms::SSCommand* pbCancel;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};

// Asks the question in frmStopGo and waits, yielding, for the answer: true for Proceed;
// Cancel and closing the box give false.
bool SeeIfWeShouldProceed(const std::string& caption, const std::string& message);
frmStopGo* LoadedStopGo();

} // namespace core
