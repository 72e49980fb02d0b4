/*
 * Passes clipboard calls straight on to the platform layer.
 */
#include "ide/clipboardio.h"

#include "platform/clipboard.h"

namespace ide::clip {

void SetText(const std::string& text) {
    platform::clipboard::SetText(text);
}

std::string GetText() {
    return platform::clipboard::GetText();
}

void SetData(const std::string& format, const std::string& bytes) {
    platform::clipboard::SetData(format, bytes);
}

std::optional<std::string> GetData(const std::string& format) {
    // Checked first, so that a missing format gives nullopt and is told apart from one holding no
    // bytes.
    if (!platform::clipboard::HasFormat(format))
        return std::nullopt;
    return platform::clipboard::GetData(format);
}

} // namespace ide::clip
