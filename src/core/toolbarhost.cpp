/*
 * Keeps one program-wide pointer, null until set, without owning the host it points to.
 */
#include "core/toolbarhost.h"

namespace core {

namespace {

ToolBarHost*& Installed() {
    static ToolBarHost* host = nullptr;
    return host;
}

} // namespace

void SetToolBarHost(ToolBarHost* host) {
    Installed() = host;
}

ToolBarHost* GetToolBarHost() {
    return Installed();
}

} // namespace core
