#include "core/toolregistry.h"

#include "core/systemerror.h"

#include <map>

namespace core {

namespace {

std::map<std::string, ToolHandler>& Tools() {
    static std::map<std::string, ToolHandler> tools;
    return tools;
}

} // namespace

void RegisterTool(const std::string& name, ToolHandler handler) {
    Tools()[name] = std::move(handler);
}

bool HasTool(const std::string& name) {
    auto it = Tools().find(name);
    return it != Tools().end() && it->second;
}

bool RunTool(const std::string& name, int button) {
    auto it = Tools().find(name);
    if (it == Tools().end() || !it->second) {
        // Every name the program runs has its tool; one without is the program's own fault.
        ShowSystemError(5, "No tool is registered as \"" + name + "\"", "RunTool");
        return false;
    }
    // A copy, so that a handler that registers tools does not pull itself from under its feet.
    ToolHandler handler = it->second;
    handler(button);
    return true;
}

} // namespace core
