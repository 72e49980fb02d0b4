#pragma once

namespace core {

// What the connection needs of the floating tool bar window. The tool bar's module installs
// its implementation at start; until then (and in a build without it) there is no bar to
// show and the connection goes on without one.
class ToolBarHost {
public:
    // Window states as the forms runtime numbers them.
    static constexpr int kNormal = 0;
    static constexpr int kMinimized = 1;
    static constexpr int kMaximized = 2;

    virtual ~ToolBarHost() = default;

    // Loads the bar when needed (it places itself from the position read at connection)
    // and shows it modeless.
    virtual void Show() = 0;
    // Unloads the bar when it is loaded.
    virtual void Unload() = 0;
    virtual bool IsLoaded() const = 0;
    virtual int WindowState() const = 0;
    virtual void SetWindowState(int state) = 0;
    // Position in twips.
    virtual int Left() const = 0;
    virtual int Top() const = 0;
};

// Installed by the tool bar's module; nullptr clears it.
void SetToolBarHost(ToolBarHost* host);
ToolBarHost* GetToolBarHost();

} // namespace core
