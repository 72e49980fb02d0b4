#pragma once

#include <string>

namespace core {

// The save-and-capture handshake: the environment is made to save the form or module open
// in it, and the file-event receiver reports the saved file's name.
struct HandshakeOptions {
    enum class Start { BeforeKeys, AfterKeys };

    double timeLimit = 10;          // seconds on the monotonic clock
    Start start = Start::AfterKeys; // when the time limit starts to run
    std::string keys;               // the keystrokes that save; "" sends the File Save setting
    bool findCaption = true;        // take the main window's caption afresh first
    std::string failureMessage;     // shown on time-out; "" leaves the message to the caller
    std::string failureTitle = "No Action";
    int failureFlags = 16;
};

// Runs the handshake and returns the captured name (also left in gActiveFormFile); "" when
// nothing was reported in time. Errors of activation or keystrokes reach the caller.
std::string SaveAndCapture(const HandshakeOptions& options);

// The handshake with its own messages; leaves the name in gActiveFormFile ("" on failure).
void GetActiveFormName();

} // namespace core
