#pragma once

#include "ide/ui/menumodel.h"

#include <vector>

namespace ide {

// Keys sent to the main window, run through its menus as the keyboard would: Alt and a letter
// opens a menu by its access key, a letter then picks a line, Alt and "-" opens the active
// window's system menu; other keys are shortcuts of menu lines or go to the active window or
// to the dialog that is open.
class KeyInterpreter {
public:
    class Host {
    public:
        virtual ~Host() = default;
        virtual std::vector<MenuItem> MenuBar() = 0;
        // The system menu of the environment's active window; empty when no window is open.
        virtual std::vector<MenuItem> SystemMenu() = 0;
        virtual void Run(const MenuItem& line) = 0;
        // A dialog that takes the keys: true when it took this one.
        virtual bool DialogKey(const Key& key) = 0;
        // Keys for the active window (the code window's editing keys).
        virtual void WindowKey(const Key& key) = 0;
    };

    explicit KeyInterpreter(Host& host) : host_(host) {}

    void Press(const Key& key);
    bool MenuOpen() const { return open_; }
    // Closes an open menu without running anything.
    void CloseMenu();

private:
    std::vector<MenuItem> Current() const;
    void Pick(const MenuItem& entry, int index);
    bool RunShortcut(const std::vector<MenuItem>& entries, const Key& key);

    Host& host_;
    bool open_ = false;
    bool system_ = false;
    std::vector<MenuItem> top_; // the menus as they were when opened
    std::vector<int> path_;     // the open sub-menus, from the top
    int highlight_ = 0;
};

} // namespace ide
