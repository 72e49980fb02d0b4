#pragma once

#include <functional>
#include <string>
#include <vector>

namespace core {

// The main tool windows keep a loaded flag: a window sets it in its load handler (giving
// the way to unload it) and clears it in its unload handler. CloseLoadedForms unloads the
// windows whose flag is set, in a fixed order.

struct LoadedFormEntry {
    const char* form; // "frmCloneGen"
    const char* flag; // "gCloneGenLoaded"
};

// The thirteen tool windows in the order CloseLoadedForms unloads them.
const std::vector<LoadedFormEntry>& LoadedFormOrder();

// Sets the window's loaded flag; unload is what CloseLoadedForms calls for it.
void SetFormLoaded(const std::string& form, std::function<void()> unload);
// Clears the window's loaded flag.
void ClearFormLoaded(const std::string& form);
bool IsFormLoaded(const std::string& form);

// Unloads each window whose loaded flag is set; an error ends the walk and is reported.
void CloseLoadedForms();

} // namespace core
