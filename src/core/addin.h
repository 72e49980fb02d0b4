#pragma once

namespace core {

// Readies the add-in in this program before anything runs: enters the Connector in the
// class registry under its programmatic identifier and routes the shared libraries' error
// reports to ShowSystemError. The program calls it first, then Main.
void InstallAddIn();

} // namespace core
