/*
 * Reads and changes INI text as raw bytes, without building a model of the file. ProfileLines cuts
 * the text into offset ranges and ParseLine classifies one range at a time; lookups and updates
 * both run on these two, so they agree on what counts as a section or key. Reading returns the
 * first match or the default. Writing splices each entry into a copy of the text and replaces the
 * file once at the end, so a refused entry leaves the file on disk as it was. No state is kept
 * between calls.
 */
#include "platform/profile.h"

#include "platform/fs.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <optional>
#include <vector>

namespace platform::profile {

namespace {

// One line of the file: its text and, after it, its line end (CR LF, LF, CR or none).
struct Line {
    // Offsets into the whole text. Each line's end is the next one's start: "a=1\r\nb" gives {0,
    // 3, 5} and {5, 1, 6}.
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t end = 0; // after the line end
};

// A profile's lines end at CR LF, LF or a CR alone, as the profile functions read them.
std::vector<Line> ProfileLines(const std::string& text) {
    std::vector<Line> lines;
    // A UTF-8 byte-order mark belongs to no line, so the first section is read.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        Line l;
        l.start = pos;
        if (stop == std::string::npos) {
            l.length = text.size() - pos;
            l.end = text.size();
        } else {
            l.length = stop - pos;
            // CR LF has to count as one line end, or an empty line would appear between the two
            // bytes. The bound check covers a CR that is the last byte.
            l.end = (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n')
                        ? stop + 2
                        : stop + 1;
        }
        lines.push_back(l);
        pos = l.end;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Works on the half-open range [from, to) and gives an empty string when it is empty or all
// blanks. from may equal s.size(), as it does for the value of "key=".
std::string Trim(const std::string& s, std::size_t from, std::size_t to) {
    while (from < to && IsBlank(s[from])) {
        ++from;
    }
    while (to > from && IsBlank(s[to - 1])) {
        --to;
    }
    return s.substr(from, to - from);
}

// What a line holds: a section header, a key with its value, or anything else.
struct Parsed {
    enum Kind { Other, Section, Entry } kind = Other;
    std::string name; // section or key
    std::string value;
};

Parsed ParseLine(const std::string& text, const Line& l) {
    Parsed p;
    std::string t = Trim(text, l.start, l.start + l.length);
    if (!t.empty() && t[0] == '[') {
        // Without a closing bracket the rest of the line is the name; text after the bracket is
        // ignored.
        std::size_t close = t.find(']');
        p.kind = Parsed::Section;
        p.name = Trim(t, 1, close == std::string::npos ? t.size() : close);
        return p;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    std::size_t eq = t.find('=');
    if (eq == std::string::npos) {
        return p;
    }
    p.kind = Parsed::Entry;
    p.name = Trim(t, 0, eq);
    p.value = Trim(t, eq + 1, t.size());
    // At least two characters are needed, or a lone quote would count as both ends. Blanks were
    // trimmed before this step, so those inside the quotes survive.
    if (p.value.size() >= 2 && (p.value.front() == '"' || p.value.front() == '\'') &&
        p.value.back() == p.value.front()) {
        p.value = p.value.substr(1, p.value.size() - 2);
    }
    return p;
}

// nullopt means the file could not be read, which differs from a file that is empty.
std::optional<std::string> ReadFile(const std::string& fileName) {
    try {
        return fs::ReadFileBytes(ProfilePath(fileName));
    } catch (const vbrt::VbError&) {
        return std::nullopt;
    }
}

std::string Lookup(const std::string& sectionName, const std::string& keyName,
                   const std::string& defaultValue, const std::string& fileName) {
    const std::string section = Trim(sectionName, 0, sectionName.size());
    const std::string key = Trim(keyName, 0, keyName.size());
    std::optional<std::string> text = ReadFile(fileName);
    if (!text) {
        return defaultValue;
    }
    bool inSection = false;
    for (const Line& l : ProfileLines(*text)) {
        Parsed p = ParseLine(*text, l);
        if (p.kind == Parsed::Section) {
            // Set anew at each header. Keys above the first header are passed over, and a section
            // that appears twice is searched in both places.
            inSection = vbrt::EqualText(p.name, section);
        } else if (inSection && p.kind == Parsed::Entry && vbrt::EqualText(p.name, key)) {
            return p.value;
        }
    }
    return defaultValue;
}

bool BreaksLayout(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

} // namespace

std::string ProfilePath(const std::string& fileName) {
    if (fileName.find_first_of("\\/:") == std::string::npos) {
        return fs::WindowsDir() + "\\" + fileName;
    }
    return fileName;
}

std::size_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::string& buffer,
                                    const std::string& fileName) {
    // An empty buffer has no room for the zero, and size() - 1 would wrap around.
    if (buffer.empty()) {
        return 0;
    }
    std::string value = Lookup(section, key, defaultValue, fileName);
    // One place is kept for the zero: a buffer of 5 and the value "Courier" give n = 4, "Cour" and
    // a zero at index 4. Equal lengths are replaced, so the buffer keeps its size.
    std::size_t n = std::min(value.size(), buffer.size() - 1);
    buffer.replace(0, n, value, 0, n);
    buffer[n] = '\0';
    return n;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::size_t size,
                                    const std::string& fileName) {
    if (size == 0) {
        return "";
    }
    std::string value = Lookup(section, key, defaultValue, fileName);
    return value.substr(0, std::min(value.size(), size - 1));
}

namespace {

// The text with key=value in place of the key's first line, or at the end of its section,
// the section made as needed; nothing when a name or the value would break the layout.
std::optional<std::string> WithEntry(const std::string& text, const std::string& sectionName,
                                     const std::string& keyName, const std::string& value) {
    const std::string section = Trim(sectionName, 0, sectionName.size());
    const std::string key = Trim(keyName, 0, keyName.size());
    // These are names ParseLine would read back differently: "]" ends a section name early, "="
    // cuts a key short and a leading "[" turns the line into a header. The emptiness test must
    // come before key[0].
    if (section.empty() || key.empty() || BreaksLayout(section) || BreaksLayout(key) ||
        BreaksLayout(value) || section.find(']') != std::string::npos ||
        key.find('=') != std::string::npos || key[0] == '[') {
        return std::nullopt;
    }
    const std::string entry = key + "=" + value + "\r\n";
    std::vector<Line> lines = ProfileLines(text);
    std::optional<std::size_t> sectionEnd; // end of the last non-blank line of the first one
    bool inSection = false;
    bool firstSection = false;
    for (const Line& l : lines) {
        Parsed p = ParseLine(text, l);
        if (p.kind == Parsed::Section) {
            inSection = vbrt::EqualText(p.name, section);
            // True only inside the first matching section. A repeated section can still have its
            // key replaced, but a new key goes to the first one.
            firstSection = inSection && !sectionEnd;
            if (firstSection) {
                sectionEnd = l.end;
            }
        } else if (inSection && p.kind == Parsed::Entry && vbrt::EqualText(p.name, key)) {
            // The old line goes together with its line end, so the new line ends in CR LF whatever
            // stood there before.
            return text.substr(0, l.start) + entry + text.substr(l.end);
        } else if (firstSection && !Trim(text, l.start, l.start + l.length).empty()) {
            // Blank lines do not move the insertion point: adding y to "[A]\r\nx=1\r\n\r\n[B]"
            // inserts at offset 10, above the blank line.
            sectionEnd = l.end;
        }
    }
    std::size_t at = sectionEnd ? *sectionEnd : text.size();
    std::string before = text.substr(0, at);
    // A last line without a line end would otherwise run into the new text.
    if (!before.empty() && before.back() != '\n' && before.back() != '\r') {
        before += "\r\n";
    }
    return before + (sectionEnd ? "" : "[" + section + "]\r\n") + entry + text.substr(at);
}

} // namespace

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName) {
    return WritePrivateProfileStrings(section, {{key, value}}, fileName);
}

bool WritePrivateProfileStrings(const std::string& section,
                                const std::vector<std::pair<std::string, std::string>>& entries,
                                const std::string& fileName) {
    std::string path;
    std::string text;
    try {
        path = ProfilePath(fileName);
        // A missing file starts as empty text, but one that exists and cannot be read gives false,
        // so it is not replaced by the new keys alone.
        if (fs::FileExists(path)) {
            text = fs::ReadFileBytes(path);
        }
    } catch (const vbrt::VbError&) {
        return false;
    }
    for (const auto& [key, value] : entries) {
        // Each entry is applied to the result of the one before, so with a repeated key the last
        // value stays.
        std::optional<std::string> next = WithEntry(text, section, key, value);
        if (!next) {
            return false;
        }
        text = std::move(*next);
    }
    try {
        fs::ReplaceFileSafely(path, text);
    } catch (const vbrt::VbError&) {
        return false;
    }
    return true;
}

std::size_t GetWindowsDirectory(std::string& buffer) {
    std::string dir = fs::WindowsDir();
    // A result larger than the buffer's size tells the caller it was too small: "C:\WINDOWS" has
    // 10 characters, so a buffer of 10 returns 11.
    if (buffer.size() < dir.size() + 1) {
        return dir.size() + 1;
    }
    buffer.replace(0, dir.size(), dir);
    buffer[dir.size()] = '\0';
    return dir.size();
}

} // namespace platform::profile
