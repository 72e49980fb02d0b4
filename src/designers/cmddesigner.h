/*
 * Declares the window on which a user picks a kind of common dialog, a title, a filter and flags,
 * and gets Visual Basic code for that choice. Clicking an option button swaps the title and the
 * flag list, and the preview behind pbShowCode then reflects what the controls hold. The type is
 * readable from outside through DialogType() but has no public setter.
 */
#pragma once

#include "platform/forms/combobox.h"
#include "platform/forms/commondialog.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/ssoption.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace designers {

// The Common Dialog designer: writes the code that sets up and shows CommonDialog1.
class frmCMDDesigner : public platform::forms::Form {
public:
    frmCMDDesigner();

    int DialogType() const { return dialogType_; }

    platform::forms::SSFrame* Frame3D2;
    platform::forms::SSOption *rbOpenFile, *rbSaveAs, *rbColor, *rbFont, *rbPrinter, *rbHelp;
    platform::forms::Label *lblDialogCaption, *Label1, *lblFilter;
    platform::forms::TextBox* txtTitle;
    platform::forms::ListBox* lbFlagList;
    platform::forms::ComboBox* cbFilter;
    platform::forms::CommonDialog* CommonDialog1;
    platform::forms::SSCommand *pbTest, *pbShowCode, *pbPaintIt, *pbExit, *SSCommand3;
    platform::forms::Image* Image1;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void ChooseType(int type);
    std::vector<std::string> SelectedItems() const;
    std::string GetFlagsText() const;
    std::int32_t GetFlags() const;
    std::string GenerateDialogCode() const;
    void TestDialog();

    int dialogType_ = 0;
};

// Dereferencing this reference gives the tests a loaded form, and its Unload closes that form
// again.
platform::forms::FormRef<frmCMDDesigner>& CMDDesigner();

} // namespace designers
