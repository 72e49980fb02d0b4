/*
 * Maps identifiers to factories that create add-in objects. Keys pass through Upper on storing and
 * on lookup, which is what makes letter case irrelevant. Create runs the factory anew on each
 * call.
 */
#include "ide/ui/classregistry.h"

#include "vbrt/error.h"

#include <cctype>

namespace ide {

namespace {

std::string Upper(std::string s) {
    for (char& c : s) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

void ClassRegistry::Register(const std::string& progId, ClassFactory factory) {
    // Registering an identifier again replaces its factory.
    classes_[Upper(progId)] = std::move(factory);
}

void ClassRegistry::Unregister(const std::string& progId) {
    classes_.erase(Upper(progId));
}

bool ClassRegistry::Has(const std::string& progId) const {
    return classes_.count(Upper(progId)) != 0;
}

std::shared_ptr<AddInObject> ClassRegistry::Create(const std::string& progId) const {
    auto it = classes_.find(Upper(progId));
    // An empty factory counts as unregistered; calling it would throw std::bad_function_call
    // instead of error 429.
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
