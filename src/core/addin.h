#pragma once

namespace core {

// Readies the add-in in this program before anything runs: connects the shared services and
// enters the Connector in the program's class registry under its programmatic identifier,
// so that the environment can create it. The program calls it first, then Main.
void InstallAddIn();

} // namespace core
