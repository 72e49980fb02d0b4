#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// What a file dialog showed while a user worked it.
struct FileDialogSeen {
    bool shown = false;
    bool focusInNameBox = false;     // the keys were typed with the focus in the name box
    std::vector<QString> folders;    // the folder box's text before each name was typed
    std::vector<bool> acceptOffered; // Open or Save could be clicked after each name
};

// Works the next real file dialog as a person does: the name box takes the focus, each text is
// typed into it key by key and Enter pressed, the next text only while the dialog is still up
// (after a folder was typed). Call it, then what shows the dialog; dialogs must not be scripted
// then (RealDialogs).
std::shared_ptr<FileDialogSeen> TypeIntoNextFileDialog(std::vector<std::string> typed);

// Real dialogs instead of the script for its lifetime; a script that reports every unexpected
// dialog as a test failure afterwards.
class RealDialogs {
public:
    RealDialogs();
    ~RealDialogs();
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;
};

} // namespace testsupport
