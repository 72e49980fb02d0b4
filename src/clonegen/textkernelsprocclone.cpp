/*
 * Rewrites Basic procedure text when its kind or name changes. For an edited header, ParseProcHead
 * must be run on the text as it was before the edit; ApplyNameChange then compares that result
 * with the header now in the edited text and carries the difference into the lines below. Kind
 * words go through ChangeCodeWords and names through RenameInCode, and both leave comments and
 * string literals alone. ChangeProcKind looks for no header and treats every line alike, while
 * ReplaceName works on plain text, comments and strings included.
 */
#include "clonegen/textkernelsprocclone.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/error.h"

#include <cctype>

namespace clonegen {

using namespace kernels;

namespace {

// Bytes from 0xC0 up count as part of a word, so a name with such a letter is not cut in two. The
// cast matters because isalnum is undefined for negative values other than EOF.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           static_cast<unsigned char>(c) >= 0xC0;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && vbrt::UCase(a) == vbrt::UCase(b);
}

// The kind word of a header: "Sub", "Function" or "Property".
std::string KindWord(core::ProcKind kind) {
    return kind == core::ProcKind::Sub        ? "Sub"
           : kind == core::ProcKind::Function ? "Function"
                                              : "Property";
}

// The line with the words of its code changed: each word (outside string literals) for which
// change gives a new text; previous is the word before it ("" at the code's start).
template <class F> std::string ChangeCodeWords(std::string_view line, F change) {
    const core::BasicLine reading = core::ReadBasicLine(line);
    // The code part is a view into line, so the pointer difference gives its offset. What lies
    // before and after it, such as a trailing comment, is copied as it stands.
    const std::size_t start = static_cast<std::size_t>(reading.code.data() - line.data());
    const std::size_t end = start + reading.code.size();
    std::string out(line.substr(0, start));
    std::string previous;
    bool inString = false;
    for (std::size_t i = start; i < end;) {
        const char c = line[i];
        if (c == '"') {
            // A doubled quote inside a literal flips this twice, so the scan is still in the
            // string after it.
            inString = !inString;
        }
        if (inString || !IsWordChar(c) || (i > start && IsWordChar(line[i - 1]))) {
            out += c;
            ++i;
            continue;
        }
        std::size_t e = i;
        while (e < end && IsWordChar(line[e])) {
            ++e;
        }
        const std::string word(line.substr(i, e - i));
        out += change(previous, word);
        // Keeps the word as it was read, not its replacement, so the next decision rests on the
        // old text.
        previous = word;
        i = e;
    }
    out += line.substr(end);
    return out;
}

// The kind word of a header or an End or Exit statement changed from one kind to another.
std::string ChangeKindInLine(std::string_view line, std::string_view from, std::string_view to) {
    return ChangeCodeWords(line, [&](const std::string& previous, const std::string& word) {
        // The word has to stand where a kind can stand. In "Private Sub SubmitOrder()" Sub follows
        // Private and changes, while SubmitOrder is a different whole word.
        const bool kindPlace = previous.empty() || SameWord(previous, "End") ||
                               SameWord(previous, "Exit") || SameWord(previous, "Private") ||
                               SameWord(previous, "Public") || SameWord(previous, "Friend") ||
                               SameWord(previous, "Static");
        return kindPlace && SameWord(word, from) ? std::string(to) : word;
    });
}

// The procedure's own name changed where the line's code names it: a whole name that no "."
// or "!" makes a member of another object.
std::string RenameInCode(std::string_view line, std::string_view from, std::string_view to) {
    const core::BasicLine reading = core::ReadBasicLine(line);
    const std::size_t start = static_cast<std::size_t>(reading.code.data() - line.data());
    std::string out(line);
    const std::vector<core::CodeName> names = core::CodeNames(reading.code);
    // Works from the last name to the first, because a replacement of another length shifts what
    // follows. In "Total = Total" the second name is at 8; replacing the first with GrandTotal
    // beforehand would move it to 13.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!it->member && SameWord(it->text, from)) {
            out.replace(start + it->offset, it->text.size(), to);
        }
    }
    return out;
}

} // namespace

ProcHead ParseProcHead(std::string_view text) {
    const core::BasicText basic = core::ReadBasicText(text);
    const std::size_t at = HeaderStatement(basic);
    if (at == std::string::npos) {
        throw vbrt::VbError{5, "The selected text holds no procedure header."};
    }
    // The result can be used unchecked, since HeaderStatement returns an index only where this
    // same reading succeeded.
    const std::optional<core::ProcHeader> head = core::ReadProcHeader(basic.statements[at].code);
    return {KindWord(head->kind), std::string(head->name)};
}

std::string ApplyNameChange(std::string_view text, const ProcHead& old) {
    const core::BasicText basic = core::ReadBasicText(text);
    const std::size_t at = HeaderStatement(basic);
    std::string out;
    // With no header left there is nothing to compare, so the lines are just rejoined with uniform
    // line ends.
    if (at == std::string::npos) {
        for (const core::PhysicalLine& line : basic.lines) {
            out += std::string(line.text) + std::string(kCrLf);
        }
        return out;
    }
    const std::optional<core::ProcHeader> head = core::ReadProcHeader(basic.statements[at].code);
    const std::string newKind = KindWord(head->kind);
    const std::string newName(head->name);
    // Only a change between Sub and Function is carried down; a body going to or from Property
    // keeps its End and Exit words.
    const bool kindChanged = newKind != old.kind && newKind != "Property" && old.kind != "Property";
    // Compared with letter case, so respelling total as Total in the header also respells it in
    // the body.
    const bool nameChanged = !old.name.empty() && old.name != newName;
    // A header may continue over several physical lines; the body starts after the last of them.
    // Header and lines above it are copied as edited.
    const std::size_t firstBody = basic.statements[at].lastLine + 1;
    for (std::size_t n = 0; n < basic.lines.size(); ++n) {
        std::string line(basic.lines[n].text);
        if (n >= firstBody) {
            if (kindChanged) {
                line = ChangeKindInLine(line, old.kind, newKind);
            }
            if (nameChanged) {
                line = RenameInCode(line, old.name, newName);
            }
        }
        out += line;
        // Every line gets this ending, including a last line that had none.
        out += kCrLf;
    }
    return out;
}

std::string ChangeProcKind(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (const core::PhysicalLine& line : core::SplitPhysicalLines(text)) {
        out += ChangeKindInLine(line.text, from, to);
        // Keeps each line's own ending, so changing the kind there and back can restore the text
        // exactly.
        out += line.end;
    }
    return out;
}

std::string ReplaceName(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Letter case counts here. Near the end substr returns fewer characters, so the comparison
        // fails instead of reading past the text.
        const bool starts = text.substr(i, from.size()) == from &&
                            (i == 0 || !IsWordChar(text[i - 1])) &&
                            (i + from.size() >= text.size() || !IsWordChar(text[i + from.size()]));
        // An empty name must not match: i would not advance and the loop would never end.
        if (!from.empty() && starts) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

} // namespace clonegen
