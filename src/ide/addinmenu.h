#pragma once

#include "ide/extensibility.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ide {

// An entry of the Add-Ins menu tree that add-ins fill: a sub-menu or a line with the handlers
// connected to its clicks.
struct MenuNode {
    std::string caption;
    bool subMenu = false;
    std::vector<std::shared_ptr<MenuNode>> children;
    struct Connection {
        std::int32_t cookie;
        std::shared_ptr<ClickHandler> handler;
    };
    std::vector<Connection> connections;
    MenuNode* parent = nullptr;
};

} // namespace ide
