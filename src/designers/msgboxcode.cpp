/*
 * Builds source code as plain text for message boxes and input boxes. User text passes through
 * CodeLiteral, which makes it an expression on one line, and the finished statements then pass
 * through SplitLongLines, which needs those literals well formed to tell text from code.
 * MessageLines first cuts a message into lines, and both MsgBoxCode and MsgBoxPrompt start from
 * that same cut. Nothing here keeps state between calls but a constant table of answer skeletons.
 */
#include "designers/msgboxcode.h"

#include "core/stringlib.h"
#include "vbrt/format.h"
#include "vbrt/strings.h"
#include "vbrt/variant.h"

#include <vector>

namespace designers {

namespace {

const char* const kCrLf = "\r\n";

// A break at the end adds no empty line: "a", break, "b", break gives two lines, and an empty
// message gives none. GetLine counts from 1.
std::vector<std::string> MessageLines(const std::string& message) {
    std::vector<std::string> lines;
    const std::size_t count = core::LineCount(message, 0);
    for (std::size_t i = 1; i <= count; ++i) {
        lines.push_back(core::GetLine(message, 0, i));
    }
    return lines;
}

// The answer skeleton of each button set after the MsgBox function.
const std::vector<std::vector<const char*>>& Skeletons() {
    // Indexed by MsgBoxDesign::buttonSet, so the order matters. Set 0 has a single button and no
    // answers to tell apart, hence the empty entry.
    static const std::vector<std::vector<const char*>> skeletons = {
        {},
        {"If iRV = 1 Then", "   ' Ok Code goes here", "Else", "   ' Cancel code goes here",
         "End If"},
        {"If iRV = 3 Then", "   ' Abort Code goes here", "ElseIf iRV = 4 Then",
         "   ' Retry code goes here", "Else", "   ' Cancel code goes here", "End If"},
        {"If iRV = 6 Then", "   ' Yes Code goes here", "ElseIf iRV = 7 Then",
         "   ' No code goes here", "Else", "   ' Cancel code goes here", "End If"},
        {"If iRV = 6 Then", "   ' Yes Code goes here", "Else", "   ' No code goes here", "End If"},
        {"If iRV = 4 Then", "   ' Retry Code goes here", "Else", "   ' Cancel code goes here",
         "End If"},
    };
    return skeletons;
}

// One line split as SplitLongLines says.
std::string SplitLongLine(const std::string& line, std::size_t limit) {
    // content[i]: character i belongs to a string literal's text (a doubled quote too).
    std::vector<bool> content(line.size(), false);
    // The flag in is 1 between an opening and a closing quote. A doubled quote is taken as a pair
    // and leaves the flag as it was; the quotes that open and close a literal stay false in
    // content.
    for (std::size_t i = 0, in = 0; i < line.size(); ++i) {
        if (line[i] != '"') {
            content[i] = in != 0;
        } else if (in != 0 && i + 1 < line.size() && line[i + 1] == '"') {
            content[i] = content[i + 1] = true;
            ++i;
        } else {
            in = in != 0 ? 0 : 1;
        }
    }
    std::string out;
    std::string reopen; // "\"" when the piece goes on with a literal
    std::size_t start = 0;
    while (reopen.size() + (line.size() - start) > limit) {
        std::size_t cut = 0;
        bool inLiteral = false;
        for (std::size_t i = start + 1; i < line.size(); ++i) {
            // A cut never falls right before a quote, which might be the second half of a doubled
            // one or the end of the literal.
            const bool literal = content[i] && line[i] != '"';
            const bool join = !content[i] && line.compare(i, 3, " & ") == 0;
            // Counts the piece with its ending: five characters for a closing quote and " & _",
            // four without the quote. For x = "a""bcdef" and a limit of 13, a cut before b makes 8
            // + 5 = 13 and fits, while one before c would make 14.
            const std::size_t length = reopen.size() + (i - start) + (literal ? 5 : 4);
            if (length > limit) {
                break;
            }
            if (literal || join) {
                cut = i;
                inLiteral = literal;
            }
        }
        if (cut == 0) {
            break; // nowhere to split: the line stays as long as it is
        }
        out += reopen + line.substr(start, cut - start) + (inLiteral ? "\" & _" : " & _") + kCrLf;
        reopen = inLiteral ? "\"" : "";
        // At a join the old " & " is skipped, since the continuation has written its own; inside a
        // literal no character is dropped.
        start = inLiteral ? cut : cut + 3;
    }
    return out + reopen + line.substr(start);
}

} // namespace

std::string SplitLongLines(const std::string& code, std::size_t limit) {
    std::string out;
    for (std::size_t start = 0; start < code.size();) {
        std::size_t end = code.find(kCrLf, start);
        const bool ended = end != std::string::npos;
        if (!ended) {
            end = code.size();
        }
        out += SplitLongLine(code.substr(start, end - start), limit);
        if (ended) {
            out += kCrLf;
        }
        start = ended ? end + 2 : end;
    }
    return out;
}

std::string CodeLiteral(const std::string& text) {
    std::vector<std::string> parts;
    std::string run;
    bool quoted = false; // run holds a quoted part under way
    auto endRun = [&] {
        if (quoted) {
            parts.push_back("\"" + run + "\"");
            run.clear();
            quoted = false;
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            endRun();
            parts.push_back("Chr$(13) & Chr$(10)");
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRun();
            parts.push_back(c == '\r' ? "Chr$(13)" : "Chr$(10)");
        } else {
            // Set only by a real character, so a break at the start, or two in a row, puts no
            // empty literal among the parts.
            quoted = true;
            run += c;
            if (c == '"') {
                run += '"';
            }
        }
    }
    endRun();
    if (parts.empty()) {
        return "\"\"";
    }
    std::string out = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        out += " & " + parts[i];
    }
    return out;
}

int MsgBoxTypeNumber(const MsgBoxDesign& design) {
    // Set 4, icon 32 and button 2 give 256 + 4 + 32 = 292. With system modal the icon drops out:
    // set 3 and button 2 give 256 + 3 + 4096 = 4355 whatever the icon.
    const int defaultButton =
        design.defaultButton == 1 ? 0 : (design.defaultButton == 2 ? 256 : 512);
    return defaultButton + design.buttonSet + design.systemModal +
           (design.systemModal == 0 ? design.icon : 0);
}

std::string MsgBoxCode(const MsgBoxDesign& design) {
    std::string code = "Dim sMsg as string";
    code += kCrLf;
    if (design.boxType == 'F') {
        code += "Dim iRV as integer";
        code += kCrLf;
    }
    const std::vector<std::string> lines = MessageLines(design.message);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        code += i == 0 ? "sMsg = " : "sMsg = sMsg & ";
        code += CodeLiteral(lines[i]);
        if (i + 1 < lines.size()) {
            code += " & Chr(10)";
        }
        code += kCrLf;
    }
    std::string type =
        vbrt::Format(vbrt::Variant(static_cast<vbrt::Long>(MsgBoxTypeNumber(design))), "####");
    // The pattern #### has no place that must show a digit, so 0 comes out without one, and the
    // generated call would lack its argument.
    if (vbrt::Trim(type).empty()) {
        type = "0";
    }
    const std::string title = vbrt::Trim(design.title);
    if (design.boxType == 'S') {
        code += "MsgBox sMsg, " + type + ", " + CodeLiteral(title) + kCrLf + kCrLf;
        return SplitLongLines(code);
    }
    code += "iRV = MsgBox(sMsg, " + type + ", " + CodeLiteral(title) + ")" + kCrLf + kCrLf;
    // A number outside the table gives the call without a skeleton instead of reading past the
    // table's end.
    if (design.buttonSet >= 0 && design.buttonSet < static_cast<int>(Skeletons().size())) {
        for (const char* line : Skeletons()[static_cast<std::size_t>(design.buttonSet)]) {
            code += line;
            code += kCrLf;
        }
    }
    return SplitLongLines(code);
}

std::string MsgBoxPrompt(const std::string& message) {
    std::string prompt;
    const std::vector<std::string> lines = MessageLines(message);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            prompt += kCrLf;
        }
        prompt += lines[i];
    }
    return prompt;
}

std::string InputBoxCode(const std::string& prompt, const std::string& caption,
                         const std::string& defaultText) {
    return SplitLongLines(std::string("Dim sRV As String") + kCrLf + kCrLf + "sRV = InputBox(" +
                          CodeLiteral(vbrt::Trim(prompt)) + ", " +
                          CodeLiteral(vbrt::Trim(caption)) + ", " +
                          CodeLiteral(vbrt::Trim(defaultText)) + ")" + kCrLf);
}

} // namespace designers
