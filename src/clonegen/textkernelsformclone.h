#pragma once

#include <string>
#include <string_view>

namespace clonegen {

// Form clone.

// The file name of a Windows path up to its first ".".
std::string BaseName(std::string_view path);
// The path with its file extension replaced (ext with its "."); a "." in a folder name is kept.
std::string WithExtension(std::string_view path, std::string_view ext);
// The file name of a Windows path without its extension.
std::string FileTitle(std::string_view path);
// The caption token of the form's own Caption line; "" when it has none.
std::string OldCaption(std::string_view formText);
// The binary companion that the form's description names ("Form1.frx" of "Form1.frx":0000),
// the first one named; "" when it names none.
std::string CompanionReference(std::string_view formText);
// Whether the text is a name the language accepts for a form.
bool IsValidFormName(std::string_view name);

struct ClonedForm {
    std::string text;
    bool hasCompanion = false;
};
// The form text rewritten for its clone: the form's own Begin line, Caption and LinkTopic, the
// name attribute and the description's references to the binary companion, which become
// newCompanion. Control blocks and code stay as they are; the caption's quotes are doubled.
ClonedForm CloneFormText(std::string_view formText, std::string_view caption,
                         std::string_view internalName, std::string_view newCompanion);

} // namespace clonegen
