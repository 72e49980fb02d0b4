#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace ide {

// A fault in a script: its line (1-based) and what is wrong.
class ScriptError : public std::runtime_error {
public:
    ScriptError(size_t line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}
    size_t line() const { return line_; }

private:
    size_t line_;
};

// One command of a script: its verb, its words, and the text after the verb (and, for
// "type", after the control) as it stands.
struct ScriptCommand {
    size_t line = 0;
    std::string verb;
    std::vector<std::string> words;
    std::string rest;
};

// Reads a script: one command a line; blank lines and lines beginning with "#" are skipped.
// An unknown command or a wrong number of words throws ScriptError.
std::vector<ScriptCommand> ParseScript(const std::string& text);

// Text as "print" writes it: CR LF (and a lone CR) as a newline, a final newline, then ".".
std::string PrintBlock(const std::string& text);

} // namespace ide
