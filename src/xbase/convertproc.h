#pragma once

#include <string>

namespace xbase {

// Converts the editor's selected text, puts the result on the clipboard and sends the paste
// keys to the editor, so the result replaces the selection. After a failed conversion the
// selection is left as it was.
void ConvertXBaseProc();

// The same for any selection text.
void ConvertAndPaste(const std::string& selection);

} // namespace xbase
