#include "ide/code.h"

#include "ide/textutil.h"

#include <algorithm>
#include <cctype>

namespace ide {

namespace {

// content points into the scanned text, so a span is valid only while that string lives unchanged.
struct LineSpan {
    size_t start;
    size_t end; // past the line end
    std::string_view content;
};

// A last line without a line end still counts, and a final line end adds no empty line. "a\r\nb"
// gives the spans 0 to 3 and 3 to 4 with the contents "a" and "b".
std::vector<LineSpan> Lines(const std::string& text) {
    std::vector<LineSpan> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl + 1;
        size_t contentEnd = nl == std::string::npos ? text.size() : nl;
        if (contentEnd > pos && text[contentEnd - 1] == '\r')
            --contentEnd;
        lines.push_back({pos, end, std::string_view(text).substr(pos, contentEnd - pos)});
        pos = end;
    }
    return lines;
}

bool IsBlankLine(std::string_view line) {
    return TrimBlanks(line).empty();
}

// Rem must stand alone or be followed by a space, so a line starting with "Remove" is no comment.
bool IsCommentLine(std::string_view line) {
    std::string_view t = TrimBlanks(line);
    return !t.empty() && (t[0] == '\'' || EqualsNoCase(t, "rem") || StartsWithNoCase(t, "rem "));
}

// Makes sure a keyword ends here: "End Sub ' done" closes a procedure, "End Subs" does not.
bool WordFollows(std::string_view rest) {
    return rest.empty() || rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\'';
}

} // namespace

std::optional<Code::Header> Code::ParseHeader(const std::string& line) {
    std::string_view t = TrimLeft(line);
    static const char* const modifiers[] = {"public ", "private ", "friend ", "static ", "global "};
    bool again = true;
    while (again) {
        again = false;
        for (const char* m : modifiers) {
            if (StartsWithNoCase(t, m)) {
                t = TrimLeft(t.substr(std::char_traits<char>::length(m)));
                again = true;
            }
        }
    }
    static const std::pair<const char*, const char*> kinds[] = {
        {"sub ", "Sub"},
        {"function ", "Function"},
        {"property get ", "Property Get"},
        {"property let ", "Property Let"},
        {"property set ", "Property Set"},
    };
    for (const auto& [prefix, kind] : kinds) {
        if (!StartsWithNoCase(t, prefix))
            continue;
        std::string_view rest = TrimLeft(t.substr(std::char_traits<char>::length(prefix)));
        size_t n = 0;
        while (n < rest.size() && rest[n] != '(' && rest[n] != ' ' && rest[n] != '\t' &&
               rest[n] != '\'')
            ++n;
        // A type character ("Function EditFarbe%(...)") is no part of the name.
        if (n > 1 && std::string_view("%&!#@$").find(rest[n - 1]) != std::string_view::npos)
            --n;
        if (n == 0)
            return std::nullopt;
        return Header{std::string(rest.substr(0, n)), kind};
    }
    return std::nullopt;
}

bool Code::IsEndLine(const std::string& line) {
    std::string_view t = TrimBlanks(line);
    // A line label or number may stand before the End ("l7: End Sub", "40 End Sub").
    size_t n = 0;
    while (n < t.size() && (std::isalnum(static_cast<unsigned char>(t[n])) || t[n] == '_'))
        ++n;
    if (n > 0 && n < t.size() && t[n] == ':')
        t = TrimBlanks(t.substr(n + 1));
    else if (n > 0 && n < t.size() && t[n] == ' ' &&
             std::all_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n),
                         [](char c) { return c >= '0' && c <= '9'; }))
        t = TrimBlanks(t.substr(n));
    for (const char* e : {"end sub", "end function", "end property"}) {
        size_t n = std::char_traits<char>::length(e);
        if (StartsWithNoCase(t, e) && WordFollows(t.substr(n)))
            return true;
    }
    return false;
}

void Code::SetText(std::string text) {
    text_ = std::move(text);
    Split();
}

void Code::Split() {
    sections_.clear();
    std::vector<LineSpan> lines = Lines(text_);
    struct Proc {
        size_t header;
        std::string name, kind;
        size_t firstLine = 0;
        bool ended = false;
    };
    std::vector<Proc> procs;
    bool inProc = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string content(lines[i].content);
        // A header opens a new procedure even when the one before it has had no End line.
        if (auto h = ParseHeader(content)) {
            procs.push_back({i, h->name, h->kind});
            inProc = true;
        }
        if (inProc && IsEndLine(content)) {
            inProc = false;
            procs.back().ended = true;
        }
    }
    // Each procedure takes the comment lines right above its header, back to the end of the
    // procedure before it; blank lines ahead of them stay with what comes before. A procedure
    // without an End keeps its lines.
    size_t floor = 0;
    for (size_t p = 0; p < procs.size(); ++p) {
        size_t first = procs[p].header;
        // Without an End line, comments above this header may be the body of the previous
        // procedure, so none are taken from it.
        if (p > 0 && !procs[p - 1].ended)
            floor = first;
        // Goes up over comments and blank lines alike, then back down over the leading blanks. A
        // blank line between a comment and the header therefore stays with the procedure.
        while (first > floor &&
               (IsCommentLine(lines[first - 1].content) || IsBlankLine(lines[first - 1].content)))
            --first;
        while (first < procs[p].header && IsBlankLine(lines[first].content))
            ++first;
        procs[p].firstLine = first;
        floor = procs[p].header + 1;
    }
    size_t declEnd = procs.empty() ? text_.size() : lines[procs[0].firstLine].start;
    // Added even when empty, so index 0 is valid for any text.
    sections_.push_back({"", "", 0, declEnd});
    for (size_t p = 0; p < procs.size(); ++p) {
        size_t start = lines[procs[p].firstLine].start;
        // Each section ends where the next one starts, which keeps the table free of gaps.
        size_t end = p + 1 < procs.size() ? lines[procs[p + 1].firstLine].start : text_.size();
        sections_.push_back({procs[p].name, procs[p].kind, start, end - start});
    }
}

std::string Code::SectionText(size_t section) const {
    if (section >= sections_.size())
        return "";
    return text_.substr(sections_[section].start, sections_[section].length);
}

std::optional<size_t> Code::Find(const std::string& procedure) const {
    if (procedure.empty() || EqualsNoCase(procedure, "(declarations)"))
        return 0;
    // Property procedures can share a name; the first one in the text is returned.
    for (size_t i = 1; i < sections_.size(); ++i)
        if (EqualsNoCase(sections_[i].name, procedure))
            return i;
    return std::nullopt;
}

std::optional<size_t> Code::Find(const SectionKey& key) const {
    if (key.name.empty())
        return 0;
    size_t nth = 0;
    for (size_t i = 1; i < sections_.size(); ++i) {
        if (EqualsNoCase(sections_[i].name, key.name) && sections_[i].kind == key.kind &&
            nth++ == key.nth)
            return i;
    }
    return std::nullopt;
}

SectionKey Code::KeyOf(size_t section) const {
    if (section == 0 || section >= sections_.size())
        return {};
    SectionKey key{sections_[section].name, sections_[section].kind, 0};
    for (size_t i = 1; i < section; ++i)
        if (EqualsNoCase(sections_[i].name, key.name) && sections_[i].kind == key.kind)
            ++key.nth;
    return key;
}

// The last section starting at or before the offset wins, so an offset past the end gives the last
// section.
size_t Code::SectionAt(size_t offset) const {
    size_t found = 0;
    for (size_t i = 1; i < sections_.size(); ++i)
        if (sections_[i].start <= offset && sections_[i].length > 0)
            found = i;
    return found;
}

std::vector<std::string> Code::ProcedureNames() const {
    std::vector<std::string> names;
    for (size_t i = 1; i < sections_.size(); ++i)
        names.push_back(sections_[i].name);
    return names;
}

void Code::Replace(size_t pos, size_t length, const std::string& text) {
    // pos is limited first, so the subtraction for length cannot wrap; a position past the end
    // appends.
    pos = std::min(pos, text_.size());
    length = std::min(length, text_.size() - pos);
    text_.replace(pos, length, text);
    Split();
}

void Code::Append(const std::string& text) {
    if (!text_.empty() && text_.back() != '\n')
        text_ += "\r\n";
    text_ += text;
    Split();
}

} // namespace ide
