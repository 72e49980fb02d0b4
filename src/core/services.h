#pragma once

namespace core {

// Routes the message boxes, yields and error reports of the libraries below the add-in
// (the settings store, the string library) to the platform's dialogs and event loop and to
// ShowSystemError, and gives the program its directory.
void ConnectServices();

} // namespace core
