#include "designers/contextids.h"

#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"
#include "vbrt/variant.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace designers {

namespace {

using AddItem = std::function<void(const std::string&)>;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The words of a line between blanks and tabs: a name keeps every letter it has.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        const std::size_t from = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (i > from) {
            words.emplace_back(line.substr(from, i - from));
        }
    }
    return words;
}

void AddNamedItem(const std::string& name, const std::string& number, const AddItem& add) {
    add(core::ReplaceAll(name, "_", " ") + ", " + number);
}

// "#define NAME number": the words after the first.
void ReadNumberedName(const std::string& line, const AddItem& add) {
    const std::vector<std::string> words = Words(line);
    if (words.size() >= 3) {
        AddNamedItem(words[1], words[2], add);
    }
}

// A constant declaration with a number: "[Global|Public|Private] Const NAME = number"; any
// other line, a comment or another declaration, gives no item.
void ReadConstant(const std::string& line, const AddItem& add) {
    std::string_view code = core::ReadBasicLine(line).code;
    for (const char* scope : {"Global", "Public", "Private"}) {
        if (core::BeginsWithWords(code, scope)) {
            code.remove_prefix(std::string_view(scope).size());
            break;
        }
    }
    while (!code.empty() && IsBlank(code.front())) {
        code.remove_prefix(1);
    }
    if (!core::BeginsWithWords(code, "Const")) {
        return;
    }
    code.remove_prefix(5);
    const std::size_t equals = code.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::vector<std::string> name = Words(code.substr(0, equals));
    std::string number = vbrt::Trim(std::string(code.substr(equals + 1)));
    if (name.size() != 1 || number.empty() ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return;
    }
    std::string n = name[0];
    if (!n.empty() && std::string_view("%&!#@$").find(n.back()) != std::string_view::npos) {
        n.pop_back(); // a type character is no part of the name
    }
    AddNamedItem(n, number, add);
}

// Topic file: each title footnote "${\footnote TITLE}", wherever it stands, with the number of
// the "+{\footnote INDEX:nnnnn}" footnote that follows it before the next title.
void ReadTopics(const std::string& text, const AddItem& add) {
    static const std::string kTitle = "${\\FOOTNOTE";
    static const std::string kIndex = "+{\\FOOTNOTE INDEX:";
    const std::string upper = vbrt::UCase(text);
    for (std::size_t at = upper.find(kTitle); at != std::string::npos;) {
        std::size_t from = at + kTitle.size();
        while (from < text.size() && IsBlank(text[from])) {
            ++from;
        }
        const std::size_t close = text.find('}', from);
        const std::string title =
            text.substr(from, close == std::string::npos ? std::string::npos : close - from);
        const std::size_t next = upper.find(kTitle, from);
        const std::size_t index = upper.find(kIndex, from);
        if (vbrt::Trim(title).empty()) {
            // a footnote without a title names no topic
        } else if (index != std::string::npos && index < next) {
            add(title + ", " + text.substr(index + kIndex.size(), 5));
        } else {
            add(title);
        }
        at = next;
    }
}

} // namespace

ContextFileKind ContextFileKindOf(const std::string& path) {
    const std::string lower = vbrt::LCase(path);
    if (lower.find(".hh") != std::string::npos) {
        return ContextFileKind::NumberedNames;
    }
    if (lower.find(".bas") != std::string::npos) {
        return ContextFileKind::Module;
    }
    if (lower.find(".rtf") != std::string::npos) {
        return ContextFileKind::TopicFile;
    }
    return ContextFileKind::Unknown;
}

void ReadContextItems(ContextFileKind kind, const ContextLineReader& reader, const AddItem& add) {
    std::string topics; // a topic file is read whole: its footnotes stand anywhere
    while (!reader.eof()) {
        const std::string line = reader.lineInput();
        switch (kind) {
        case ContextFileKind::NumberedNames:
            ReadNumberedName(line, add);
            break;
        case ContextFileKind::Module:
            ReadConstant(line, add);
            break;
        case ContextFileKind::TopicFile:
            topics += line + "\n";
            break;
        case ContextFileKind::Unknown:
            return;
        }
    }
    if (kind == ContextFileKind::TopicFile) {
        ReadTopics(topics, add);
    }
}

vbrt::Integer TopicNumber(const std::string& item) {
    const std::size_t comma = item.rfind(", ");
    const std::size_t from = comma == std::string::npos ? 2 : comma + 3; // 1-based
    return vbrt::CInt(vbrt::Variant(vbrt::Mid(item, from, 5)));
}

} // namespace designers
