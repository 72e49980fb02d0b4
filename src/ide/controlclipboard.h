#pragma once

#include "ide/formdesign.h"

#include <string>
#include <vector>

namespace ide {

// The selected controls without those nested in another selected one, in selection order.
std::vector<DesignControl*> TopSelected(const std::vector<DesignControl*>& selected);

// The environment's private clipboard format for controls: their blocks (nested controls
// included) and the .frx bytes their binary values point at.
std::string EncodeControls(const FormDesign& form, const std::vector<DesignControl*>& selected);

// Puts the controls of an encoded text on the form: names the form already uses are changed
// (an array element joins its array with a free index, others get a free name), binary values
// go to the form's .frx (defaultFrx when it has none). Returns the pasted controls. Error 380
// when the data are no controls.
std::vector<DesignControl*> DecodeControlsOnto(FormDesign& form, const std::string& data,
                                               const std::string& defaultFrx);

} // namespace ide
