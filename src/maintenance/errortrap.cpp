#include "maintenance/errortrap.h"

#include "core/basicline.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <optional>

namespace maintenance {

namespace {

using core::kCrLf;

bool IsDirective(const core::BasicStatement& s) {
    return core::IsDirective(core::ReadBlockStatement(s.code).kind);
}

// The procedure's header: its first statement, comments, empty lines and directives aside (the
// whole procedure, as the code window gives it, may begin with the comments above its header,
// and alternative headers stand under "#If"). None when that statement is no header.
std::optional<core::BasicStatement> HeaderStatement(const core::BasicText& bt) {
    for (const core::BasicStatement& s : bt.statements) {
        if (s.code.empty() || IsDirective(s)) {
            continue;
        }
        if (core::ReadProcHeader(s.code)) {
            return s;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// A statement that stays above the trap line: the headers and what stands between them (the
// directives of alternative headers), the header's Attribute lines, declarations, comments
// and empty lines. A directive after a header only when it goes on or ends one opened above
// it; one that opens a block begins the body.
bool IsHeadStatement(const core::BasicStatement& s, bool afterHeader) {
    if (s.code.empty() || core::ReadProcHeader(s.code) || core::ReadAttribute(s.code)) {
        return true;
    }
    if (IsDirective(s)) {
        return !afterHeader ||
               core::ReadBlockStatement(s.code).kind != core::BlockKind::DirectiveIf;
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
    // Both ends are inclusive, so a header continued with an underscore over two lines is copied
    // whole and the trap can't land between them.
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
    // Upper case makes both searches ignore case. In "on error goto errh_foo" GOTO is found at 9,
    // the target starts at 14 and its first five characters match. "On Error GoTo 0" has the
    // target "0" and is left alone.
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
    // The remaining kinds share one word, since Basic leaves and ends each of them with Exit
    // Property and End Property.
    default:
        return "Property";
    }
}

} // namespace

std::string ModuleErrHandlerText() {
    // A quote mark for the generated code; q + q becomes an empty Basic string literal. The four
    // parameters below must stay in step with the call that AddLocalErrorTrap writes.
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

std::optional<ProcKindName> ProcKindAndName(std::string_view text) {
    const core::BasicText bt = core::ReadBasicText(text);
    const std::optional<core::BasicStatement> header = HeaderStatement(bt);
    if (!header) {
        return std::nullopt;
    }
    const auto h = core::ReadProcHeader(header->code);
    return ProcKindName{std::string(KindText(h->kind)), std::string(h->name)};
}

TrapRefusal TrapRefusalOf(std::string_view text) {
    const std::optional<ProcKindName> proc = ProcKindAndName(text);
    if (!proc) {
        return TrapRefusal::NoHeader;
    }
    const std::string label = vbrt::UCase("ErrH_" + proc->name);
    for (const core::BasicStatement& s : core::ReadBasicText(text).statements) {
        if (vbrt::UCase(s.head.label) == label) {
            return TrapRefusal::AlreadyTrapped;
        }
    }
    return TrapRefusal::None;
}

std::string AddLocalErrorTrap(std::string_view text) {
    if (TrapRefusalOf(text) != TrapRefusal::None) {
        return std::string(text);
    }
    const core::BasicText bt = core::ReadBasicText(text);
    const core::ProcKind kind = core::ReadProcHeader(HeaderStatement(bt)->code)->kind;
    const ProcKindName proc = *ProcKindAndName(text);
    const std::string exitLine = "   Exit " + proc.kind;
    const std::string q = "\"";

    std::string out;
    out.reserve(text.size() + 512);
    auto put = [&out](std::string_view line) { out.append(line).append(kCrLf); };
    bool afterHeader = false;
    bool placed = false;
    for (const core::BasicStatement& s : bt.statements) {
        if (!placed) {
            if (IsHeadStatement(s, afterHeader)) {
                afterHeader = afterHeader || core::ReadProcHeader(s.code).has_value();
                PutLines(out, bt, s);
                continue;
            }
            put("");
            put("   On Error GoTo ErrH_" + proc.name);
            put("");
            placed = true;
            // A procedure without statements: its End line comes next, and gets the handler.
        }
        if (core::IsProcEnd(s.code, kind)) {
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
    const std::optional<ProcKindName> proc = ProcKindAndName(text);
    const std::string label = proc && !proc->name.empty() ? vbrt::UCase("ErrH_" + proc->name) : "";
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
        if (label.empty() || !s.code.empty() || vbrt::UCase(s.head.label) != label) {
            PutLines(out, bt, s);
            continue;
        }
        // The handler runs from its label to the End statement, which stays as written; what
        // follows it stays too.
        const core::ProcKind kind = core::ReadProcHeader(HeaderStatement(bt)->code)->kind;
        for (size_t j = i + 1; j < bt.statements.size(); ++j) {
            const core::BasicStatement& e = bt.statements[j];
            if (core::IsProcEnd(e.code, kind)) {
                PutLines(out, bt, e);
                PutRest(out, bt, e.lastLine + 1);
                return out;
            }
        }
        out.append("End ").append(proc->kind).append(kCrLf);
        return out;
    }
    return out;
}

} // namespace maintenance
