#pragma once

#include <string>
#include <vector>

class QTextBrowser;

namespace platform::help {

// Help commands.
constexpr int HELP_CONTEXT = 1;
constexpr int HELP_QUIT = 2;
constexpr int HELP_CONTENTS = 3;
constexpr int HELP_CONTEXTPOPUP = 8;

// A help file is an HTML document with one anchor per context ID (<a name="1033">).
// Show opens it in the help window: its contents (HELP_CONTENTS, and any command it does not
// know) or the topic of a context ID, falling back to the contents when the file has no such
// topic. HELP_QUIT closes the window. A help file that cannot be read gets a message naming it.
void Show(const std::string& helpFile, int command, long context = 0);
void ShowContents(const std::string& helpFile);
void ShowContext(const std::string& helpFile, long context);

// Every request, with the topic it showed ("" for the contents).
struct Request {
    std::string file;
    int command = 0;
    long context = 0;
    std::string topic;
};
const std::vector<Request>& Requests();

// The help window while it is open.
QTextBrowser* Window();

// Closes the help window and forgets the requests (a fresh start, for tests).
void ResetState();

} // namespace platform::help
