#pragma once

#include <optional>
#include <string>

namespace ide::clip {

// The environment's clipboard access: text (8-bit) and its private control format.
void SetText(const std::string& text);
std::string GetText();
void SetData(const std::string& format, const std::string& bytes);
std::optional<std::string> GetData(const std::string& format);

} // namespace ide::clip
