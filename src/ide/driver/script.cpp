/*
 * Turns the text of a script into checked commands and lays out what print writes. ParseScript
 * splits a line into words, checks their number and form for the verb, and keeps the text after
 * the verb unsplit in rest. The list is returned after the last line has passed, so a fault
 * anywhere means that a caller gets no commands at all. PrintBlock stands apart from the parsing.
 */
#include "ide/driver/script.h"

#include "ide/textutil.h"

#include <sstream>

namespace ide {

namespace {

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

// The text after the first n words.
std::string After(const std::string& s, size_t n) {
    // pos ends on the blank after the nth word and one character is skipped, so further blanks
    // stay part of the text: two words off "type A.B  x" leaves " x" with one blank in front.
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = s.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) {
            return "";
        }
        pos = s.find_first_of(" \t", pos);
        if (pos == std::string::npos) {
            return "";
        }
    }
    return pos < s.size() ? s.substr(pos + 1) : "";
}

bool IsNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string raw;
    size_t number = 0;
    while (std::getline(in, raw)) {
        // Counted before any line is skipped, so errors name the line as it stands in the file.
        ++number;
        // getline cuts at the line feed and leaves the carriage return of a CR LF line.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        std::string line = std::string(TrimWhite(raw));
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ScriptCommand c;
        c.line = number;
        std::vector<std::string> words = Words(line);
        c.verb = words[0];
        c.words.assign(words.begin() + 1, words.end());
        c.rest = After(line, 1);
        size_t n = c.words.size();
        auto need = [&](bool ok, const char* usage) {
            if (!ok) {
                throw ScriptError(number, std::string("usage: ") + usage);
            }
        };
        const std::string& v = c.verb;
        if (v == "open") {
            need(n >= 1, "open PATH");
        } else if (v == "code") {
            need(n == 1 || n == 2, "code COMPONENT [PROCEDURE]");
        } else if (v == "select") {
            need(n == 4 && IsNumber(c.words[0]) && IsNumber(c.words[1]) && IsNumber(c.words[2]) &&
                     IsNumber(c.words[3]) && c.words[0] != "0" && c.words[1] != "0" &&
                     c.words[2] != "0" && c.words[3] != "0",
                 "select LINE1 COL1 LINE2 COL2 (numbers from 1)");
        } else if (v == "designer") {
            need(n == 1, "designer COMPONENT");
        } else if (v == "pick") {
            need(n >= 1, "pick NAME...");
        } else if (v == "click") {
            need((n == 1 || n == 2) && c.words[0].find('.') != std::string::npos &&
                     (n == 1 || c.words[1] == "left" || c.words[1] == "right" ||
                      c.words[1] == "middle"),
                 "click WINDOW.CONTROL [left|right|middle]");
        } else if (v == "hover") {
            need(n == 1 && c.words[0].find('.') != std::string::npos, "hover WINDOW.CONTROL");
        } else if (v == "menu") {
            need(n >= 1, "menu CAPTION/CAPTION/...");
        } else if (v == "keys") {
            need(n >= 1, "keys TEXT");
        } else if (v == "type") {
            need(n >= 1 && c.words[0].find('.') != std::string::npos, "type WINDOW.CONTROL TEXT");
            // The control's name is cut off too, which leaves the text to type with its spacing.
            c.rest = After(line, 2);
        } else if (v == "answer") {
            need(n >= 1, "answer VALUE");
        } else if (v == "advance") {
            bool ok = n == 1;
            if (ok) {
                try {
                    size_t used = 0;
                    // stod stops at the first character it can't use: "2.5x" gives used 3 for a
                    // size of 4 and is refused. Text with no number, or one out of range, throws
                    // and ends as the usage error.
                    double s = std::stod(c.words[0], &used);
                    ok = used == c.words[0].size() && s >= 0;
                } catch (const std::exception&) {
                    ok = false;
                }
            }
            need(ok, "advance SECONDS");
        } else if (v == "save") {
            need(n == 0, "save");
        } else if (v == "print") {
            std::string what = n ? c.words[0] : "";
            // A path may hold blanks, so file takes two words or more; the other forms need an
            // exact count.
            bool ok = (what == "code" && n == 2) || (what == "file" && n >= 2) ||
                      ((what == "clipboard" || what == "dialogs" || what == "windows") && n == 1) ||
                      (what == "property" && n == 3) || (what == "geometry" && n == 2);
            need(ok, "print code COMPONENT | file PATH | clipboard | dialogs | windows | "
                     "property CONTROL NAME | geometry WINDOW[.CONTROL]");
        } else {
            throw ScriptError(number, "unknown command \"" + v + "\"");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

std::string PrintBlock(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // The pair counts as one line end: a, CR LF, b becomes a, newline, b, newline and the
            // dot line.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    // Empty text gets no newline and gives the dot line alone.
    if (!out.empty() && out.back() != '\n') {
        out += '\n';
    }
    return out + ".\n";
}

} // namespace ide
