/*
 * Reads a form file line by line and finds the form's name. ReadDescriptionLine classifies a line
 * by its words alone, without context; FormDescriptionReader adds the context, tracking the part
 * and the block depth, and overrides the kind where a line is outside the description. FormNameOf
 * runs a fresh reader over the whole text, since the state only moves forward from Head to Code.
 */
#include "core/formdescription.h"

#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <algorithm>

namespace core {

namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t';
}

// The next word of rest (up to a blank or tab), taken off its front.
std::string_view TakeWord(std::string_view& rest) {
    // Leading blanks are skipped first, so indentation does not matter; when only blanks are left,
    // the word is empty and rest ends up empty too.
    std::size_t at = 0;
    while (at < rest.size() && IsWhite(rest[at])) {
        ++at;
    }
    std::size_t end = at;
    while (end < rest.size() && !IsWhite(rest[end])) {
        ++end;
    }
    const std::string_view word = rest.substr(at, end - at);
    rest.remove_prefix(end);
    return word;
}

// Whole words are compared, so "BeginTrans" is not Begin and "Endif" is not End.
bool Is(std::string_view word, std::string_view keyword) {
    return word.size() == keyword.size() && vbrt::UCase(word) == vbrt::UCase(keyword);
}

} // namespace

FormLine ReadDescriptionLine(std::string_view line) {
    FormLine out;
    std::string_view rest = line;
    const std::string_view keyword = TakeWord(rest);
    if (Is(keyword, "Begin")) {
        // A Begin line without a name still opens a block, so that its End closes it.
        out.kind = FormLineKind::Begin;
        out.cls = std::string(TakeWord(rest));
        out.name = std::string(TakeWord(rest));
    } else if (Is(keyword, "BeginProperty")) {
        // This test takes a second word off rest: End and EndProperty count only when nothing
        // follows them, which keeps "End Sub" at Other.
        out.kind = FormLineKind::BeginProperty;
    } else if (TakeWord(rest).empty()) {
        if (Is(keyword, "End")) {
            out.kind = FormLineKind::End;
        } else if (Is(keyword, "EndProperty")) {
            out.kind = FormLineKind::EndProperty;
        }
    }
    return out;
}

FormLine FormDescriptionReader::Read(std::string_view line) {
    // Code is the final state: from here on lines are not classified, so an "End" statement in a
    // procedure cannot disturb the depth.
    if (part_ == FormPart::Code) {
        FormLine code;
        code.part = FormPart::Code;
        return code;
    }
    FormLine out = ReadDescriptionLine(line);
    if (part_ == FormPart::Head) {
        // Before the first Begin a stray "End" is reset to Other; counting it would take the depth
        // below zero.
        if (out.kind != FormLineKind::Begin) {
            out.kind = FormLineKind::Other;
            return out;
        }
        part_ = FormPart::Description;
    }
    out.part = FormPart::Description;
    if (out.kind == FormLineKind::Begin) {
        out.depth = ++depth_;
    } else if (out.kind == FormLineKind::End) {
        // The old depth is reported and then lowered, so an End carries the same number as its
        // Begin. Inside the description the depth is at least 1, and reaching 0 means the form's
        // own block has closed.
        out.depth = depth_--;
        if (depth_ == 0) {
            part_ = FormPart::Code;
        }
    } else {
        out.depth = depth_;
    }
    return out;
}

std::string FormNameOf(std::string_view formText) {
    FormDescriptionReader reader;
    std::string name;
    for (const std::string_view line : SplitLines(formText)) {
        // Taken before Read, because the End that closes the description already switches the
        // reader to Code though it is not a code line itself.
        const bool code = reader.Part() == FormPart::Code;
        const FormLine read = reader.Read(line);
        if (read.kind == FormLineKind::Begin && read.depth == 1) {
            name = read.name;
        }
        if (!code) {
            // A module has no description: its name attribute stands at its top.
            if (reader.Part() == FormPart::Head) {
                if (const std::optional<std::string_view> attribute = VbNameOf(line)) {
                    return std::string(*attribute);
                }
            }
            continue;
        }
        // The name attribute stands among the Attribute lines that follow the description.
        if (const std::optional<std::string_view> attribute = VbNameOf(line)) {
            return std::string(*attribute);
        }
        // The first line that is no attribute ends the search, so a name attribute further down in
        // the code is not taken and the Begin line's name stands.
        if (!ReadAttribute(ReadBasicLine(line).code)) {
            break;
        }
    }
    return name;
}

bool IsBinaryFormFile(std::string_view bytes) {
    // Without a line feed, find gives npos and the limit of 512 bytes applies.
    for (const char c : bytes.substr(0, std::min<std::size_t>(bytes.find('\n'), 512))) {
        // The unsigned value keeps accented letters, 128 and above, from looking like negative
        // control codes.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t' && c != '\r' && u != 26) || u == 127) {
            return true;
        }
    }
    return false;
}

} // namespace core
