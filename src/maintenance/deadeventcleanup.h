#pragma once

#include <string>

namespace maintenance {

// The work file through which the form file is rewritten: tmp_code.cod in the program's folder.
std::string DeadEventWorkFile();

enum class RewriteResult { Replaced, WorkFileFailed, ReplaceFailed };

// Rewrites the form file through the work file without its dead event procedures, after
// keeping the old file as ".bk$" and its companion as ".bx$". The form file stays as it was
// unless Replaced, and no work file is left; read and write errors are raised. why receives
// the reason of a failed step that is not raised.
RewriteResult RewriteFormFile(const std::string& formPath, std::string* why = nullptr);

// Removes the event procedures of deleted controls from the environment's active form: the
// form is saved and taken out of the project, its file rewritten without them (the old one
// kept as ".bk$", its companion as ".bx$"), and the file added to the project again.
void DeleteDeadEventsProc();

} // namespace maintenance
