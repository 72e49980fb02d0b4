// GetNextToken, ReplaceAll and the line walk on arbitrary bytes. The input is up to three parts
// split at NUL bytes: the text, the extra characters (and find text), the replacement.
#include "core/stringlib.h"
#include "fuzzsupport.h"
#include "vbrt/strings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

bool IsTokenChar(char c, std::string_view extra) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           extra.find(c) != std::string_view::npos;
}

void Tokens(std::string_view whole, std::string_view extra) {
    // Each call erases from the front, so a long text takes quadratic time: scan its start only.
    const std::string input(whole.substr(0, 4096));
    std::string text = input;
    for (std::size_t round = 0; round <= input.size() + 1; ++round) {
        std::string before = text;
        std::string token = core::GetNextToken(text, extra);
        // What is left is a tail of what was there, and the token is made of token characters.
        Check(text.size() <= before.size());
        Check(before.compare(before.size() - text.size(), text.size(), text) == 0);
        Check(token.size() <= before.size() - text.size());
        for (char c : token) {
            Check(IsTokenChar(c, extra));
        }
        if (token.empty() || token.find_first_not_of(' ') == std::string::npos) {
            // Nothing but blanks and separators was taken: only blanks may stay.
            Check(text.find_first_not_of(' ') == std::string::npos);
            return;
        }
    }
    Check(false); // every round with a token shortens the text
}

std::size_t Occurrences(std::string_view text, std::string_view find) {
    std::size_t n = 0;
    for (std::size_t p = text.find(find); p != std::string_view::npos;
         p = text.find(find, p + find.size())) {
        ++n;
    }
    return n;
}

void Replace(const std::string& text, const std::string& find, const std::string& repl) {
    std::string out = core::ReplaceAll(text, find, repl);
    if (find.empty()) {
        Check(out == text);
        return;
    }
    std::size_t n = Occurrences(text, find);
    Check(out.size() + n * find.size() == text.size() + n * repl.size());
    Check(core::ReplaceAll(text, find, find) == text);
    Check(vbrt::LCase(core::ReplaceAllText(text, find, repl)) ==
          core::ReplaceAll(vbrt::LCase(text), vbrt::LCase(find), vbrt::LCase(repl)));
}

void Lines(const std::string& text) {
    std::size_t n = core::LineCount(text, 0);
    std::string joined;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i > 1) {
            joined += "\r\n";
        }
        joined += core::GetLine(text, 0, i);
    }
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
        joined += "\r\n";
    }
    Check(joined == text);
    std::size_t width = text.empty() ? 1 : static_cast<unsigned char>(text[0]) % 7 + 1;
    std::size_t pieces = core::LineCount(text, width);
    for (std::size_t i = 1; i <= pieces; ++i) {
        Check(core::GetLine(text, width, i).size() <= width);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> parts =
        fuzz::Parts(std::string_view(reinterpret_cast<const char*>(data), size), 3);
    Tokens(parts[0], parts[1]);
    Replace(parts[0], parts[1], parts[2]);
    Lines(parts[0]);
    return 0;
}
