#pragma once

#include "core/palette.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"

namespace layout {

// The Tab Order window: marks controls by hand or orders them by rows or columns, and turns
// their tab stops on or off.
class frmTabOrder : public platform::forms::Form {
public:
    frmTabOrder();

    void ClearMarkedControlsCollection();

    // These pointers have no value until the constructor sets them, and the class itself deletes
    // none of them.
    platform::forms::SSFrame* Frame1;
    platform::forms::SSFrame* Frame2;
    platform::forms::SSFrame* Frame3;
    platform::forms::SSCommand* tbMark;
    platform::forms::SSCommand* tbSetOrder;
    platform::forms::SSCommand* tbClearMarkedControls;
    platform::forms::SSCommand* pbAutoTop;
    platform::forms::SSCommand* pbAutoLeft;
    platform::forms::SSCommand* pbOn;
    platform::forms::SSCommand* pbOff;
    platform::forms::SSCommand* pbStayOnTop;
    platform::forms::SSCommand* SSCommand2;
    platform::forms::Image* Image2;
    platform::forms::Label* lblToolTips;

protected:
    void Form_Load() override;
    // Drops the marks and the loaded entry; cancel is left untouched.
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    platform::forms::SSCommand* Button(QWidget* parent, const char* name, const char* caption,
                                       double left, double top, double width);

    core::Palette palette_;
};

platform::forms::FormRef<frmTabOrder>& TabOrderWindow();
void RegisterTabOrder();

} // namespace layout
