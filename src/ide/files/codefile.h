#pragma once

#include "ide/component.h"

#include <memory>
#include <string>
#include <vector>

namespace ide {

// Modules (.bas) and classes (.cls with their VERSION 1.0 CLASS header). Messages and the
// incomplete flag as for form files; defaultName names a module without a VB_Name.
std::unique_ptr<Component> ReadCodeFile(const std::string& bytes, ComponentKind kind,
                                        const std::string& fileName, const std::string& defaultName,
                                        std::vector<std::string>& messages);
std::string WriteCodeFile(const Component& component);

// Splits bytes into lines at CR LF or a lone LF; finalNewline tells whether the last line
// ended with one. Lines over maxLine characters are reported in messages.
std::vector<std::string> SplitLines(const std::string& bytes, bool& finalNewline);
std::string JoinLines(const std::vector<std::string>& lines, bool finalNewline);
// A file saved in the binary format of the older versions: it holds NUL bytes, which no text
// file does. Such a file is read as far as it goes, with this one message, and never written.
bool IsBinaryFormat(const std::string& bytes);
std::string BinaryFormatMessage(const std::string& fileName);
// Reports lines that are no text (control characters) or too long; sets incomplete.
void CheckTextLines(const std::vector<std::string>& lines, const std::string& fileName,
                    std::vector<std::string>& messages, bool& incomplete);

} // namespace ide
