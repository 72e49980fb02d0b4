/*
 * Turns the bytes of a module or class file into a Component and back again. Reading splits the
 * bytes into lines, checks them, puts a class's VERSION block and the leading Attribute lines into
 * the header and leaves the rest as code; writing joins header and code. Problems do not stop the
 * reading: they add a message and mark the component incomplete. JoinLines, the binary test and
 * the line check serve form files as well.
 */
#include "ide/files/codefile.h"

#include "ide/textutil.h"

namespace ide {

std::vector<std::string> SplitLines(const std::string& bytes, bool& finalNewline) {
    std::vector<std::string> lines;
    size_t pos = 0;
    // Empty input counts as ended, so no line end is missing. "a\r\nb" gives the lines a and b
    // with false, "a\r\n" gives a with true.
    finalNewline = bytes.empty() || bytes.back() == '\n';
    while (pos < bytes.size()) {
        size_t nl = bytes.find('\n', pos);
        size_t end = nl == std::string::npos ? bytes.size() : nl;
        size_t contentEnd = end;
        // A CR is dropped just where an LF follows it. In "a\r" at the end of the bytes it stays
        // part of the line.
        if (contentEnd > pos && bytes[contentEnd - 1] == '\r' && nl != std::string::npos)
            --contentEnd;
        lines.push_back(bytes.substr(pos, contentEnd - pos));
        pos = nl == std::string::npos ? bytes.size() : nl + 1;
    }
    return lines;
}

// Line ends always come out as CR LF, also where the input had a lone LF. No lines give an empty
// string whatever finalNewline says.
std::string JoinLines(const std::vector<std::string>& lines, bool finalNewline) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size() || finalNewline)
            out += "\r\n";
    }
    return out;
}

namespace {

// Takes the text between the first two quotes of a VB_Name line. A line without both quotes is
// passed over, and "" tells the caller to use its default name.
std::string AttributeName(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::string_view t = TrimLeft(line);
        if (!StartsWithNoCase(t, "Attribute VB_Name"))
            continue;
        size_t q1 = t.find('"');
        size_t q2 = q1 == std::string::npos ? q1 : t.find('"', q1 + 1);
        if (q2 != std::string::npos)
            return std::string(t.substr(q1 + 1, q2 - q1 - 1));
    }
    return "";
}

} // namespace

bool IsBinaryFormat(const std::string& bytes) {
    return bytes.find('\0') != std::string::npos;
}

std::string BinaryFormatMessage(const std::string& fileName) {
    return fileName + " is saved in the binary format and will not be written";
}

// Gives at most one message per line. The twentieth becomes "further problems not listed" and ends
// the loop, so nineteen are described at most. The flag is set but not cleared here, so an earlier
// problem stays marked.
void CheckTextLines(const std::vector<std::string>& lines, const std::string& fileName,
                    std::vector<std::string>& messages, bool& incomplete) {
    constexpr size_t kMaxLine = 65535;
    constexpr int kMaxReports = 20;
    int reported = 0;
    for (size_t i = 0; i < lines.size() && reported < kMaxReports; ++i) {
        const std::string& line = lines[i];
        std::string what;
        if (line.size() > kMaxLine) {
            what = "line too long (" + std::to_string(line.size()) + " characters)";
        } else {
            // Reading as unsigned char keeps bytes from 128 up out of the control range, where a
            // signed char would be negative and fall below 32.
            for (unsigned char c : line) {
                if ((c < 32 && c != '\t' && c != '\r' && c != 26) || c == 127) {
                    what = "binary data in a text file";
                    break;
                }
            }
        }
        if (!what.empty()) {
            if (++reported == kMaxReports)
                what = "further problems not listed";
            messages.push_back(fileName + "(" + std::to_string(i + 1) + "): " + what);
            incomplete = true;
        }
    }
}

std::unique_ptr<Component> ReadCodeFile(const std::string& bytes, ComponentKind kind,
                                        const std::string& fileName, const std::string& defaultName,
                                        std::vector<std::string>& messages) {
    std::vector<std::string> unread; // the lines of a binary file, not reported one by one
    const bool binary = IsBinaryFormat(bytes);
    if (binary)
        messages.push_back(BinaryFormatMessage(fileName));
    // The checks still run on a binary file and set incomplete, but their messages go to a list
    // that is dropped, leaving the single message above.
    std::vector<std::string>& report = binary ? unread : messages;
    auto c = std::make_unique<Component>();
    c->kind = kind;
    bool finalNewline = true;
    std::vector<std::string> lines = SplitLines(bytes, finalNewline);
    c->finalNewline = finalNewline;
    CheckTextLines(lines, fileName, report, c->incomplete);
    size_t i = 0;
    if (kind == ComponentKind::Class && !lines.empty() &&
        StartsWithNoCase(TrimLeft(lines[0]), "VERSION")) {
        c->header.push_back(lines[0]);
        i = 1;
        if (i < lines.size() && EqualsNoCase(TrimBlanks(lines[i]), "BEGIN")) {
            size_t begin = i;
            bool closed = false;
            for (; i < lines.size(); ++i) {
                c->header.push_back(lines[i]);
                if (EqualsNoCase(TrimBlanks(lines[i]), "END")) {
                    closed = true;
                    ++i;
                    break;
                }
            }
            // Without an END the loop has moved all remaining lines into the header, so the code
            // is empty. The message names the BEGIN line.
            if (!closed) {
                report.push_back(fileName + "(" + std::to_string(begin + 1) +
                                 "): BEGIN without END");
                c->incomplete = true;
            }
        }
    }
    // Stops at the first line of another kind; Attribute lines further down, such as those inside
    // procedures, stay in the code.
    while (i < lines.size() && StartsWithNoCase(TrimLeft(lines[i]), "Attribute "))
        c->header.push_back(lines[i++]);
    std::vector<std::string> code(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
    c->code.SetText(JoinLines(code, finalNewline));
    c->name = AttributeName(c->header);
    if (c->name.empty())
        c->name = defaultName;
    c->binary = binary;
    c->incomplete = c->incomplete || binary;
    return c;
}

std::string WriteCodeFile(const Component& component) {
    std::string out;
    for (const std::string& line : component.header)
        out += line + "\r\n";
    out += component.code.Text();
    // Closes the last code line if the file read ended with a line end and the code no longer
    // does.
    if (!component.code.Text().empty() && out.size() >= 1 && out.back() != '\n' &&
        component.finalNewline)
        out += "\r\n";
    // Header lines are written with a line end each. When a file of header lines alone ended
    // without one, the last CR LF is taken off again.
    if (component.code.Text().empty() && !component.finalNewline && out.size() >= 2)
        out.resize(out.size() - 2);
    return out;
}

} // namespace ide
