#pragma once

#include "ide/ui/classregistry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ide {

// The VB.INI section that lists the add-ins to load: "Add-Ins32", "Add-Ins16" in the 16-bit
// build.
std::string AddInSection();
// The section's keys with their values, in the file's order.
std::vector<std::pair<std::string, std::string>> ListedAddIns();

// The add-ins connected to one instance of the environment.
class AddInHost {
public:
    explicit AddInHost(std::shared_ptr<Application> application);

    // Creates, from the class registry, each add-in listed with the value "1" and calls its
    // ConnectAddIn. Returns a message for each one that could not be loaded.
    std::vector<std::string> ConnectListed(const ClassRegistry& classes = Classes());
    // DisconnectAddIn on each connected add-in, the last connected first; errors ignored.
    void DisconnectAll(std::int16_t mode);
    std::vector<std::string> Connected() const;

private:
    std::shared_ptr<Application> application_;
    std::vector<std::pair<std::string, std::shared_ptr<AddInObject>>> connected_;
};

} // namespace ide
