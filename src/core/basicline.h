#pragma once

// Source lines read as the language reads them: indentation, line label, the statement's code,
// its trailing comment (an apostrophe inside a string literal is not one), line continuation,
// procedure headers and ends, and the block statements of If, Select, For, Do, While and With.
// Keywords are compared without regard to letter case.

#include <cstddef>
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

// A text cut into physical lines and logical statements. Lines end in CR LF or a lone LF; the
// text after the last line end is a line when it is not empty.
struct PhysicalLine {
    std::string_view text; // without the line end
    std::string_view end;  // "\r\n", "\n" or "" (the last line)
};

struct BasicStatement {
    size_t firstLine = 0;  // index of its first physical line
    size_t lastLine = 0;   // index of its last physical line (the same unless continued)
    BasicLine head;        // the reading of its first physical line
    std::string_view code; // the code of all its lines, the continuations joined by one blank
};

namespace detail {
struct BasicTextData;
}

// The lines, readings or statements of a BasicText: each element is made from the text's
// compact offsets when it is asked for (so hold it by value, not by address).
template <class T> class BasicTextView {
public:
    using Make = T (*)(const detail::BasicTextData&, size_t);
    using Count = size_t (*)(const detail::BasicTextData&);

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;
        iterator(const BasicTextView* view, size_t i) : view_(view), i_(i) {}
        T operator*() const { return (*view_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const iterator& other) const { return i_ == other.i_; }
        bool operator!=(const iterator& other) const { return i_ != other.i_; }

    private:
        const BasicTextView* view_;
        size_t i_;
    };

    BasicTextView(std::shared_ptr<const detail::BasicTextData> data, Make make, Count count)
        : data_(std::move(data)), make_(make), count_(count) {}
    T operator[](size_t i) const { return make_(*data_, i); }
    size_t size() const { return count_(*data_); }
    bool empty() const { return size() == 0; }
    T front() const { return (*this)[0]; }
    T back() const { return (*this)[size() - 1]; }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }

private:
    std::shared_ptr<const detail::BasicTextData> data_;
    Make make_;
    Count count_;
};

// Views into the text, which must outlive it. Only offsets are kept: a few words for each line
// and statement, and a joined string for each statement that goes on over several lines.
struct BasicText {
    BasicTextView<PhysicalLine> lines;
    BasicTextView<BasicLine> readings;        // one for each physical line
    BasicTextView<BasicStatement> statements; // blank and comment lines are statements too
    BasicTextView<size_t> statementOfLine;    // the statement that a physical line belongs to
};

std::vector<PhysicalLine> SplitPhysicalLines(std::string_view text);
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
