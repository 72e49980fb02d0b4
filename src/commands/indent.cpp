#include "commands/indent.h"

#include "core/basicline.h"

#include <algorithm>
#include <cstdint>

namespace commands {

namespace {

bool IsWhite(char ch) {
    return ch == ' ' || ch == '\t';
}

// The second loop stops at b, so a text of blanks and tabs alone gives an empty view.
std::string_view TrimWhite(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && IsWhite(s[b])) {
        ++b;
    }
    size_t e = s.size();
    while (e > b && IsWhite(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

using core::BlockKind;

// The keyword of each block statement as Indent's rules write it (letter case significant).
std::string_view WrittenKeyword(BlockKind kind) {
    switch (kind) {
    case BlockKind::IfBlock:
    case BlockKind::IfLine:
        return "If";
    case BlockKind::DirectiveIf:
        return "#If";
    case BlockKind::ElseIf:
    case BlockKind::Else:
        return "Else";
    case BlockKind::DirectiveElse:
        return "#Else";
    case BlockKind::EndIf:
        return "End If";
    case BlockKind::DirectiveEndIf:
        return "#End If";
    case BlockKind::SelectCase:
        return "Select Case";
    case BlockKind::Case:
        return "Case";
    case BlockKind::EndSelect:
        return "End Select";
    case BlockKind::For:
        return "For";
    case BlockKind::Next:
        return "Next";
    case BlockKind::Do:
        return "Do";
    case BlockKind::Loop:
        return "Loop";
    case BlockKind::While:
        return "While";
    case BlockKind::Wend:
        return "Wend";
    case BlockKind::With:
        return "With";
    case BlockKind::EndWith:
        return "End With";
    default:
        return {};
    }
}

core::BlockStatement BlockOf(std::string_view code) {
    const core::BlockStatement b = core::ReadBlockStatement(code);
    if (b.closedOnLine) {
        return {}; // a loop or With closed on its own line
    }
    const std::string_view written = WrittenKeyword(b.kind);
    if (!written.empty() && !code.starts_with(written)) {
        return {};
    }
    return b;
}

// Where a statement stands: outside the procedures (before the first header of a procedure's
// text, after an End), in a procedure's head (between its header and its first statement), or
// in a body.
enum class Place { Module, Head, Body };

} // namespace

IndentSpan SpanAround(std::string_view before, std::string_view after) {
    return {TrimWhite(before).empty(), TrimWhite(after).empty()};
}

std::string IndentCode(std::string_view text, int tabSize, IndentSpan span) {
    const std::int64_t t = tabSize;
    const core::BasicText bt = core::ReadBasicText(text);

    // A procedure's text: its first statement, directives and comments aside, is a header.
    bool procedure = false;
    for (const core::BasicStatement& s : bt.statements) {
        if (!s.code.empty() && !core::IsDirective(core::ReadBlockStatement(s.code).kind)) {
            procedure = core::ReadProcHeader(s.code).has_value();
            break;
        }
    }
    std::int64_t c = procedure ? 0 : t; // indent of the current line
    std::int64_t n = t;                 // indent of the lines that follow
    bool firstCase = true;
    Place place = procedure ? Place::Module : Place::Body;

    std::string out;
    out.reserve(text.size() + text.size() / 4 + 2);
    auto blanks = [&out](std::int64_t count) {
        if (count > 0) {
            out.append(static_cast<size_t>(count), ' ');
        }
    };
    // A line's end as written: CR LF, or none for a last line that had none.
    auto end = [&](size_t line) {
        return line + 1 == bt.lines.size() && bt.lines[line].end.empty() ? "" : "\r\n";
    };

    for (const core::BasicStatement& s : bt.statements) {
        const core::BasicLine& head = s.head;
        const bool openEnd = s.lastLine + 1 == bt.lines.size() && bt.lines[s.lastLine].end.empty();
        if (openEnd && !span.lastLineWhole) {
            // The selection ends inside this line: it stays as it stands.
            for (size_t i = s.firstLine; i <= s.lastLine; ++i) {
                out.append(bt.lines[i].text).append(bt.lines[i].end);
            }
            break;
        }
        // A first line selected from inside keeps what was selected of it as written.
        const bool keepFirst = s.firstLine == 0 && !span.firstLineWhole;
        auto put = [&](std::int64_t indent, std::string_view line) {
            if (keepFirst) {
                out.append(bt.lines[0].text);
            } else {
                blanks(indent);
                out.append(line);
            }
            out.append(end(s.firstLine));
        };
        const std::string_view body = TrimWhite(head.body);
        if (head.IsBlank()) {
            put(0, "");
            continue;
        }
        if (head.code.empty()) {
            // A label alone goes to column 0; a comment stands at the indent. Neither changes it.
            if (!head.label.empty()) {
                std::string line(head.labelText);
                if (!body.empty()) {
                    line.append(" ").append(body);
                }
                put(0, line);
            } else {
                put(c, body);
            }
            continue;
        }

        const std::string_view code = s.code;
        const core::BlockStatement block = BlockOf(code);
        const BlockKind kind = block.kind;
        const bool headDirective =
            kind == BlockKind::DirectiveElse || kind == BlockKind::DirectiveEndIf;
        if (core::ReadAttribute(code) || (place == Place::Module && core::IsDirective(kind)) ||
            (place == Place::Head && headDirective)) {
            // Attribute lines, and directives around headers and procedures, at the margin.
            put(0, body);
            continue;
        }
        if (kind == BlockKind::ProcHeader) {
            place = Place::Head;
        } else if (kind == BlockKind::ProcEnd) {
            place = Place::Module;
        } else {
            place = Place::Body;
        }

        switch (kind) {
        case BlockKind::IfBlock:
        case BlockKind::DirectiveIf:
        case BlockKind::For:
        case BlockKind::Do:
        case BlockKind::While:
        case BlockKind::With:
            n = c + t;
            break;
        case BlockKind::SelectCase:
            firstCase = true;
            n = c + t;
            break;
        case BlockKind::Case:
            if (firstCase) {
                firstCase = false;
            } else {
                c -= t;
            }
            n = c + t;
            break;
        case BlockKind::ProcHeader:
            c = 0;
            n = t;
            break;
        case BlockKind::ElseIf:
        case BlockKind::Else:
        case BlockKind::DirectiveElse:
            n = c;
            c -= t;
            break;
        case BlockKind::Next:
            c -= t * block.levels;
            n = c;
            break;
        case BlockKind::ProcEnd:
        case BlockKind::EndIf:
        case BlockKind::DirectiveEndIf:
        case BlockKind::EndWith:
        case BlockKind::Wend:
        case BlockKind::Loop:
            c -= t;
            n = c;
            break;
        case BlockKind::EndSelect:
            c -= 2 * t;
            n = c;
            break;
        default:
            break;
        }

        if (!head.label.empty()) {
            // The label at the margin, the statement at its own indent (one blank at least).
            std::string line(head.labelText);
            line.append(static_cast<size_t>(std::max<std::int64_t>(
                            c - static_cast<std::int64_t>(head.labelText.size()), 1)),
                        ' ');
            line.append(body);
            put(0, line);
        } else {
            put(c, body);
        }
        // The lines that continue the statement stand one step further in.
        for (size_t i = s.firstLine + 1; i <= s.lastLine; ++i) {
            blanks(c + t);
            out.append(TrimWhite(bt.lines[i].text)).append(end(i));
        }
        c = n;
    }
    return out;
}

} // namespace commands
