#pragma once

#include <string>
#include <vector>

namespace platform::launch {

// Starts another program with an argument vector, never through a shell: no argument is
// ever read as a command. Error 53 when it cannot be started.
void Start(const std::string& program, const std::vector<std::string>& arguments = {});

// Shows a text file (a Windows path) in the desktop's viewer for it, as Notepad would.
// Error 53 when the file is missing or no viewer takes it.
void ShowTextFile(const std::string& path);

// Every request, started or not.
struct Request {
    enum Kind { Program, TextFile } kind;
    std::string program; // Program
    std::vector<std::string> arguments;
    std::string file; // TextFile: the Windows path
};
const std::vector<Request>& Requests();

// While on, requests are only recorded (tests): nothing is started.
void RecordOnly(bool on = true);

} // namespace platform::launch
