/*
 * Re-indents Basic code statement by statement. The text is first split into lines and statements;
 * each statement is then classified by KindOf and written at the current indent. Two numbers carry
 * the nesting: c for the statement being written and n for those after it, and c takes the value
 * of n once the statement is out. Openers raise n, closers lower both, and middle parts such as
 * Else step back for their own line only. There is no stack of open blocks, so the result depends
 * on the order of statements alone.
 */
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

// Returns the kind that may change the indent. A keyword in another letter case, such as "if",
// gives None, and the statement then leaves the indent alone. Kinds without a written keyword,
// such as procedure headers, pass unchecked.
BlockKind KindOf(std::string_view code) {
    const core::BlockStatement b = core::ReadBlockStatement(code);
    if (b.closedOnLine) {
        return BlockKind::None; // a loop or With closed on its own line
    }
    const std::string_view written = WrittenKeyword(b.kind);
    if (!written.empty() && !code.starts_with(written)) {
        return BlockKind::None;
    }
    return b.kind;
}

} // namespace

std::string IndentCode(std::string_view text, int tabSize, bool caseLabels) {
    // Widened so that sums and the doubled step for End Select cannot overflow an int.
    const std::int64_t t = tabSize;
    const core::BasicText bt = core::ReadBasicText(text);

    bool procedure = false;
    for (const core::BasicStatement& s : bt.statements) {
        if (!s.code.empty()) {
            // Only the first statement with code decides. A selection from inside a procedure
            // starts one step in; one that begins with a header starts at column 0, as do comments
            // above that header.
            procedure = core::ReadProcHeader(s.code).has_value();
            break;
        }
    }
    std::int64_t c = procedure ? 0 : t; // indent of the current line
    std::int64_t n = t;                 // indent of the lines that follow
    bool firstCase = true;

    std::string out;
    out.reserve(text.size() + text.size() / 4 + 2);
    auto blanks = [&out](std::int64_t count) {
        // Surplus closing statements can take c below zero. Nothing is written then, but the
        // negative value is kept, so later openers count up from it.
        if (count > 0) {
            out.append(static_cast<size_t>(count), ' ');
        }
    };

    for (const core::BasicStatement& s : bt.statements) {
        const core::BasicLine& head = s.head;
        const bool last = s.lastLine + 1 == bt.lines.size();
        if (last && bt.lines[s.lastLine].end.empty()) {
            // The selection ends inside this line: it stays as it stands.
            for (size_t i = s.firstLine; i <= s.lastLine; ++i) {
                // Every line of the statement is copied, so a continued statement cut off by the
                // selection keeps its earlier lines too.
                out.append(bt.lines[i].text).append(bt.lines[i].end);
            }
            break;
        }
        const std::string_view body = TrimWhite(head.body);
        if (head.IsBlank()) {
            // Blanks on an otherwise empty line are dropped.
            out.append("\r\n");
            continue;
        }
        if (head.code.empty()) {
            // A label alone goes to column 0; a comment stands at the indent. Neither changes it.
            if (!head.label.empty()) {
                out.append(head.labelText);
                if (!body.empty()) {
                    out.append(" ").append(body);
                }
            } else {
                blanks(c);
                out.append(body);
            }
            out.append("\r\n");
            continue;
        }

        const std::string_view code = s.code;
        if (caseLabels && head.label.empty() && code.starts_with("Case ") && code.ends_with(':') &&
            head.comment.empty()) {
            // The editor takes a Case line ending in its colon for a label.
            n = c;
            c = 0;
            if (firstCase) {
                firstCase = false;
            } else {
                c -= t;
            }
            n = c + t;
            blanks(c);
            out.append(body).append("\r\n");
            c = n;
            continue;
        }

        switch (KindOf(code)) {
        case BlockKind::IfBlock:
        case BlockKind::DirectiveIf:
        case BlockKind::For:
        case BlockKind::Do:
        case BlockKind::While:
        case BlockKind::With:
            n = c + t;
            break;
        case BlockKind::SelectCase:
            // Set anew for each Select Case, because its first Case must not step back. With t = 3
            // and Select Case at 3, the first Case stands at 6 and its lines at 9.
            firstCase = true;
            n = c + t;
            break;
        case BlockKind::Case:
            if (firstCase) {
                firstCase = false;
            } else {
                // The lines of the previous Case stood one step in, so 9 goes back to 6.
                c -= t;
            }
            n = c + t;
            break;
        case BlockKind::ProcHeader:
            // A header goes to column 0 whatever the nesting before it, so an unbalanced procedure
            // does not shift the next one.
            c = 0;
            n = t;
            break;
        case BlockKind::ElseIf:
        case BlockKind::Else:
        case BlockKind::DirectiveElse:
            // The order matters: n must take the old c before c steps back. An Else after lines at
            // 6 stands at 3, and its own lines return to 6.
            n = c;
            c -= t;
            break;
        case BlockKind::ProcEnd:
        case BlockKind::EndIf:
        case BlockKind::DirectiveEndIf:
        case BlockKind::EndWith:
        case BlockKind::Wend:
        case BlockKind::Loop:
        case BlockKind::Next:
            c -= t;
            n = c;
            break;
        case BlockKind::EndSelect:
            // Two steps are undone, one for the Case and one for the Select: from 9 back to 3.
            c -= 2 * t;
            n = c;
            break;
        default:
            // Other statements keep the indent, since n already equals c from the statement
            // before.
            break;
        }

        if (!head.label.empty()) {
            // The label at the margin, the statement at its own indent (one blank at least).
            out.append(head.labelText);
            // With c = 6 a label text of three characters is followed by 3 blanks; with c = 3 none
            // would be left, so the minimum of one applies.
            blanks(std::max<std::int64_t>(c - static_cast<std::int64_t>(head.labelText.size()), 1));
        } else {
            blanks(c);
        }
        out.append(body).append("\r\n");
        // The lines that continue the statement stand one step further in.
        for (size_t i = s.firstLine + 1; i <= s.lastLine; ++i) {
            if (i + 1 == bt.lines.size() && bt.lines[i].end.empty()) {
                out.append(bt.lines[i].text);
                break;
            }
            // Measured from this statement's own indent, so c may change to n only after this
            // loop.
            blanks(c + t);
            out.append(TrimWhite(bt.lines[i].text)).append("\r\n");
        }
        c = n;
    }
    return out;
}

} // namespace commands
