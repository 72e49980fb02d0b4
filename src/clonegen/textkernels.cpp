#include "clonegen/textkernels.h"

#include "clonegen/formengine.h"
#include "core/prochead.h"
#include "core/stringlib.h"
#include "vbrt/error.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace clonegen {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string Trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

std::vector<std::string> Lines(std::string_view text) {
    FormText file{std::string(text)};
    std::vector<std::string> lines;
    while (!file.AtEnd()) {
        lines.push_back(file.ReadLine());
    }
    return lines;
}

// Position (from 1) of find in text, letter case ignored; "" is found at 1.
std::size_t InStrText(std::string_view text, std::string_view find) {
    const std::size_t p = Upper(text).find(Upper(find));
    return p == std::string::npos ? 0 : p + 1;
}

std::string LastToken(std::string head) {
    std::string last;
    while (!Trimmed(head).empty()) {
        std::string token = core::GetNextToken(head, "_");
        if (Trimmed(token).empty()) {
            break;
        }
        last = token;
    }
    return last;
}

} // namespace

std::string BaseName(std::string_view path) {
    const std::size_t slash = core::InStrLast("\\", path);
    std::string_view name = path.substr(slash);
    return std::string(name.substr(0, name.find('.')));
}

std::string WithExtension(std::string_view path, std::string_view ext) {
    const std::size_t slash = core::InStrLast("\\", path);
    const std::size_t dot = path.find('.', slash);
    return std::string(path.substr(0, dot)) + std::string(ext);
}

std::string FileTitle(std::string_view path) {
    std::string_view name = path.substr(core::InStrLast("\\", path));
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

namespace {

// The lines of the form's own level: inside its description, outside every nested block.
template <class F> void ForEachDescriptionLine(const std::vector<std::string>& lines, F f) {
    int depth = 0;
    bool seen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsBeginLine(line)) {
            ++depth;
            seen = true;
            f(i, depth, true);
            continue;
        }
        if (IsEndLine(line) && seen) {
            if (--depth == 0) {
                f(i, depth, false);
                return;
            }
            continue;
        }
        if (seen) {
            f(i, depth, false);
        }
    }
}

bool IsProperty(std::string_view line, std::string_view name) {
    std::string rest = Trimmed(line);
    return Upper(core::GetNextToken(rest, "")) == Upper(name) && Trimmed(rest).substr(0, 1) == "=";
}

// The position of a "NAME.frx" reference on a property line, or npos.
std::size_t FrxReference(std::string_view line, std::size_t& length) {
    const std::string upper = Upper(line);
    const std::size_t ext = upper.find(".FRX\"");
    if (ext == std::string::npos) {
        return std::string::npos;
    }
    const std::size_t open = upper.rfind('"', ext);
    if (open == std::string::npos) {
        return std::string::npos;
    }
    length = ext + 4 - (open + 1);
    return open + 1;
}

} // namespace

std::string OldCaption(std::string_view formText) {
    const std::vector<std::string> lines = Lines(formText);
    std::string caption;
    bool found = false;
    ForEachDescriptionLine(lines, [&](std::size_t i, int depth, bool) {
        if (!found && depth == 1 && IsProperty(lines[i], "Caption")) {
            std::string rest = lines[i];
            core::GetNextToken(rest, "");
            caption = core::GetNextToken(rest, " _");
            found = true;
        }
    });
    return caption;
}

std::string CompanionReference(std::string_view formText) {
    const std::vector<std::string> lines = Lines(formText);
    std::string name;
    ForEachDescriptionLine(lines, [&](std::size_t i, int, bool begin) {
        std::size_t length = 0;
        const std::size_t at = begin ? std::string::npos : FrxReference(lines[i], length);
        if (name.empty() && at != std::string::npos) {
            name = lines[i].substr(at, length);
        }
    });
    return name;
}

bool IsValidFormName(std::string_view name) {
    if (name.empty() || name.size() > 40 ||
        std::isalpha(static_cast<unsigned char>(name[0])) == 0) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

ClonedForm CloneFormText(std::string_view formText, std::string_view caption,
                         std::string_view internalName, std::string_view newCompanion) {
    ClonedForm out;
    std::vector<std::string> lines = Lines(formText);
    const std::string name(internalName);
    const std::string quoted = core::ReplaceAll(std::string(caption), "\"", "\"\"");
    bool captionDone = false;
    std::size_t formLine = std::string::npos;
    std::size_t descriptionEnd = 0;
    ForEachDescriptionLine(lines, [&](std::size_t i, int depth, bool begin) {
        std::string& line = lines[i];
        descriptionEnd = i;
        if (begin) {
            if (depth == 1) {
                // The form's class stays (VB.Form, VB.MDIForm); its name is the new one.
                formLine = i;
                std::string rest = Trimmed(line);
                const std::string keyword = core::GetNextToken(rest, "");
                const std::string cls = core::GetNextToken(rest, ".");
                line = keyword + " " + cls + " " + name;
            }
            return;
        }
        if (depth == 1 && !captionDone && IsProperty(line, "Caption")) {
            captionDone = true;
            line = "   Caption     =  \"" + quoted + "\"";
        } else if (depth == 1 && IsProperty(line, "LinkTopic")) {
            line = "   LinkTopic   =  \"" + name + "\"";
        }
        std::size_t length = 0;
        const std::size_t at = FrxReference(line, length);
        if (at != std::string::npos && !newCompanion.empty()) {
            line.replace(at, length, newCompanion);
            out.hasCompanion = true;
        }
    });
    if (formLine == std::string::npos) {
        out.text = std::string(formText);
        return out;
    }
    if (!captionDone) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(formLine) + 1,
                     "   Caption     =  \"" + quoted + "\"");
        ++descriptionEnd;
    }
    for (std::size_t i = descriptionEnd + 1; i < lines.size(); ++i) {
        if (core::ReadProcHead(lines[i]).found) {
            break;
        }
        if (StartsWith(Upper(Trimmed(lines[i])), "ATTRIBUTE VB_NAME")) {
            lines[i] = "Attribute VB_Name = \"" + name + "\"";
        }
    }
    for (const std::string& line : lines) {
        out.text += line;
        out.text += kCrLf;
    }
    return out;
}

SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out) {
    out.clear();
    const std::vector<std::string> lines = Lines(target);
    std::string text;
    int depth = 0;
    std::size_t i = 0;
    bool held = false;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (StartsWith(Trimmed(line), "Begin VB.Menu")) {
            return SpliceResult::HasMenu;
        }
        if (IsMenuWalkBegin(line)) {
            ++depth;
        } else if (IsMenuWalkEnd(line)) {
            if (depth-- == 1) {
                held = true;
                break;
            }
        }
        text += line;
        text += kCrLf;
    }
    if (!held) {
        return SpliceResult::NoFormEnd;
    }
    // The collected texts end in CR LF already.
    if (!Trimmed(menuBlocks).empty()) {
        text += menuBlocks;
    }
    for (; i < lines.size(); ++i) {
        text += lines[i];
        text += kCrLf;
    }
    if (!Trimmed(procs).empty()) {
        text += procs;
    }
    out = std::move(text);
    return SpliceResult::Done;
}

std::string RemoveMarkedProcs(std::string_view formText, std::vector<std::string>* dropped) {
    const std::vector<std::string> lines = Lines(formText);
    // The controls that the description still holds; an array's code stays with any element.
    std::vector<std::string> present;
    for (const std::string& line : lines) {
        if (IsMenuWalkBegin(line)) {
            std::string rest = Trimmed(line);
            core::GetNextToken(rest, "");
            core::GetNextToken(rest, "._");
            present.push_back(Upper(core::GetNextToken(rest, "_")));
        }
    }
    std::string out;
    bool skipping = false;
    for (const std::string& line : lines) {
        const std::string name = ProcHeaderName(line);
        if (skipping) {
            // A procedure without its End line ends at the next header.
            if (name.empty()) {
                skipping = !core::IsProcEnd(line);
                continue;
            }
            skipping = false;
        }
        if (!name.empty() && IsMarkedControlProc(name)) {
            const std::string control = Upper(EventControl(name));
            if (std::find(present.begin(), present.end(), control) == present.end()) {
                skipping = true;
                if (dropped != nullptr) {
                    dropped->push_back(name);
                }
                continue;
            }
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText) {
    std::vector<std::string> existing;
    for (const std::string& line : Lines(targetText)) {
        const std::string name = ProcHeaderName(line);
        if (!name.empty()) {
            existing.push_back(Upper(name));
        }
    }
    std::string out;
    bool skipping = false;
    for (std::string line : Lines(code)) {
        std::string name = ProcHeaderName(line);
        if (skipping) {
            if (name.empty()) {
                skipping = !core::IsProcEnd(line);
                continue;
            }
            skipping = false;
        }
        if (!name.empty()) {
            const std::string control = Upper(EventControl(name));
            for (const Renamed& r : renamed) {
                if (!control.empty() && Upper(r.from) == control) {
                    const std::string newName = r.to + name.substr(control.size());
                    line.replace(line.find(name), name.size(), newName);
                    name = newName;
                    break;
                }
            }
            if (std::find(existing.begin(), existing.end(), Upper(name)) != existing.end()) {
                skipping = true;
                continue;
            }
            existing.push_back(Upper(name));
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

ProcHead ParseProcHead(std::string_view text) {
    const std::size_t paren = text.find('(');
    if (paren == std::string_view::npos) {
        throw vbrt::VbError{5, "The selected text holds no procedure header."};
    }
    const std::string head(text.substr(0, paren));
    ProcHead out;
    out.kind = head.find("Sub") != std::string::npos ? "Sub" : "Function";
    out.name = LastToken(head);
    return out;
}

std::string ApplyNameChange(std::string_view text, const ProcHead& old) {
    const std::size_t count = core::LineCount(text, 0);
    std::string out;
    std::string newKind;
    std::string newName;
    for (std::size_t n = 1; n <= count; ++n) {
        std::string line = core::GetLine(text, 0, n);
        if (n == 1) {
            newKind = line.find("Sub ") != std::string::npos ? "Sub" : "Function";
            newName = LastToken(line.substr(0, line.find('(')));
        } else {
            line = core::ReplaceAll(line, old.kind, newKind);
            // A first line without a name leaves the names in the body alone.
            if (!old.name.empty() && !newName.empty()) {
                line = core::ReplaceAll(line, old.name, newName);
            }
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

std::string FillNewProcTemplate(std::string_view templ, std::string_view authorKey,
                                std::string_view userName, std::string_view dateKey,
                                std::string_view date) {
    std::string text;
    for (const std::string& line : Lines(templ)) {
        text += line;
        text += kCrLf;
    }
    if (!authorKey.empty()) {
        text = core::ReplaceAll(text, authorKey, std::string(authorKey) + " " + Trimmed(userName));
    }
    if (!dateKey.empty()) {
        text = core::ReplaceAll(text, dateKey, std::string(dateKey) + " " + std::string(date));
    }
    return core::ReplaceAll(text, "Procedure", "Sub");
}

std::string ApplyScope(std::string_view text, std::string_view scope, std::string_view other) {
    std::string out(text);
    std::size_t p = InStrText(out, "Sub ");
    if (p == 0) {
        p = InStrText(out, "Function ");
    }
    if (p > 0) {
        out.insert(p - 1, scope);
    }
    return core::ReplaceAll(out, other, "");
}

namespace {

bool IsSeparatorComment(std::string_view line) {
    for (std::string_view run : {"***", "---", "$$$", "___"}) {
        if (line.find(run) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string CommentText(const std::string& trimmed) {
    return Trimmed(std::string_view(trimmed).substr(StartsWith(trimmed, "'*") ? 2 : 1));
}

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
    const bool purposeHere = InStrText(tmpl, keys.purpose) > 1;
    const bool paramsHere = InStrText(tmpl, keys.parameters) > 1;

    // Without a place for them, comment lines stay in the code as they stand.
    std::string out;
    std::string kept; // the lines before the header with their comments kept
    std::string comments;
    const std::size_t count = core::LineCount(source, 0);
    std::size_t n = 1;
    bool headerMet = false;
    auto sortComment = [&](const std::string& line, const std::string& trimmed) {
        if (!IsSeparatorComment(line)) {
            comments += "'*   " + CommentText(trimmed) + std::string(kCrLf);
        }
    };
    for (; n <= count && !headerMet; ++n) {
        const std::string line = core::GetLine(source, 0, n);
        if (line.find("Sub ") == std::string::npos && line.find("Function ") == std::string::npos) {
            const std::string t = Trimmed(line);
            if (StartsWith(t, "'")) {
                sortComment(line, t);
                kept += line + std::string(kCrLf);
            } else if (!t.empty()) {
                out += line + std::string(kCrLf);
                kept += line + std::string(kCrLf);
            }
            continue;
        }
        headerMet = true;
        if (!purposeHere) {
            out = kept;
        }
        out += line + std::string(kCrLf);

        std::string rest = line;
        for (;;) {
            const std::string word = core::GetNextToken(rest, "");
            if (word.empty() || std::string_view("Sub_Function").find(word) != std::string::npos) {
                break;
            }
        }
        const std::string name = core::GetNextToken(rest, "_");

        std::string params;
        std::string returnType;
        if (paramsHere) {
            while (!Trimmed(rest).empty()) {
                const std::string token = Trimmed(core::GetNextToken(rest, " _"));
                if (StartsWith(token, "As ")) {
                    returnType = token.substr(3);
                    break;
                }
                params += "'*   " + token + std::string(kCrLf);
            }
        }

        std::string afterComments; // comment lines after the header, as they stand
        std::string firstBody;
        for (++n; n <= count; ++n) {
            const std::string next = core::GetLine(source, 0, n);
            const std::string t = Trimmed(next);
            if (StartsWith(t, "'")) {
                sortComment(next, t);
                afterComments += next + std::string(kCrLf);
            } else if (!t.empty()) {
                firstBody = next;
                break;
            }
        }
        DropLastCrLf(comments);
        DropLastCrLf(params);

        auto fill = [&](const std::string& key, const std::string& value) {
            if (!key.empty()) {
                tmpl = core::ReplaceAllText(tmpl, key, value);
            }
        };
        fill("ProcName", name);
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
        if (!purposeHere) {
            out += afterComments;
        }
        out += firstBody + std::string(kCrLf);
    }
    if (!headerMet) {
        return kept;
    }
    for (; n <= count; ++n) {
        out += core::GetLine(source, 0, n) + std::string(kCrLf);
    }
    return out;
}

} // namespace clonegen
