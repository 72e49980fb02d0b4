#include "maintenance/errortrap.h"

#include "commands/linewalk.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

namespace maintenance {

namespace {

using core::kCrLf;

bool Has(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

// The procedure's header: the first line that is neither empty nor a comment (the whole
// procedure, as the code window gives it, may begin with the comments above its header).
std::string_view HeaderLine(std::string_view text) {
    std::string_view header;
    bool found = false;
    commands::ForEachLine(text, [&](std::string_view line, bool) {
        if (found) {
            return;
        }
        const std::string trimmed = vbrt::Trim(line);
        if (!trimmed.empty() && trimmed.front() != '\'') {
            header = line;
            found = true;
        }
    });
    return header;
}

// A line that stays above the trap line: declarations, the header, comments, empty lines.
bool IsHeadLine(std::string_view line, const std::string& kind) {
    for (std::string_view word : {"Sub ", "Function ", "Global ", "Const ", "Dim "}) {
        if (Has(line, word)) {
            return true;
        }
    }
    if (kind == "Property" && Has(line, "Property ")) {
        return true;
    }
    const std::string trimmed = vbrt::Trim(line);
    return trimmed.empty() || trimmed.front() == '\'';
}

} // namespace

std::string ModuleErrHandlerText() {
    const std::string q = "\"";
    std::string s;
    auto line = [&s](const std::string& text) { s.append(text).append(kCrLf); };
    line("Sub ErrHandler(pErr, pError, pProcName As string, pPN2 As String)");
    line("   Dim sMsg as string");
    line("   sMsg = " + q + q);
    line("   sMsg = sMsg & " + q + "Err Code: " + q + "& str$(pErr) & chr(10)");
    line("   sMsg = sMsg & " + q + "Err Desc: " + q + "& pError & chr(10)");
    line("   sMsg = sMsg & " + q + "Procname: " + q + "& pProcName & chr(10)");
    line("   sMsg = sMsg & " + q + "Sub Proc: " + q + "& pPN2");
    line("   MsgBox sMsg, vbCritical, " + q + "Program Error" + q);
    line("   Err.Clear");
    line("End Sub");
    return s;
}

ProcKindName ProcKindAndName(std::string_view text) {
    const std::string_view first = HeaderLine(text);
    ProcKindName result;
    if (Has(first, "Sub ")) {
        result.kind = "Sub";
    } else if (Has(first, "Property ") && !Has(first, "Function ")) {
        result.kind = "Property";
    } else {
        result.kind = "Function";
    }
    std::string rest(first);
    for (;;) {
        if (vbrt::Trim(rest).empty()) {
            return result;
        }
        const std::string token = core::GetNextToken(rest, "_");
        if (token.empty()) {
            return result;
        }
        if (token == "Sub" || token == "Function") {
            break;
        }
        if (token == "Property" && result.kind == "Property") {
            core::GetNextToken(rest, "_"); // Get, Let or Set
            break;
        }
    }
    if (!vbrt::Trim(rest).empty()) {
        result.name = core::GetNextToken(rest, "_");
    }
    return result;
}

std::string AddLocalErrorTrap(std::string_view text) {
    const ProcKindName proc = ProcKindAndName(text);
    const std::string endLine = "End " + proc.kind;
    const std::string exitLine = "   Exit " + proc.kind;
    const std::string q = "\"";

    std::string out;
    out.reserve(text.size() + 512);
    auto put = [&out](std::string_view line) { out.append(line).append(kCrLf); };
    bool placed = false;
    bool ended = false;
    commands::ForEachLine(text, [&](std::string_view line, bool) {
        if (ended) {
            return;
        }
        if (!placed) {
            if (IsHeadLine(line, proc.kind)) {
                put(line);
                return;
            }
            put("");
            put("   On Error GoTo ErrH_" + proc.name);
            put("");
            placed = true;
            // A procedure without statements: its End line comes next, and gets the handler.
        }
        if (Has(line, endLine)) {
            put(exitLine);
            put("");
            put("ErrH_" + proc.name + ":");
            put("   ErrHandler Err, Error, " + q + proc.name + q + ", " + q + q);
            put(exitLine);
            put("   ' In debugging set next statement on the Resume, press F8");
            put("   ' to isolate the failing line in a large procedure ");
            put("   Resume ");
            put(line);
            ended = true;
            return;
        }
        put(line);
    });
    return out;
}

std::string RemoveLocalErrorTrap(std::string_view text) {
    const ProcKindName proc = ProcKindAndName(text);
    const std::string label = "ErrH_" + proc.name + ":";
    std::string out;
    out.reserve(text.size() + 2);
    bool ended = false;
    commands::ForEachLine(text, [&](std::string_view line, bool) {
        if (ended || Has(line, "On Error GoTo ErrH_")) {
            return;
        }
        if (Has(line, label)) {
            out.append("End ").append(proc.kind).append(kCrLf);
            ended = true;
            return;
        }
        out.append(line).append(kCrLf);
    });
    return out;
}

} // namespace maintenance
