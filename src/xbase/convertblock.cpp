#include "xbase/convertblock.h"

#include "core/stringlib.h"
#include "core/systemerror.h"
#include "core/wordscan.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"
#include "xbase/rewriters.h"

#include <exception>
#include <initializer_list>
#include <string_view>

namespace xbase {
namespace {

using vbrt::RTrim;
using vbrt::Trim;
using vbrt::UCase;

constexpr std::size_t kMaxText = 32767;

std::size_t Pos(std::string_view text, std::string_view find) {
    const auto p = text.find(find);
    return p == std::string_view::npos ? 0 : p + 1;
}

bool Begins(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Position of the first occurrence of word (upper case; any case in text) that stands apart
// from the letters, digits and "_" around it; 0 when none.
std::size_t WordAt(const std::string& text, std::string_view word) {
    const std::string upper = UCase(text);
    for (std::size_t p = upper.find(word); p != std::string::npos; p = upper.find(word, p + 1)) {
        const std::size_t end = p + word.size();
        if ((p == 0 || !IsNameChar(text[p - 1])) &&
            (end >= text.size() || !IsNameChar(text[end]))) {
            return p + 1;
        }
    }
    return 0;
}

class Converter {
public:
    explicit Converter(std::string& out) : out_(out) {}

    void Line(std::string text) {
        line_ = std::move(text);
        if (Front()) {
            return;
        }
        Statements();
    }

    void Close() {
        if (!Blank(routine_)) {
            Write(inFunction_ ? "End Function" : "End Sub");
            Write(inFunction_ ? "" : " ");
        }
    }

private:
    void Write(const std::string& text) {
        out_ += text;
        out_ += "\r\n";
    }
    void Emit() {
        RenameReserved(line_);
        Write(RTrim(line_));
    }
    void CommentOut() { line_ = "' " + Trim(line_); }
    void TakeKey() { key_ = UCase(Trim(line_)); }
    bool Holds(std::string_view find) const { return Pos(line_, find) > 0; }
    bool HoldsText(std::string_view find) const {
        return vbrt::InStr(line_, find, vbrt::Compare::Text) > 0;
    }
    bool Key(std::string_view prefix) const { return Begins(key_, prefix); }
    bool KeyAny(std::initializer_list<std::string_view> prefixes) const {
        for (auto p : prefixes) {
            if (Key(p)) {
                return true;
            }
        }
        return false;
    }
    void First(std::string_view find, const std::string& repl) {
        core::ReplaceFirst(line_, find, repl);
    }
    // Lowers the depth for a closing word; at depth 0 the line is commented out.
    void CloseBlock() {
        if (depth_ == 0) {
            CommentOut();
        } else {
            --depth_;
        }
    }

    // Blank lines, continuations, comments, declarations and preprocessor lines; true when the
    // line is done.
    bool Front() {
        if (Blank(line_)) {
            Emit();
            return true;
        }
        if (Holds(";") && (Holds("&&") || Holds("//"))) {
            const std::size_t s = Pos(line_, ";");
            const std::size_t a = Pos(line_, "&&");
            const std::size_t d = Pos(line_, "//");
            if (a == 0 && s < d) {
                line_.resize(d - 1);
            } else if (a > 0 && s < a) {
                line_.resize(a - 1);
            }
        }
        const std::string tail = RTrim(line_);
        if (!tail.empty() && tail.back() == ';') {
            pending_ += Trim(std::string_view(tail).substr(0, tail.size() - 1));
            return true;
        }
        line_ = RTrim(pending_ + Trim(line_));
        pending_.clear();
        TakeKey();
        line_ = core::ReplaceAll(line_, "'", "\"");

        if (BlockComment()) {
            return true;
        }

        const std::string trimmed = Trim(line_);
        for (const char* mark : {"*", "//", "&&"}) {
            if (Begins(trimmed, mark)) {
                First(mark, "'");
                line_ = DropDateOnlyComment(Trim(line_));
                Emit();
                return true;
            }
        }

        for (const char* mark : {"//", "&&"}) {
            if (const std::size_t p = Pos(line_, mark)) {
                const std::string comment = DropDateOnlyComment("' " + line_.substr(p + 1));
                line_.resize(p - 1);
                if (!comment.empty()) {
                    Write(comment);
                }
                break;
            }
        }

        if (Declaration()) {
            return true;
        }
        if (Begins(Trim(line_), "#")) {
            First("#", "' #");
            Emit();
            return true;
        }
        return false;
    }

    bool BlockComment() {
        const std::string trimmed = Trim(line_);
        if (Begins(trimmed, "/*")) {
            line_ = core::ReplaceAll(line_, "/*", "'");
            blockComment_ = !Holds("*/");
            line_ = core::ReplaceAll(line_, "*/", "");
            Emit();
            return true;
        }
        if (Begins(trimmed, "*/")) {
            line_ = core::ReplaceAll(line_, "*/", "' */");
            blockComment_ = false;
            Emit();
            return true;
        }
        if (const std::size_t o = Pos(line_, "/*")) {
            const std::size_t c = Pos(line_, "*/");
            std::string comment = line_.substr(o - 1);
            comment = core::ReplaceAll(core::ReplaceAll(comment, "/*", ""), "*/", "");
            Write("' " + comment);
            line_.resize(o - 1);
            blockComment_ = c == 0;
        }
        if (Holds("*/")) {
            First("*/", "' */");
            blockComment_ = false;
        }
        if (blockComment_) {
            CommentOut();
            Emit();
            return true;
        }
        return false;
    }

    bool Declaration() {
        const std::string_view four = std::string_view(key_).substr(0, 4);
        if ((four != "PUBL" && four != "PRIV" && four != "LOCA") || Key("LOCATE")) {
            return false;
        }
        const char* note = " converted to Dims";
        const char* prefix = "Dim ";
        if (four == "PUBL") {
            note = " converted to Global (must be moved to Moduele Declaration Section)";
            prefix = "Global ";
        } else if (four == "PRIV") {
            note = " converted to Dim (may need to move to Module Scope)";
        }
        const std::string word = core::GetNextCodeWord(line_);
        Write("' " + word + note);
        for (;;) {
            std::string name = core::GetNextCodeWord(line_);
            if (Blank(name)) {
                break;
            }
            name = prefix + name;
            Write(RenameReserved(name));
        }
        return true;
    }

    void Statements() {
        if (HoldsText("local ")) {
            First("local", "Dim");
        }
        r_ = Trim(alias_).empty() ? "oTB" : Trim(alias_);
        Operators();
        if (NoCounterpart() || Commands()) {
            return;
        }
        Structures();
    }

    void Operators() {
        if (HoldsText("found()")) {
            First("found()", r_ + ".NoMatch");
        }
        auto every = [this](std::string_view find, std::string_view repl, bool anyCase) {
            if (anyCase ? HoldsText(find) : Holds(find)) {
                line_ = anyCase ? core::ReplaceAllText(line_, find, repl)
                                : core::ReplaceAll(line_, find, repl);
            }
        };
        every("empty(", "Emty(", true);
        every(".and.", " And ", true);
        every(".or.", " Or ", true);
        every(".not.", " Not ", true);
        every("!=", "<>", false);
        if (const std::size_t bang = Pos(line_, "!")) {
            const std::size_t quote = Pos(line_, "\"");
            if (quote == 0 || bang < quote) {
                line_ = core::ReplaceAll(line_, "!", "Not ");
            }
        }
        every("==", "=", false);
        every(":=", "=", false);
        every("[", "(", false);
        every("]", ")", false);
        every("->", "!", false);
        every(".T.", " True ", true);
        every(".F.", " False ", true);
    }

    bool NoCounterpart() {
        if (Key("DELETE")) {
            First("delete", r_ + ".Delete");
        } else if (KeyAny(
                       {"PACK", "DECLARE", "READ", "RELEASE", "SAVE", "RESTORE", "RESTSCREEN"})) {
            CommentOut();
        } else {
            return false;
        }
        Emit();
        return true;
    }

    // The statement table; true when the line is done.
    bool Commands() {
        if (Key("@") || Key("SET ") || Key("RUN ")) {
            CommentOut();
        } else if (Key("INDEX ON")) {
            First("index on", r_ + ".Index = ");
        } else if (Key("BREAK")) {
            First("BREAK", "GoTo " + routine_ + "BreakEnd");
        } else if (Key("CLOSE")) {
            Write("' " + Trim(line_));
            line_ = Holds("database") ? "DB.Close" : r_ + ".Close";
        } else if (Key("REPLACE")) {
            Replace();
            return true;
        } else if (Key("APPEND")) {
            First("append", r_ + ".AddNew");
        } else if (Key("ERASE")) {
            First("erase", "Kill");
        } else if (Key("LOOP") && !Holds(":")) {
            First("LOOP", "GoTo " + routine_ + "LupEnd");
            loopLabel_ = true;
        } else if (Key("RETURN")) {
            Return();
        } else if (Key("ENDIF")) {
            First("endif", "End If");
            CloseBlock();
        } else if (Key("ENDDO")) {
            First("ENDDO", "Loop");
            CloseBlock();
            if (loopLabel_) {
                Write(routine_ + "LupEnd:");
                loopLabel_ = false;
            }
            Write(line_);
            return true;
        } else if (key_ == "END" || Key("END ")) {
            First("end", "End If");
            if (depth_ == 0) {
                Write("' END SEQUENCE");
                line_ = routine_ + "BreakEnd:";
            } else {
                --depth_;
            }
        } else if (Key("SELECT") && !Key("SELECT(")) {
            Select();
            return true;
        } else {
            return false;
        }
        Emit();
        return true;
    }

    void Replace() {
        std::string copy = line_;
        core::GetNextVBWord(copy);
        const std::string field = core::GetNextVBWord(copy);
        const std::size_t p = vbrt::InStr(line_, "with", vbrt::Compare::Text);
        const std::string value = Trim(vbrt::Mid(line_, p + 5));
        Write("' " + Trim(line_));
        // A field already addressed through its alias stands alone.
        Write((Pos(field, "!") ? field : r_ + "!" + field) + " = " + value);
    }

    void Return() {
        line_ = core::ReplaceAll(UCase(line_), "RETURN", "");
        if (Blank(line_)) {
            line_ = inFunction_ ? "   Exit Function" : "   Exit Sub";
            return;
        }
        line_ = core::ReplaceAll(core::ReplaceAll(line_, "(", ""), ")", "");
        line_ = core::ReplaceAll(core::ReplaceAll(line_, ".T.", "True"), ".F.", "False");
        Write(routine_ + " = " + Trim(line_));
        line_ = "Exit Function";
    }

    void Select() {
        WorkTextState& w = WorkText();
        w.gWorkText = line_;
        w.gWorkTextPos = 1;
        w.gWorkTextEnd = line_.size();
        auto nextWord = [] {
            for (;;) {
                std::string t = GetNextWord();
                if (t.empty() || !Blank(t)) {
                    return t;
                }
            }
        };
        nextWord();
        // With no second word the alias stays as it was.
        if (std::string alias = nextWord(); !alias.empty()) {
            alias_ = alias;
        }
    }

    void Structures() {
        First("else", "Else");
        TakeKey();
        if (Key("WHILE")) {
            exitKind_ = "Do";
            First("while", "Do While");
        }
        if (Key("FOR ")) {
            exitKind_ = "For";
        }
        First("eof()", r_ + ".EOF");
        if (Key("DO CASE")) {
            line_ = "' Do Case Sequence converted due to Incompatability with VB";
            caseSeen_ = false;
            Emit();
            return;
        }
        if (Key("OTHERWISE")) {
            First("OTHERWISE", "Else");
            Emit();
            return;
        }
        if (Key("ENDCASE")) {
            First("ENDCASE", "End If");
            if (depth_ > 0) {
                --depth_;
            }
            Emit();
            return;
        }
        if (Key("CASE ")) {
            First("CASE", caseSeen_ ? "ElseIf" : "If");
            caseSeen_ = true;
        }
        if (Headers()) {
            return;
        }
        General();
    }

    bool Headers() {
        const bool proc = Key("PROC ") || Key("PROCEDURE");
        const bool func = Key("FUNC ") || Key("FUNCTION");
        if (!Blank(routine_) && (proc || func)) {
            Write(inFunction_ ? "End Function" : "End Sub");
            Write(" ");
        }
        if (proc) {
            inFunction_ = false;
        } else if (func) {
            inFunction_ = true;
        }
        if (Key("PROCEDURE")) {
            First("PROCEDURE", "Sub");
        }
        if (Key("FUNCTION")) {
            First("FUNCTION ", "Function ");
        }
        if (Key("FUNC ")) {
            First("func ", "Function ");
        }
        if (Key("PROC ")) {
            First("proc ", "Sub ");
        }
        const bool isFunction = UCase(line_.substr(0, 9)) == "FUNCTION ";
        if (isFunction || UCase(line_.substr(0, 4)) == "SUB ") {
            alias_.clear();
            std::string copy = line_;
            core::GetNextVBWord(copy);
            routine_ = core::GetNextVBWord(copy);
            inFunction_ = isFunction;
        }
        if (Key("CONTINUE")) {
            First("CONTINUE", r_ + ".FindNext ");
            Emit();
            return true;
        }
        return false;
    }

    void General() {
        TakeKey();
        int depth = depth_;
        if (KeyAny({"IF ", "SELECT CASE", "DO WHILE", "WHILE "})) {
            ++depth;
            if (Key("DO WHILE")) {
                exitKind_ = "Do";
            }
        } else {
            std::string copy = key_;
            const std::string token = core::GetNextToken(copy, "_");
            for (const char* closer : {"END", "LOOP", "WEND", "ENDIF", "ENDCASE", "ENDDO"}) {
                if (token != closer) {
                    continue;
                }
                if (depth == 0) {
                    if (token == "END") {
                        line_ = "' END SEQUENCE " + line_;
                    }
                    depth_ = 0;
                    Emit();
                    return;
                }
                --depth;
                break;
            }
        }
        Functions();
        Moves();
        depth_ = depth;
        Emit();
    }

    void Functions() {
        auto every = [this](std::string_view test, std::string_view find, std::string_view repl) {
            if (HoldsText(test)) {
                line_ = core::ReplaceAllText(line_, find, repl);
            }
        };
        every("substr", "SUBSTR", "Mid");
        every("alltrim", "alltrim", "Trim");
        every("upper(", "upper(", "UCase(");
        if (HoldsText("if(") && !HoldsText("iif")) {
            line_ = core::ReplaceAllText(line_, "IF(", "IIF(");
        }
        if (Holds("$")) {
            Write("' Complex String Operators may or may not be converted properly");
            Write("' " + Trim(line_));
            line_ = ConvertDollarOperator(line_);
        }
        if (Holds("++") || Holds("--")) {
            ConvertIncDec(line_);
        }
        if (Holds("+=")) {
            line_ = ConvertPlusEquals(line_);
        }
        if (Holds("-=")) {
            line_ = ConvertMinusEquals(line_);
        }
        if (Holds("TYPE(")) {
            line_ = core::ReplaceAll(core::ReplaceAllText(line_, "TYPE(", "VarType("), "\"", "");
        }
    }

    void Moves() {
        if (Key("EXIT")) {
            First("EXIT", "Exit " + exitKind_);
            return;
        }
        if (Key("BEGIN SEQUENCE")) {
            CommentOut();
            return;
        }
        // SKIP as a word of its own; a name such as lSkip is left alone.
        if (const std::size_t at = WordAt(line_, "SKIP")) {
            line_.replace(at - 1, 4, r_ + (Holds("-1") ? ".MovePrevious" : ".MoveNext"));
            return;
        }
        struct Move {
            const char* test;
            const char* find;
            const char* member;
        };
        static constexpr Move kMoves[] = {
            {"go top", "GO TOP", ".MoveFirst"},     {"go bottom", "go bottom", ".MoveLast"},
            {"goto top", "GOTO TOP", ".MoveFirst"}, {"goto bottom", "goto bottom", ".MoveLast"},
            {"goto ", "GOTO", ".BookMark = "},      {"go ", "go", ".BookMark = "},
        };
        for (const Move& m : kMoves) {
            if (HoldsText(m.test)) {
                First(m.find, r_ + m.member);
            }
        }
        if (Key("SEEK ")) {
            First("Seek ", r_ + ".Seek \"=\",");
            First("+", ",");
        } else if (Key("LOCATE")) {
            First("LOCATE ", r_ + ".FindFirst ");
        } else if (Key("USE ")) {
            First("USE", "' USE");
        } else {
            ThenRule("IF ", "if", "If", true);
            ThenRule("ELSEIF", "elseif", "ElseIf", false);
            if (Key("DO ") && !HoldsText("while") && !HoldsText("enddo")) {
                First("DO ", "");
                line_ = core::ReplaceAllText(line_, " with ", " ");
            }
        }
    }

    // IF and ELSEIF lines get their Then, before a trailing comment when there is one.
    void ThenRule(std::string_view prefix, std::string_view find, const char* word, bool trim) {
        if (!Begins(UCase(Trim(line_)), prefix)) {
            return;
        }
        First(find, word);
        if (const std::size_t q = Pos(line_, "'")) {
            const std::string head = line_.substr(0, q - 1);
            line_ = (trim ? Trim(head) : head) + " Then " + line_.substr(q - 1);
        } else {
            line_ = (trim ? RTrim(line_) : line_) + " Then";
        }
    }

    std::string& out_;
    std::string line_, key_, pending_, alias_, r_, routine_, exitKind_;
    bool blockComment_ = false, inFunction_ = false, loopLabel_ = false, caseSeen_ = false;
    int depth_ = 0;
};

} // namespace

bool ConvertXBaseBlock(const std::string& text, std::string& result) {
    try {
        if (text.size() > kMaxText) {
            vbrt::Raise(6);
        }
        Converter converter(result);
        const std::size_t n = core::LineCount(text, 0);
        for (std::size_t i = 1; i <= n; ++i) {
            converter.Line(core::GetLine(text, 0, i));
        }
        converter.Close();
        return true;
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "ConvertXBaseBlock");
        return false;
    }
}

} // namespace xbase
