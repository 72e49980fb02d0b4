#pragma once

#include <memory>
#include <string>

namespace ide {
class Application;
}

namespace core {

// The module-level variables of the add-in's main module that the connection, the file
// events and the shared services keep.
struct MainState {
    int gConnectionCount = 0;                      // live connections
    std::shared_ptr<ide::Application> gVBInstance; // the environment's application object
    bool gAddInEnabled = false;                    // set at the first connection, never cleared
    bool gToolbarVisible = false;                  // the tool bar is shown
    bool gToolbarWasMinimized = false;
    std::string gVBCaption;      // the environment's main window caption, for activation
    std::string gProjectFile;    // the active project's file name
    std::string gActiveFormFile; // the file the environment wrote last (not a .frx)
    std::string gUnwrittenFile;  // the file the environment failed to write last (not a .frx)
    std::string gRemovedFile;    // the file the environment took out of the project last
    bool gStopGoCancel = false;
    bool gStopGoWaiting = false;
    bool gSearchProject = false;
    std::string gSearchPath;
    bool gEditorOpen = false;
    bool gHelpTopicFormOpen = false;
    std::string gBookmarks;
};

MainState& modMain();

} // namespace core
