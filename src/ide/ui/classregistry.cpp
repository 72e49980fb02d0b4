/*
 * Keeps class factories in a map keyed by upper-cased identifier; each method converts its
 * argument the same way, so lookups match in any letter case.
 */
#include "ide/ui/classregistry.h"

#include "vbrt/error.h"
#include "vbrt/strings.h"

namespace ide {

void ClassRegistry::Register(const std::string& progId, ClassFactory factory) {
    classes_[vbrt::UCase(progId)] = std::move(factory);
}

void ClassRegistry::Unregister(const std::string& progId) {
    classes_.erase(vbrt::UCase(progId));
}

bool ClassRegistry::Has(const std::string& progId) const {
    return classes_.count(vbrt::UCase(progId)) != 0;
}

std::shared_ptr<AddInObject> ClassRegistry::Create(const std::string& progId) const {
    auto it = classes_.find(vbrt::UCase(progId));
    // An empty factory is treated like a missing class, since calling an empty std::function would
    // throw std::bad_function_call.
    if (it == classes_.end() || !it->second) {
        vbrt::Raise(429);
    }
    std::shared_ptr<AddInObject> object = it->second();
    if (!object) {
        vbrt::Raise(429);
    }
    return object;
}

ClassRegistry& Classes() {
    static ClassRegistry registry;
    return registry;
}

} // namespace ide
