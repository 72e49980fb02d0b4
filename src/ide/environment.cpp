/*
 * Holds the open project and carries out what the environment does to it: reading and saving
 * files, ordering windows, editing code, moving controls through the clipboard and telling file
 * event receivers. Methods change the state first and then call Notify, so listeners find it new.
 * Edits in a code window pass through EditText or TakeStep, which keep text, history and view in
 * step. The front of windows_ is the active window; views_ is keyed by component address, so a
 * component that leaves must take its view along. Many file errors become messages for
 * TakeMessages; others are raised to the caller.
 */
#include "ide/environment.h"

#include "ide/automation.h"
#include "ide/clipboardio.h"
#include "ide/controlclipboard.h"
#include "ide/diskio.h"
#include "ide/files/codefile.h"
#include "ide/files/formfile.h"
#include "ide/files/projectfile.h"
#include "ide/textutil.h"
#include "platform/dialogs.h"
#include "vbrt/error.h"

#include <algorithm>
#include <cctype>

namespace ide {

namespace {

// The extension decides, in either case of letters. No value means the file can't be a component:
// AddFile raises an error for it, LoadProjectFile leaves a message and goes on.
std::optional<ComponentKind> KindOfFile(const std::string& path) {
    if (EndsWithNoCase(path, ".frm"))
        return ComponentKind::Form;
    if (EndsWithNoCase(path, ".bas"))
        return ComponentKind::Module;
    if (EndsWithNoCase(path, ".cls"))
        return ComponentKind::Class;
    return std::nullopt;
}

std::string BaseWithoutExtension(const std::string& path) {
    // The last dot counts, so a.b.frm gives a.b. With no dot rfind returns npos and substr keeps
    // the whole name.
    std::string base = BaseName(path);
    return base.substr(0, base.rfind('.'));
}

// Lines end in CR LF in the environment's code.
std::string ToCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a line feed without a carriage return before it gets one, so text that already has
        // CR LF passes unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

bool WordChar(char c) {
    // isalnum is undefined for negative values, which a plain char above 127 can have; the cast
    // prevents that.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

Environment::Environment()
    : addInsMenu_(std::make_shared<MenuNode>()), alive_(std::make_shared<int>(0)) {
    addInsMenu_->caption = "&Add-Ins";
    addInsMenu_->subMenu = true;
}

Environment::~Environment() {
    // The token shared with MakeApplication is let go first, since clearing the list may run the
    // receivers' destructors.
    alive_.reset();
    fileReceivers_.clear();
}

std::shared_ptr<Application> Environment::ApplicationObject() {
    if (!application_)
        application_ = MakeApplication(*this, alive_);
    return application_;
}

int Environment::Subscribe(std::function<void(Change)> listener) {
    listeners_.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
}

void Environment::Unsubscribe(int id) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

void Environment::Notify(Change change) {
    // Listeners may subscribe or unsubscribe while they are called, which would invalidate an
    // iteration over listeners_ itself. One that is removed during the round is still called in
    // it.
    auto copy = listeners_;
    for (auto& [id, listener] : copy)
        listener(change);
}

void Environment::Message(const std::string& text) {
    messages_.push_back(text);
}

std::vector<std::string> Environment::TakeMessages() {
    std::vector<std::string> out;
    out.swap(messages_);
    return out;
}

void Environment::MarkModified(Component& component) {
    component.modified = true;
}

void Environment::Touch(const std::shared_ptr<Component>& component, Change change) {
    if (change == Change::Design && component && component->design && component->design->onChange) {
        component->design->Changed(); // marks it changed and notifies
        return;
    }
    if (component && change != Change::Selection) // selecting changes nothing to save
        MarkModified(*component);
    Notify(change);
}

void Environment::WireComponent(const std::shared_ptr<Component>& component) {
    if (!component->design)
        return;
    // The callback is stored inside the component's own design. A shared pointer here would make
    // the component own itself and never be freed.
    std::weak_ptr<Component> weak = component;
    component->design->onChange = [this, weak] {
        auto c = weak.lock();
        if (!c)
            return;
        MarkModified(*c);
        // The form's name follows its Name property.
        const std::string& rootName = c->design->Root().Name();
        // The name is kept in two places, the component and the VB_Name attribute line; both
        // follow the root, so a form renamed frmMain is saved with Attribute VB_Name = "frmMain".
        if (c->name != rootName) {
            c->name = rootName;
            for (std::string& line : c->design->attributes)
                if (TrimWhiteStart(line).rfind("Attribute VB_Name", 0) == 0)
                    line = "Attribute VB_Name = \"" + rootName + "\"";
        }
        Notify(Change::Design);
    };
}

// ----- project -----

std::shared_ptr<Component> Environment::ReadComponentFile(const std::string& path,
                                                          ComponentKind kind,
                                                          const std::string& listedName,
                                                          bool librariesListed) {
    std::string bytes = disk::ReadBytes(path);
    std::unique_ptr<Component> c;
    if (kind == ComponentKind::Form) {
        c = ReadFormFile(bytes, path, messages_, librariesListed);
        if (!c->design->frxFileName.empty()) {
            std::string frxPath = FolderOf(path) + c->design->frxFileName;
            try {
                c->design->frx = disk::ReadBytes(frxPath);
                c->onDisk[frxPath] = disk::Digest(c->design->frx);
            } catch (const vbrt::VbError& e) {
                Message(path + ": " + e.description());
                // SaveComponent refuses an incomplete component, so the form is not written
                // without the data its properties point to.
                c->incomplete = true;
            }
        }
    } else {
        c = ReadCodeFile(bytes, kind, path,
                         listedName.empty() ? BaseWithoutExtension(path) : listedName, messages_);
    }
    c->path = path;
    // The digest is of the bytes as read, before parsing; ChangedOnDisk compares the file with it
    // later.
    c->onDisk[path] = disk::Digest(bytes);
    std::shared_ptr<Component> shared(std::move(c));
    WireComponent(shared);
    return shared;
}

bool Environment::LoadProjectFile(const std::string& path, ProjectData& into) {
    // Fills the caller's data and leaves project_ alone, so a project file that can't be read
    // costs the open project nothing. A fault in one component file becomes a message and the
    // others still load.
    std::string bytes = disk::ReadBytes(path);
    into.path = path;
    into.onDisk = disk::Digest(bytes);
    ReadProjectFile(bytes, EndsWithNoCase(path, ".mak"), into);
    std::vector<std::string> names;
    std::string folder = FolderOf(path);
    for (const auto& line : into.lines)
        if (!line.componentFile.empty())
            names.push_back(ResolveAgainst(folder, line.componentFile));
    // The loop runs over a copy, here and in the other file events, because a receiver may connect
    // or disconnect during its call. Receivers get the names before any component file is read.
    for (auto& [cookie, receiver] : std::vector(fileReceivers_))
        receiver->BeforeLoadFile(names);
    if (std::none_of(into.lines.begin(), into.lines.end(),
                     [](const ProjectData::Line& line) { return !line.componentFile.empty(); }))
        Message(path + ": lists no form or module");
    std::vector<std::string> unopened = UnopenedComponents(into);
    if (!unopened.empty()) {
        std::string list;
        for (const std::string& file : unopened)
            list += (list.empty() ? "" : ", ") + file;
        Message(path + ": kept in the project but not opened here: " + list);
    }
    bool libraries = ListsLibraries(into);
    std::vector<std::string> loaded;
    for (size_t i = 0; i < into.lines.size(); ++i) {
        const auto& line = into.lines[i];
        if (line.componentFile.empty())
            continue;
        std::string full = ResolveAgainst(folder, line.componentFile);
        auto kind = KindOfFile(full);
        if (!kind) {
            Message(path + "(" + std::to_string(i + 1) +
                    "): not a form, module or class: " + line.componentFile);
            continue;
        }
        if (std::any_of(loaded.begin(), loaded.end(),
                        [&](const std::string& l) { return EqualsNoCase(l, full); })) {
            Message(path + "(" + std::to_string(i + 1) +
                    "): listed twice, opened once: " + line.componentFile);
            continue;
        }
        loaded.push_back(full);
        std::string listedName;
        // Takes the name between = and the semicolon: "Module=modMain; modMain.bas" has them at 6
        // and 14, so seven characters from 7 give modMain. A line without a semicolon leaves the
        // name empty, and the file name serves for a code file.
        size_t eq = line.raw.find('=');
        size_t semi = line.raw.find(';');
        if (eq != std::string::npos && semi != std::string::npos && semi > eq)
            listedName = std::string(TrimWhite(line.raw.substr(eq + 1, semi - eq - 1)));
        try {
            into.components.push_back(ReadComponentFile(full, *kind, listedName, libraries));
        } catch (const vbrt::VbError& e) {
            Message(path + "(" + std::to_string(i + 1) + "): " + e.description());
        }
    }
    return true;
}

bool Environment::OpenProject(const std::string& path) {
    std::string name = path;
    bool cancel = false;
    for (auto& [cookie, receiver] : std::vector(fileReceivers_))
        receiver->DoGetOpenProjectName(name, cancel);
    // Loaded aside and moved in at the end: if the project file can't be read, the method returns
    // false and the project open before stays as it was.
    ProjectData fresh;
    try {
        LoadProjectFile(path, fresh);
    } catch (const vbrt::VbError& e) {
        Message(path + ": " + e.description());
        return false;
    }
    CloseProject();
    project_ = std::move(fresh);
    platform::dialogs::SetFileFolder(FolderOf(project_.path)); // file dialogs open there
    Notify(Change::Project);
    return true;
}

void Environment::NewProject() {
    CloseProject();
    Notify(Change::Project);
}

void Environment::CloseProject() {
    // Collected before project_ is emptied, for the receivers get the paths of what was closed.
    // Nothing is saved here; unsaved changes go with the project.
    std::vector<std::string> names;
    for (const auto& c : project_.components)
        if (!c->path.empty())
            names.push_back(c->path);
    if (!project_.components.empty() || !project_.path.empty())
        for (auto& [cookie, receiver] : std::vector(fileReceivers_))
            receiver->AfterCloseFile(names);
    // views_ holds component addresses and windows_ holds components, so both go before the
    // project that owns them is replaced.
    windows_.clear();
    views_.clear();
    lastPositions_.clear();
    projectSelection_.reset();
    project_ = ProjectData{};
    Notify(Change::Windows);
}

std::shared_ptr<Component> Environment::FindComponent(const std::string& name) const {
    return project_.Find(name);
}

std::shared_ptr<Component> Environment::AddFile(const std::string& path) {
    auto kind = KindOfFile(path);
    if (!kind)
        vbrt::Raise(5, "Not a form, module or class file: " + path);
    if (!disk::Exists(path))
        vbrt::Raise(53, "File not found: " + path);
    for (const auto& c : project_.components)
        if (EqualsNoCase(c->path, path))
            vbrt::Raise(5, "The file is already in the project: " + path);
    // A form added to a project never read from a file is read as one opened alone.
    bool alone = project_.path.empty() && project_.lines.empty();
    auto component = ReadComponentFile(path, *kind, "", alone || ListsLibraries(project_));
    // A name can stand inside the file, so the conflict shows after reading. The component is not
    // in the project yet, and raising here leaves the project as it was.
    if (project_.Find(component->name))
        vbrt::Raise(5, "Name conflicts with an existing component: " + component->name);
    project_.components.push_back(component);
    project_.modified = true;
    std::string name = path;
    for (auto& [cookie, receiver] : std::vector(fileReceivers_))
        receiver->AfterAddFile(name);
    Notify(Change::Components);
    return component;
}

void Environment::ForgetComponent(const std::shared_ptr<Component>& component) {
    std::erase_if(windows_, [&](const WindowRef& w) { return w.component == component; });
    // A component made later could get the same address and would inherit this view. Entries in
    // lastPositions_ can stay, as LastPosition skips components outside the project.
    views_.erase(component.get());
    if (projectSelection_.lock() == component)
        projectSelection_.reset();
}

void Environment::RemoveComponent(const std::shared_ptr<Component>& component) {
    auto it = std::find(project_.components.begin(), project_.components.end(), component);
    if (it == project_.components.end())
        return;
    ForgetComponent(component);
    project_.components.erase(it);
    DropComponentLines(project_, component->path);
    project_.modified = true;
    // Someone may still hold the component; without its callback, later changes to its design no
    // longer reach this environment, which the callback points to.
    if (component->design)
        component->design->onChange = nullptr;
    std::string name = component->path;
    for (auto& [cookie, receiver] : std::vector(fileReceivers_))
        receiver->AfterRemoveFile(name);
    Notify(Change::Components);
    Notify(Change::Windows);
}

void Environment::Reload(const std::string& projectFile) {
    std::string path = projectFile.empty() ? project_.path : projectFile;
    if (path.empty())
        vbrt::Raise(5, "The project has never been saved");
    ProjectData fresh;
    // Load errors leave through here to the caller, unlike in OpenProject, and before
    // CloseProject, so the open project survives them.
    LoadProjectFile(path, fresh);
    CloseProject();
    project_ = std::move(fresh);
    Notify(Change::Project);
}

std::shared_ptr<Component> Environment::NewComponent(ComponentKind kind) {
    auto c = std::make_shared<Component>();
    c->kind = kind;
    auto nameFor = [&](const std::string& base) {
        // Takes the first free number: with Form1 and Form3 in the project a new form becomes
        // Form2.
        for (int n = 1;; ++n)
            if (!project_.Find(base + std::to_string(n)))
                return base + std::to_string(n);
    };
    switch (kind) {
    case ComponentKind::Form: {
        c->name = nameFor("Form");
        auto root = std::make_shared<DesignControl>(IntrinsicKind("Form"), c->name);
        root->SetEntryValue("Caption", "\"" + c->name + "\"");
        c->design = std::make_unique<FormDesign>(root);
        c->design->preamble = {"VERSION 4.00"};
        c->design->attributes = {"Attribute VB_Name = \"" + c->name + "\"",
                                 "Attribute VB_Creatable = False", "Attribute VB_Exposed = False"};
        break;
    }
    case ComponentKind::Module:
        c->name = nameFor("Module");
        c->header = {"Attribute VB_Name = \"" + c->name + "\""};
        break;
    case ComponentKind::Class:
        c->name = nameFor("Class");
        c->header = {"VERSION 1.0 CLASS",
                     "BEGIN",
                     "  MultiUse = -1  'True",
                     "END",
                     "Attribute VB_Name = \"" + c->name + "\"",
                     "Attribute VB_Creatable = True",
                     "Attribute VB_Exposed = False"};
        break;
    }
    c->modified = true;
    WireComponent(c);
    project_.components.push_back(c);
    project_.modified = true;
    Notify(Change::Components);
    return c;
}

// ----- files -----

bool Environment::FireRequestWriteFile(const std::string& path) {
    bool cancel = false;
    std::string name = path;
    for (auto& [cookie, receiver] : std::vector(fileReceivers_))
        receiver->RequestWriteFile(name, cancel);
    return !cancel;
}

void Environment::FireAfterWriteFile(const std::string& path, bool success) {
    for (auto& [cookie, receiver] : std::vector(fileReceivers_)) {
        // A fresh copy for each receiver, so a change made by one does not reach the next. Success
        // goes out as -1, the Basic value of True.
        std::string name = path;
        std::int16_t ok = success ? -1 : 0;
        receiver->AfterWriteFile(name, ok);
    }
}

bool Environment::WriteFile(const std::string& path, const std::string& bytes) {
    try {
        disk::WriteSafely(path, bytes);
        return true;
    } catch (const vbrt::VbError& e) {
        Message(path + ": " + e.description());
        return false;
    }
}

SaveResult Environment::SaveComponent(const std::shared_ptr<Component>& component) {
    SaveResult result;
    if (!component)
        return result;
    if (component->path.empty()) {
        result.message = component->name + " has never been saved";
        return result;
    }
    // Writing a component that was read in part would replace the whole file with that part.
    if (component->incomplete) {
        result.message = component->binary
                             ? BinaryFormatMessage(component->path)
                             : component->path + " was not read completely and is not written";
        Message(result.message);
        return result;
    }
    // All bytes are produced before anything is asked or written, so an error while producing them
    // leaves the disk untouched.
    std::vector<std::pair<std::string, std::string>> writes;
    if (component->IsForm()) {
        writes.emplace_back(component->path, WriteFormFile(*component));
        const FormDesign& d = *component->design;
        if (!d.frxFileName.empty() && !d.frx.empty())
            writes.emplace_back(FolderOf(component->path) + d.frxFileName, d.frx);
    } else {
        writes.emplace_back(component->path, WriteCodeFile(*component));
    }
    // A form and its companion go together: both or neither.
    for (const auto& [path, bytes] : writes) {
        // One refusal for either file ends the save before WriteTogether, and modified stays as it
        // was.
        if (!FireRequestWriteFile(path)) {
            result.message = path + ": writing cancelled";
            Notify(Change::Components);
            return result;
        }
    }
    for (const auto& [path, bytes] : writes)
        result.files.push_back(path);
    try {
        disk::WriteTogether(writes);
        result.ok = true;
        // Without fresh digests ChangedOnDisk would report this save as a change from outside.
        for (const auto& [path, bytes] : writes)
            component->onDisk[path] = disk::Digest(bytes);
    } catch (const vbrt::VbError& e) {
        result.message = component->path + ": " + e.description();
        Message(result.message);
    }
    // Sent after a failed write too, with the one result that holds for both files.
    for (const auto& [path, bytes] : writes)
        FireAfterWriteFile(path, result.ok);
    if (result.ok)
        component->modified = false;
    Notify(Change::Components);
    return result;
}

SaveResult Environment::SaveComponentAs(const std::shared_ptr<Component>& component,
                                        const std::string& path) {
    if (component->IsForm()) {
        FormDesign& d = *component->design;
        // A form's properties name its companion file, as in "Old.frx":0000. Saved as New.frm, the
        // reference becomes "New.frx":0000; what follows the colon is kept, since the companion's
        // bytes don't change.
        std::string newFrx = BaseWithoutExtension(path) + ".frx";
        if (!d.frxFileName.empty() && !EqualsNoCase(d.frxFileName, newFrx)) {
            std::string oldRef = "\"" + d.frxFileName + "\":";
            std::string newRef = "\"" + newFrx + "\":";
            std::function<void(PropertyEntry&)> fix = [&](PropertyEntry& e) {
                if (e.IsGroup())
                    for (PropertyEntry& i : e.Items())
                        fix(i);
                size_t p = e.value.find(oldRef);
                // The reference must start the value or follow a single character, so the same
                // text deeper in a string is left alone.
                if (p != std::string::npos && p <= 1) {
                    e.value.replace(p, oldRef.size(), newRef);
                    e.SetRaw("");
                }
            };
            std::vector<DesignControl*> all = d.AllControls();
            all.push_back(&d.Root());
            for (DesignControl* c : all)
                for (PropertyEntry& e : c->properties)
                    fix(e);
            d.frxFileName = newFrx;
        }
    }
    // Needs the old path, so it comes before the assignment. This changes the project's lines in
    // memory; the project file follows with SaveProject.
    MoveComponentLines(project_, *component, component->path, path);
    component->path = path;
    project_.modified = true;
    return SaveComponent(component);
}

SaveResult Environment::SaveProject() {
    SaveResult result;
    if (project_.path.empty()) {
        result.message = "The project has never been saved";
        return result;
    }
    if (!FireRequestWriteFile(project_.path)) {
        result.message = project_.path + ": writing cancelled";
        return result;
    }
    result.files.push_back(project_.path);
    std::string written = WriteProjectFile(project_);
    result.ok = WriteFile(project_.path, written);
    FireAfterWriteFile(project_.path, result.ok);
    if (result.ok) {
        project_.modified = false;
        project_.onDisk = disk::Digest(written);
        // Lines now stand as written.
        std::string bytes = written;
        ProjectData reread;
        ReadProjectFile(bytes, project_.mak, reread);
        project_.lines = reread.lines;
    } else {
        result.message = project_.path + ": the file could not be written";
    }
    return result;
}

SaveResult Environment::SaveProjectAs(const std::string& path) {
    if (!EqualsNoCase(path, project_.path))
        project_.onDisk = 0;
    project_.path = path;
    Notify(Change::Project);
    return SaveProject();
}

std::vector<std::string>
Environment::ChangedOnDisk(const std::shared_ptr<Component>& component) const {
    std::vector<std::string> changed;
    if (!component || component->path.empty())
        return changed;
    std::vector<std::string> files = {component->path};
    if (component->IsForm() && !component->design->frxFileName.empty())
        files.push_back(FolderOf(component->path) + component->design->frxFileName);
    // Files without a recorded digest, such as a companion that couldn't be read, are not
    // reported.
    for (const std::string& file : files)
        for (const auto& [path, digest] : component->onDisk)
            if (EqualsNoCase(path, file) && disk::ChangedSince(file, digest))
                changed.push_back(file);
    return changed;
}

bool Environment::ProjectChangedOnDisk() const {
    return !project_.path.empty() && disk::ChangedSince(project_.path, project_.onDisk);
}

// ----- windows -----

std::optional<WindowRef> Environment::ActiveWindow() const {
    if (windows_.empty())
        return std::nullopt;
    return windows_.front();
}

void Environment::OpenWindow(const WindowRef& window) {
    // Erased and put in front, a window already open moves up instead of appearing twice. This
    // order is what ActiveWindow and ActiveForm read.
    std::erase(windows_, window);
    windows_.insert(windows_.begin(), window);
    Notify(Change::Windows);
}

void Environment::CloseWindow(const WindowRef& window) {
    std::erase(windows_, window);
    Notify(Change::Windows);
}

std::shared_ptr<Component> Environment::ActiveComponent() const {
    if (!windows_.empty())
        return windows_.front().component;
    return projectSelection_.lock();
}

void Environment::SetProjectSelection(const std::shared_ptr<Component>& component) {
    projectSelection_ = component;
    Notify(Change::Selection);
}

std::shared_ptr<Component> Environment::ActiveForm() const {
    // Front to back, so a designer behind a code window still counts as the active form.
    for (const WindowRef& w : windows_)
        if (w.kind == WindowKind::Designer)
            return w.component;
    return nullptr;
}

std::shared_ptr<Component> Environment::ActiveCodeComponent() const {
    if (!windows_.empty() && windows_.front().kind == WindowKind::Code)
        return windows_.front().component;
    return nullptr;
}

void Environment::ShowDesigner(const std::shared_ptr<Component>& form) {
    if (!form || !form->IsForm())
        return;
    OpenWindow({WindowKind::Designer, form});
}

// ----- code windows -----

CodeView& Environment::View(const std::shared_ptr<Component>& component) {
    return views_[component.get()];
}

namespace {
size_t SectionIndex(const Component& c, const CodeView& v) {
    // An empty procedure means section 0. With a kind the full key is looked up, otherwise the
    // name; a section that no longer exists falls back to 0.
    if (v.procedure.empty())
        return 0;
    if (!v.kind.empty())
        return c.code.Find(SectionKey{v.procedure, v.kind, v.nth}).value_or(0);
    return c.code.Find(v.procedure).value_or(0);
}

// The view shows the section: it is known by its key from now on.
void ShowIn(CodeView& v, const Component& c, size_t section) {
    // An index shifts when an edit adds or removes an earlier section, while the name and kind
    // still find it.
    SectionKey key = c.code.KeyOf(section);
    v.procedure = key.name;
    v.kind = key.kind;
    v.nth = key.nth;
}
} // namespace

std::string Environment::ShownText(const std::shared_ptr<Component>& component) const {
    auto it = views_.find(component.get());
    CodeView v = it == views_.end() ? CodeView{} : it->second;
    return component->code.SectionText(SectionIndex(*component, v));
}

size_t Environment::ShownStart(const std::shared_ptr<Component>& component) const {
    // Added to an offset in the view, this gives the offset in the component's whole text, which
    // Replace and the history use.
    return component->code.Sections()[ShownSection(component)].start;
}

size_t Environment::ShownSection(const std::shared_ptr<Component>& component) const {
    auto it = views_.find(component.get());
    return it == views_.end() ? 0 : SectionIndex(*component, it->second);
}

void Environment::ShowCode(const std::shared_ptr<Component>& component,
                           const std::string& procedure) {
    if (!component)
        return;
    // A section of that name already shown stays (it may be the second of that name).
    auto index = component->code.Find(procedure);
    const size_t shown = ShownSection(component);
    if (index && shown != 0 &&
        EqualsNoCase(component->code.Sections()[shown].name,
                     component->code.Sections()[*index].name))
        index = shown;
    ShowSection(component, index.value_or(0));
}

void Environment::ShowSection(const std::shared_ptr<Component>& component, size_t section) {
    if (!component)
        return;
    // The place being left is noted before the view changes, and only when the jump leads to
    // another section or component. The caret is stored relative to its section, as in the view.
    if (auto active = ActiveCodeComponent()) {
        const CodeView& v = View(active);
        if (active != component || ShownSection(active) != section)
            lastPositions_.push_back({active, active->code.KeyOf(ShownSection(active)), v.caret});
    }
    CodeView& view = View(component);
    // A view whose procedure is gone also resolves to section 0. Its procedure is then not empty
    // while section is 0, so it does not count as shown and the caret starts at 0 instead of at an
    // offset from the lost section.
    const bool shown =
        ShownSection(component) == section && view.procedure.empty() == (section == 0);
    ShowIn(view, *component, section);
    if (!shown)
        view.anchor = view.caret = 0;
    OpenWindow({WindowKind::Code, component});
    Notify(Change::View);
}

void Environment::SetSelection(const std::shared_ptr<Component>& component, size_t anchor,
                               size_t caret) {
    size_t length = ShownText(component).size();
    CodeView& v = View(component);
    v.anchor = std::min(anchor, length);
    v.caret = std::min(caret, length);
    Notify(Change::View);
}

void Environment::ReplaceSelection(const std::string& text) {
    auto c = ActiveCodeComponent();
    if (!c)
        return;
    const CodeView& v = View(c);
    EditText(c, v.SelStart(), v.SelLength(), text, false);
}

void Environment::EditText(const std::shared_ptr<Component>& c, size_t from, size_t length,
                           const std::string& text, bool typing) {
    CodeView& v = View(c);
    size_t start = ShownStart(c);
    size_t shownLength = ShownText(c).size();
    // Offsets come relative to the section and are clamped to it: with 10 characters shown, from 8
    // and length 5 give 8 and 2, so the edit can't reach into the next section.
    size_t selStart = std::min(from, shownLength);
    size_t selLength = std::min(length, shownLength - selStart);
    std::string insert = ToCrLf(text);
    // Text that ends a section's last line stays on a line of its own: the next section's first
    // line never takes it in.
    const size_t end = start + selStart + selLength;
    const std::string& all = c->code.Text();
    size_t keptLineEnd = 0;
    if (selStart + selLength == shownLength && end < all.size()) {
        const size_t at = start + selStart;
        // The character that will end the section: the last one inserted, or the one before the
        // removed text when nothing is inserted. If it is not a line feed, CR LF is added.
        // Replacing a whole section by End Sub, with more code after it, thus inserts nine
        // characters, and the caret, less keptLineEnd, stops after the b.
        const char before = !insert.empty() ? insert.back() : at > 0 ? all[at - 1] : '\n';
        if (before != '\n') {
            insert += "\r\n";
            keptLineEnd = 2;
        }
    }
    // Filled before Replace, while the removed text can still be copied. Positions are in the
    // whole text, because the edit may change where sections begin.
    CodeEdit step;
    step.at = start + selStart;
    step.removed = c->code.Text().substr(step.at, selLength);
    step.inserted = insert;
    step.section = SectionIndex(*c, v);
    step.anchor = start + std::min(v.anchor, shownLength);
    step.caret = start + std::min(v.caret, shownLength);
    c->code.Replace(start + selStart, selLength, insert);
    c->history.Record(std::move(step), typing);
    // The caret goes after the text; the section shown stays unless the caret left it (the
    // section is gone, or the text joined another).
    size_t caret = start + selStart + insert.size() - keptLineEnd;
    // Looked up again, since Replace may have split, joined or renamed sections. If the edit
    // renames the procedure and the old key finds nothing, the index is 0; the caret lies outside
    // section 0, and SectionAt finds the renamed one.
    size_t section = SectionIndex(*c, v);
    const CodeSection* s = &c->code.Sections()[section];
    if (caret < s->start || caret > s->start + s->length) {
        section = c->code.SectionAt(caret);
        s = &c->code.Sections()[section];
    }
    ShowIn(v, *c, section);
    v.anchor = v.caret = caret - s->start;
    MarkModified(*c);
    Notify(Change::Code);
    Notify(Change::View);
}

void Environment::ShowOffsets(const std::shared_ptr<Component>& c, size_t section, size_t anchor,
                              size_t caret) {
    CodeView& v = View(c);
    const size_t first = std::min(anchor, caret), last = std::max(anchor, caret);
    const std::vector<CodeSection>& sections = c->code.Sections();
    // The recorded section holds if it exists and contains the whole selection; otherwise the
    // section at the start of the selection is shown.
    if (section >= sections.size() || first < sections[section].start ||
        last > sections[section].start + sections[section].length)
        section = c->code.SectionAt(first);
    const CodeSection& s = sections[section];
    ShowIn(v, *c, section);
    // Offsets are unsigned, so the inner min keeps the difference from wrapping: anchor 5 with a
    // start of 8 gives 0. The outer one cuts at the section's end.
    v.anchor = std::min(anchor - std::min(anchor, s.start), s.length);
    v.caret = std::min(caret - std::min(caret, s.start), s.length);
}

bool Environment::Undo() {
    return TakeStep(true);
}

bool Environment::Redo() {
    return TakeStep(false);
}

bool Environment::TakeStep(bool back) {
    auto c = ActiveCodeComponent();
    std::optional<CodeEdit> step = !c ? std::nullopt : back ? c->history.Undo() : c->history.Redo();
    if (!step)
        return false;
    // Undo takes out what the edit inserted and puts back what it removed; Redo does the reverse.
    // With Function put over Sub as one step, Undo replaces eight characters by three at the same
    // place.
    const std::string& gone = back ? step->inserted : step->removed;
    const std::string& put = back ? step->removed : step->inserted;
    c->code.Replace(step->at, gone.size(), put);
    // Undo selects what it gave back as it was selected; Redo leaves the caret after the text.
    const size_t after = step->at + put.size();
    ShowOffsets(c, step->section, back ? step->anchor : after, back ? step->caret : after);
    MarkModified(*c);
    Notify(Change::Code);
    Notify(Change::View);
    return true;
}

void Environment::EditCopy() {
    auto w = ActiveWindow();
    if (!w)
        return;
    if (w->kind == WindowKind::Designer) {
        CopyControls();
        return;
    }
    const CodeView& v = View(w->component);
    if (v.SelLength() == 0)
        return;
    std::string shown = ShownText(w->component);
    // substr throws when the start lies past the end, hence the min; a length that runs past the
    // end is cut by substr itself.
    clip::SetText(shown.substr(std::min(v.SelStart(), shown.size()), v.SelLength()));
}

void Environment::EditCut() {
    auto w = ActiveWindow();
    if (!w)
        return;
    if (w->kind == WindowKind::Designer) {
        CutControls();
        return;
    }
    if (View(w->component).SelLength() == 0)
        return;
    // Copied first, for ReplaceSelection removes the text and moves the caret.
    EditCopy();
    ReplaceSelection("");
}

void Environment::EditPaste() {
    auto w = ActiveWindow();
    if (!w)
        return;
    if (w->kind == WindowKind::Designer) {
        PasteControls();
        return;
    }
    ReplaceSelection(clip::GetText());
}

void Environment::SelectAllShown() {
    auto c = ActiveCodeComponent();
    if (!c)
        return;
    SetSelection(c, 0, ShownText(c).size());
}

void Environment::ShowActiveFormCode() {
    auto w = ActiveWindow();
    std::shared_ptr<Component> c = w ? w->component : ProjectSelection();
    if (!c)
        return;
    std::string procedure = views_.count(c.get()) ? views_[c.get()].procedure : "";
    ShowCode(c, procedure);
}

bool Environment::LastPosition() {
    while (!lastPositions_.empty()) {
        LastPositionEntry e = lastPositions_.back();
        lastPositions_.pop_back();
        // Newest first; entries whose component has been freed or is no longer in the project are
        // dropped on the way. The view is set here directly, since ShowSection would record the
        // place being left as a new entry.
        auto c = e.component.lock();
        if (!c || std::find(project_.components.begin(), project_.components.end(), c) ==
                      project_.components.end())
            continue;
        CodeView& v = View(c);
        ShowIn(v, *c, c->code.Find(e.section).value_or(0));
        size_t length = ShownText(c).size();
        v.anchor = v.caret = std::min(e.caret, length);
        OpenWindow({WindowKind::Code, c});
        Notify(Change::View);
        return true;
    }
    return false;
}

bool Environment::FindNext(const std::string& text) {
    auto c = ActiveCodeComponent();
    if (!c || text.empty())
        return false;
    const std::string& code = c->code.Text();
    // Positions found in the lowered copy are used in the real text, so Lower must keep the
    // length.
    std::string hay = Lower(code);
    std::string needle = Lower(text);
    const CodeView& v = View(c);
    // Starting after the selection makes repeated calls move on, as a match ends up selected. Past
    // the last match the search begins again at the top, and it covers all sections, not the shown
    // one alone.
    size_t from = ShownStart(c) + v.SelStart() + v.SelLength();
    size_t found = hay.find(needle, std::min(from, hay.size()));
    if (found == std::string::npos)
        found = hay.find(needle);
    if (found == std::string::npos)
        return false;
    size_t section = c->code.SectionAt(found);
    CodeView& view = View(c);
    ShowIn(view, *c, section);
    view.anchor = found - c->code.Sections()[section].start;
    view.caret = view.anchor + text.size();
    OpenWindow({WindowKind::Code, c});
    Notify(Change::View);
    return true;
}

std::string Environment::WordAtCaret() const {
    auto c = ActiveCodeComponent();
    if (!c)
        return "";
    auto it = views_.find(c.get());
    size_t caret = it == views_.end() ? 0 : it->second.caret;
    std::string shown = ShownText(c);
    caret = std::min(caret, shown.size());
    size_t b = caret, e = caret;
    // Grows in both directions, so a caret just behind a word still yields it; with no word
    // character on either side the result is empty.
    while (b > 0 && WordChar(shown[b - 1]))
        --b;
    while (e < shown.size() && WordChar(shown[e]))
        ++e;
    return shown.substr(b, e - b);
}

std::string Environment::CodeText(const std::shared_ptr<Component>& component) const {
    return component ? component->code.Text() : "";
}

// ----- designers: control clipboard -----

void Environment::CopyControls() {
    auto form = ActiveForm();
    if (!form)
        return;
    std::vector<DesignControl*> selected = form->design->Selection();
    if (selected.empty())
        return;
    clip::SetData(kControlFormat, EncodeControls(*form->design, selected));
}

void Environment::CutControls() {
    auto form = ActiveForm();
    if (!form)
        return;
    std::vector<DesignControl*> top = TopSelected(form->design->Selection());
    if (top.empty())
        return;
    // Must come before Detach, which takes the controls out of the design. The copy is made from
    // the whole selection, while the loop detaches just what TopSelected returned.
    CopyControls();
    for (DesignControl* c : top)
        form->design->Detach(*c);
    MarkModified(*form);
    Notify(Change::Selection);
}

void Environment::PasteControls() {
    auto form = ActiveForm();
    if (!form)
        return;
    auto data = clip::GetData(kControlFormat);
    if (!data)
        return;
    // A form without a path gives its own name, as in Form1.frx; one saved as Main.frm gives
    // Main.frx.
    std::string defaultFrx =
        form->path.empty() ? form->name + ".frx" : BaseWithoutExtension(form->path) + ".frx";
    try {
        std::vector<DesignControl*> pasted = DecodeControlsOnto(*form->design, *data, defaultFrx);
        form->design->Select(pasted);
    } catch (const vbrt::VbError& e) {
        Message(form->name + ": " + e.description());
        return;
    }
    MarkModified(*form);
    Notify(Change::Design);
    Notify(Change::Selection);
}

// ----- Add-Ins menu and file events -----

void Environment::ClickMenuLine(MenuNode& line) {
    // A handler may change the line's connections while it runs, so the loop uses a copy.
    auto connections = line.connections;
    for (auto& c : connections)
        c.handler->AfterClick();
}

std::int32_t Environment::ConnectFileEvents(std::shared_ptr<FileEvents> receiver) {
    if (!receiver)
        vbrt::Raise(91);
    // The cookie is how a receiver is removed again: DisconnectFileEvents finds it by that number
    // and raises error 5 for an unknown one.
    std::int32_t cookie = NextCookie();
    fileReceivers_.emplace_back(cookie, std::move(receiver));
    return cookie;
}

void Environment::DisconnectFileEvents(std::int32_t cookie) {
    auto it = std::find_if(fileReceivers_.begin(), fileReceivers_.end(),
                           [&](const auto& r) { return r.first == cookie; });
    if (it == fileReceivers_.end())
        vbrt::Raise(5);
    fileReceivers_.erase(it);
}

void Environment::NotifyMenus() {
    Notify(Change::Menus);
}

void Environment::NotifyCode(const std::shared_ptr<Component>& component) {
    if (component) {
        MarkModified(*component);
        // Recorded steps hold positions in the text before this change; an Undo would cut in the
        // wrong place.
        component->history.Clear(); // changed from outside the code window
    }
    Notify(Change::Code);
}

} // namespace ide
