// The reading of BASIC lines on arbitrary text: every piece a line is read into lies inside it,
// the physical lines give the text back, and every line belongs to one statement in order.
#include "core/basicline.h"
#include "fuzzsupport.h"

namespace {

bool Inside(std::string_view part, std::string_view whole) {
    return part.empty() || (part.data() >= whole.data() &&
                            part.data() + part.size() <= whole.data() + whole.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Bytes(data, size);
    const core::BasicText bt = core::ReadBasicText(text);
    std::string back;
    for (const core::PhysicalLine& line : bt.lines) {
        back.append(line.text).append(line.end);
    }
    fuzz::Check(back == text, "physical lines do not give the text back");
    fuzz::Check(bt.readings.size() == bt.lines.size() &&
                    bt.statementOfLine.size() == bt.lines.size(),
                "a line without its reading or statement");
    for (std::size_t i = 0; i < bt.lines.size(); ++i) {
        const core::BasicLine& l = bt.readings[i];
        const std::string_view t = bt.lines[i].text;
        for (std::string_view part :
             {l.text, l.indent, l.label, l.labelText, l.body, l.code, l.comment}) {
            fuzz::Check(Inside(part, t), "a piece of a line lies outside it");
        }
        fuzz::Check(l.comment.empty() || l.comment.data() + l.comment.size() == t.data() + t.size(),
                    "a comment that does not run to the line's end");
        l.CommentText();
        core::IsCommentStartingWith(l, "Block Added by", core::LetterCase::Ignore);
        const std::size_t s = bt.statementOfLine[i];
        fuzz::Check(s < bt.statements.size() && bt.statements[s].firstLine <= i &&
                        i <= bt.statements[s].lastLine,
                    "a line outside its statement");
    }
    std::size_t next = 0;
    for (const core::BasicStatement& st : bt.statements) {
        fuzz::Check(st.firstLine == next && st.lastLine >= st.firstLine,
                    "statements do not follow the lines");
        next = st.lastLine + 1;
        for (std::string_view piece : core::SplitStatements(st.code)) {
            fuzz::Check(Inside(piece, st.code), "a statement piece outside its code");
            if (auto header = core::ReadProcHeader(piece)) {
                fuzz::Check(Inside(header->name, piece) && Inside(header->params, piece),
                            "a header's name outside it");
            }
            core::ReadBlockStatement(piece);
            core::IsAnyProcEnd(piece);
            core::BeginsWithWords(piece, "End Sub");
        }
    }
    fuzz::Check(next == bt.lines.size(), "lines after the last statement");
    return 0;
}
