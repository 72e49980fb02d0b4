#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::launch {

// Starts another program with an argument vector, never through a shell: no argument is
// ever read as a command. Error 53 when it cannot be started.
void Start(const std::string& program, const std::vector<std::string>& arguments = {});

// Shows a text file (a Windows path) in the desktop's viewer for it, as Notepad would; when
// the desktop has none, in a plain text window of the program's own (TextViewer). Error 53
// when the file is missing.
void ShowTextFile(const std::string& path);

// How the desktop opens a file (a Linux path); false when it has no program for it. By default
// the desktop's services; null: never.
void UseDesktopOpener(std::function<bool(const std::string& linuxPath)> open);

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
