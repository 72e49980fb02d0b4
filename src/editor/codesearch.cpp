#include "editor/codesearch.h"

#include "core/stringlib.h"
#include "editor/sourcelines.h"
#include "vbrt/strings.h"

namespace editor {

namespace {

bool HasText(const std::string& s, std::string_view part) {
    return vbrt::UCase(s).find(vbrt::UCase(part)) != std::string::npos;
}

bool IsSourceName(const std::string& s, bool withClasses) {
    return HasText(s, ".frm") || HasText(s, ".bas") || HasText(s, ".prg") ||
           (withClasses && HasText(s, ".cls"));
}

bool IsAssignment(std::string copy, const std::string& findText) {
    while (!vbrt::Trim(copy).empty()) {
        const size_t before = copy.size();
        const std::string token = core::GetNextToken(copy, "._");
        if (token.empty() && copy.size() == before) {
            return false;
        }
        if (token.empty() || !HasText(findText, token)) {
            continue;
        }
        if (vbrt::Trim(copy).empty()) {
            return false;
        }
        if (core::GetNextToken(copy, "=") == "=") {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> ProjectSourceFiles(const std::string& projectText) {
    std::vector<std::string> names;
    SourceLines in(projectText);
    while (!in.Eof()) {
        std::string line = in.Read();
        if (!IsSourceName(line, true)) {
            continue;
        }
        std::string last;
        while (!vbrt::Trim(line).empty()) {
            last = core::GetNextToken(line, "~_.");
        }
        names.push_back(vbrt::Trim(last));
    }
    return names;
}

std::vector<std::string> DirectorySourceFiles(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        if (IsSourceName(name, false)) {
            out.push_back(name);
        }
    }
    return out;
}

std::optional<std::string> FinderProcedure(const std::string& line) {
    const std::string t = vbrt::LTrim(line);
    const bool header =
        t.starts_with("Sub ") || t.starts_with("Function ") ||
        ((t.starts_with("Private ") || t.starts_with("Public ") || t.starts_with("Static ")) &&
         (HasText(t, "Function") || HasText(t, "Sub")));
    if (!header) {
        return std::nullopt;
    }
    return line.substr(0, line.find('('));
}

bool IsFinderHit(const std::string& line, const std::string& findText, FindType type) {
    if (!HasText(line, findText)) {
        return false;
    }
    switch (type) {
    case FindType::ShowDefinitions:
        for (std::string_view w : {"Function ", "Sub ", "Dim ", "Global ", "Const "}) {
            if (HasText(line, w)) {
                return true;
            }
        }
        return false;
    case FindType::ShowAssignments:
        return IsAssignment(line, findText);
    case FindType::AllInstances:
        break;
    }
    return true;
}

FileSearch::FileSearch(std::string bytes) : bytes_(std::move(bytes)) {}

std::optional<FinderHit> FileSearch::Next(const std::string& findText, FindType type) {
    SourceLines in(bytes_);
    in.Seek(next_ + 1);
    while (!in.Eof()) {
        const std::string line = in.Read();
        next_ = in.Pos() - 1;
        ++lineNumber_;
        if (std::optional<std::string> proc = FinderProcedure(line)) {
            procedure_ = *proc;
            lineNumber_ = 1;
        }
        if (IsFinderHit(line, findText, type)) {
            return FinderHit{procedure_, lineNumber_, line};
        }
    }
    return std::nullopt;
}

} // namespace editor
