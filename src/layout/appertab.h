/*
 * Declares a tool window whose child controls are public, so that code and tests can reach them
 * directly. Its geometry commands work on the state behind Geometry(), which is why an undo list
 * or a reference control set in one window is there again when the window is closed and reopened.
 * The selection, or the form itself, is the target of the property commands. ApperTab() is the way
 * to the window.
 */
#pragma once

#include "core/palette.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"
#include "platform/forms/formref.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/sscommand.h"
#include "platform/forms/ssframe.h"
#include "platform/forms/sspanel.h"
#include "platform/forms/textbox.h"
#include "vbrt/integer.h"

#include <string>
#include <vector>

namespace layout {

// The Appearance window: align, size, space and undo the selected controls, set their
// properties (or the form's), and paste text-box behaviour code.
class frmApperTab : public platform::forms::Form {
public:
    frmApperTab();

    // Geometry commands (their state outlives the window: Geometry()).
    void BuildUndoObject(vbrt::Integer t, vbrt::Integer l, vbrt::Integer h, vbrt::Integer w);
    void ClearUndoCollection();
    void UndoProc();
    void DoAlignment(const std::string& MainProp, const std::string& ShiftProp);
    void DoSize(vbrt::Integer SizeFlags);

    // An index outside pbAlign changes nothing: with 7 the controls stay where they are and the
    // undo list keeps its size.
    void pbAlign_Click(int index);
    void pbSize_Click(int index);

    // Button() and GroupLabel() take a QWidget parent, and Qt deletes child widgets with their
    // parent, so these raw pointers are not for deleting and go stale with the window.
    std::vector<platform::forms::SSCommand*> pbAlign; // index 0 to 3
    std::vector<platform::forms::SSCommand*> pbSize;  // index 0 to 2
    platform::forms::SSCommand* pbSpaceHorizontal;
    platform::forms::SSCommand* pbSpaceVertical;
    platform::forms::SSCommand* pbUndo;
    platform::forms::SSCommand* pbDistributeHorizontal;
    platform::forms::SSCommand* pbFillHorizontal;
    platform::forms::SSCommand* pbDistributeVertical;
    platform::forms::SSCommand* pbFillVertical;
    platform::forms::SSFrame* SSFrame2;
    platform::forms::SSCommand* pbSetRefObj;
    platform::forms::SSCommand* pbClearRefObj;
    platform::forms::SSFrame* SSFrame1_0;
    platform::forms::SSPanel* SSPanel2;
    // Neither of this pair is chosen when the window opens.
    platform::forms::OptionButton* rbTrue;
    platform::forms::OptionButton* rbFalse;
    platform::forms::SSCommand* pbAppear3D;
    platform::forms::SSCommand* pbAppearFlat;
    platform::forms::SSCommand* pbClearText;
    platform::forms::SSCommand* pbForeColor;
    platform::forms::SSCommand* pbBackColor;
    platform::forms::SSCommand* pbFont;
    platform::forms::SSFrame* SSFrame3;
    // Chosen at the start. Choosing rbForm instead sends colors and the caption to the form and
    // leaves the selected controls alone.
    platform::forms::OptionButton* rbControls;
    platform::forms::OptionButton* rbForm;
    platform::forms::TextBox* txtMaxLength;
    platform::forms::SSCommand* pbSetMaxLength;
    platform::forms::TextBox* txtName;
    // Leading spaces count: "  OK" reaches the control unchanged.
    platform::forms::TextBox* txtCaption;
    platform::forms::SSFrame* SSFrame1_1;
    platform::forms::CheckBox* chkSelectonFocus;
    platform::forms::CheckBox* chkEntertoTab;
    platform::forms::CheckBox* chkKillbeeponEnter;
    platform::forms::CheckBox* chkUpperCaseText;
    platform::forms::SSCommand* pbPastetoForm;
    platform::forms::SSCommand* SSCommand2;
    platform::forms::SSCommand* pbStayOnTop;
    platform::forms::Image* Image2;
    platform::forms::Label* lblToolTips;

    bool FormMode() const;
    // The window's OnTop flag: -1 while it is topmost, else 0.
    vbrt::Integer OnTop() const { return palette_.OnTop() ? -1 : 0; }

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

private:
    // index is the place in a control array, such as 0 to 3 for pbAlign.
    platform::forms::SSCommand* Button(QWidget* parent, const char* name, int index,
                                       const std::string& caption, double left, double top,
                                       double width, double height);
    platform::forms::Label* GroupLabel(QWidget* parent, const char* name,
                                       const std::string& caption, double left, double top,
                                       double width);

    // A cancelled color dialog writes nothing.
    void Color(bool fore);
    void FontCommand();
    // 0 is flat, and flat also turns a label's BackStyle from 1 to 0.
    void Appearance(int value);
    // Empties Caption on a label and Text on a text box.
    void ClearText();
    void SetValues(bool value);
    void SetMaxLength();
    void PasteToForm();

    core::Palette palette_;
};

platform::forms::FormRef<frmApperTab>& ApperTab();
void RegisterApperTab();

} // namespace layout
