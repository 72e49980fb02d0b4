// The code-text kernels (comment, uncomment, indent) on arbitrary selections: no line is lost.
#include "commands/comment.h"
#include "commands/indent.h"
#include "commands/uncomment.h"
#include "fuzzsupport.h"
#include "vbrt/date.h"

namespace {

// A line's text without its blanks and tabs: the indenter may set a label apart from its
// statement, but it keeps every other character.
std::string Bare(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c != ' ' && c != '\t') {
            out += c;
        }
    }
    return out;
}

// The lines of a text that hold more than blanks, without them.
std::vector<std::string> Content(std::string_view text) {
    std::vector<std::string> out;
    for (const std::string& line : fuzz::Lines(text)) {
        if (std::string t = Bare(line); !t.empty()) {
            out.push_back(t);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::AsSelection(fuzz::Bytes(data, size));
    const std::string block = commands::CommentBlock(text, " Ann ", vbrt::Date{});
    const std::string bareBlock = Bare(block);
    for (const std::string& line : Content(text)) {
        fuzz::Check(bareBlock.find(line) != std::string::npos, "comment lost a line");
    }
    // Lines that hold no comment mark come through uncommenting unchanged, in order.
    std::string plain;
    for (const std::string& line : fuzz::Lines(text)) {
        if (line.find('\'') == std::string::npos) {
            plain += line + "\n";
        }
    }
    fuzz::Check(fuzz::KeepsLinesOutside(plain, commands::UncommentText(text), 0, 0),
                "uncomment lost a line");
    commands::UncommentText(block);
    for (int tab : {0, 4}) {
        for (bool whole : {false, true}) {
            const commands::IndentSpan span{whole, whole};
            fuzz::Check(Content(commands::IndentCode(text, tab, span)) == Content(text),
                        "indent changed a line's text");
        }
    }
    return 0;
}
