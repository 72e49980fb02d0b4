#pragma once

#include <iosfwd>
#include <string>

namespace ide {

// The scripted driver: runs the script (a Linux or Windows path) on a new instance of the
// environment, with the project (when given) opened first. Dialogs take the answers the
// script queues; the clock is a manual one. The commands run from the event loop one after
// another; one that keeps waiting for input lets the next lines run. What the script prints
// goes to out; a script error goes to err naming its line and ends the run with status 2.
// Needs a QApplication (the program runs it on the offscreen platform).
int RunScript(const std::string& scriptPath, const std::string& projectPath, std::ostream& out,
              std::ostream& err);

// The environment for a person: opens the project when given and runs until File Exit.
int RunInteractive(const std::string& projectPath);

// A path as the script or the command line gives it, as a Windows path: Windows paths as
// they stand, Linux paths relative to base.
std::string ScriptPath(const std::string& path, const std::string& base);

} // namespace ide
