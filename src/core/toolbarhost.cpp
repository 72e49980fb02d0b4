#include "core/toolbarhost.h"

namespace core {

namespace {
ToolBarHost* gHost = nullptr;
}

void SetToolBarHost(ToolBarHost* host) {
    gHost = host;
}

ToolBarHost* GetToolBarHost() {
    return gHost;
}

} // namespace core
