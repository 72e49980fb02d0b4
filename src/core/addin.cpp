#include "core/addin.h"

#include "core/connector.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/stringlib.h"
#include "core/systemerror.h"
#include "ide/ui/classregistry.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/fs.h"
#include "vbrt/runtime.h"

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
    if (vbrt::App().Path.empty()) {
        vbrt::App().Path = platform::fs::ProgramDir();
    }
    ide::Classes().Register(ConnectorProgId(), [] { return std::make_shared<ConnectorObject>(); });

    SettingsState& settings = Settings();
    settings.showMessage = [](const std::string& text, int flags, const std::string& title) {
        platform::dialogs::MsgBox(text, flags, title);
    };
    settings.yield = [] { platform::events::DoEvents(); };

    StringLibState& strings = StringLib();
    strings.systemError = [](int number, const std::string& description,
                             const std::string& procName) {
        ShowSystemError(number, description, procName);
    };
    strings.criticalMessage = [](const std::string& text, const std::string& title) {
        platform::dialogs::MsgBox(text, platform::dialogs::vbCritical, title);
    };
    strings.yield = [] { platform::events::DoEvents(); };
}

} // namespace core
