/*
 * Rewrites the text of Basic forms and procedures for cloning, menu splicing, control removal,
 * pasting and documentation. The functions take text and return new text; they touch no files or
 * windows and share no state. Most split their input into lines, walk them with a block depth or a
 * skipping flag, and join them again with CR LF, so even the last line then ends in one. For a
 * procedure clone, ParseProcHead has to read the header before it is edited, since ApplyNameChange
 * compares that old kind and name with the edited header.
 */
#include "clonegen/textkernels.h"

#include "clonegen/formengine.h"
#include "core/basicline.h"
#include "core/stringlib.h"
#include "vbrt/error.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace clonegen {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Strips spaces only; tabs stay. The early return is needed because substr throws when it starts
// at npos, as it would for blank text. For "  Caption " a is 2 and the last non-space is at 8,
// giving 7 characters.
std::string Trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// Works byte by byte and keeps the length, so a position found in the upper-case copy also holds
// in the original. The cast matters because toupper is undefined for negative char values.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// substr clamps its length, so a line shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

std::vector<std::string> Lines(std::string_view text) {
    FormText file{std::string(text)};
    std::vector<std::string> lines;
    while (!file.AtEnd()) {
        lines.push_back(file.ReadLine());
    }
    return lines;
}

// Position (from 1) of find in text, letter case ignored; "" is found at 1.
std::size_t InStrText(std::string_view text, std::string_view find) {
    const std::size_t p = Upper(text).find(Upper(find));
    return p == std::string::npos ? 0 : p + 1;
}

} // namespace

std::string BaseName(std::string_view path) {
    // InStrLast counts from 1 and gives 0 when there is no backslash, so its result is already the
    // zero-based start of the file name. "C:\A\Main.old.frm" gives 5, then "Main.old.frm", then
    // "Main".
    const std::size_t slash = core::InStrLast("\\", path);
    std::string_view name = path.substr(slash);
    return std::string(name.substr(0, name.find('.')));
}

std::string WithExtension(std::string_view path, std::string_view ext) {
    const std::size_t slash = core::InStrLast("\\", path);
    // Searching from the file name on skips dots in folders. The first dot counts, so
    // "Main.old.frm" with ".frx" gives "Main.frx"; without a dot the whole path is kept and ext is
    // appended.
    const std::size_t dot = path.find('.', slash);
    return std::string(path.substr(0, dot)) + std::string(ext);
}

std::string FileTitle(std::string_view path) {
    std::string_view name = path.substr(core::InStrLast("\\", path));
    // The last dot counts here, unlike in BaseName: "Main.old.frm" gives "Main.old".
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

namespace {

// The lines of the form's own level: inside its description, outside every nested block.
template <class F> void ForEachDescriptionLine(const std::vector<std::string>& lines, F f) {
    // f receives the line's index, the depth and whether the line is a Begin line. The form's
    // Begin is reported at depth 1, a control's at 2. Lines inside nested blocks are reported as
    // well, so a caller that wants only the form's own properties tests for depth 1. Nested End
    // lines are not reported; the closing one is, at depth 0.
    int depth = 0;
    bool seen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (IsBeginLine(line)) {
            ++depth;
            seen = true;
            f(i, depth, true);
            continue;
        }
        // An End before the first Begin is not counted, as it would push the depth below zero.
        // Returning at depth 0 keeps the walk out of the code after the description.
        if (IsEndLine(line) && seen) {
            if (--depth == 0) {
                f(i, depth, false);
                return;
            }
            continue;
        }
        if (seen) {
            f(i, depth, false);
        }
    }
}

bool IsProperty(std::string_view line, std::string_view name) {
    std::string rest = Trimmed(line);
    // GetNextToken takes the token off the front of rest, so what remains must start with "=". The
    // whole token is compared, so a longer property name that begins with name does not match.
    return Upper(core::GetNextToken(rest, "")) == Upper(name) && Trimmed(rest).substr(0, 1) == "=";
}

// The position of a "NAME.frx" reference on a property line, or npos.
std::size_t FrxReference(std::string_view line, std::size_t& length) {
    const std::string upper = Upper(line);
    const std::size_t ext = upper.find(".FRX\"");
    if (ext == std::string::npos) {
        return std::string::npos;
    }
    const std::size_t open = upper.rfind('"', ext);
    if (open == std::string::npos) {
        return std::string::npos;
    }
    // In Icon = "Form1.frx":0000 the opening quote is at 7 and ".frx" at 13, so the name starts at
    // 8 and its length is 13 + 4 - 8 = 9. The closing quote and the offset stay outside, which
    // lets CloneFormText swap the name alone. length is set only on success.
    length = ext + 4 - (open + 1);
    return open + 1;
}

} // namespace

std::string OldCaption(std::string_view formText) {
    const std::vector<std::string> lines = Lines(formText);
    std::string caption;
    bool found = false;
    ForEachDescriptionLine(lines, [&](std::size_t i, int depth, bool) {
        // Depth 1 leaves out the captions of controls. The walk cannot be stopped from here, so
        // found makes it ignore later lines, even when the caption read was empty.
        if (!found && depth == 1 && IsProperty(lines[i], "Caption")) {
            std::string rest = lines[i];
            core::GetNextToken(rest, "");
            caption = core::GetNextToken(rest, " _");
            found = true;
        }
    });
    return caption;
}

std::string CompanionReference(std::string_view formText) {
    const std::vector<std::string> lines = Lines(formText);
    std::string name;
    ForEachDescriptionLine(lines, [&](std::size_t i, int, bool begin) {
        std::size_t length = 0;
        // Depth is not tested: a picture held by a control counts as much as the form's own icon.
        const std::size_t at = begin ? std::string::npos : FrxReference(lines[i], length);
        if (name.empty() && at != std::string::npos) {
            name = lines[i].substr(at, length);
        }
    });
    return name;
}

bool IsValidFormName(std::string_view name) {
    // The empty test comes first because name[0] is read right after it. "Form_2" passes; "2Form",
    // "_Form" and "My Form" fail.
    if (name.empty() || name.size() > 40 ||
        std::isalpha(static_cast<unsigned char>(name[0])) == 0) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

ClonedForm CloneFormText(std::string_view formText, std::string_view caption,
                         std::string_view internalName, std::string_view newCompanion) {
    ClonedForm out;
    std::vector<std::string> lines = Lines(formText);
    const std::string name(internalName);
    // A single quote mark inside the value would end the string early: Say "Hi" is written as Say
    // ""Hi"".
    const std::string quoted = core::ReplaceAll(std::string(caption), "\"", "\"\"");
    bool captionDone = false;
    std::size_t formLine = std::string::npos;
    std::size_t descriptionEnd = 0;
    ForEachDescriptionLine(lines, [&](std::size_t i, int depth, bool begin) {
        std::string& line = lines[i];
        // The last call is for the closing End line, so after the walk this is the index of that
        // line.
        descriptionEnd = i;
        if (begin) {
            if (depth == 1) {
                // The form's class stays (VB.Form, VB.MDIForm); its name is the new one.
                formLine = i;
                // "Begin VB.Form Form1" with the internal name "Form2" becomes "Begin VB.Form
                // Form2"; the "." passed for the second token keeps the class in one piece.
                std::string rest = Trimmed(line);
                const std::string keyword = core::GetNextToken(rest, "");
                const std::string cls = core::GetNextToken(rest, ".");
                line = keyword + " " + cls + " " + name;
            }
            return;
        }
        if (depth == 1 && !captionDone && IsProperty(line, "Caption")) {
            captionDone = true;
            line = "   Caption     =  \"" + quoted + "\"";
        } else if (depth == 1 && IsProperty(line, "LinkTopic")) {
            line = "   LinkTopic   =  \"" + name + "\"";
        }
        std::size_t length = 0;
        const std::size_t at = FrxReference(line, length);
        // References are changed at every depth, and the offset after the name is kept.
        // hasCompanion is set only when a reference was really rewritten; with an empty
        // newCompanion the old names stay.
        if (at != std::string::npos && !newCompanion.empty()) {
            line.replace(at, length, newCompanion);
            out.hasCompanion = true;
        }
    });
    // Text without a Begin line is returned unchanged, with its own line ends.
    if (formLine == std::string::npos) {
        out.text = std::string(formText);
        return out;
    }
    // A form without a Caption line gets one directly below its Begin line. That moves the later
    // lines down by one, so an End at index 20 is now at 21 and descriptionEnd must follow.
    if (!captionDone) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(formLine) + 1,
                     "   Caption     =  \"" + quoted + "\"");
        ++descriptionEnd;
    }
    // The name attribute stands between the description and the first procedure; stopping at a
    // header keeps similar text inside procedures untouched.
    for (std::size_t i = descriptionEnd + 1; i < lines.size(); ++i) {
        if (!ProcHeaderName(lines[i]).empty()) {
            break;
        }
        if (StartsWith(Upper(Trimmed(lines[i])), "ATTRIBUTE VB_NAME")) {
            lines[i] = "Attribute VB_Name = \"" + name + "\"";
        }
    }
    for (const std::string& line : lines) {
        out.text += line;
        out.text += kCrLf;
    }
    return out;
}

SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out) {
    out.clear();
    const std::vector<std::string> lines = Lines(target);
    std::string text;
    int depth = 0;
    std::size_t i = 0;
    bool held = false;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A menu met before the description closes ends the work at once, with out still empty.
        if (StartsWith(Trimmed(line), "Begin VB.Menu")) {
            return SpliceResult::HasMenu;
        }
        if (IsMenuWalkBegin(line)) {
            ++depth;
        } else if (IsMenuWalkEnd(line)) {
            // The depth is compared before it is lowered, so this is true for the End that closes
            // the outermost block. The break leaves that line unwritten and i pointing at it; the
            // loop below starts there, which puts the menu blocks just before it.
            if (depth-- == 1) {
                held = true;
                break;
            }
        }
        text += line;
        text += kCrLf;
    }
    if (!held) {
        return SpliceResult::NoFormEnd;
    }
    // The collected texts end in CR LF already.
    if (!Trimmed(menuBlocks).empty()) {
        text += menuBlocks;
    }
    for (; i < lines.size(); ++i) {
        text += lines[i];
        text += kCrLf;
    }
    if (!Trimmed(procs).empty()) {
        text += procs;
    }
    // out is assigned only here, so no failing path leaves half a form in it.
    out = std::move(text);
    return SpliceResult::Done;
}

std::string RemoveMarkedProcs(std::string_view formText, std::vector<std::string>* dropped) {
    const std::vector<std::string> lines = Lines(formText);
    // The controls that the description still holds; an array's code stays with any element.
    std::vector<std::string> present;
    for (const std::string& line : lines) {
        if (IsMenuWalkBegin(line)) {
            // The keyword and the class are taken off first; the next token is the control's name.
            // Names are kept in upper case because Basic ignores letter case.
            std::string rest = Trimmed(line);
            core::GetNextToken(rest, "");
            core::GetNextToken(rest, "._");
            present.push_back(Upper(core::GetNextToken(rest, "_")));
        }
    }
    std::string out;
    bool skipping = false;
    for (const std::string& line : lines) {
        const std::string name = ProcHeaderName(line);
        if (skipping) {
            // A procedure without its End line ends at the next header.
            if (name.empty()) {
                // The End line is dropped too: it clears the flag, but the continue still skips
                // it.
                skipping = !IsProcEndLine(line);
                continue;
            }
            skipping = false;
        }
        if (!name.empty() && IsMarkedControlProc(name)) {
            const std::string control = Upper(EventControl(name));
            if (std::find(present.begin(), present.end(), control) == present.end()) {
                skipping = true;
                if (dropped != nullptr) {
                    dropped->push_back(name);
                }
                continue;
            }
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText) {
    // Holds the target's procedure names in upper case and grows with each procedure accepted
    // below, so a name that occurs twice in the pasted code is taken once.
    std::vector<std::string> existing;
    for (const std::string& line : Lines(targetText)) {
        const std::string name = ProcHeaderName(line);
        if (!name.empty()) {
            existing.push_back(Upper(name));
        }
    }
    std::string out;
    bool skipping = false;
    for (std::string line : Lines(code)) {
        std::string name = ProcHeaderName(line);
        if (skipping) {
            if (name.empty()) {
                skipping = !IsProcEndLine(line);
                continue;
            }
            skipping = false;
        }
        if (!name.empty()) {
            const std::string control = Upper(EventControl(name));
            for (const Renamed& r : renamed) {
                if (!control.empty() && Upper(r.from) == control) {
                    // With Command1 renamed to Command3, "Command1_Click" keeps its tail "_Click"
                    // after 8 characters and becomes "Command3_Click". This must come before the
                    // duplicate test: the target may well hold its own Command1_Click, and the
                    // copy would be dropped under its old name.
                    const std::string newName = r.to + name.substr(control.size());
                    line.replace(line.find(name), name.size(), newName);
                    name = newName;
                    break;
                }
            }
            if (std::find(existing.begin(), existing.end(), Upper(name)) != existing.end()) {
                skipping = true;
                continue;
            }
            existing.push_back(Upper(name));
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

namespace {

bool IsWordChar(char c) {
    // Bytes from 0xC0 up are where Windows-1252 has its accented letters; counting them as word
    // characters keeps such names whole.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' ||
           static_cast<unsigned char>(c) >= 0xC0;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

// The kind word of a header: "Sub", "Function" or "Property".
std::string KindWord(core::ProcKind kind) {
    return kind == core::ProcKind::Sub        ? "Sub"
           : kind == core::ProcKind::Function ? "Function"
                                              : "Property";
}

// The first procedure header of the text: its statement's index, or npos.
std::size_t HeaderStatement(const core::BasicText& text) {
    // Goes by statements, not lines, so a header continued over several lines is read as one.
    // Callers get the line numbers from firstLine and lastLine.
    for (std::size_t i = 0; i < text.statements.size(); ++i) {
        if (core::ReadProcHeader(text.statements[i].code)) {
            return i;
        }
    }
    return std::string::npos;
}

// The line with the words of its code changed: each word (outside string literals) for which
// change gives a new text; previous is the word before it ("" at the code's start).
template <class F> std::string ChangeCodeWords(std::string_view line, F change) {
    const core::BasicLine reading = core::ReadBasicLine(line);
    // reading.code is a view into line, so the pointer difference is the offset of the code. What
    // lies before and after it, a comment for instance, is copied unchanged.
    const std::size_t start = static_cast<std::size_t>(reading.code.data() - line.data());
    const std::size_t end = start + reading.code.size();
    std::string out(line.substr(0, start));
    std::string previous;
    bool inString = false;
    for (std::size_t i = start; i < end;) {
        const char c = line[i];
        if (c == '"') {
            // A doubled quote inside a string flips this twice and so leaves the scan inside the
            // string.
            inString = !inString;
        }
        if (inString || !IsWordChar(c) || (i > start && IsWordChar(line[i - 1]))) {
            out += c;
            ++i;
            continue;
        }
        std::size_t e = i;
        while (e < end && IsWordChar(line[e])) {
            ++e;
        }
        const std::string word(line.substr(i, e - i));
        out += change(previous, word);
        // Keeps the original word, not its replacement, so the next test sees the line as it was
        // written.
        previous = word;
        i = e;
    }
    out += line.substr(end);
    return out;
}

// The kind word of a header or an End or Exit statement changed from one kind to another.
std::string ChangeKindInLine(std::string_view line, std::string_view from, std::string_view to) {
    return ChangeCodeWords(line, [&](const std::string& previous, const std::string& word) {
        // Only the first word of the code, or one after these words, can be the kind. "Exit Sub"
        // and "Private Sub Load()" change; "Private Declare Sub Beep" does not, because the word
        // before Sub is Declare.
        const bool kindPlace = previous.empty() || SameWord(previous, "End") ||
                               SameWord(previous, "Exit") || SameWord(previous, "Private") ||
                               SameWord(previous, "Public") || SameWord(previous, "Friend") ||
                               SameWord(previous, "Static");
        return kindPlace && SameWord(word, from) ? std::string(to) : word;
    });
}

} // namespace

ProcHead ParseProcHead(std::string_view text) {
    const core::BasicText basic = core::ReadBasicText(text);
    const std::size_t at = HeaderStatement(basic);
    if (at == std::string::npos) {
        throw vbrt::VbError{5, "The selected text holds no procedure header."};
    }
    // HeaderStatement returned this index because ReadProcHeader succeeded on it, so head holds a
    // value.
    const std::optional<core::ProcHeader> head = core::ReadProcHeader(basic.statements[at].code);
    return {KindWord(head->kind), std::string(head->name)};
}

std::string ApplyNameChange(std::string_view text, const ProcHead& old) {
    const core::BasicText basic = core::ReadBasicText(text);
    const std::size_t at = HeaderStatement(basic);
    std::string out;
    if (at == std::string::npos) {
        for (const core::PhysicalLine& line : basic.lines) {
            out += std::string(line.text) + std::string(kCrLf);
        }
        return out;
    }
    const std::optional<core::ProcHeader> head = core::ReadProcHeader(basic.statements[at].code);
    const std::string newKind = KindWord(head->kind);
    const std::string newName(head->name);
    // A Property on either side leaves the End and Exit statements alone.
    const bool kindChanged = newKind != old.kind && newKind != "Property" && old.kind != "Property";
    // This test heeds letter case, so a change of case alone is carried into the body too, while
    // the words there are matched without regard to case.
    const bool nameChanged = !old.name.empty() && old.name != newName;
    // The header may span several lines; all of them stay as edited. With old "Sub Load" and new
    // "Function LoadAll", "Exit Sub" below becomes "Exit Function" and a call to Load becomes
    // LoadAll, but strings and comments keep the old name.
    const std::size_t firstBody = basic.statements[at].lastLine + 1;
    for (std::size_t n = 0; n < basic.lines.size(); ++n) {
        std::string line(basic.lines[n].text);
        if (n >= firstBody) {
            if (kindChanged) {
                line = ChangeKindInLine(line, old.kind, newKind);
            }
            if (nameChanged) {
                line = ChangeCodeWords(line, [&](const std::string&, const std::string& word) {
                    return SameWord(word, old.name) ? newName : word;
                });
            }
        }
        out += line;
        out += kCrLf;
    }
    return out;
}

std::string ChangeProcKind(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (const core::PhysicalLine& line : core::SplitPhysicalLines(text)) {
        out += ChangeKindInLine(line.text, from, to);
        // Unlike ApplyNameChange, this keeps each line's own ending.
        out += line.end;
    }
    return out;
}

std::string ReplaceName(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Plain text search, letter case heeded, so comments and strings change as well.
        // "ProcName" is replaced in "Sub ProcName()" but not in "MyProcName". The scan goes on
        // after the matched name, so a new name that contains the old one cannot loop.
        const bool starts = text.substr(i, from.size()) == from &&
                            (i == 0 || !IsWordChar(text[i - 1])) &&
                            (i + from.size() >= text.size() || !IsWordChar(text[i + from.size()]));
        if (!from.empty() && starts) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string FillNewProcTemplate(std::string_view templ, std::string_view authorKey,
                                std::string_view userName, std::string_view dateKey,
                                std::string_view date) {
    std::string text;
    for (const std::string& line : Lines(templ)) {
        text += line;
        text += kCrLf;
    }
    if (!authorKey.empty()) {
        // The key stays and the value follows it, so "Author:" becomes "Author: " and the user
        // name.
        text = core::ReplaceAll(text, authorKey, std::string(authorKey) + " " + Trimmed(userName));
    }
    if (!dateKey.empty()) {
        text = core::ReplaceAll(text, dateKey, std::string(dateKey) + " " + std::string(date));
    }
    return core::ReplaceAll(text, "Procedure", "Sub");
}

std::string ApplyScope(std::string_view text, std::string_view scope, std::string_view other) {
    std::string out(text);
    // The space in "Sub " keeps an "End Sub" at the end of a line from matching.
    std::size_t p = InStrText(out, "Sub ");
    if (p == 0) {
        p = InStrText(out, "Function ");
    }
    if (p > 0) {
        // p counts from 1. In "Public Sub Load()" it is 8, so "Private " goes in at 7, giving
        // "Public Private Sub Load()"; removing "Public " below leaves "Private Sub Load()".
        out.insert(p - 1, scope);
    }
    return core::ReplaceAll(out, other, "");
}

namespace {

bool IsSeparatorComment(std::string_view line) {
    for (std::string_view run : {"***", "---", "$$$", "___"}) {
        if (line.find(run) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The parameters of a header, split at the commas outside parentheses and strings.
std::vector<std::string> SplitParameters(std::string_view params) {
    std::vector<std::string> out;
    int depth = 0;
    bool inString = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= params.size(); ++i) {
        // One step past the end acts as a comma, which flushes the last parameter. For a As String
        // = ",", b() the quoted comma does not split, so two entries result; an empty list gives
        // none.
        const char c = i < params.size() ? params[i] : ',';
        if (c == '"') {
            inString = !inString;
        } else if (!inString && c == '(') {
            ++depth;
        } else if (!inString && c == ')') {
            --depth;
        } else if (!inString && depth == 0 && c == ',') {
            const std::string p = Trimmed(params.substr(start, i - start));
            if (!p.empty()) {
                out.push_back(p);
            }
            start = i + 1;
        }
    }
    return out;
}

std::string CommentText(const std::string& trimmed) {
    // The text must hold at least its comment mark; "'*  Loads" gives "Loads".
    return Trimmed(std::string_view(trimmed).substr(StartsWith(trimmed, "'*") ? 2 : 1));
}

void DropLastCrLf(std::string& s) {
    // The text is put in place of a keyword whose own line end follows in the template, so a
    // second CR LF would leave a blank line.
    if (!Trimmed(s).empty() && s.size() >= 2 && s.compare(s.size() - 2, 2, kCrLf) == 0) {
        s.resize(s.size() - 2);
    }
}

} // namespace

std::string BuildDocHeader(std::string_view source, std::string_view templ, const DocKeywords& keys,
                           const DocValues& values) {
    std::string tmpl;
    for (const std::string& line : Lines(templ)) {
        tmpl += line;
        tmpl += kCrLf;
    }
    // Position 1 does not count as a place, which also rules out an empty keyword, since that is
    // found at 1.
    const bool purposeHere = InStrText(tmpl, keys.purpose) > 1;
    const bool paramsHere = InStrText(tmpl, keys.parameters) > 1;

    const core::BasicText basic = core::ReadBasicText(source);
    const std::size_t at = HeaderStatement(basic);
    auto lineText = [&](std::size_t n) { return std::string(basic.lines[n].text) + "\r\n"; };
    if (at == std::string::npos) {
        std::string out;
        for (std::size_t n = 0; n < basic.lines.size(); ++n) {
            out += lineText(n);
        }
        return out;
    }
    std::string comments;
    // Puts comments into one form: "' Loads the list" becomes "'*   Loads the list". Separator
    // lines are left out.
    auto collect = [&](std::size_t n) {
        const std::string line(basic.lines[n].text);
        const std::string trimmed = Trimmed(line);
        if (!IsSeparatorComment(line)) {
            const std::string text = StartsWith(trimmed, "'*")
                                         ? CommentText(trimmed)
                                         : Trimmed(basic.readings[n].CommentText());
            comments += "'*   " + text + std::string(kCrLf);
        }
    };
    // Before the header: comments go under the Purpose keyword when it has a place; blank and
    // code lines stay.
    const core::BasicStatement& header = basic.statements[at];
    std::string out;
    for (std::size_t n = 0; n < header.firstLine; ++n) {
        if (basic.readings[n].IsComment()) {
            collect(n);
            if (purposeHere) {
                continue;
            }
        }
        out += lineText(n);
    }
    for (std::size_t n = header.firstLine; n <= header.lastLine; ++n) {
        out += lineText(n);
    }

    const std::optional<core::ProcHeader> head = core::ReadProcHeader(header.code);
    std::string params;
    std::string returnType;
    if (paramsHere) {
        for (const std::string& p : SplitParameters(head->params)) {
            params += "'*   " + p + std::string(kCrLf);
        }
        if (params.empty()) {
            params = "'*   " + std::string(kCrLf);
        }
        returnType = std::string(head->asType);
    }

    // After the header: its comments, then the first code line.
    std::string between; // the lines that stay between the template and the first code line
    // n is kept after the loop: it marks the first code line, where the final copy resumes.
    std::size_t n = header.lastLine + 1;
    for (; n < basic.lines.size(); ++n) {
        if (basic.readings[n].IsComment()) {
            collect(n);
            if (!purposeHere) {
                between += lineText(n);
            }
        } else if (basic.readings[n].IsBlank()) {
            between += lineText(n);
        } else {
            break;
        }
    }
    DropLastCrLf(comments);
    DropLastCrLf(params);

    auto fill = [&](const std::string& key, const std::string& value) {
        if (!key.empty()) {
            tmpl = core::ReplaceAllText(tmpl, key, value);
        }
    };
    // The name, company, date and author go in before the source's comments do, so the same words
    // inside those comments are not replaced.
    fill("ProcName", std::string(head->name));
    fill(keys.copyright, keys.copyright + " " + values.company);
    fill(keys.dateCreated, keys.dateCreated + " " + values.date);
    fill(keys.author, keys.author + " " + values.user);
    if (purposeHere && !Trimmed(comments).empty()) {
        fill(keys.purpose, keys.purpose + " " + std::string(kCrLf) + comments);
    }
    if (paramsHere && !Trimmed(params).empty()) {
        fill(keys.parameters, keys.parameters + " " + std::string(kCrLf) + params);
    }
    // Empty for a header without a type, such as a Sub's; the Returns keyword then stays as the
    // template has it.
    if (!returnType.empty()) {
        fill(keys.returns, keys.returns + " " + returnType);
    }
    // The order of the result is the lines before the header, the header, the filled template, the
    // lines kept in between, then the rest of the code.
    out += tmpl;
    out += between;
    for (; n < basic.lines.size(); ++n) {
        out += lineText(n);
    }
    return out;
}

} // namespace clonegen
