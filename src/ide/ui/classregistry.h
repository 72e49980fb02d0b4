#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ide {

class Application;

// What the environment calls on an add-in's creatable class.
class AddInObject {
public:
    virtual ~AddInObject() = default;
    virtual void ConnectAddIn(std::shared_ptr<Application> VBDriverInstance) = 0;
    virtual void DisconnectAddIn(std::int16_t& Mode) = 0;
};

using ClassFactory = std::function<std::shared_ptr<AddInObject>()>;

// The program's creatable classes by programmatic identifier ("MW32.Connector"), looked up
// without regard to letter case.
class ClassRegistry {
public:
    void Register(const std::string& progId, ClassFactory factory);
    void Unregister(const std::string& progId);
    bool Has(const std::string& progId) const;
    // Error 429 when no class of that identifier is registered.
    std::shared_ptr<AddInObject> Create(const std::string& progId) const;

private:
    std::map<std::string, ClassFactory> classes_; // by upper-case identifier
};

// The program's one registry.
ClassRegistry& Classes();

} // namespace ide
