/*
 * Inserts a filled-in documentation template below the header of a procedure. The source is split
 * into statements to find the header; the comments directly around it are collected, and the
 * parameters and return type are read from it. These go into the template after their keywords,
 * and the output is put together as the lines before, the header, the template, the lines kept
 * between, and the rest of the code. When the template has no place for the comments, they stay
 * where they were.
 */
#include "clonegen/textkernelsdocheader.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/stringlib.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace clonegen {

using namespace kernels;

namespace {

// A run of three anywhere in the line is enough, so the line need not consist of the run alone.
bool IsSeparatorComment(std::string_view line) {
    for (std::string_view run : {"***", "---", "$$$", "___"}) {
        if (line.find(run) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The parameters of a header, split at the commas outside parentheses and strings.
std::vector<std::string> SplitParameters(std::string_view params) {
    std::vector<std::string> out;
    int depth = 0;
    bool inString = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= params.size(); ++i) {
        // A comma is assumed past the end, so the last parameter is closed like the others: for
        // "a, b" the pieces end at 1 and 4.
        const char c = i < params.size() ? params[i] : ',';
        if (c == '"') {
            // A doubled quote inside a string flips the state twice and so leaves it unchanged.
            inString = !inString;
        } else if (!inString && c == '(') {
            ++depth;
        } else if (!inString && c == ')') {
            --depth;
        } else if (!inString && depth == 0 && c == ',') {
            const std::string p = Trimmed(params.substr(start, i - start));
            if (!p.empty()) {
                out.push_back(p);
            }
            start = i + 1;
        }
    }
    return out;
}

std::string CommentText(const std::string& trimmed) {
    return Trimmed(std::string_view(trimmed).substr(StartsWith(trimmed, "'*") ? 2 : 1));
}

// Each value lands before the line end of its template line, so its own last one would leave a
// blank line behind.
void DropLastCrLf(std::string& s) {
    if (!Trimmed(s).empty() && s.size() >= 2 && s.compare(s.size() - 2, 2, kCrLf) == 0) {
        s.resize(s.size() - 2);
    }
}

} // namespace

std::string BuildDocHeader(std::string_view source, std::string_view templ, const DocKeywords& keys,
                           const DocValues& values) {
    std::string tmpl;
    for (const std::string& line : Lines(templ)) {
        tmpl += line;
        tmpl += kCrLf;
    }
    // Positions count from 1, and a keyword at the very start does not count as present; nor does
    // an empty one.
    const bool purposeHere = InStrText(tmpl, keys.purpose) > 1;
    const bool paramsHere = InStrText(tmpl, keys.parameters) > 1;

    const core::BasicText basic = core::ReadBasicText(source);
    const std::size_t at = HeaderStatement(basic);
    auto lineText = [&](std::size_t n) { return std::string(basic.lines[n].text) + "\r\n"; };
    if (at == std::string::npos) {
        std::string out;
        for (std::size_t n = 0; n < basic.lines.size(); ++n) {
            out += lineText(n);
        }
        return out;
    }
    std::string comments;
    auto collect = [&](std::size_t n) {
        const std::string line(basic.lines[n].text);
        const std::string trimmed = Trimmed(line);
        if (!IsSeparatorComment(line)) {
            const std::string text = StartsWith(trimmed, "'*")
                                         ? CommentText(trimmed)
                                         : Trimmed(basic.readings[n].CommentText());
            comments += "'*   " + text + std::string(kCrLf);
        }
    };
    // Before the header: comments go under the Purpose keyword when it has a place; blank and
    // code lines stay.
    const core::BasicStatement& header = basic.statements[at];
    std::string out;
    for (std::size_t n = 0; n < header.firstLine; ++n) {
        if (basic.readings[n].IsComment()) {
            collect(n);
            if (purposeHere) {
                continue;
            }
        }
        out += lineText(n);
    }
    // A header continued with underscores spans several lines, and the template may only follow
    // the last of them.
    for (std::size_t n = header.firstLine; n <= header.lastLine; ++n) {
        out += lineText(n);
    }

    const std::optional<core::ProcHeader> head = core::ReadProcHeader(header.code);
    std::string params;
    std::string returnType;
    // The return type is read only when the parameters have a place, so without that keyword
    // Returns stays unfilled too.
    if (paramsHere) {
        for (const std::string& p : SplitParameters(head->params)) {
            params += "'*   " + p + std::string(kCrLf);
        }
        if (params.empty()) {
            params = "'*   " + std::string(kCrLf);
        }
        returnType = std::string(head->asType);
    }

    // After the header: its comments, then the first code line.
    std::string between; // the lines that stay between the template and the first code line
    // The index n is shared: this loop stops at the first line of code, and the final loop copies
    // from there.
    std::size_t n = header.lastLine + 1;
    for (; n < basic.lines.size(); ++n) {
        if (basic.readings[n].IsComment()) {
            collect(n);
            if (!purposeHere) {
                between += lineText(n);
            }
        } else if (basic.readings[n].IsBlank()) {
            between += lineText(n);
        } else {
            break;
        }
    }
    DropLastCrLf(comments);
    DropLastCrLf(params);

    auto fill = [&](const std::string& key, const std::string& value) {
        // An empty keyword would have no definite place to be replaced, so it is skipped.
        if (!key.empty()) {
            tmpl = core::ReplaceAllText(tmpl, key, value);
        }
    };
    // The name goes in before the comments do, so the word ProcName inside a collected comment
    // stays as written.
    fill("ProcName", std::string(head->name));
    // The replacement repeats the keyword, so the label stays in the text with the value after it.
    fill(keys.copyright, keys.copyright + " " + values.company);
    fill(keys.dateCreated, keys.dateCreated + " " + values.date);
    fill(keys.author, keys.author + " " + values.user);
    if (purposeHere && !Trimmed(comments).empty()) {
        fill(keys.purpose, keys.purpose + " " + std::string(kCrLf) + comments);
    }
    if (paramsHere && !Trimmed(params).empty()) {
        fill(keys.parameters, keys.parameters + " " + std::string(kCrLf) + params);
    }
    if (!returnType.empty()) {
        fill(keys.returns, keys.returns + " " + returnType);
    }
    out += tmpl;
    out += between;
    for (; n < basic.lines.size(); ++n) {
        out += lineText(n);
    }
    return out;
}

} // namespace clonegen
