#pragma once

#include <string>

namespace core {

// The next word of letters, digits, "_", "!", "'", '"' and ".", removed from text as
// GetNextToken removes a token. An error is shown in a critical message box titled
// "Mendwright Error" and gives "".
std::string GetNextCodeWord(std::string& text);
// The same word; an error goes to the program's error report as "GetNextVBWord" and gives "".
std::string GetNextVBWord(std::string& text);
// The next word delimited by blanks (a tab belongs to the word); errors as GetNextCodeWord.
std::string GetNextSpaceWord(std::string& text);

} // namespace core
