#pragma once

// A form file read as the environment reads it: a head (VERSION, Object lines), the form's
// description (its Begin block with the nested control blocks and property groups), then the
// code part (Attribute lines and procedures). Only the description has Begin and End lines;
// an "End" or "Begin x" in the code part is code.

#include <string>
#include <string_view>

namespace core {

enum class FormPart { Head, Description, Code };

enum class FormLineKind {
    Other,         // a property line, a head or code line, a blank line
    Begin,         // "Begin CLASS NAME": a control block (the form's own at depth 1)
    End,           // "End": closes a control block
    BeginProperty, // "BeginProperty NAME": a property group
    EndProperty,   // "EndProperty"
};

struct FormLine {
    FormPart part = FormPart::Head;
    FormLineKind kind = FormLineKind::Other;
    // The control blocks open at this line; a Begin or End line counts its own block.
    int depth = 0;
    std::string cls;  // a Begin line's class as written ("VB.Menu", "Threed.SSPanel", "Form")
    std::string name; // a Begin line's control name
};

// The lines of one form file in order.
class FormDescriptionReader {
public:
    // Reads the next line of the file (without its line end).
    FormLine Read(std::string_view line);
    // Where the next line stands: the code part begins after the End of the form's block.
    FormPart Part() const { return part_; }
    int Depth() const { return depth_; }

private:
    FormPart part_ = FormPart::Head;
    int depth_ = 0;
};

// What a single line is in a description: its kind, and a Begin line's class and name.
FormLine ReadDescriptionLine(std::string_view line);

// The name a form file gives its form: the "Attribute VB_Name" line after its description,
// else the name on the description's Begin line (VB3 and hand-edited forms have no name
// attribute); "" when it has neither. A module's file: the name attribute at its top.
std::string FormNameOf(std::string_view formText);

// Whether a form file is in the binary format of the older environments: its first line is no
// text (it holds bytes that text files never do).
bool IsBinaryFormFile(std::string_view bytes);

} // namespace core
