#pragma once

// The environment's object model as add-ins see it. Every object is a handle: an add-in may keep
// it as long as it likes; once the thing behind it is gone (a control cut or deleted, a form
// removed, the project reloaded) every call on it throws vbrt::VbError 91 instead of crashing.
// Failures are vbrt::VbError with the language's numbers:
//   9    no property/selected control of that name or index
//   91   the object behind the handle is gone
//   380  a property value refused
//   383  a read-only property written
//   438  the object has no such property (Item on a name the control lacks)
//   53   file not found; 75 file unreadable
//   5    other invalid calls (no form in the designer, unknown cookie, never-saved project)

#include "ide/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ide {

class PropertyCollection;

// One property of a control, of a form or of a font.
class Property {
public:
    virtual ~Property() = default;
    virtual std::string Name() const = 0;
    virtual Value GetValue() const = 0;
    // A refused value throws (380, or 383 for read-only properties) and changes nothing.
    virtual void SetValue(const Value& value) = 0;
    // The property collection of an object-valued property (Font: Name, Size, Bold, Italic,
    // Underline, Strikethrough, Weight, Charset); error 424 for other properties.
    virtual std::shared_ptr<PropertyCollection> ObjectProperties() const = 0;
};

// The properties of a control, of a form or of a font.
class PropertyCollection {
public:
    virtual ~PropertyCollection() = default;
    virtual int Count() const = 0;
    // By name, without regard to letter case; error 438 when there is none.
    virtual std::shared_ptr<Property> Item(const std::string& name) const = 0;
    // By position, 0 to Count() - 1; error 9 outside.
    virtual std::shared_ptr<Property> Item(int index) const = 0;
};

// A control of the form being designed.
class Control {
public:
    virtual ~Control() = default;
    virtual std::shared_ptr<PropertyCollection> Properties() const = 0;
    // The control's class as the form file writes it ("VB.CommandButton").
    virtual std::string ClassName() const = 0;
};

// The selected controls of a form, in the designer's order.
class ControlCollection {
public:
    virtual ~ControlCollection() = default;
    virtual int Count() const = 0;
    // 0 to Count() - 1; error 9 outside.
    virtual std::shared_ptr<Control> Item(int index) const = 0;
};

// A form open in the designer.
class Form {
public:
    virtual ~Form() = default;
    // A snapshot of the selection taken now.
    virtual std::shared_ptr<ControlCollection> SelectedControls() const = 0;
    virtual std::shared_ptr<PropertyCollection> Properties() const = 0;
    // Adds the code of a text file (Windows path) to the end of the form's code module.
    virtual void InsertFile(const std::string& path) = 0;
};

// The project open in the environment.
class Project {
public:
    virtual ~Project() = default;
    // The project file's full Windows path; "" while the project was never saved.
    virtual std::string FileName() const = 0;
    // Adds the form, module or class file at the Windows path; 53 when missing, 75 unreadable.
    virtual void AddFile(const std::string& path) = 0;
    // The form of the active designer window; error 5 when no form is open in the designer.
    virtual std::shared_ptr<Form> ActiveForm() const = 0;
};

// An object whose AfterClick runs when the menu line it is connected to is clicked.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void AfterClick() = 0;
};

class MenuItems;

// A menu entry: a sub-menu or a line.
class MenuEntry {
public:
    virtual ~MenuEntry() = default;
    virtual std::string Caption() const = 0;
};

class SubMenu : public MenuEntry {
public:
    virtual std::shared_ptr<MenuItems> Items() const = 0;
};

class MenuLine : public MenuEntry {
public:
    // Returns the connection's number (never 0).
    virtual std::int32_t ConnectEvents(std::shared_ptr<ClickHandler> handler) = 0;
    // Error 5 for a number not connected to this line.
    virtual void DisconnectEvents(std::int32_t cookie) = 0;
};

// The entries of a menu, in order.
class MenuItems {
public:
    virtual ~MenuItems() = default;
    virtual int Count() const = 0;
    virtual std::shared_ptr<MenuEntry> Item(int index) const = 0; // 0 to Count() - 1
    virtual std::shared_ptr<SubMenu> AddMenu(const std::string& caption) = 0;
    virtual std::shared_ptr<MenuLine> Add(const std::string& caption) = 0;
    // Removes the entry (with everything under it); error 5 when it is not in this menu.
    virtual void Remove(const std::shared_ptr<MenuEntry>& entry) = 0;
    // Removes the first entry with that caption; error 5 when there is none.
    virtual void Remove(const std::string& caption) = 0;
};

// The receiver of the file events; its twelve members in their order. Arguments are passed by
// reference as the environment passes them; a receiver may set the Cancel flags.
class FileEvents {
public:
    virtual ~FileEvents() = default;
    virtual void AfterWriteFile(std::string& FileName, std::int16_t& Success) = 0;
    virtual void AfterAddFile(std::string& FileName) = 0;
    virtual void AfterChangeFileName(std::int16_t& FileType, std::string& NewName,
                                     std::string& OldName) = 0;
    virtual void AfterClick() = 0;
    virtual void AfterCloseFile(std::vector<std::string>& FileNames) = 0;
    virtual void AfterRemoveFile(std::string& FileName) = 0;
    virtual void BeforeLoadFile(std::vector<std::string>& FileNames) = 0;
    virtual void DoGetAddFileName(std::vector<std::string>& FileNames, bool& CancelDefault) = 0;
    virtual void DoGetOpenProjectName(std::string& ProjectName, bool& CancelDefault) = 0;
    virtual void LogChange(std::string& sFunction, std::string& sFN) = 0;
    virtual void RequestChangeFileName(std::int16_t& FileType, std::string& NewName,
                                       std::string& OldName, bool& Cancel) = 0;
    virtual void RequestWriteFile(std::string& FileName, bool& Cancel) = 0;
};

// The file-control object: where file-event receivers connect.
class FileControl {
public:
    virtual ~FileControl() = default;
    virtual std::int32_t ConnectEvents(std::shared_ptr<FileEvents> receiver) = 0;
    virtual void DisconnectEvents(std::int32_t cookie) = 0; // error 5 for an unknown number
};

// The application object handed to an add-in's ConnectAddIn.
class Application {
public:
    virtual ~Application() = default;
    virtual std::shared_ptr<Project> ActiveProject() const = 0;
    virtual std::shared_ptr<FileControl> FileControlObject() const = 0;
    // The Add-Ins menu; its Items() take the add-ins' sub-menus.
    virtual std::shared_ptr<SubMenu> AddInMenu() const = 0;
    // Reads the active project again from its files, dropping unsaved changes. projectFile ""
    // means the project's own file; discardChanges must be true (error 5 otherwise when there are
    // unsaved changes). Error 5 for a never-saved project; file errors as their numbers.
    virtual void ReloadActiveProject(const std::string& projectFile, bool discardChanges) = 0;
};

} // namespace ide
