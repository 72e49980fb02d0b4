/*
 * Finds the procedures in a split source text and edits the text around them. ProcedureSpans gives
 * line ranges with both ends included; LinesIn turns them into a flag per line, JoinWithout leaves
 * those lines out, and AppendProcedures uses the spans to set blank lines between procedures. Text
 * that is rebuilt from lines gets CR LF whatever line ends it had.
 */
#include "core/procedures.h"

namespace core {

namespace {

bool IsBlankLine(std::string_view line) {
    return ReadBasicLine(line).IsBlank();
}

} // namespace

std::vector<ProcedureSpan> ProcedureSpans(const std::vector<std::string_view>& lines) {
    std::vector<ProcedureSpan> spans;
    bool open = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view code = ReadBasicLine(lines[i]).code;
        if (const std::optional<ProcHeader> head = ReadProcHeader(code)) {
            // A header while one is open means its End is missing; i is at least 1 here, as the
            // open header stands on an earlier line.
            if (open) {
                spans.back().last = i - 1;
            }
            spans.push_back({i, i, head->kind, std::string(head->name)});
            open = true;
        } else if (open && IsProcEnd(code, spans.back().kind)) {
            spans.back().last = i;
            open = false;
        }
    }
    if (open) {
        spans.back().last = lines.size() - 1;
    }
    return spans;
}

std::vector<bool> LinesIn(const std::vector<ProcedureSpan>& spans, std::size_t count) {
    std::vector<bool> in(count, false);
    for (const ProcedureSpan& span : spans) {
        for (std::size_t i = span.first; i <= span.last && i < count; ++i) {
            in[i] = true;
        }
    }
    return in;
}

std::string JoinWithout(const std::vector<std::string_view>& lines,
                        const std::vector<ProcedureSpan>& dropped) {
    // Spans are marked first, so the blank line one procedure takes is not taken again by the
    // next. With two dropped in a row, each takes the blank line above it and the one below the
    // second stays.
    std::vector<bool> drop = LinesIn(dropped, lines.size());
    for (const ProcedureSpan& span : dropped) {
        if (span.first > 0 && !drop[span.first - 1] && IsBlankLine(lines[span.first - 1])) {
            drop[span.first - 1] = true;
        } else if (span.last + 1 < lines.size() && !drop[span.last + 1] &&
                   IsBlankLine(lines[span.last + 1])) {
            drop[span.last + 1] = true;
        }
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!drop[i]) {
            out.append(lines[i]).append("\r\n");
        }
    }
    return out;
}

std::string AppendProcedures(std::string_view text, std::string_view procedures) {
    std::string out(text);
    const std::vector<std::string_view> before = SplitLines(text);
    // Whether a blank line goes in before the next procedure: not after a blank line, nor
    // between a comment and the procedure it stands above.
    bool separate = !before.empty() && !IsBlankLine(before.back());
    const std::vector<std::string_view> lines = SplitLines(procedures);
    std::size_t at = 0;
    // Copies lines outside the procedures up to to, without their blank lines. Clearing separate
    // keeps a run of comments together and on the procedure below.
    auto copyOthers = [&](std::size_t to) {
        for (; at < to; ++at) {
            if (IsBlankLine(lines[at])) {
                continue;
            }
            if (separate) {
                out += "\r\n";
            }
            out.append(lines[at]).append("\r\n");
            separate = false;
        }
    };
    for (const ProcedureSpan& span : ProcedureSpans(lines)) {
        copyOthers(span.first);
        if (separate) {
            out += "\r\n";
        }
        for (; at <= span.last; ++at) {
            out.append(lines[at]).append("\r\n");
        }
        separate = true;
    }
    // Lines after the last procedure, or all lines when there is none.
    copyOthers(lines.size());
    return out;
}

} // namespace core
