#include "maintenance/structureanalyzer.h"

#include "core/stringlib.h"
#include "maintenance/linetext.h"

#include <vector>

namespace maintenance {

namespace {

// The keyword alone or followed by a blank.
bool IsWord(std::string_view s, std::string_view word) {
    return s == word || (StartsWith(s, word) && s.size() > word.size() && s[word.size()] == ' ');
}

enum class Class { Ordinary, Opener, OneLineLoop, Closer, Else };

struct Line {
    Class cls = Class::Ordinary;
    std::string_view kind; // opener: its kind; closer and Else: the opener expected
    std::string_view note; // closer and Else: the note when that opener is not open
};

// "If ... Then" followed by a statement is a whole If on one line.
bool IsSingleLineIf(std::string_view trimmed) {
    std::string copy(trimmed);
    for (;;) {
        const std::string token = core::GetNextToken(copy, "");
        if (token == "Then") {
            const std::string_view rest = TrimBlanks(copy);
            return !rest.empty() && rest.front() != '\'';
        }
        if (TrimBlanks(copy).empty()) {
            return false;
        }
    }
}

Line Classify(std::string_view t) {
    auto loop = [&](std::string_view kind, std::string_view tail) {
        return Line{Contains(t, tail) ? Class::OneLineLoop : Class::Opener, kind, {}};
    };
    if (IsWord(t, "Do")) {
        return loop("Do", ": Loop");
    }
    if (StartsWith(t, "While ")) {
        return loop("While", ": Wend");
    }
    if (StartsWith(t, "If ")) {
        return IsSingleLineIf(t) ? Line{} : Line{Class::Opener, "If", {}};
    }
    if (StartsWith(t, "For ")) {
        return loop("For", ": Next");
    }
    if (StartsWith(t, "With ")) {
        return {Class::Opener, "With", {}};
    }
    if (StartsWith(t, "Else")) {
        return {Class::Else, "If", "** Else without If"};
    }
    if (StartsWith(t, "Select ")) {
        return {Class::Opener, "Select", {}};
    }
    if (StartsWith(t, "End If")) {
        return {Class::Closer, "If", "** End If without If **"};
    }
    if (StartsWith(t, "End With")) {
        return {Class::Closer, "With", "** End With without With **"};
    }
    if (StartsWith(t, "End Select")) {
        return {Class::Closer, "Select", "** End Select without Select"};
    }
    if (IsWord(t, "Loop")) {
        return {Class::Closer, "Do", "** Loop without Do **"};
    }
    if (IsWord(t, "Next")) {
        return {Class::Closer, "For", "** Next without For **"};
    }
    if (IsWord(t, "Wend")) {
        return {Class::Closer, "While", "** Wend without While **"};
    }
    return {};
}

} // namespace

std::string PadR(std::string_view text, int16_t count) {
    std::string s(TrimBlanks(text));
    if (count > 0 && s.size() < static_cast<size_t>(count)) {
        s.append(static_cast<size_t>(count) - s.size(), ' ');
    }
    return s;
}

std::string AnalyzeStructure(std::string_view code) {
    std::string out;
    std::vector<std::string_view> open; // the kinds of the structures still open
    long depth = 0;
    auto indent = [&] { return std::string(depth > 0 ? static_cast<size_t>(depth) : 0, ' '); };
    auto column = [&] { return PadR(std::to_string(depth), 3); };

    const size_t count = core::LineCount(code, 0);
    for (size_t n = 1; n <= count; ++n) {
        const std::string line = core::GetLine(code, 0, n);
        const Line c = Classify(TrimBlanks(line));
        std::string prefix;
        std::string_view note;
        switch (c.cls) {
        case Class::Opener:
            ++depth;
            prefix = indent() + column();
            open.push_back(c.kind);
            break;
        case Class::Closer:
            prefix = indent() + column();
            --depth;
            if (open.empty() || open.back() != c.kind) {
                note = c.note;
            }
            if (!open.empty()) {
                open.pop_back();
            }
            break;
        case Class::Else:
            prefix = indent() + column();
            if (open.empty() || open.back() != c.kind) {
                note = c.note;
            }
            break;
        case Class::OneLineLoop:
            prefix = "    ";
            break;
        case Class::Ordinary:
            prefix = indent() + "    ";
            break;
        }
        out.append(prefix).append(line).append("\r\n");
        if (!note.empty()) {
            out.append(note).append("\r\n");
        }
    }
    return out;
}

} // namespace maintenance
