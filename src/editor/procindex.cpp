#include "editor/procindex.h"

#include "core/wordscan.h"
#include "editor/sourcelines.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <cstdio>
#include <initializer_list>
#include <optional>

namespace editor {

namespace {

bool StartsWithAny(std::string_view s, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes) {
        if (s.starts_with(p)) {
            return true;
        }
    }
    return false;
}

bool Has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

std::string Upper(std::string_view line) {
    return vbrt::UCase(vbrt::Trim(line));
}

std::string Pos7(size_t pos) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%07zu", pos);
    return buf;
}

// Lines of the form block read from the start: true when the block ended.
void ReadFormBlock(SourceLines& in, std::string* copy) {
    int level = 0;
    for (;;) {
        const std::string line = vbrt::Trim(in.Read());
        if (copy) {
            copy->append(line).append("\r\n");
        }
        if (line.starts_with("Begin")) {
            ++level;
        } else if (line.starts_with("End")) {
            if (level == 1) {
                return;
            }
            --level;
        }
    }
}

// What ends the scan of AddProcIndexEntry: 0 end of file, 1 a header, 2 an end line.
int ScanResult(std::string_view line) {
    const std::string u = Upper(line);
    if (StartsWithAny(u, {"FUNCTION ", "FUNC ", "PROCEDURE ", "SUB ", "PRIVATE SU", "PRIVATE FU",
                          "PUBLIC FUN", "PUBLIC SUB"}) ||
        (u.starts_with("STATIC") && (Has(u, "FUNCTION") || Has(u, "SUB")))) {
        return 1;
    }
    if (u.starts_with("END") && (Has(u, "FUNCTION") || Has(u, "SUB"))) {
        return 2;
    }
    return -1;
}

// The procedure a line declares, as the index builder sees it.
std::optional<std::string> HeaderName(const std::string& line) {
    const std::string w4 = Upper(line).substr(0, 4);
    std::string rest = line;
    if (!vbrt::Trim(w4).empty() && Has("FUNC_SUB _METH_PROC", w4)) {
        core::GetNextCodeWord(rest);
        return core::GetNextCodeWord(rest);
    }
    if (w4 == "STAT" || w4 == "PUBL" || w4 == "PRIV") {
        std::string word = core::GetNextCodeWord(rest);
        if (word == "Public" || word == "Private") {
            word = core::GetNextCodeWord(rest);
        }
        if (word == "Static") {
            word = core::GetNextCodeWord(rest);
        }
        word = vbrt::UCase(word);
        if (vbrt::Trim(word).empty() || !Has("FUNCTION_PROCEDURE_METHOD_SUB", word)) {
            return std::nullopt;
        }
        return core::GetNextCodeWord(rest);
    }
    return std::nullopt;
}

bool HasKind(const std::string& path, std::initializer_list<std::string_view> kinds) {
    const std::string u = vbrt::UCase(path);
    for (std::string_view k : kinds) {
        if (Has(u, k)) {
            return true;
        }
    }
    return false;
}

bool IsWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A header line that names the procedure: the key, ignoring case, not followed by more of a
// name.
bool IsHeaderOf(const std::string& line, const std::string& key) {
    if (!IsHeaderLine(line)) {
        return false;
    }
    const std::string u = vbrt::UCase(line);
    const std::string k = vbrt::UCase(key);
    for (size_t p = u.find(k); p != std::string::npos; p = u.find(k, p + 1)) {
        const size_t after = p + k.size();
        if (after >= u.size() || !IsWordChar(u[after])) {
            return true;
        }
    }
    return false;
}

// Skips the lines LoadSection gives a section after its first: up to and including an end line,
// or up to a header line, which is given back.
void SkipOldProcedure(SourceLines& in) {
    while (!in.Eof()) {
        const size_t start = in.Pos();
        const std::string line = in.Read();
        if (IsEndLine(line)) {
            return;
        }
        if (IsHeaderLine(line)) {
            in.Seek(start);
            return;
        }
    }
}

void CopyRest(SourceLines& in, std::string& out) {
    while (!in.Eof()) {
        out.append(in.Read()).append("\r\n");
    }
}

} // namespace

bool IsHeaderLine(std::string_view line) {
    const std::string u = Upper(line);
    if (StartsWithAny(u, {"METHOD ", "SUB ", "PROC ", "FUNC ", "PROCEDURE", "FUNCTION"})) {
        return true;
    }
    const std::string ten = u.substr(0, 10);
    for (std::string_view h : {"STATIC SUB", "STATIC FUN", "STATIC PRO", "PUBLIC FUN", "PUBLIC SUB",
                               "PRIVATE FU", "PRIVATE SU"}) {
        if (ten == h) {
            return true;
        }
    }
    return false;
}

bool IsEndLine(std::string_view line) {
    std::string u = Upper(line);
    if (!u.starts_with("END ")) {
        return false;
    }
    core::GetNextSpaceWord(u);
    const std::string second = core::GetNextSpaceWord(u);
    return second == "FUNCTION" || second == "SUB";
}

std::string EntryName(const std::string& entry) {
    return entry.substr(0, entry.find('|'));
}

size_t EntryPos(const std::string& entry) {
    const size_t bar = entry.find('|');
    size_t pos = 0;
    for (size_t i = bar + 1; bar != std::string::npos && i < entry.size(); ++i) {
        pos = pos * 10 + static_cast<size_t>(entry[i] - '0');
    }
    return pos;
}

ProcIndex BuildProcIndex(const std::string& path, std::string_view bytes) {
    ProcIndex index;
    SourceLines in(bytes);
    std::string line;
    size_t linePos = 1;

    auto addEntry = [&](const std::string& name) {
        index.entries.push_back(name + "|" + Pos7(linePos));
        for (;;) {
            if (in.Eof()) {
                return 0;
            }
            linePos = in.Pos();
            line = in.Read();
            if (in.Eof()) {
                return 0;
            }
            const int r = ScanResult(line);
            if (r > 0) {
                return r;
            }
        }
    };

    int result = 2; // read the next line
    bool declarations = true;
    if (HasKind(path, {".BAS", ".PRG", ".CLS"})) {
        linePos = 1;
    } else if (HasKind(path, {".FRM"})) {
        ReadFormBlock(in, nullptr);
        index.formBlock = true;
        linePos = in.Pos();
    } else {
        declarations = false;
    }
    if (declarations) {
        result = addEntry(std::string(kDeclarations));
    }
    while (result != 0) {
        if (result == 2) {
            if (in.Eof()) {
                break;
            }
            linePos = in.Pos();
            line = in.Read();
            if (in.Eof()) {
                break;
            }
        }
        const std::optional<std::string> name = HeaderName(line);
        result = name ? addEntry(*name) : 2;
    }
    if (index.entries.empty()) {
        throw vbrt::VbError{9, "Subscript out of range"};
    }
    return index;
}

Section LoadSection(std::string_view bytes, const ProcIndex& index, size_t k) {
    Section section;
    const std::string& entry = index.entries.at(k);
    SourceLines in(bytes);
    in.Seek(EntryPos(entry));
    const std::string first = in.Read();
    if (EntryName(entry) == kDeclarations && IsHeaderLine(first)) {
        return section;
    }
    std::string text = first + "\r\n";
    auto tooLarge = [&] { return text.size() >= kSectionTooLarge; };
    while (!tooLarge() && !in.Eof()) {
        const std::string line = in.Read();
        if (IsHeaderLine(line)) {
            break;
        }
        text.append(line).append("\r\n");
        if (IsEndLine(line)) {
            break;
        }
    }
    if (tooLarge()) {
        section.tooLarge = true;
        return section;
    }
    section.warning = text.size() >= kSectionWarning;
    section.text = std::move(text);
    return section;
}

Splice SpliceSection(std::string_view bytes, const ProcIndex& index, const std::string& current,
                     const std::string& text) {
    Splice splice;
    SourceLines in(bytes);
    std::string& out = splice.bytes;
    if (current == kDeclarations) {
        if (index.formBlock) {
            ReadFormBlock(in, &out);
        }
        out.append(text).append("\r\n");
        SkipOldProcedure(in);
        CopyRest(in, out);
        return splice;
    }
    const size_t paren = text.find('(');
    const std::string key = paren == std::string::npos ? "" : vbrt::Trim(text.substr(0, paren));
    if (key.empty()) {
        throw vbrt::VbError{5, "The procedure's header is not in the text; nothing was saved."};
    }
    bool found = false;
    while (!in.Eof()) {
        const std::string line = in.Read();
        if (IsHeaderOf(line, key)) {
            found = true;
            break;
        }
        out.append(line).append("\r\n");
    }
    splice.headerMissing = !found;
    SkipOldProcedure(in);
    out.append(text).append("\r\n");
    CopyRest(in, out);
    return splice;
}

std::string BackupPath(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find('.', nameStart);
    if (dot == std::string::npos) {
        return "";
    }
    return path.substr(0, dot) + ".BAK";
}

} // namespace editor
