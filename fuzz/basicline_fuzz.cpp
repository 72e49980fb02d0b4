// The BASIC line reading on arbitrary bytes: the lines give the text back, every part of a
// line's reading lies inside that line, and the statements cover the lines in order.
#include "core/basicline.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool ok) {
    // abort works in every build, unlike assert, which disappears when NDEBUG is defined, and the
    // fuzzer records it as a crash with its input.
    if (!ok) {
        std::abort();
    }
}

// part is empty or a view into whole.
bool Inside(std::string_view part, std::string_view whole) {
    // An empty part is accepted wherever it points, since a default string_view has a null pointer
    // that belongs to no line.
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const core::BasicText t = core::ReadBasicText(text);

    // Joining each line's text with its own line end must give back every byte, so mixed or absent
    // line ends may not be normalised.
    std::string back;
    for (const core::PhysicalLine& l : t.lines) {
        back.append(l.text).append(l.end);
    }
    Check(back == text);
    Check(t.readings.size() == t.lines.size());

    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        const core::BasicLine& r = t.readings[i];
        for (std::string_view part : {r.indent, r.label, r.labelText, r.body, r.code, r.comment}) {
            Check(Inside(part, t.lines[i].text));
        }
        // A comment reaches to the end of its line, so both must end at the same address.
        Check(r.comment.empty() || r.comment.data() + r.comment.size() ==
                                       t.lines[i].text.data() + t.lines[i].text.size());
        Check(r.CommentText().size() <= r.comment.size());
    }

    std::size_t next = 0;
    for (std::size_t s = 0; s < t.statements.size(); ++s) {
        const core::BasicStatement& st = t.statements[s];
        Check(st.firstLine == next && st.lastLine >= st.firstLine && st.lastLine < t.lines.size());
        for (std::size_t i = st.firstLine; i <= st.lastLine; ++i) {
            Check(t.statementOfLine[i] == s);
        }
        next = st.lastLine + 1;
        if (const auto h = core::ReadProcHeader(st.code)) {
            Check(!h->name.empty());
            Check(core::ProcEndText(h->kind).starts_with("End "));
        }
        // The results of these three calls are ignored; they run only to show that arbitrary
        // statement text does not make them crash.
        core::ReadBlockStatement(st.code);
        core::SplitStatements(st.code);
        core::IsAnyProcEnd(st.code);
    }
    // Catches lines left over after the last statement. A text without statements must also have
    // no lines.
    Check(next == t.lines.size());
    return 0;
}
