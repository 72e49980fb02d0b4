#pragma once

namespace core {

// The start-up routine: makes sure the settings file exists, enters the add-in in the
// environment's VB.INI and sets the help file. Shows no window of its own.
void Main();

// The environment's VB.INI section and key under which the add-in is entered.
const char* AddInsSection();   // "Add-Ins32" ("Add-Ins16" in the 16-bit build)
const char* ConnectorProgId(); // "MW32.Connector" ("MW16.Connector")

} // namespace core
