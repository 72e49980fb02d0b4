#pragma once

#include <string>

namespace clonegen {

// Today's date as the templates show it.
std::string TemplateDate();

// Fetches the procedure open in the environment, gives it the documentation header of
// doctmplt.txt and pastes it back. Errors reach the caller.
void DocumentProcedure();

} // namespace clonegen
