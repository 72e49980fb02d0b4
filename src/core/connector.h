#pragma once

#include "core/filecontrolspy.h"
#include "core/menucommands.h"
#include "ide/extensibility.h"

#include <array>
#include <cstdint>
#include <memory>

namespace core {

// The add-in's automation class: the environment creates one per connection and calls
// ConnectAddIn, DisconnectAddIn, and AfterClick for the About line. Created as a shared
// object (the About line is connected to the Connector itself).
class Connector : public ide::ClickHandler, public std::enable_shared_from_this<Connector> {
public:
    static constexpr int kLines = 11;

    Connector();
    ~Connector() override;

    void ConnectAddIn(std::shared_ptr<ide::Application> VBDriverInstance);
    void DisconnectAddIn(std::int16_t& Mode);
    // The About line.
    void AfterClick() override;

private:
    // The steps from the user's name to the splash's unload; with guarded set every
    // statement goes on after a failing one.
    void ConnectSteps(bool guarded);
    // Takes back what a failed attempt had added: the line and receiver connections and the
    // sub-menu.
    void RemoveConnections();
    std::shared_ptr<ide::ClickHandler> HandlerAt(int index);
    void ReleaseEnvironment();

    std::shared_ptr<FileControlSpy> spy_;
    std::int32_t spyCookie_ = 0;
    std::shared_ptr<ide::SubMenu> subMenu_;
    std::array<std::shared_ptr<ide::MenuLine>, kLines> lines_{};
    std::shared_ptr<MsgBoxObj> msgBox_;
    std::shared_ptr<InputBoxObj> inputBox_;
    std::shared_ptr<CommonDialogObj> commonDialog_;
    std::shared_ptr<CodeFinderObj> codeFinder_;
    std::shared_ptr<RefreshProjectObj> refreshProject_;
    std::shared_ptr<EditorObj> editor_;
    std::shared_ptr<IconClipperObj> iconClipper_;
    std::shared_ptr<IntVersionObj> intVersion_;
    std::shared_ptr<SelectHelpTopicObj> selectHelpTopic_;
    std::array<std::int32_t, kLines> cookies_{};
    std::shared_ptr<DisplayToolbarObj> displayToolbar_;
    std::shared_ptr<ide::Application> vbInstance_;
    bool counted_ = false; // this object holds one of the live connections
};

// The eleven lines in the order they are added, with the array slot each goes into.
struct MenuLineEntry {
    const char* caption;
    int index;
};
const std::array<MenuLineEntry, Connector::kLines>& MenuLineAddOrder();
// The order in which the lines are connected to their handlers (slot indexes).
const std::array<int, Connector::kLines>& MenuLineConnectOrder();

} // namespace core
