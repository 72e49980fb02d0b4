#pragma once

#include "ide/addinmenu.h"
#include "ide/extensibility.h"
#include "ide/projectdata.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ide {

// The window kinds of the model: a form's designer and a component's code window.
enum class WindowKind { Designer, Code };

struct WindowRef {
    WindowKind kind = WindowKind::Code;
    std::shared_ptr<Component> component;
    bool operator==(const WindowRef& other) const = default;
};

// What a component's code window shows: one section (a procedure, or the declarations for
// ""), and the selection as offsets in that section's text (anchor and caret; equal for an
// empty selection).
struct CodeView {
    std::string procedure;
    // Which section of that name: its kind and place ("" when known by its name alone).
    std::string kind;
    size_t nth = 0;
    size_t anchor = 0;
    size_t caret = 0;
    size_t SelStart() const { return anchor < caret ? anchor : caret; }
    size_t SelLength() const { return anchor < caret ? caret - anchor : anchor - caret; }
};

// What changed, for the windows that show the model.
enum class Change {
    Project,    // opened, closed, reloaded, renamed
    Components, // added or removed
    Code,       // a component's code
    Design,     // a form's description (properties, controls)
    Selection,  // a designer's selection
    Windows,    // opened, closed, activated
    View,       // a code window's procedure or selection
    Menus,      // the Add-Ins menu
};

// The result of writing one component.
struct SaveResult {
    bool ok = false;
    std::vector<std::string> files; // full Windows paths written (or tried), the .frx included
    std::string message;            // why it failed
};

// The development environment's state and operations, without windows: the project and its
// components, the open designers and code windows, the code windows' views and the designers'
// selections, the control clipboard, the file events and the Add-Ins menu. The windows
// subscribe and show it; keystrokes and menus call these operations.
class Environment {
public:
    Environment();
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The application object handed to add-ins.
    std::shared_ptr<Application> ApplicationObject();

    // Notifications: called after each change.
    int Subscribe(std::function<void(Change)> listener);
    void Unsubscribe(int id);

    // Messages of the last operations (bad input, failed writes), each naming the file and,
    // for bad input, the line. Taking them empties the list.
    std::vector<std::string> TakeMessages();
    const std::vector<std::string>& Messages() const { return messages_; }

    // ----- project -----
    // Opens the project file (Windows path; .vbp or .mak). Calls DoGetOpenProjectName first.
    // Components that cannot be read are reported and left out or opened as far as they go.
    // Returns false when the project file itself cannot be read (the old project stays).
    bool OpenProject(const std::string& path);
    void NewProject();
    void CloseProject();
    ProjectData& Project() { return project_; }
    const ProjectData& Project() const { return project_; }
    std::vector<std::shared_ptr<Component>> Components() const { return project_.components; }
    std::shared_ptr<Component> FindComponent(const std::string& name) const;
    std::string ProjectName() const { return project_.Name(); }

    // Adds a form, module or class file (Windows path) to the project. Throws 53 when missing,
    // 75 when unreadable; bad content opens as far as it goes, with messages.
    std::shared_ptr<Component> AddFile(const std::string& path);
    // Takes the component out of the project and closes its windows; its file stays on disk.
    void RemoveComponent(const std::shared_ptr<Component>& component);
    // Reads the project again from its files (projectFile "" for its own). Throws 5 for a
    // never-saved project.
    void Reload(const std::string& projectFile = "");
    // Adds a new empty form, module or class (never saved).
    std::shared_ptr<Component> NewComponent(ComponentKind kind);

    // ----- files -----
    // Writes the component (a form with its .frx) through the safe replace; each file written
    // gets AfterWriteFile with its full name and Success -1, or 0 when the write failed.
    // A never-saved or incomplete component is not written (ok false, no event).
    SaveResult SaveComponent(const std::shared_ptr<Component>& component);
    SaveResult SaveComponentAs(const std::shared_ptr<Component>& component,
                               const std::string& path);
    SaveResult SaveProject();
    SaveResult SaveProjectAs(const std::string& path);
    // The files a save of the component (or of the project) would write that another program
    // changed since the environment read or wrote them.
    std::vector<std::string> ChangedOnDisk(const std::shared_ptr<Component>& component) const;
    bool ProjectChangedOnDisk() const;

    // ----- windows -----
    // Open windows, front (active) first.
    const std::vector<WindowRef>& Windows() const { return windows_; }
    std::optional<WindowRef> ActiveWindow() const;
    void OpenWindow(const WindowRef& window); // opens or brings forward; the active one
    void CloseWindow(const WindowRef& window);
    // The component of the active window; else the one selected in the project window.
    std::shared_ptr<Component> ActiveComponent() const;
    void SetProjectSelection(const std::shared_ptr<Component>& component);
    std::shared_ptr<Component> ProjectSelection() const { return projectSelection_.lock(); }
    // The component of the active designer, nullptr when none.
    std::shared_ptr<Component> ActiveForm() const;

    // ----- code windows -----
    CodeView& View(const std::shared_ptr<Component>& component);
    // Opens the component's code window showing procedure ("" declarations); the procedure
    // shown so far goes to the last positions.
    void ShowCode(const std::shared_ptr<Component>& component, const std::string& procedure);
    // The same for the section of that index (the procedure list's choice).
    void ShowSection(const std::shared_ptr<Component>& component, size_t section);
    // The index of the section the component's code window shows.
    size_t ShownSection(const std::shared_ptr<Component>& component) const;
    void SetSelection(const std::shared_ptr<Component>& component, size_t anchor, size_t caret);
    // The text of the section the component's code window shows.
    std::string ShownText(const std::shared_ptr<Component>& component) const;
    // Offsets of that text in the whole code.
    size_t ShownStart(const std::shared_ptr<Component>& component) const;
    // Replaces the selection of the active code window with text (pasting), one Undo step.
    void ReplaceSelection(const std::string& text);
    // Replaces length characters from offset from of the section the component's code window
    // shows; typing joins the last Undo step when it goes on where that one ended.
    void EditText(const std::shared_ptr<Component>& component, size_t from, size_t length,
                  const std::string& text, bool typing);
    // Takes back the last change of the active code window's code, or does again the last one
    // taken back; false when there is none.
    bool Undo();
    bool Redo();
    // Edit menu on the active window: in a code window the selected text (Copy with an empty
    // selection leaves the clipboard alone); in a designer the selected controls.
    void EditCopy();
    void EditCut();
    void EditPaste();
    // Ctrl+Home then Ctrl+Shift+End: selects the whole section shown.
    void SelectAllShown();
    // F7: the code window of the active designer's form (or of the active component).
    void ShowActiveFormCode();
    // Ctrl+Shift+F2: back to the last position; false when there is none.
    bool LastPosition();
    // Finds text after the selection in the active code window's component (letter case
    // ignored), wrapping around; selects it and shows its section. False when not found.
    bool FindNext(const std::string& text);
    // The word at the caret of the active code window ("" when none).
    std::string WordAtCaret() const;
    // The code as printed: declarations and every procedure.
    std::string CodeText(const std::shared_ptr<Component>& component) const;

    // ----- designers -----
    void ShowDesigner(const std::shared_ptr<Component>& form);
    // Control clipboard: the selected controls with the controls nested in them go to the
    // clipboard in the environment's private format; Cut takes them off the form (their event
    // procedures stay in the code as general procedures); Paste puts them on the active form.
    void CopyControls();
    void CutControls();
    void PasteControls();
    // Marks the component changed and notifies (used by windows that edit a design directly);
    // a Selection change only notifies.
    void Touch(const std::shared_ptr<Component>& component, Change change);

    // ----- Add-Ins menu -----
    MenuNode& AddInsMenu() { return *addInsMenu_; }
    std::shared_ptr<MenuNode> AddInsMenuPtr() { return addInsMenu_; }
    // Runs AfterClick of every handler connected to the line.
    void ClickMenuLine(MenuNode& line);

    // ----- file events -----
    // Connected receivers, for the application object.
    std::int32_t ConnectFileEvents(std::shared_ptr<FileEvents> receiver);
    void DisconnectFileEvents(std::int32_t cookie);
    std::int32_t NextCookie() { return ++lastCookie_; }
    // For the application object: after it changed the menus or a component's code.
    void NotifyMenus();
    void NotifyCode(const std::shared_ptr<Component>& component);

    // The private clipboard format of copied controls.
    static constexpr const char* kControlFormat = "application/x-mendwright-controls";

private:
    struct LastPositionEntry {
        std::weak_ptr<Component> component;
        SectionKey section;
        size_t caret = 0;
    };
    void Notify(Change change);
    void Message(const std::string& text);
    void MarkModified(Component& component);
    std::shared_ptr<Component> ReadComponentFile(const std::string& path, ComponentKind kind,
                                                 const std::string& listedName,
                                                 bool librariesListed);
    bool LoadProjectFile(const std::string& path, ProjectData& into);
    void ForgetComponent(const std::shared_ptr<Component>& component);
    void WireComponent(const std::shared_ptr<Component>& component);
    bool WriteFile(const std::string& path, const std::string& bytes);
    void FireAfterWriteFile(const std::string& path, bool success);
    bool FireRequestWriteFile(const std::string& path);
    std::shared_ptr<Component> ActiveCodeComponent() const;
    // Shows the selection given in offsets of the whole code: in that section when it holds
    // it, else in the section that does.
    void ShowOffsets(const std::shared_ptr<Component>& component, size_t section, size_t anchor,
                     size_t caret);
    // Undo (back) or Redo of the active code window's next step.
    bool TakeStep(bool back);

    ProjectData project_;
    std::vector<WindowRef> windows_;
    std::weak_ptr<Component> projectSelection_;
    std::map<const Component*, CodeView> views_;
    std::vector<LastPositionEntry> lastPositions_;
    std::shared_ptr<MenuNode> addInsMenu_;
    std::vector<std::pair<std::int32_t, std::shared_ptr<FileEvents>>> fileReceivers_;
    std::vector<std::pair<int, std::function<void(Change)>>> listeners_;
    std::vector<std::string> messages_;
    std::shared_ptr<int> alive_; // handles of the application object watch it
    std::shared_ptr<Application> application_;
    std::int32_t lastCookie_ = 0;
    int lastListener_ = 0;
};

} // namespace ide
