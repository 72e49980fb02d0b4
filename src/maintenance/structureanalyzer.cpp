/*
 * Turns Basic source into a nesting listing. core::ReadBasicText splits the code into statements,
 * Classify sorts each one through the rule table, and AnalyzeStructure writes its lines behind the
 * current depth. Two records move along in that loop: a signed depth that drives column and
 * indentation, and a stack of open kinds that decides the notes. The depth can fall below zero
 * while the stack merely stays empty, so neither can be worked out from the other.
 */
#include "maintenance/structureanalyzer.h"

#include "core/basicline.h"
#include "core/stringlib.h"

#include <vector>

namespace maintenance {

namespace {

using core::BlockKind;

enum class Class { Ordinary, Opener, OneLineLoop, Closer, Else };

struct Line {
    Class cls = Class::Ordinary;
    std::string_view kind; // opener: its kind; closer and Else: the opener expected
    std::string_view note; // closer and Else: the note when that opener is not open
    int levels = 1;        // closer: the structures it ends ("Next j, i" ends two)
};

struct Rule {
    BlockKind block;
    std::string_view written; // the keyword as the table writes it (letter case significant)
    Line line;
};

// Classify takes the first row whose block kind and spelling both match. The spelling is a prefix
// test, so the ElseIf row can say "Else".
constexpr Rule kRules[] = {
    {BlockKind::Do, "Do", {Class::Opener, "Do", {}}},
    {BlockKind::While, "While", {Class::Opener, "While", {}}},
    {BlockKind::IfBlock, "If", {Class::Opener, "If", {}}},
    {BlockKind::For, "For", {Class::Opener, "For", {}}},
    {BlockKind::With, "With", {Class::Opener, "With", {}}},
    {BlockKind::ElseIf, "Else", {Class::Else, "If", "** Else without If"}},
    {BlockKind::Else, "Else", {Class::Else, "If", "** Else without If"}},
    {BlockKind::SelectCase, "Select", {Class::Opener, "Select", {}}},
    {BlockKind::EndIf, "End If", {Class::Closer, "If", "** End If without If **"}},
    {BlockKind::EndWith, "End With", {Class::Closer, "With", "** End With without With **"}},
    {BlockKind::EndSelect, "End Select", {Class::Closer, "Select", "** End Select without Select"}},
    {BlockKind::Loop, "Loop", {Class::Closer, "Do", "** Loop without Do **"}},
    {BlockKind::Next, "Next", {Class::Closer, "For", "** Next without For **"}},
    {BlockKind::Wend, "Wend", {Class::Closer, "While", "** Wend without While **"}},
};

// The note for a structure still open when the text ends.
std::string_view OpenNote(std::string_view kind) {
    // The kinds come from the opener rows of kRules, so what falls through to the last return is
    // "Select"; another opener kind needs its own branch here.
    if (kind == "Do") {
        return "** Do without Loop **";
    }
    if (kind == "While") {
        return "** While without Wend **";
    }
    if (kind == "If") {
        return "** If without End If **";
    }
    if (kind == "For") {
        return "** For without Next **";
    }
    if (kind == "With") {
        return "** With without End With **";
    }
    return "** Select without End Select **";
}

// A statement (label and comment taken off) by its first keywords, written in the letter case
// of the table.
Line Classify(std::string_view code) {
    const core::BlockStatement b = core::ReadBlockStatement(code);
    for (const Rule& r : kRules) {
        if (r.block != b.kind || !code.starts_with(r.written)) {
            continue;
        }
        // A loop that ends on its own line must not go on the stack, as no later closer would take
        // it off.
        if (r.line.cls == Class::Opener && b.closedOnLine) {
            return {Class::OneLineLoop, r.line.kind, {}};
        }
        Line line = r.line;
        // The count comes from the statement, not from the table: "Next j, i" gives 2 and so ends
        // two For entries.
        line.levels = b.levels;
        return line;
    }
    return {};
}

} // namespace

std::string PadR(std::string_view text, int16_t count) {
    std::string s(core::TrimBlanks(text));
    // The sign is tested before the cast, because a negative count cast to size_t becomes a huge
    // length.
    if (count > 0 && s.size() < static_cast<size_t>(count)) {
        s.append(static_cast<size_t>(count) - s.size(), ' ');
    }
    return s;
}

std::string AnalyzeStructure(std::string_view code) {
    std::string out;
    std::vector<std::string_view> open; // the kinds of the structures still open
    long depth = 0;
    // The same guard for a negative depth: -1 gives no indentation instead of a huge string.
    auto indent = [&] { return std::string(depth > 0 ? static_cast<size_t>(depth) : 0, ' '); };
    auto column = [&] { return PadR(std::to_string(depth), 3); };

    const core::BasicText text = core::ReadBasicText(code);
    for (const core::BasicStatement& s : text.statements) {
        const Line c = Classify(s.code);
        std::string prefix;
        std::string_view note;
        switch (c.cls) {
        case Class::Opener:
            // Raised before the prefix is built, so an outermost opener already shows 1.
            ++depth;
            prefix = indent() + column();
            open.push_back(c.kind);
            break;
        case Class::Closer:
            // Built before the depth falls, so a closer shows the depth of the structure it ends:
            // "Next j, i" at depth 2 shows 2 and leaves 0.
            prefix = indent() + column();
            for (int level = 0; level < c.levels; ++level) {
                --depth;
                if (open.empty() || open.back() != c.kind) {
                    note = c.note;
                }
                // A mismatched closer pops as well. After For, If, Next the stack holds only For,
                // so a following End If gets a note too.
                if (!open.empty()) {
                    open.pop_back();
                }
            }
            break;
        case Class::Else:
            prefix = indent() + column();
            if (open.empty() || open.back() != c.kind) {
                note = c.note;
            }
            break;
        case Class::OneLineLoop:
            prefix = "    ";
            break;
        case Class::Ordinary:
            prefix = indent() + "    ";
            break;
        }
        out.append(prefix).append(text.lines[s.firstLine].text).append("\r\n");
        // The lines that continue the statement stand as ordinary lines.
        for (size_t i = s.firstLine + 1; i <= s.lastLine; ++i) {
            // The depth is the one after the statement: the second line of an outermost continued
            // If gets 1 + 4 blanks.
            out.append(indent()).append("    ").append(text.lines[i].text).append("\r\n");
        }
        if (!note.empty()) {
            out.append(note).append("\r\n");
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out.append(OpenNote(*it)).append("\r\n");
    }
    return out;
}

} // namespace maintenance
