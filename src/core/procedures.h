#pragma once

// The procedures of a source text by its lines: where each begins and ends, and the text
// without some of them.

#include "core/basicline.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct ProcedureSpan {
    std::size_t first = 0; // the header's line
    std::size_t last = 0;  // its End line (see ProcedureSpans)
    ProcKind kind = ProcKind::Sub;
    std::string name;
};

// Every procedure of the lines, in order: from a line whose code is a procedure header to the
// End statement of its kind; without one, to the line before the next header or to the last
// line.
std::vector<ProcedureSpan> ProcedureSpans(const std::vector<std::string_view>& lines);

// For each of count lines, whether one of the spans holds it.
std::vector<bool> LinesIn(const std::vector<ProcedureSpan>& spans, std::size_t count);

// The lines, each ended by CR LF, without the procedures given (spans of these lines). Each
// takes one blank line next to it along: the one right before its header, else the one right
// after its end.
std::string JoinWithout(const std::vector<std::string_view>& lines,
                        const std::vector<ProcedureSpan>& dropped);

// The procedures' text appended to a text that ends in a line end: one blank line between
// the text and the first procedure and between any two of them (procedures: whole procedures,
// each line ended by CR LF).
std::string AppendProcedures(std::string_view text, std::string_view procedures);

} // namespace core
