/*
 * Finds the project's own name from its lines and path, and a component by name; both searches go
 * in stored order and stop at the first match.
 */
#include "ide/projectdata.h"

#include "ide/textutil.h"

namespace ide {

std::string ProjectData::Name() const {
    for (const Line& line : lines) {
        std::string_view t = TrimWhite(line.raw);
        if (!StartsWithNoCase(t, "Name=") && !StartsWithNoCase(t, "Name "))
            continue;
        size_t eq = t.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string_view v = TrimWhite(t.substr(eq + 1));
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        // An empty Name= value is passed over and the search goes on; without a hit, C:\P\App.vbp
        // gives App.
        if (!v.empty())
            return std::string(v);
    }
    if (!path.empty()) {
        std::string base = BaseName(path);
        return base.substr(0, base.rfind('.'));
    }
    return "Project1";
}

std::shared_ptr<Component> ProjectData::Find(const std::string& name) const {
    for (const auto& c : components)
        if (EqualsNoCase(c->name, name))
            return c;
    return nullptr;
}

} // namespace ide
