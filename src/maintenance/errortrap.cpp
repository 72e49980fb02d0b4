#include "maintenance/errortrap.h"

#include "core/basicline.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <optional>

namespace maintenance {

namespace {

using core::kCrLf;

bool Has(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

// The procedure's header: the first statement that is neither empty nor a comment (the whole
// procedure, as the code window gives it, may begin with the comments above its header).
std::optional<core::BasicStatement> HeaderStatement(const core::BasicText& bt) {
    for (const core::BasicStatement& s : bt.statements) {
        if (!s.code.empty()) {
            return s;
        }
    }
    return std::nullopt;
}

// A statement that stays above the trap line: the header, declarations, comments, empty lines.
bool IsHeadStatement(const core::BasicStatement& s, bool isHeader) {
    if (isHeader || s.code.empty()) {
        return true;
    }
    for (std::string_view word : {"Dim", "ReDim", "Const", "Global", "Static"}) {
        if (core::BeginsWithWords(s.code, word)) {
            return true;
        }
    }
    return false;
}

// Appends the physical lines of a statement, each followed by CR LF.
void PutLines(std::string& out, const core::BasicText& bt, const core::BasicStatement& s) {
    for (size_t i = s.firstLine; i <= s.lastLine; ++i) {
        out.append(bt.lines[i].text).append(kCrLf);
    }
}

// Appends the physical lines from line on as they stand, their own line ends included.
void PutRest(std::string& out, const core::BasicText& bt, size_t line) {
    for (size_t i = line; i < bt.lines.size(); ++i) {
        out.append(bt.lines[i].text).append(bt.lines[i].end);
    }
}

// "On Error GoTo ErrH_..." whatever name follows, letter case ignored.
bool IsTrapStatement(std::string_view code) {
    if (!core::BeginsWithWords(code, "On Error GoTo")) {
        return false;
    }
    const std::string upper = vbrt::UCase(code);
    const size_t go = upper.find("GOTO");
    const size_t target = upper.find_first_not_of(" \t", go + 4);
    return target != std::string::npos && upper.compare(target, 5, "ERRH_") == 0;
}

std::string_view KindText(core::ProcKind kind) {
    switch (kind) {
    case core::ProcKind::Sub:
        return "Sub";
    case core::ProcKind::Function:
        return "Function";
    default:
        return "Property";
    }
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
    const core::BasicText bt = core::ReadBasicText(text);
    const std::optional<core::BasicStatement> header = HeaderStatement(bt);
    ProcKindName result;
    if (!header) {
        result.kind = "Function";
        return result;
    }
    if (const auto h = core::ReadProcHeader(header->code)) {
        result.kind = KindText(h->kind);
        result.name = h->name;
        return result;
    }
    // Not a header: the kind by the words the line holds, the name after them.
    const std::string_view first = header->code;
    result.kind = Has(first, "Sub ") || first == "Sub" ? "Sub" : "Function";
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
    }
    if (!vbrt::Trim(rest).empty()) {
        result.name = core::GetNextToken(rest, "_");
    }
    return result;
}

std::string AddLocalErrorTrap(std::string_view text) {
    const core::BasicText bt = core::ReadBasicText(text);
    const std::optional<core::BasicStatement> header = HeaderStatement(bt);
    const auto parsed = header ? core::ReadProcHeader(header->code) : std::nullopt;
    const ProcKindName proc = ProcKindAndName(text);
    const std::string exitLine = "   Exit " + proc.kind;
    const std::string q = "\"";
    auto isEnd = [&](const core::BasicStatement& s) {
        return parsed ? core::IsProcEnd(s.code, parsed->kind)
                      : core::IsProcEnd(s.code, proc.kind == "Sub" ? core::ProcKind::Sub
                                                                   : core::ProcKind::Function);
    };

    std::string out;
    out.reserve(text.size() + 512);
    auto put = [&out](std::string_view line) { out.append(line).append(kCrLf); };
    bool placed = false;
    for (const core::BasicStatement& s : bt.statements) {
        if (!placed) {
            if (IsHeadStatement(s, header && s.firstLine == header->firstLine)) {
                PutLines(out, bt, s);
                continue;
            }
            put("");
            put("   On Error GoTo ErrH_" + proc.name);
            put("");
            placed = true;
            // A procedure without statements: its End line comes next, and gets the handler.
        }
        if (isEnd(s)) {
            put(exitLine);
            put("");
            put("ErrH_" + proc.name + ":");
            put("   ErrHandler Err, Error, " + q + proc.name + q + ", " + q + q);
            put(exitLine);
            put("   ' In debugging set next statement on the Resume, press F8");
            put("   ' to isolate the failing line in a large procedure ");
            put("   Resume ");
            PutLines(out, bt, s);
            // What follows the procedure stays as it was.
            PutRest(out, bt, s.lastLine + 1);
            return out;
        }
        PutLines(out, bt, s);
    }
    return out;
}

std::string RemoveLocalErrorTrap(std::string_view text) {
    const core::BasicText bt = core::ReadBasicText(text);
    const std::optional<core::BasicStatement> header = HeaderStatement(bt);
    const auto parsed = header ? core::ReadProcHeader(header->code) : std::nullopt;
    const ProcKindName proc = ProcKindAndName(text);
    const std::string label = "ErrH_" + proc.name;
    std::string out;
    out.reserve(text.size() + 2);
    for (size_t i = 0; i < bt.statements.size(); ++i) {
        const core::BasicStatement& s = bt.statements[i];
        if (IsTrapStatement(s.code)) {
            if (!s.head.label.empty()) {
                out.append(s.head.indent).append(s.head.labelText).append(kCrLf);
            }
            continue;
        }
        const bool isLabel =
            s.code.empty() && !proc.name.empty() && vbrt::UCase(s.head.label) == vbrt::UCase(label);
        if (!isLabel) {
            PutLines(out, bt, s);
            continue;
        }
        // The handler runs from its label to the End statement; what follows that stays.
        out.append("End ").append(proc.kind).append(kCrLf);
        for (size_t j = i + 1; j < bt.statements.size(); ++j) {
            const core::BasicStatement& e = bt.statements[j];
            if (parsed ? core::IsProcEnd(e.code, parsed->kind) : core::IsAnyProcEnd(e.code)) {
                PutRest(out, bt, e.lastLine + 1);
                break;
            }
        }
        return out;
    }
    return out;
}

} // namespace maintenance
