#pragma once

#include "vbrt/integer.h"

#include <functional>
#include <string>

namespace designers {

// How a help-context file is read, chosen by its path.
enum class ContextFileKind { Unknown, NumberedNames, Module, TopicFile };

// ".hh", ".bas" and ".rtf" tested in that order anywhere in the path, letter case ignored.
ContextFileKind ContextFileKindOf(const std::string& path);

// The reader of a file: Eof, and the next line (which raises at the end).
struct ContextLineReader {
    std::function<bool()> eof;
    std::function<std::string()> lineInput;
};

// Reads the file to its end and hands each topic item ("NAME, number" or a bare title) to add:
// "#define" lines of a numbered-names file, the constant lines of a module, the title footnotes
// of a topic file. Errors of the reader go to the caller; the items handed out so far stay.
void ReadContextItems(ContextFileKind kind, const ContextLineReader& reader,
                      const std::function<void(const std::string&)>& add);

// The topic number of an item: the five characters after its last ", " (from its second
// character without one), as a 16-bit integer; raises on text that is no number.
vbrt::Integer TopicNumber(const std::string& item);

} // namespace designers
