#pragma once

#include "platform/forms/form.h"

#include <cstdint>
#include <string>

namespace platform::forms {
class SSCommand;
class TextBox;
template <class T> class FormRef;
} // namespace platform::forms

namespace maintenance {

// The control structure analyzer: copies the selected code (or the current procedure) from
// the environment when it loads and shows its nesting.
class frmIFAnalyzer : public platform::forms::Form {
public:
    frmIFAnalyzer();

    std::string PadR(const std::string& sStr, int16_t iCnt) const;
    const std::string& Analysis() const { return analysis_; }

    platform::forms::TextBox* txtIfAnalyzer;
    platform::forms::SSCommand* pbPrint;
    platform::forms::SSCommand* pbClose;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void pbPrint_Click();

    std::string analysis_;
};

platform::forms::FormRef<frmIFAnalyzer>& IFAnalyzerWindow();

} // namespace maintenance
