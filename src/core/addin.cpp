/*
 * Makes the add-in known to the program and passes the environment's connect and disconnect calls
 * on to a Connector.
 */
#include "core/addin.h"

#include "core/connector.h"
#include "core/hotbuttons.h"
#include "core/services.h"
#include "core/startup.h"
#include "ide/ui/classregistry.h"

namespace core {

namespace {

// What the environment creates for the programmatic identifier: one Connector.
class ConnectorObject : public ide::AddInObject {
public:
    void ConnectAddIn(std::shared_ptr<ide::Application> VBDriverInstance) override {
        connector_->ConnectAddIn(std::move(VBDriverInstance));
    }
    void DisconnectAddIn(std::int16_t& Mode) override { connector_->DisconnectAddIn(Mode); }

private:
    std::shared_ptr<Connector> connector_ = std::make_shared<Connector>();
};

} // namespace

void InstallAddIn() {
    ConnectServices();
    InstallToolBar();
    // The function runs anew for each object asked for, so every ConnectorObject has a Connector
    // of its own.
    ide::Classes().Register(ConnectorProgId(), [] { return std::make_shared<ConnectorObject>(); });
}

} // namespace core
