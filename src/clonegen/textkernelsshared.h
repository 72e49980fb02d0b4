#pragma once

// Small text steps shared by the clone kernels.
#include "clonegen/formengine.h"
#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <string>
#include <string_view>
#include <vector>

namespace clonegen::kernels {

inline constexpr std::string_view kCrLf = "\r\n";

inline std::string Trimmed(std::string_view s) {
    return std::string(core::TrimBlanks(s));
}

using core::StartsWith;

inline std::vector<std::string> Lines(std::string_view text) {
    const std::vector<std::string_view> lines = core::SplitLines(text);
    return {lines.begin(), lines.end()};
}

// Position (from 1) of find in text, letter case ignored; "" is found at 1.
inline std::size_t InStrText(std::string_view text, std::string_view find) {
    const std::size_t p = vbrt::UCase(text).find(vbrt::UCase(find));
    return p == std::string::npos ? 0 : p + 1;
}

// The first procedure header of the text: its statement's index, or npos.
inline std::size_t HeaderStatement(const core::BasicText& text) {
    for (std::size_t i = 0; i < text.statements.size(); ++i) {
        if (core::ReadProcHeader(text.statements[i].code)) {
            return i;
        }
    }
    return std::string::npos;
}

} // namespace clonegen::kernels
