#pragma once

#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/textbox.h"

#include <map>
#include <string>
#include <vector>

namespace core {

struct SetupBoxLayout;
struct SetupEntry;

// The Setup window: the environment's captions and menu keystrokes, the indent step and the
// user's name and company, each group written into the settings file by its own button.
// The boxes open with their design texts (the user's boxes with what the file holds); what
// is written takes effect at the next connection.
class frmIntVersion : public platform::forms::Form {
public:
    frmIntVersion();

    // The text box of that name (txtVBDesign ... txtCompanyName), or nullptr.
    platform::forms::TextBox* Box(const std::string& name) const;

    platform::forms::SSFrame* fraNonEnglish;
    platform::forms::SSFrame* fraIndent;
    platform::forms::SSFrame* fraUser;
    platform::forms::Label* lblCaptions;
    platform::forms::Label* lblKeystrokes;
    platform::forms::SSCommand* pbOk;
    platform::forms::SSCommand* pbCancel;
    platform::forms::SSCommand* pbSetTabSize;
    platform::forms::SSCommand* pbSetUser;

protected:
    void Form_Load() override;

private:
    platform::forms::TextBox* MakeBox(QWidget* frame, const SetupBoxLayout& layout, double left,
                                      double top, double width);
    // The box's labels left to right from left, top, each as wide as its text; returns where
    // the last one ends.
    double MakeLabels(QWidget* frame, const SetupBoxLayout& layout, double left, double top);
    // Writes the boxes' texts and unloads the window; a failed write keeps it open.
    void WriteAndClose(const std::string& section, const std::vector<SetupEntry>& entries);
    // The boxes whose text differs from the setting they showed at load; what was not typed
    // is not written again.
    std::vector<SetupEntry> EntriesOf(const std::vector<const SetupBoxLayout*>& layouts) const;

    std::map<std::string, platform::forms::TextBox*> boxes_;
    std::map<std::string, std::string> shown_; // each box's setting as read at load
};

platform::forms::FormRef<frmIntVersion>& IntVersion();
// Shows the Setup window modeless (an open one comes forward).
void ShowSetupWindow();

} // namespace core
