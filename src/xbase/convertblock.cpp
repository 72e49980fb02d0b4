/*
 * Turns a block of xBase source into Visual Basic source, line by line. ConvertXBaseBlock feeds
 * the lines to one Converter, whose Front deals with blank lines, continuations and comments; the
 * rest is split into statements, which go to Declaration and, if refused there, to Statements.
 * That rewrites the operators, then tries the simple commands, then the block and header rules.
 * The methods work on the shared line_ and its upper-case copy key_, while depth_, routine_ and
 * alias_ carry over between lines, so the lines must come in source order.
 */
#include "xbase/convertblock.h"

#include "core/basicline.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "core/wordscan.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"
#include "xbase/codespan.h"
#include "xbase/rewriters.h"

#include <cstring>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace xbase {
namespace {

using vbrt::UCase;

constexpr std::size_t npos = std::string::npos;

// Counts from 1 so that 0 can mean "not found" and the result can serve as a condition. It is a
// plain search that looks into literals and comments too.
std::size_t Pos(std::string_view text, std::string_view find) {
    const auto p = text.find(find);
    return p == std::string_view::npos ? 0 : p + 1;
}

bool Begins(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Whether key begins with the keyword: the words of prefix, then no more of a name.
bool BeginsWord(std::string_view key, std::string_view prefix) {
    // A prefix that ends in a blank, such as "SET ", already marks the end of the word and needs
    // no further test. "ENDIF" accepts "ENDIF" and "ENDIF X" but not "ENDIFX".
    return Begins(key, prefix) && (!IsNameChar(prefix.back()) || key.size() == prefix.size() ||
                                   !IsNameChar(key[prefix.size()]));
}

// Holds the state of one conversion. Use a new object for each block, since an open routine, a
// pending continuation or an open TEXT block would otherwise run on into the next one.
class Converter {
public:
    explicit Converter(std::string& out) : out_(out) {}

    void Line(std::string_view text) {
        if (inText_) {
            TextLine(text);
            return;
        }
        line_ = std::string(text);
        if (Front()) {
            return;
        }
        // Each statement of the line on its own, the statements split at ";".
        for (const std::string& piece : SplitCode(line_, ';')) {
            line_ = Trim(piece);
            if (line_.empty()) {
                continue;
            }
            // Front took the key of the whole line, but the tests below need the key of this
            // statement alone. Declaration comes first because it looks for ":=", which Operators
            // in Statements turns into "=".
            TakeKey();
            if (!Declaration()) {
                Statements();
            }
        }
    }

    // Call it once after the last line. An xBase routine ends where the next one starts, so
    // Headers writes the closing line of a routine only when another header comes; the last
    // routine gets its own here.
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
    // After this the code-only searches find nothing in the line, so later rewrites leave its text
    // alone.
    void CommentOut() { line_ = "' " + Trim(line_); }
    // key_ is a copy: edits of line_ do not reach it until it is taken again. Methods that test it
    // after a rewrite must call this first, or they still see the old words.
    void TakeKey() { key_ = UCase(Trim(line_)); }
    // Tests and rewrites look at the line's code only: never inside a string literal, a comment
    // or a longer name.
    bool Holds(std::string_view find) const { return HoldsCode(line_, find, false); }
    bool HoldsText(std::string_view find) const { return HoldsCode(line_, find, true); }
    bool Key(std::string_view prefix) const { return BeginsWord(key_, prefix); }
    bool KeyAny(std::initializer_list<std::string_view> prefixes) const {
        for (auto p : prefixes) {
            if (Key(p)) {
                return true;
            }
        }
        return false;
    }
    // Replaces the first whole match in the code wherever it stands, not just at the start of the
    // line. Without a match the line stays as it is.
    void First(std::string_view find, const std::string& repl) {
        ReplaceFirstCode(line_, find, repl, true);
    }
    void Every(std::string_view find, std::string_view repl, bool anyCase) {
        line_ = ReplaceAllCode(line_, find, repl, anyCase);
    }
    // Lowers the depth for a closing word; at depth 0 the line is commented out.
    void CloseBlock() {
        // Callers rewrite the word before they call this, so an ENDIF with no open block ends up
        // as "' End If".
        if (depth_ == 0) {
            CommentOut();
        } else {
            --depth_;
        }
    }

    // The lines of a TEXT block are kept as written, as comments.
    void TextLine(std::string_view text) {
        if (BeginsWord(UCase(Trim(text)), "ENDTEXT")) {
            inText_ = false;
            Write("' " + Trim(text));
            return;
        }
        Write(text.empty() ? "'" : "' " + std::string(text));
    }

    // Blank lines, continuations, comments, TEXT and preprocessor lines; true when the line is
    // done.
    bool Front() {
        if (Trim(line_).empty()) {
            Emit();
            return true;
        }
        // Positions from 1 in the line's code, its strings still in single or double quotes.
        auto at = [this](std::string_view find) {
            const std::size_t p = FindCode(line_, find, false, 0, true);
            return p == npos ? 0 : p + 1;
        };
        // A comment behind the ";" that continues the statement is dropped.
        const std::size_t s = at(";");
        const std::size_t a = at("&&");
        const std::size_t d = at("//");
        if (s > 0 && (a > 0 || d > 0)) {
            // Of the two marks "&&" wins when both are there. The cut is made only if the text
            // before the mark ends in ";": in "x = 1 + ; // add" the comment goes, but in "a();
            // b() // c" the ";" just parts two statements and the comment stays for the steps
            // below.
            const std::size_t cut = a == 0 && s < d ? d : (a > 0 && s < a ? a : 0);
            if (cut > 0 && RTrim(std::string_view(line_).substr(0, cut - 1)).ends_with(';')) {
                line_.resize(cut - 1);
            }
        }
        const std::string tail = RTrim(line_);
        if (!tail.empty() && tail.back() == ';') {
            // Each part is trimmed and followed by one blank: "x = 1 + ;" and then "2" join to "x
            // = 1 + 2". Nothing is written until a part comes without a ";" at its end.
            pending_ += Trim(std::string_view(tail).substr(0, tail.size() - 1)) + " ";
            return true;
        }
        line_ = RTrim(pending_ + Trim(line_));
        pending_.clear();
        TakeKey();

        quotesDone_ = false;
        if (BlockComment()) {
            return true;
        }

        const std::string trimmed = Trim(line_);
        for (const char* mark : {"*", "//", "&&"}) {
            if (Begins(trimmed, mark)) {
                // Only the first mark is changed, so a row such as "**** Totals" becomes "'***
                // Totals" at this step.
                First(mark, "'");
                line_ = DropDateOnlyComment(Trim(line_));
                Emit();
                return true;
            }
        }

        for (const char* mark : {"//", "&&"}) {
            if (const std::size_t p = FindCode(line_, mark, false, 0, true); p != npos) {
                // A comment behind code is written at once and so lands on a line above its
                // statement. The later steps then work on the code alone.
                const std::string comment = DropDateOnlyComment("' " + line_.substr(p + 2));
                line_.resize(p);
                if (!comment.empty()) {
                    Write(comment);
                }
                break;
            }
        }

        // When BlockComment has put a "'" comment mark into the line it has also converted the
        // quotes before it. A second pass would take that mark for the start of a string.
        if (!quotesDone_) {
            line_ = DoubleQuoteStrings(line_);
        }
        line_ = TabsAsBlanks(line_);
        const std::string code = UCase(Trim(line_));
        // TEXT must stand alone or be followed by TO, so an assignment to a variable named text
        // does not open a block. From the next line on, Line sends everything to TextLine until
        // ENDTEXT.
        if (code == "TEXT" || Begins(code, "TEXT TO ")) {
            CommentOut();
            Emit();
            inText_ = true;
            return true;
        }
        if (Begins(Trim(line_), "#")) {
            First("#", "' #");
            Emit();
            return true;
        }
        return false;
    }

    // Inside a block comment every mark counts; outside one only the marks in the line's code.
    std::size_t Mark(std::string_view mark, std::size_t from = 0) const {
        return blockComment_ ? line_.find(mark, from) : FindCode(line_, mark, false, from, true);
    }

    bool BlockComment() {
        const std::string trimmed = Trim(line_);
        if (Begins(trimmed, "/*")) {
            // The comment stays open for the following lines unless its closing mark is on this
            // line as well.
            line_ = core::ReplaceAll(line_, "/*", "'");
            blockComment_ = Pos(line_, "*/") == 0;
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
        if (const std::size_t o = Mark("/*"); o != npos) {
            const bool closes = line_.find("*/", o + 2) != npos;
            std::string comment = line_.substr(o);
            comment = core::ReplaceAll(core::ReplaceAll(comment, "/*", ""), "*/", "");
            Write("' " + comment);
            line_.resize(o);
            blockComment_ = !closes;
        }
        // The code before a closing mark goes on; what follows it is a comment now.
        if (const std::size_t c = Mark("*/"); c != npos) {
            line_ = DoubleQuoteStrings(line_.substr(0, c)) + "' */" + line_.substr(c + 2);
            quotesDone_ = true;
            blockComment_ = false;
        }
        if (blockComment_) {
            CommentOut();
            Emit();
            return true;
        }
        return false;
    }

    // PUBLIC, PRIVATE and LOCAL (and their four-letter abbreviations, but for LOCA, which is
    // LOCATE's) declare each name of the line; "name := value" also assigns the value. STATIC
    // is a declaration here only when it gives an initial value, which it sets once. A name
    // made by a macro ("&cName") is known only when the program runs: it stays a comment.
    bool Declaration() {
        const std::string word = FirstWord();
        auto abbreviates = [&word](std::string_view keyword) { return Abbreviates(word, keyword); };
        const char* note = " converted to Dims";
        const char* prefix = "Dim ";
        bool once = false;
        if (abbreviates("PUBLIC")) {
            note = " converted to Global (must be moved to Moduele Declaration Section)";
            prefix = "Global ";
        } else if (abbreviates("PRIVATE")) {
            note = " converted to Dim (may need to move to Module Scope)";
        } else if (abbreviates("STATIC") && Holds(":=")) {
            // A STATIC without ":=" fails here and at the LOCAL test below, so "STATIC FUNCTION
            // ..." is left for Headers to turn into a Private routine.
            note = nullptr;
            prefix = "Static ";
            once = true;
        } else if (!abbreviates("LOCAL") || abbreviates("LOCATE")) {
            return false;
        }
        // This takes the keyword off line_, so that only the list of names is left for SplitCode.
        // Commas inside bounds or a call do not split: "a[2,3], b" gives two items.
        const std::string written = core::GetNextCodeWord(line_);
        if (note != nullptr) {
            Write("' " + written + note);
        }
        std::vector<std::pair<std::string, std::string>> assignments;
        bool macroNoted = false;
        for (const std::string& item : SplitCode(line_, ',')) {
            const std::size_t assign = FindCode(item, ":=", false);
            // Without ":=" assign is npos and names becomes the whole item.
            std::string names = item.substr(0, assign);
            if (FindCode(names, "&", false) != npos) {
                if (!macroNoted) {
                    Write("' Macro name kept as a comment: declare the variable it names by hand");
                    macroNoted = true;
                }
                Write("' " + written + " " + Trim(item));
                continue;
            }
            std::string bounds;
            if (const std::size_t b = FindCode(names, "[", false); b != std::string::npos) {
                bounds = names.substr(b);
                names.resize(b);
                bounds = "(" +
                         vbrt::Trim(ReplaceAllCode(ReplaceAllCode(bounds, "[", "", false), "]", "",
                                                   false)) +
                         ")";
            }
            std::string last;
            for (std::string name = core::GetNextCodeWord(names); !Blank(name);
                 name = core::GetNextCodeWord(names)) {
                // The bounds were cut off before the names were read, and they go back on the last
                // name, the one after which names is blank: "a[10]" under LOCAL gives "Dim a(10)".
                std::string declared = prefix + name + (Blank(names) ? bounds : "");
                Write(RenameReserved(declared));
                last = name;
            }
            if (assign != std::string::npos && !last.empty()) {
                assignments.emplace_back(last, vbrt::Trim(item.substr(assign + 2)));
            }
        }
        // The assignments wait until all names of the line are declared, so "LOCAL a := 1, b := a"
        // gives both Dims first and then "a = 1" and "b = a" in source order. The target is
        // renamed as its declaration was, so that the two agree.
        for (const auto& [name, value] : assignments) {
            std::string target = name;
            RenameReserved(target);
            const std::string expr = Expression(value, true);
            // A Static variable starts out Empty and keeps its value between calls, so the test
            // lets the first call alone set it: "STATIC n := 0" gives "Static n" and "If
            // IsEmpty(n) Then n = 0".
            Write(once ? "If IsEmpty(" + target + ") Then " + target + " = " + expr
                       : target + " = " + expr);
        }
        return true;
    }

    // The key's first word (letters, digits and "_").
    std::string FirstWord() const {
        std::size_t n = 0;
        while (n < key_.size() && IsNameChar(key_[n])) {
            ++n;
        }
        return key_.substr(0, n);
    }
    // Whether word is keyword written in full or cut to four letters or more.
    static bool Abbreviates(std::string_view word, std::string_view keyword) {
        return word.size() >= 4 && keyword.starts_with(word);
    }

    // A value rewritten as the statements' operators (unless the line has had them already)
    // and functions are.
    std::string Expression(const std::string& value, bool operators) {
        // The rewriting methods work on line_, so the value takes its place for a while and the
        // statement is put back at the end. Functions may write note lines on the way; these come
        // out above the statement that uses the value.
        const std::string saved = line_;
        line_ = value;
        if (operators) {
            r_ = Trim(alias_).empty() ? "oTB" : Trim(alias_);
            Operators();
        }
        Functions();
        RenameReserved(line_);
        std::string expr = Trim(line_);
        line_ = saved;
        return expr;
    }

    void Statements() {
        if (HoldsText("local ")) {
            First("local", "Dim");
        }
        // r_ is the record set that the statement acts on: the alias of the last SELECT in the
        // routine, or "oTB". It must be set before Operators, since Found already writes it into
        // the line.
        r_ = Trim(alias_).empty() ? "oTB" : Trim(alias_);
        Operators();
        if (NoCounterpart() || Commands()) {
            return;
        }
        Structures();
    }

    // The order matters. Found needs the negation before it in its xBase form. "!=" must go before
    // "!", or it would become "Not =". "->" must come after "!", or the "!" it leaves would be
    // read as a negation: "!a->b" turns into "Not a->b" and then "Not a!b".
    void Operators() {
        Found();
        auto every = [this](std::string_view find, std::string_view repl, bool anyCase) {
            Every(find, repl, anyCase);
        };
        every("empty(", "Emty(", true);
        every(".and.", " And ", true);
        every(".or.", " Or ", true);
        every(".not.", " Not ", true);
        every("!=", "<>", false);
        every("!", "Not ", false);
        every("==", "=", false);
        every(":=", "=", false);
        every("[", "(", false);
        every("]", ")", false);
        every("->", "!", false);
        every(".T.", " True ", true);
        every(".F.", " False ", true);
    }

    // FOUND() is true when the last search found a record: the record set's NoMatch negated.
    void Found() {
        const std::size_t at = FindCode(line_, "found()", true);
        if (at == std::string::npos) {
            return;
        }
        // Looks back over blanks for a negation, because NoMatch already has the opposite sense
        // and two negations cancel out: with "oTB", "IF !found()" becomes "IF oTB.NoMatch" and "IF
        // found()" becomes "IF Not oTB.NoMatch".
        std::size_t from = at;
        while (from > 0 && line_[from - 1] == ' ') {
            --from;
        }
        std::size_t negation = 0;
        if (from >= 1 && line_[from - 1] == '!') {
            negation = 1;
        } else if (from >= 5 && UCase(line_.substr(from - 5, 5)) == ".NOT.") {
            negation = 5;
        }
        const std::string test = (negation > 0 ? "" : "Not ") + r_ + ".NoMatch";
        const std::size_t start = negation > 0 ? from - negation : at;
        // "found()" has 7 characters, so at + 7 is its end; the replaced stretch also covers the
        // negation and the blanks after it.
        line_.replace(start, at + 7 - start, test);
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
            // Jumps to the label that the END branch below writes at depth 0. Both build the name
            // from routine_, so a BREAK in Post gives "GoTo PostBreakEnd" and the END gives
            // "PostBreakEnd:".
            First("BREAK", "GoTo " + routine_ + "BreakEnd");
        } else if (Key("CLOSE")) {
            Write("' " + Trim(line_));
            line_ = Pos(line_, "database") ? "DB.Close" : r_ + ".Close";
        } else if (Key("REPLACE")) {
            Replace();
            return true;
        } else if (Key("APPEND")) {
            First("append", r_ + ".AddNew");
        } else if (Key("ERASE")) {
            First("erase", "Kill");
        } else if (Key("LOOP") && !Holds(":")) {
            // The flag asks the ENDDO branch for the label. That branch writes it just above the
            // "Loop" line, so the jump skips the rest of the body and still reaches the loop's
            // test.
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
            // BEGIN SEQUENCE becomes a comment and is not counted in depth_, so an END with no
            // counted block open is taken as the end of a sequence. Otherwise the END closes a
            // block as "End If".
            if (depth_ == 0) {
                Write("' END SEQUENCE");
                line_ = routine_ + "BreakEnd:";
            } else {
                --depth_;
            }
        } else if (Key("SELECT") && !Key("SELECT(")) {
            // Select writes no line: the statement only changes the alias used from the next
            // statement on.
            Select();
            return true;
        } else {
            return false;
        }
        Emit();
        return true;
    }

    // REPLACE field WITH value [, field WITH value ...]: one assignment for each pair.
    void Replace() {
        const std::string written = Trim(line_);
        Write("' " + written);
        std::vector<std::pair<std::string, std::string>> pairs;
        // With "oTB", "REPLACE qty WITH 2, cust->due WITH 0" gives "oTB!qty = 2" and "cust!due =
        // 0". Operators has already turned "->" into "!", which is how an alias in the field is
        // recognized below, and why Expression is told not to run the operators again.
        for (const std::string& item : SplitCode(written.substr(FirstWord().size()), ',')) {
            const std::size_t with = FindCode(item, "WITH", true);
            if (with != npos) {
                pairs.emplace_back(Trim(item.substr(0, with)), Trim(item.substr(with + 4)));
            } else if (!pairs.empty()) {
                // A piece without WITH is the rest of the value before it. With no pair yet there
                // is nothing to add it to, and it is left out.
                pairs.back().second += "," + item; // a comma of the value
            }
        }
        for (const auto& [field, value] : pairs) {
            // A field already addressed through its alias stands alone.
            Write((Pos(field, "!") ? field : r_ + "!" + field) + " = " + Expression(value, false));
        }
    }

    void Return() {
        const std::string written = Trim(line_);
        const std::string value = Trim(written.substr(FirstWord().size()));
        if (value.empty()) {
            line_ = inFunction_ ? "   Exit Function" : "   Exit Sub";
            return;
        }
        if (!inFunction_) {
            // A Sub returns no value: the value stays as a note.
            Write("' " + written);
            line_ = "Exit Sub";
            return;
        }
        // A Visual Basic function returns what was assigned to its own name, so "RETURN x" in
        // Total becomes "Total = x" followed by "Exit Function". Commands writes the second line.
        Write(routine_ + " = " + Expression(value, false));
        line_ = "Exit Function";
    }

    void Select() {
        WorkTextState w{line_, 1, line_.size()};
        auto nextWord = [&w] {
            for (;;) {
                // Blank pieces between the words are skipped; an empty one means the end of the
                // line and ends the loop.
                std::string t = GetNextWord(w);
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
        // Operators and the step above have changed line_, so the key is taken anew for the tests
        // that follow.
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
            // DO CASE itself becomes a comment, so the first CASE after it has to open the chain
            // with "If"; the later ones continue it with "ElseIf".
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
            // General takes the key again and counts this "If" as an open block, while an "ElseIf"
            // is not counted. So a chain adds one level, which ENDCASE takes off again. ThenRule
            // adds the "Then".
            First("CASE", caseSeen_ ? "ElseIf" : "If");
            caseSeen_ = true;
        }
        if (Headers()) {
            return;
        }
        General();
    }

    bool Headers() {
        // Clipper's STATIC routines are the file's own; INIT and EXIT ones run at start and at
        // exit, which the header written as a comment recalls.
        std::string scope, note;
        for (const char* prefix : {"STATIC ", "INIT ", "EXIT "}) {
            if (!Key(prefix)) {
                continue;
            }
            // The prefix can be cut by its length because Line has trimmed the statement, so that
            // line_ and key_ start at the same character.
            const std::string rest = Trim(std::string_view(line_).substr(std::strlen(prefix)));
            const std::string restKey = UCase(rest);
            if (BeginsWord(restKey, "PROC ") || BeginsWord(restKey, "PROCEDURE") ||
                BeginsWord(restKey, "FUNC ") || BeginsWord(restKey, "FUNCTION")) {
                if (Key("STATIC ")) {
                    scope = "Private ";
                } else {
                    note = "' " + line_;
                }
                line_ = rest;
                TakeKey();
            }
            break;
        }
        const bool proc = Key("PROC ") || Key("PROCEDURE");
        const bool func = Key("FUNC ") || Key("FUNCTION");
        // This must come before inFunction_ is set for the new header, since the closing line
        // depends on the kind of the routine that ends here.
        if (!Blank(routine_) && (proc || func)) {
            Write(inFunction_ ? "End Function" : "End Sub");
            Write(" ");
        }
        // Written after the old routine's closing line, so that the note stands directly above its
        // own header.
        if (!note.empty()) {
            Write(note);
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
            // A new routine starts with the default record set again. The second word of the
            // header becomes routine_, which names the labels and the function's return value. The
            // method still returns false for a header, so General finishes and writes it.
            alias_.clear();
            std::string copy = line_;
            core::GetNextVBWord(copy);
            routine_ = core::GetNextVBWord(copy);
            inFunction_ = isFunction;
            line_ = scope + line_;
        }
        if (Key("CONTINUE")) {
            First("CONTINUE", r_ + ".FindNext ");
            Emit();
            return true;
        }
        return false;
    }

    void General() {
        // Structures and Headers may have put Visual Basic words into the line, so the key is
        // taken again: a WHILE is seen as "DO WHILE" here, and a first CASE as "IF". FOR is not
        // counted in the depth.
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
                // With no block open the line is written at once, without Functions and Moves, and
                // the depth stays at 0 instead of going negative.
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
                Every(find, repl, true);
            }
        };
        every("substr", "SUBSTR", "Mid");
        every("alltrim", "alltrim", "Trim");
        every("upper(", "upper(", "UCase(");
        if (HoldsText("if(") && !HoldsText("iif")) {
            Every("IF(", "IIF(", true);
        }
        if (Holds("$")) {
            // The notes keep the line as it was before the operator is rewritten, right above the
            // result.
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
            Every("TYPE(", "VarType(", true);
            // The name that TYPE() takes as a string is the variable itself.
            // From the last one back, so that each edit leaves the places before it as they are.
            const std::vector<std::size_t> calls = FindAllCode(line_, "VarType(", false);
            for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
                const std::size_t at = *it;
                // "VarType(" is 8 characters long, so the search starts at the argument:
                // VarType("nQty") becomes VarType(nQty). The closing quote is erased first,
                // because erasing the opening one would move it. A call without a quoted argument
                // is left alone.
                const std::size_t open = line_.find_first_not_of(' ', at + 8);
                if (open != std::string::npos && line_[open] == '"') {
                    const std::size_t close = line_.find('"', open + 1);
                    if (close != std::string::npos) {
                        line_.erase(close, 1);
                        line_.erase(open, 1);
                    }
                }
            }
        }
    }

    void Moves() {
        if (Key("EXIT")) {
            // exitKind_ is "Do" or "For", from the last loop header converted.
            First("EXIT", "Exit " + exitKind_);
            return;
        }
        if (Key("BEGIN SEQUENCE")) {
            CommentOut();
            return;
        }
        // SKIP as a word of its own; a name such as lSkip is left alone. A negative count
        // moves back.
        if (const std::size_t at = FindCode(line_, "SKIP", true); at != npos) {
            const bool back = Trim(std::string_view(line_).substr(at + 4)).starts_with('-');
            line_.replace(at, 4, r_ + (back ? ".MovePrevious" : ".MoveNext"));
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
        // All entries are tried in turn, so the longer phrases must stand first: "GOTO TOP"
        // becomes "oTB.MoveFirst", which no later entry matches, but the plain "goto " entry would
        // make a BookMark assignment of it.
        for (const Move& m : kMoves) {
            if (HoldsText(m.test)) {
                First(m.find, r_ + m.member);
            }
        }
        if (Key("SEEK ")) {
            // Seek takes the values of an index's fields one by one, so the "+" between two key
            // parts becomes a comma: "SEEK a + b" gives oTB.Seek "=",a , b.
            First("Seek ", r_ + ".Seek \"=\",");
            First("+", ",");
        } else if (Abbreviates(FirstWord(), "LOCATE")) {
            line_ = r_ + ".FindFirst" + Trim(line_).substr(FirstWord().size());
        } else if (Key("USE ")) {
            First("USE", "' USE");
        } else {
            ThenRule("IF ", "if", "If", true);
            ThenRule("ELSEIF", "elseif", "ElseIf", false);
            if (Key("DO ") && !HoldsText("while") && !HoldsText("enddo")) {
                // A call loses its DO and WITH: "DO Post WITH a, b" becomes "Post a, b". The tests
                // above keep loop lines out.
                First("DO ", "");
                Every(" with ", " ", true);
            }
        }
    }

    // IF and ELSEIF lines get their Then, before a trailing comment when there is one.
    void ThenRule(std::string_view prefix, std::string_view find, const char* word, bool trim) {
        if (!Begins(UCase(Trim(line_)), prefix)) {
            return;
        }
        First(find, word);
        // A "Then" behind the comment mark would belong to the comment, so it goes in front: "if x
        // > 0 ' note" becomes "If x > 0 Then ' note".
        if (const std::size_t q = CommentMark(line_); q != std::string::npos) {
            const std::string head = line_.substr(0, q);
            line_ = (trim ? Trim(head) : head) + " Then " + line_.substr(q);
        } else {
            line_ = (trim ? RTrim(line_) : line_) + " Then";
        }
    }

    std::string& out_;
    // line_ is the statement being rewritten and key_ its trimmed upper-case copy. pending_
    // gathers continued lines, and routine_ stays empty until the first header.
    std::string line_, key_, pending_, alias_, r_, routine_, exitKind_;
    bool blockComment_ = false, inFunction_ = false, loopLabel_ = false, caseSeen_ = false;
    bool inText_ = false, quotesDone_ = false;
    // Counts the open blocks that a closing word can end. Each decrease is guarded by a test for
    // 0, so it never goes negative.
    int depth_ = 0;
};

} // namespace

// The output is added to what result already holds. If a standard exception stops the work it is
// shown and false is returned, while the lines written up to then stay in result.
bool ConvertXBaseBlock(const std::string& text, std::string& result) {
    try {
        Converter converter(result);
        for (const std::string_view line : core::SplitLines(text)) {
            converter.Line(line);
        }
        converter.Close();
        return true;
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "ConvertXBaseBlock");
        return false;
    }
}

} // namespace xbase
