#pragma once

#include "ide/environment.h"
#include "ide/ui/keyinterpreter.h"
#include "ide/ui/menumodel.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::keys {
struct Stroke;
}

namespace ide {

class AddInHost;
class CodeWindow;
class DesignerWindow;
class FindDialog;
class MainWindow;
class PrintDialog;
class ProjectWindow;
class PropertiesWindow;
class ToolboxWindow;

// One running instance of the development environment: its model, its windows (each a
// top-level window of the platform's window list), the keys that reach them, and the add-ins
// it loads. A program may hold more than one.
class Instance : public KeyInterpreter::Host {
public:
    struct Options {
        std::vector<MenuItem> menuBar = DefaultMenuBar();
        std::vector<MenuItem> systemMenu = DefaultSystemMenu();
        // Runs after File Exit (or closing the main window) has disconnected the add-ins.
        std::function<void()> onExit;
    };

    Instance();
    explicit Instance(Options options);
    ~Instance() override;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    Environment& Model() { return *model_; }

    // Shows the main window and connects the add-ins that VB.INI lists.
    void Start();
    // Disconnects the add-ins and closes every window; runs once.
    void Exit();
    bool Exited() const { return exited_; }

    // Opens a project (Windows path), after the save question for each changed component and
    // the project; false when that was cancelled (cancelled then set) or the file cannot be
    // read. The messages of a partly read project are shown.
    bool Open(const std::string& path, bool* cancelled = nullptr);

    // A menu command, as its menu line runs it.
    void Run(Command command);
    // A key sent to any of the environment's windows.
    void Press(const Key& key);
    void Press(const platform::keys::Stroke& stroke);

    // The windows.
    MainWindow* Main() const { return main_; }
    ProjectWindow* Project() const { return project_; }
    PropertiesWindow* Properties() const { return properties_; }
    ToolboxWindow* Toolbox() const { return toolbox_; }
    CodeWindow* CodeWindowOf(const std::shared_ptr<Component>& component) const;
    DesignerWindow* DesignerOf(const std::shared_ptr<Component>& component) const;
    FindDialog* Find() const { return find_; }
    PrintDialog* Print() const { return print_; }

    // The environment's windows apart from the main window, the active one first.
    std::vector<QWidget*> ChildWindows() const;
    // Brings a window of the environment forward and makes it the active one.
    void ActivateChild(QWidget* window);
    // Closes a window of the environment (the main window is never closed so).
    void CloseChild(QWidget* window);

    // The menus with the Add-Ins menu as the add-ins made it.
    std::vector<MenuItem> MenuBar() override;
    std::vector<MenuItem> SystemMenu() override;
    void Run(const MenuItem& line) override;
    bool DialogKey(const Key& key) override;
    void WindowKey(const Key& key) override;

    // The component that File Save and Remove File take: the one chosen in the project window
    // while that is the active window, else the model's active component.
    std::shared_ptr<Component> CurrentComponent() const;
    // Shows the model's messages (bad input, failed writes) and empties them.
    void ShowMessages();
    // Registers a window of the environment with its class and its keys.
    void Register(QWidget* window, const std::string& className);

private:
    void Changed(Change change);
    // A window of the environment brought to the front from outside (by its caption, the
    // window list) becomes the active one, as the next command finds it.
    void FollowActivation();
    void SyncWindows();
    // Where a new code window opens: not on the spot of one that is open.
    QPoint FreeCodeWindowPlace() const;
    void Save();
    // Saves the component, asking a never-saved one's name; false when it was not written.
    bool SaveWithDialogs(const std::shared_ptr<Component>& component);
    // Before what the user sees is replaced (File Exit, closing the main window, another or a
    // new project): Yes, No or Cancel for each changed component, then the project; false
    // (nothing changes) on Cancel or when a save fails.
    bool AskToSaveChanges();
    // The same question for one component about to leave the project.
    bool AskToSave(const std::shared_ptr<Component>& component);
    // Before a save over a file that another program changed since it was read: true to
    // replace it.
    bool MayReplaceChanged(const std::string& file);
    void RemoveFile();
    void OpenProjectDialog();
    void StartFind();
    void FindNext(const std::string& text, bool module);
    void PrintRange(int range, bool code);
    void CodeKey(const std::shared_ptr<Component>& component, const Key& key);
    void Front(QWidget* window);
    MenuItem AddInsFrom(const std::shared_ptr<MenuNode>& node);

    Options options_;
    std::unique_ptr<Environment> model_;
    KeyInterpreter keys_;
    std::unique_ptr<AddInHost> addIns_;
    int subscription_ = 0;
    bool started_ = false;
    bool exited_ = false;
    bool syncing_ = false;
    unsigned pending_ = 0; // the changes not shown yet, one bit each

    MainWindow* main_ = nullptr;
    ProjectWindow* project_ = nullptr;
    PropertiesWindow* properties_ = nullptr;
    ToolboxWindow* toolbox_ = nullptr;
    FindDialog* find_ = nullptr;
    PrintDialog* print_ = nullptr;
    struct ModelWindow {
        WindowRef ref;
        QPointer<QWidget> widget;
    };
    std::vector<ModelWindow> modelWindows_;
    std::optional<WindowRef> modelFront_;  // the model's active window at the last sync
    std::vector<QPointer<QWidget>> order_; // child windows, the active one first
};

} // namespace ide
