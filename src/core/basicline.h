#pragma once

// Source lines read as the language reads them: indentation, line label, the statement's code,
// its trailing comment (an apostrophe inside a string literal is not one), line continuation,
// procedure headers and ends, and the block statements of If, Select, For, Do, While and With.
// Keywords are compared without regard to letter case.

#include "vbrt/lines.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// One physical line.
struct BasicLine {
    std::string_view text;      // the whole line, without its line end
    std::string_view indent;    // the blanks and tabs it begins with
    std::string_view label;     // a line label ("ErrH_Calc") or line number ("90"), else empty
    std::string_view labelText; // the label as written, with its colon when it has one
    std::string_view body;      // what follows the indent and the label, leading white removed
    std::string_view code;    // the statement(s): body up to the comment, white removed at the end
    std::string_view comment; // from the comment mark ("'" or "Rem") to the end of the line
    bool continues = false;   // the code ends in " _" and goes on on the next line

    bool IsBlank() const { return body.empty() && label.empty(); }
    // Nothing but a comment, also after a label.
    bool IsComment() const { return code.empty() && !comment.empty(); }
    // The comment's text after its mark ("'" or "Rem"); empty without a comment.
    std::string_view CommentText() const;
};

// Reads one physical line (without its line end). A line that continues an earlier one has no
// label and no "Rem" at its start.
BasicLine ReadBasicLine(std::string_view line, bool continuation = false);

enum class LetterCase { Exact, Ignore };

// Whether the line is a comment line whose text after the comment mark, after blanks, begins
// with phrase. A code line never is, whatever its strings or trailing comment hold.
bool IsCommentStartingWith(const BasicLine& line, std::string_view phrase, LetterCase lc);

// Whether code begins with the words of words ("End Sub"), letter case ignored, any run of
// blanks and tabs between them, and the last word not followed by a letter, digit or "_".
bool BeginsWithWords(std::string_view code, std::string_view words);

// The statements of a line split at the colons that stand outside string literals.
std::vector<std::string_view> SplitStatements(std::string_view code);

// A name in code: a variable, procedure, keyword or member, as written.
struct CodeName {
    std::string_view text;
    size_t offset = 0;   // where it stands in the code
    bool member = false; // a "." or "!" before it: a member of an object
};

// The names of code (a statement without label and comment) in order, outside string literals;
// numbers (also "&H" and "&O" ones) hold none.
std::vector<CodeName> CodeNames(std::string_view code);

// Whether the name is a reserved word of the language (a keyword, a statement or a type),
// which no form, module or variable may take; letter case ignored.
bool IsReservedWord(std::string_view name);

// A text cut into physical lines and logical statements. Lines end in CR LF or a lone LF; the
// text after the last line end is a line when it is not empty.
// A physical line: its text without the line end, and the line end ("\r\n", "\n" or "" for
// the last line).
using vbrt::PhysicalLine;

struct BasicStatement {
    size_t firstLine = 0;  // index of its first physical line
    size_t lastLine = 0;   // index of its last physical line (the same unless continued)
    BasicLine head;        // the reading of its first physical line
    std::string_view code; // the code of all its lines, the continuations joined by one blank
};

// What a BasicText keeps: offsets into the text.
namespace detail {

// A line's reading as offsets from the line's start: the label begins at the indent's end, the
// code at the body's start, the comment inside the body.
struct LineShape {
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::uint32_t indent = 0;
    std::uint32_t label = 0; // its length
    bool labelColon = false; // the label text holds a colon after the label
    std::uint32_t body = 0;
    std::uint32_t code = 0;        // its length
    std::uint32_t comment = kNone; // from the body's start
    bool continues = false;
};

// The same in short offsets; a line longer than they can tell keeps its shape apart.
struct ShortShape {
    static constexpr std::uint16_t kLong = UINT16_MAX; // in indent: see the long shapes
    static constexpr std::uint16_t kNone = UINT16_MAX; // in comment: none
    std::uint16_t indent = 0;
    std::uint16_t label = 0;
    std::uint16_t body = 0;
    std::uint16_t code = 0;
    std::uint16_t comment = kNone;
    std::uint8_t flags = 0; // 1: continues, 2: label colon
};

// A statement over several lines: where it stands, how many lines the ones before it took
// beyond their first, and its joined code.
struct JoinedStatement {
    size_t index = 0;
    size_t firstLine = 0;
    size_t lastLine = 0;
    size_t extraBefore = 0;
    std::string code;
};

struct BasicTextData {
    std::string_view text;
    std::vector<size_t> lineStart; // and the text's size after the last line
    std::vector<ShortShape> shapes;
    std::vector<std::pair<size_t, LineShape>> longShapes; // by line
    std::vector<JoinedStatement> joined;                  // in order
    size_t extraLines = 0; // the lines all joined statements take beyond their first

    void Add(size_t line, const LineShape& shape, size_t length);
    LineShape LongShape(size_t i) const;
    // The last joined statement at or before key: by its index, or by its first line.
    const JoinedStatement* JoinedUpTo(size_t key, bool byLine) const;

    LineShape Shape(size_t i) const {
        const ShortShape& s = shapes[i];
        if (s.indent == ShortShape::kLong) {
            return LongShape(i);
        }
        LineShape l;
        l.indent = s.indent;
        l.label = s.label;
        l.labelColon = (s.flags & 2) != 0;
        l.body = s.body;
        l.code = s.code;
        l.comment = s.comment == ShortShape::kNone ? LineShape::kNone : s.comment;
        l.continues = (s.flags & 1) != 0;
        return l;
    }
};

struct Lines {
    static size_t Count(const BasicTextData& d) { return d.shapes.size(); }
    static PhysicalLine Make(const BasicTextData& d, size_t i) {
        const char* p = d.text.data() + d.lineStart[i];
        const size_t size = d.lineStart[i + 1] - d.lineStart[i];
        size_t end = 0;
        if (size > 0 && p[size - 1] == '\n') {
            end = size >= 2 && p[size - 2] == '\r' ? 2 : 1;
        }
        return {std::string_view(p, size - end), std::string_view(p + size - end, end)};
    }
};

struct Readings {
    static size_t Count(const BasicTextData& d) { return d.shapes.size(); }
    // Made in place from its parts (readings are made for every line and statement looked at).
    static BasicLine Of(std::string_view text, const LineShape& s) {
        const char* p = text.data();
        const std::string_view body(p + s.body, text.size() - s.body);
        return BasicLine{text,
                         std::string_view(p, s.indent),
                         std::string_view(p + s.indent, s.label),
                         std::string_view(p + s.indent, s.label + (s.labelColon ? 1 : 0)),
                         body,
                         std::string_view(p + s.body, s.code),
                         s.comment == LineShape::kNone ? std::string_view()
                                                       : body.substr(s.comment),
                         s.continues};
    }
    static BasicLine Make(const BasicTextData& d, size_t i) {
        return Of(Lines::Make(d, i).text, d.Shape(i));
    }
};

struct Statements {
    static size_t Count(const BasicTextData& d) { return d.shapes.size() - d.extraLines; }
    static BasicStatement Make(const BasicTextData& d, size_t k) {
        const JoinedStatement* j = d.joined.empty() ? nullptr : d.JoinedUpTo(k, false);
        const bool joined = j != nullptr && j->index == k;
        const size_t first =
            joined ? j->firstLine
                   : k + (j == nullptr ? 0 : j->extraBefore + j->lastLine - j->firstLine);
        const std::string_view text = Lines::Make(d, first).text;
        const LineShape s = d.Shape(first);
        const std::string_view code =
            joined ? std::string_view(j->code) : std::string_view(text.data() + s.body, s.code);
        return BasicStatement{first, joined ? j->lastLine : first, Readings::Of(text, s), code};
    }
};

struct StatementOfLine {
    static size_t Count(const BasicTextData& d) { return d.shapes.size(); }
    static size_t Make(const BasicTextData& d, size_t i) {
        const JoinedStatement* j = d.joined.empty() ? nullptr : d.JoinedUpTo(i, true);
        if (j == nullptr) {
            return i;
        }
        if (i <= j->lastLine) {
            return j->index;
        }
        return i - j->extraBefore - (j->lastLine - j->firstLine);
    }
};

} // namespace detail

// The lines, readings or statements of a BasicText: each element is made from the text's
// compact offsets when it is asked for (so hold it by value, not by address).
template <class T, class Of> class BasicTextView {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;
        iterator(const detail::BasicTextData* data, size_t i) : data_(data), i_(i) {}
        T operator*() const { return Of::Make(*data_, i_); }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const iterator& other) const { return i_ == other.i_; }
        bool operator!=(const iterator& other) const { return i_ != other.i_; }

    private:
        const detail::BasicTextData* data_;
        size_t i_;
    };

    explicit BasicTextView(std::shared_ptr<const detail::BasicTextData> data)
        : data_(std::move(data)), size_(Of::Count(*data_)) {}
    T operator[](size_t i) const { return Of::Make(*data_, i); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T front() const { return (*this)[0]; }
    T back() const { return (*this)[size_ - 1]; }
    iterator begin() const { return iterator(data_.get(), 0); }
    iterator end() const { return iterator(data_.get(), size_); }

private:
    std::shared_ptr<const detail::BasicTextData> data_;
    size_t size_; // the text does not change
};

// Views into the text, which must outlive it. Only offsets are kept: a few short numbers for
// each line, and a joined string for each statement that goes on over several lines.
struct BasicText {
    BasicTextView<PhysicalLine, detail::Lines> lines;
    BasicTextView<BasicLine, detail::Readings> readings; // one for each physical line
    // Blank and comment lines are statements too.
    BasicTextView<BasicStatement, detail::Statements> statements;
    // The statement that a physical line belongs to.
    BasicTextView<size_t, detail::StatementOfLine> statementOfLine;
};

using vbrt::SplitPhysicalLines;
// The lines alone, without their line ends; a CR that ends the text goes with it.
std::vector<std::string_view> SplitLines(std::string_view text);
BasicText ReadBasicText(std::string_view text);

// Procedure headers and ends.
enum class ProcKind { Sub, Function, PropertyGet, PropertyLet, PropertySet };

struct ProcHeader {
    ProcKind kind = ProcKind::Sub;
    std::string_view scope; // "Public", "Private", "Friend" or empty
    bool isStatic = false;
    std::string_view name;
    std::string_view params; // the text between the parentheses
    std::string_view asType; // the type after "As", or empty
};

// "Sub", "Function", "Property Get", "Property Let", "Property Set".
std::string_view ProcKindText(ProcKind kind);
// "End Sub", "End Function" or "End Property".
std::string_view ProcEndText(ProcKind kind);

// The header that code (a statement without label and comment) is, if any. Declare
// statements are not headers.
std::optional<ProcHeader> ReadProcHeader(std::string_view code);
// Whether code is the End statement of a procedure of that kind (any Property kind ends at
// "End Property").
bool IsProcEnd(std::string_view code, ProcKind kind);
// Whether code is any procedure's End statement.
bool IsAnyProcEnd(std::string_view code);

// An "Attribute" statement of a file's head or, in a VB5 file, of a procedure: the attribute
// ("VB_Name", "Value.VB_UserMemId") and its value as written ("\"Form1\"", "0").
struct AttributeStatement {
    std::string_view name;
    std::string_view value;
};
std::optional<AttributeStatement> ReadAttribute(std::string_view code);
// The module name that an "Attribute VB_Name" line gives (without its quotes).
std::optional<std::string_view> VbNameOf(std::string_view line);

// Block statements, as Indent and the structure analyzer see them.
enum class BlockKind {
    None,
    IfBlock, // "If ... Then" with nothing after Then, or no Then
    IfLine,  // a single-line If
    ElseIf,
    Else,
    EndIf,
    SelectCase,
    Case,
    EndSelect,
    For,
    Next,
    Do,
    Loop,
    While,
    Wend,
    With,
    EndWith,
    DirectiveIf,    // "#If"
    DirectiveElse,  // "#Else", "#ElseIf"
    DirectiveEndIf, // "#End If"
    ProcHeader,
    ProcEnd,
};

struct BlockStatement {
    BlockKind kind = BlockKind::None;
    // A For, Do or While whose closer stands in the same line after a colon.
    bool closedOnLine = false;
    // The blocks a closer ends: a Next ends one For for each name it lists ("Next j, i").
    int levels = 1;
};

// The block statement that code (a statement without label and comment) opens or closes.
BlockStatement ReadBlockStatement(std::string_view code);
// "#If", "#Else", "#ElseIf" or "#End If".
bool IsDirective(BlockKind kind);

} // namespace core
