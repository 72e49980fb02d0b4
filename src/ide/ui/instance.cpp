/*
 * Joins the environment's model to the windows that show it. Commands and keys come in here and
 * ask the model to act; its change notices come back through Changed, which brings the windows
 * into line with it. Two lists hold the window state: modelWindows_ pairs a window open in the
 * model with its widget, and order_ keeps the child windows front first, so its first visible
 * entry is the one that keys and Close Window act on. The user can bring another window forward
 * with the mouse, so keys and commands first let FollowActivation correct that order. Once Exit
 * has run, keys and change notices have no effect.
 */
#include "ide/ui/instance.h"

#include "ide/textutil.h"
#include "ide/ui/addinhost.h"
#include "ide/ui/codewindow.h"
#include "ide/ui/designerwindow.h"
#include "ide/ui/finddialog.h"
#include "ide/ui/mainwindow.h"
#include "ide/ui/printdialog.h"
#include "ide/ui/projectwindow.h"
#include "ide/ui/propertieswindow.h"
#include "ide/ui/textedit.h"
#include "ide/ui/toolboxwindow.h"
#include "platform/dialogs.h"
#include "platform/forms/form.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <algorithm>

namespace ide {

namespace {

namespace dialogs = platform::dialogs;
namespace windows = platform::windows;

const char* const kTitle = "Microsoft Visual Basic";

// Gives the suffix of the name offered when a component without a file is first saved. A kind
// other than form or class is taken as a standard module.
std::string Extension(ComponentKind kind) {
    switch (kind) {
    case ComponentKind::Form:
        return ".frm";
    case ComponentKind::Class:
        return ".cls";
    default:
        return ".bas";
    }
}

} // namespace

Instance::Instance() : Instance(Options{}) {}

// The subscription is made before the windows exist, and Changed uses main_, project_ and
// properties_ without testing them. Nothing in this constructor may therefore make the model send
// a notice until those three are set.
Instance::Instance(Options options)
    : options_(std::move(options)), model_(std::make_unique<Environment>()), keys_(*this) {
    addIns_ = std::make_unique<AddInHost>(model_->ApplicationObject());
    subscription_ = model_->Subscribe([this](Change change) { Changed(change); });
    main_ = new MainWindow(*this);
    Register(main_, "IdeMainWindow");
    project_ = new ProjectWindow(*this);
    Register(project_, "PROJECT");
    properties_ = new PropertiesWindow(*this);
    Register(properties_, "wndclass_pbrs");
    toolbox_ = new ToolboxWindow(*this);
    Register(toolbox_, "ToolsPalette");
    find_ = new FindDialog(main_);
    // The dialog has main_ as its parent so that it is deleted with it; the Window flag makes it a
    // top-level window all the same, and the modality blocks the other windows while it shows.
    find_->setWindowFlag(Qt::Window);
    find_->setWindowModality(Qt::ApplicationModal);
    Register(find_, "#32770");
    find_->onFindNext = [this](const std::string& text, bool module) { FindNext(text, module); };
    print_ = new PrintDialog(main_);
    print_->setWindowFlag(Qt::Window);
    print_->setWindowModality(Qt::ApplicationModal);
    Register(print_, "#32770");
    print_->onPrint = [this](PrintDialog::Range range, bool code) {
        PrintRange(static_cast<int>(range), code);
    };
    print_->onNothingChosen = [] {
        dialogs::MsgBox("There is nothing to print: check Code under Print What.",
                        dialogs::vbExclamation, kTitle);
    };
}

// Exit comes first because it ends the subscription: no change notice can then reach a window that
// is being deleted. A model window whose widget is gone already gives a null pointer, which delete
// accepts.
Instance::~Instance() {
    Exit();
    for (ModelWindow& m : modelWindows_) {
        delete m.widget.data();
    }
    delete project_;
    delete properties_;
    delete toolbox_;
    delete main_; // the dialogs with it
}

// Gives the window its handle and class name and sends its strokes to Press, so that a key is
// interpreted the same way whichever registered window gets it. A window left out of this would
// have no handle to activate it by.
void Instance::Register(QWidget* window, const std::string& className) {
    windows::Hwnd hwnd = windows::Register(window, className);
    platform::keys::SetInterpreter(hwnd, [this](const platform::keys::Stroke& s) { Press(s); });
}

// Runs once; a second call does nothing. Each tool window goes in at the front, so order_ ends as
// properties, project, toolbox, and activating them in the same sequence gives the platform's list
// that order too. The add-ins are connected last, when the windows they may look for are up.
void Instance::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    main_->show();
    for (QWidget* w : {static_cast<QWidget*>(toolbox_), static_cast<QWidget*>(project_),
                       static_cast<QWidget*>(properties_)}) {
        w->show();
        order_.insert(order_.begin(), w);
        windows::Activate(windows::HandleOf(w)); // the window list in the same order
    }
    windows::Activate(windows::HandleOf(main_));
    std::vector<std::string> failed = addIns_->ConnectListed();
    for (const std::string& message : failed) {
        dialogs::MsgBox(message, dialogs::vbExclamation, kTitle);
    }
}

void Instance::Exit() {
    if (exited_) {
        return;
    }
    // Set before the add-ins are disconnected, so that Changed ignores what they do to the model
    // on their way out. It also makes the destructor's call harmless after the Exit command.
    exited_ = true;
    addIns_->DisconnectAll(0);
    model_->Unsubscribe(subscription_);
    // The windows are hidden here and deleted in the destructor. ChildWindows reads order_, which
    // is why that list is cleared at the very end.
    for (QWidget* w : ChildWindows()) {
        w->hide();
    }
    if (find_) {
        find_->hide();
    }
    if (print_) {
        print_->hide();
    }
    if (main_) {
        main_->hide();
    }
    order_.clear();
}

// False with *cancelled true means that the save questions stopped the opening, by a Cancel or by
// a save that did not succeed; false with *cancelled false means that the project itself did not
// open. The messages are shown on both ways out, since saving can leave some as well.
bool Instance::Open(const std::string& path, bool* cancelled) {
    if (cancelled) {
        *cancelled = false;
    }
    if (!AskToSaveChanges()) {
        if (cancelled) {
            *cancelled = true;
        }
        ShowMessages();
        return false;
    }
    bool ok = model_->OpenProject(path);
    ShowMessages();
    return ok;
}

void Instance::ShowMessages() {
    for (const std::string& message : model_->TakeMessages()) {
        dialogs::MsgBox(message, dialogs::vbExclamation, kTitle);
    }
}

// ----- keys -----

void Instance::Press(const platform::keys::Stroke& stroke) {
    Key k;
    k.code = stroke.key;
    k.shift = stroke.shift;
    k.ctrl = stroke.ctrl;
    k.alt = stroke.alt;
    // Text of exactly one char is passed on; empty or longer text becomes 0, which CodeKey reads
    // as a key that types nothing.
    k.text = stroke.text.size() == 1 ? stroke.text[0] : 0;
    Press(k);
}

// The order of the windows is corrected before the key is interpreted; otherwise a key pressed
// after a mouse click on another window would go to the one that was in front before.
void Instance::Press(const Key& key) {
    if (!exited_) {
        FollowActivation();
        keys_.Press(key);
    }
}

// Turns an add-in's menu node into a menu line, calling itself for the lines of a submenu. The
// caption "-" is tested first, so such a node becomes a separator even if it has a submenu.
MenuItem Instance::AddInsFrom(const std::shared_ptr<MenuNode>& node) {
    MenuItem item;
    item.caption = node->caption;
    if (node->caption == "-") {
        item.separator = true; // as the environment draws a line captioned "-"
    } else if (node->subMenu) {
        item.submenu = true;
        for (const auto& child : node->children) {
            item.items.push_back(AddInsFrom(child));
        }
    } else {
        item.command = Command::AddInLine;
        // The line holds its node weakly: a menu built earlier does not keep a removed node alive,
        // and a click on its line then does nothing.
        std::weak_ptr<MenuNode> weak = node;
        item.click = [this, weak] {
            if (auto line = weak.lock()) {
                model_->ClickMenuLine(*line);
            }
        };
    }
    return item;
}

// Works on a copy of the menu bar from the options and adds the add-ins' lines after those the
// Add-Ins menu has already. As the copy is made anew on each call, lines from an earlier call do
// not pile up.
std::vector<MenuItem> Instance::MenuBar() {
    std::vector<MenuItem> bar = options_.menuBar;
    for (MenuItem& top : bar) {
        if (top.command == Command::AddIns) {
            top.submenu = true;
            for (const auto& child : model_->AddInsMenu().children) {
                top.items.push_back(AddInsFrom(child));
            }
        }
    }
    return bar;
}

std::vector<MenuItem> Instance::SystemMenu() {
    return ChildWindows().empty() ? std::vector<MenuItem>{} : options_.systemMenu;
}

// A line's own action goes before its command. Add-in lines depend on this, as their command does
// nothing in the switch of Run(Command).
void Instance::Run(const MenuItem& line) {
    if (line.click) {
        line.click();
    } else {
        Run(line.command);
    }
}

// Returns whether a visible dialog used the key. The answer of the first visible one is final: a
// key that Find refuses is not offered to Print.
bool Instance::DialogKey(const Key& key) {
    if (find_ && find_->isVisible()) {
        return find_->Press(key);
    }
    if (print_ && print_->isVisible()) {
        return print_->Press(key);
    }
    return false;
}

// Ctrl+Shift+F2 is taken before the windows are looked at, so it works with no child window open.
// Other keys have an effect here only if the front child is a code window whose module still
// exists.
void Instance::WindowKey(const Key& key) {
    if (key.code == Qt::Key_F2 && key.ctrl && key.shift && !key.alt) {
        model_->LastPosition();
        return;
    }
    std::vector<QWidget*> children = ChildWindows();
    if (children.empty()) {
        return;
    }
    if (auto* code = dynamic_cast<CodeWindow*>(children.front())) {
        if (auto component = code->Module()) {
            CodeKey(component, key);
        }
    }
}

// EditKey works out from the text and the selection what the key does, without changing the model;
// the result is then applied either as a replacement or as a new selection.
void Instance::CodeKey(const std::shared_ptr<Component>& component, const Key& key) {
    std::string text = model_->ShownText(component);
    const CodeView& view = model_->View(component);
    TextEdit e = EditKey(text, {view.anchor, view.caret}, key);
    if (!e.handled) {
        return;
    }
    // Editing needs this module's code window to be the model's active one. The test spares the
    // model a needless OpenWindow on each key typed.
    std::optional<WindowRef> active = model_->ActiveWindow();
    WindowRef ref{WindowKind::Code, component};
    if (!active || !(*active == ref)) {
        model_->OpenWindow(ref);
    }
    // A replacement counts as typed when a key with text, without Ctrl or Alt, puts in exactly one
    // character. A deletion inserts nothing and a longer insertion has more than one, so both are
    // passed as not typed.
    if (e.replace) {
        // The model puts the caret after the new text, in the section that then holds it.
        const bool typed = key.text != 0 && !key.ctrl && !key.alt && e.insert.size() == 1;
        model_->EditText(component, e.from, e.length, e.insert, typed);
        return;
    }
    model_->SetSelection(component, e.after.anchor, e.after.caret);
}

// ----- commands -----

void Instance::Run(Command command) {
    // A command may act on the front child, and the user may have clicked another window since the
    // last one, so the order is corrected first.
    FollowActivation();
    switch (command) {
    case Command::NewProject:
        if (AskToSaveChanges()) {
            model_->NewProject();
        }
        break;
    case Command::OpenProject:
        OpenProjectDialog();
        break;
    case Command::SaveFile:
        Save();
        break;
    case Command::RemoveFile:
        RemoveFile();
        break;
    case Command::Print:
        print_->Start();
        print_->show();
        windows::Activate(windows::HandleOf(print_));
        break;
    case Command::Exit:
        // The whole program ends, or nothing: every window that holds changes is asked first.
        if (!AskToSaveChanges() || !platform::forms::QueryEndSession()) {
            break;
        }
        // The onExit handler must leave this instance alive, because ShowMessages still uses the
        // model after the switch.
        Exit();
        if (options_.onExit) {
            options_.onExit();
        }
        break;
    case Command::Undo:
        model_->Undo();
        break;
    case Command::Redo:
        model_->Redo();
        break;
    case Command::Cut:
        model_->EditCut();
        break;
    case Command::Copy:
        model_->EditCopy();
        break;
    case Command::Paste:
        model_->EditPaste();
        break;
    case Command::Find:
        StartFind();
        break;
    case Command::ViewCode: {
        // The row picked in the project window while that is the active window.
        std::shared_ptr<Component> c = CurrentComponent();
        // A component picked in the project window opens at the procedure its view last held. If
        // it is the active one already, or nothing is picked, the model decides what code to show.
        if (c && c != model_->ActiveComponent()) {
            model_->ShowCode(c, model_->View(c).procedure);
        } else {
            model_->ShowActiveFormCode();
        }
        break;
    }
    case Command::ViewForm: {
        std::shared_ptr<Component> c = CurrentComponent();
        if (c && c->IsForm()) {
            model_->ShowDesigner(c);
        }
        break;
    }
    case Command::ViewProject:
        ActivateChild(project_);
        break;
    case Command::ViewProperties:
        ActivateChild(properties_);
        break;
    case Command::ViewToolbox:
        ActivateChild(toolbox_);
        break;
    case Command::CloseWindow: {
        std::vector<QWidget*> children = ChildWindows();
        if (!children.empty()) {
            CloseChild(children.front());
        }
        break;
    }
    // Menu heads and add-in lines have nothing to run here; an add-in line acts through its click.
    case Command::None:
    case Command::AddIns:
    case Command::AddInLine:
        break;
    }
    ShowMessages();
}

void Instance::OpenProjectDialog() {
    dialogs::CommonDialog dialog;
    dialog.DialogTitle = "Open Project";
    dialog.Filter = "Project Files (*.vbp;*.mak)|*.vbp;*.mak|All Files (*.*)|*.*";
    dialog.Flags = dialogs::cdlOFNFileMustExist;
    if (dialog.Action(dialogs::CommonDialog::kOpen) && !dialog.FileName.empty()) {
        Open(dialog.FileName);
    }
}

// With the project window in front, its picked row decides, not the model's active component.
// Callers test the result for null before using it.
std::shared_ptr<Component> Instance::CurrentComponent() const {
    std::vector<QWidget*> children = ChildWindows();
    if (!children.empty() && children.front() == project_) {
        return project_->Selected();
    }
    return model_->ActiveComponent();
}

void Instance::Save() {
    if (std::shared_ptr<Component> component = CurrentComponent()) {
        SaveWithDialogs(component);
    }
}

// A component without a path goes through Save As, another is written to its own files. False
// stands for a refusal as well as for a failed save, so callers that would discard the component
// stop in both cases.
bool Instance::SaveWithDialogs(const std::shared_ptr<Component>& component) {
    SaveResult result;
    if (component->path.empty()) {
        dialogs::CommonDialog dialog;
        dialog.DialogTitle = "Save File As";
        dialog.FileName = component->name + Extension(component->kind);
        dialog.Filter = component->IsForm()                       ? "Form Files (*.frm)|*.frm"
                        : component->kind == ComponentKind::Class ? "Class Modules (*.cls)|*.cls"
                                                                  : "Modules (*.bas)|*.bas";
        dialog.Flags = dialogs::cdlOFNOverwritePrompt | dialogs::cdlOFNPathMustExist;
        if (!dialog.Action(dialogs::CommonDialog::kSave) || dialog.FileName.empty()) {
            return false;
        }
        result = model_->SaveComponentAs(component, dialog.FileName);
    } else {
        // All questions are asked before anything is written: a No for the second file leaves the
        // first one untouched too.
        for (const std::string& file : model_->ChangedOnDisk(component)) {
            if (!MayReplaceChanged(file)) {
                return false;
            }
        }
        result = model_->SaveComponent(component);
    }
    // A reason the model reports already is shown once, with its messages.
    const std::vector<std::string>& reported = model_->Messages();
    if (!result.ok && !result.message.empty() &&
        std::find(reported.begin(), reported.end(), result.message) == reported.end()) {
        dialogs::MsgBox(result.message, dialogs::vbCritical, kTitle);
    }
    return result.ok;
}

namespace {

int AskSaveQuestion(const std::string& file) {
    return dialogs::MsgBox("Save changes to '" + file + "'?",
                           dialogs::vbYesNoCancel | dialogs::vbExclamation, kTitle);
}

} // namespace

bool Instance::MayReplaceChanged(const std::string& file) {
    return dialogs::MsgBox("The file " + file +
                               " has changed on disk since it was read.\nDo you want to replace "
                               "it?",
                           dialogs::vbYesNo | dialogs::vbExclamation, kTitle) == dialogs::vbYes;
}

// True means that the caller may go on: nothing was changed, the user chose No, or chose Yes and
// the save succeeded. Cancel and a failed save both give false.
bool Instance::AskToSave(const std::shared_ptr<Component>& c) {
    if (!c->modified) {
        return true;
    }
    int answer = AskSaveQuestion(c->path.empty() ? c->name : BaseName(c->path));
    return answer == dialogs::vbNo || (answer == dialogs::vbYes && SaveWithDialogs(c));
}

// Asks for the components in turn, then for the project file. The first refusal ends it, but what
// was saved before that stays saved.
bool Instance::AskToSaveChanges() {
    for (const std::shared_ptr<Component>& c : model_->Components()) {
        if (!AskToSave(c)) {
            return false;
        }
    }
    ProjectData& project = model_->Project();
    // A project that has no file yet is not asked about, even when it is modified.
    if (project.modified && !project.path.empty()) {
        int answer = AskSaveQuestion(BaseName(project.path));
        if (answer == dialogs::vbCancel) {
            return false;
        }
        if (answer == dialogs::vbYes) {
            if (model_->ProjectChangedOnDisk() && !MayReplaceChanged(project.path)) {
                return false;
            }
            if (!model_->SaveProject().ok) {
                return false; // the model's message tells why
            }
        }
    }
    return true;
}

// Answering No to the save question still removes the component, without its changes; Cancel keeps
// it.
void Instance::RemoveFile() {
    if (std::shared_ptr<Component> component = CurrentComponent()) {
        if (AskToSave(component)) {
            model_->RemoveComponent(component);
        }
    }
}

void Instance::StartFind() {
    std::string word = model_->WordAtCaret();
    find_->Start(word);
    find_->show();
    windows::Activate(windows::HandleOf(find_));
}

void Instance::FindNext(const std::string& text, bool module) {
    bool found = false;
    if (module) {
        found = model_->FindNext(text);
    } else {
        // Within the procedure shown: after the selection, then from its start.
        std::shared_ptr<Component> component;
        // Takes the first code window in the model's list, which has the active window at its
        // head, so the search works on the frontmost code even while a designer is active.
        for (const WindowRef& w : model_->Windows()) {
            if (w.kind == WindowKind::Code) {
                component = w.component;
                break;
            }
        }
        if (component) {
            // Both texts are put in upper case so that case does not matter. The position found is
            // then used in the original text, which relies on UCase keeping the length.
            std::string shown = vbrt::UCase(model_->ShownText(component));
            const CodeView& view = model_->View(component);
            std::string wanted = vbrt::UCase(text);
            // The search starts behind the selection and goes back to the start once. In "abc abc"
            // with the first "abc" selected, it starts at 3 and selects 4 to 7; the next one
            // starts at 7, finds nothing and wraps round to 0.
            size_t at = shown.find(wanted, view.SelStart() + view.SelLength());
            if (at == std::string::npos) {
                at = shown.find(wanted);
            }
            if (at != std::string::npos) {
                model_->SetSelection(component, at, at + wanted.size());
                found = true;
            }
        }
    }
    if (!found) {
        dialogs::MsgBox("Search text not found.", dialogs::vbInformation, kTitle);
    }
}

// The range comes as an int and is cast back to the dialog's enum. The text is gathered whole
// before the printer is touched, so an empty selection or module starts no document.
void Instance::PrintRange(int range, bool code) {
    if (!code) {
        return;
    }
    std::string text;
    std::string title = kTitle;
    std::shared_ptr<Component> component = model_->ActiveComponent();
    switch (static_cast<PrintDialog::Range>(range)) {
    case PrintDialog::Range::Selection:
        if (component) {
            const CodeView& view = model_->View(component);
            text = model_->ShownText(component).substr(view.SelStart(), view.SelLength());
            title += " - " + component->name;
        }
        break;
    case PrintDialog::Range::Module:
        if (component) {
            text = model_->CodeText(component);
            title += " - " + component->name;
        }
        break;
    case PrintDialog::Range::Project:
        for (const auto& c : model_->Components()) {
            text += model_->CodeText(c);
        }
        title += " - " + model_->Project().Name();
        break;
    }
    if (text.empty()) {
        return;
    }
    // The environment's own listing: whatever another printout left set does not carry over.
    platform::printer::Printer& printer = platform::printer::Current();
    printer.SetDocName(title);
    printer.SetFontName("Courier New");
    printer.SetFontSize(10);
    printer.SetFontBold(false);
    try {
        size_t start = 0;
        // Prints line by line, without the line ends. For "A\r\nB\n" the first round finds the
        // line feed at 2, drops the carriage return and prints "A"; the second starts at 3, prints
        // "B" and moves on to 5, the size. A final line feed thus adds no blank line.
        while (start < text.size()) {
            size_t lf = text.find('\n', start);
            size_t end = lf == std::string::npos ? text.size() : lf;
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            printer.Print(line);
            start = lf == std::string::npos ? text.size() : lf + 1;
        }
        printer.EndDoc();
    } catch (const vbrt::VbError& e) {
        // Dropping the document can fail as well; that second error is swallowed so that the user
        // is told the first one.
        try {
            printer.KillDoc();
        } catch (const vbrt::VbError&) {
        }
        dialogs::MsgBox(e.description(), dialogs::vbCritical, kTitle);
    }
}

// ----- windows -----

CodeWindow* Instance::CodeWindowOf(const std::shared_ptr<Component>& component) const {
    for (const ModelWindow& m : modelWindows_) {
        if (m.ref.kind == WindowKind::Code && m.ref.component == component) {
            // The cast holds because SyncWindows creates a CodeWindow for each entry of the Code
            // kind and a DesignerWindow for the others. The result is null when the widget is
            // gone.
            return static_cast<CodeWindow*>(m.widget.data());
        }
    }
    return nullptr;
}

DesignerWindow* Instance::DesignerOf(const std::shared_ptr<Component>& component) const {
    for (const ModelWindow& m : modelWindows_) {
        if (m.ref.kind == WindowKind::Designer && m.ref.component == component) {
            return static_cast<DesignerWindow*>(m.widget.data());
        }
    }
    return nullptr;
}

// Returns a copy, front first, without hidden windows and those destroyed meanwhile, so callers
// may change order_ while they go through it.
std::vector<QWidget*> Instance::ChildWindows() const {
    std::vector<QWidget*> children;
    for (const QPointer<QWidget>& w : order_) {
        if (w && w->isVisible()) {
            children.push_back(w);
        }
    }
    return children;
}

// Moves the window to the head of the order, or adds it. If it is a model window, the model is
// told, unless it has that one active already; a tool window is unknown to the model and changes
// nothing there.
void Instance::Front(QWidget* window) {
    order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
    order_.insert(order_.begin(), window);
    for (const ModelWindow& m : modelWindows_) {
        if (m.widget == window) {
            std::optional<WindowRef> active = model_->ActiveWindow();
            if (!active || !(*active == m.ref)) {
                model_->OpenWindow(m.ref);
            }
        }
    }
}

void Instance::FollowActivation() {
    if (exited_) {
        return;
    }
    std::vector<QWidget*> children = ChildWindows();
    if (children.empty()) {
        return;
    }
    // Looks down the screen order for the first window that is a visible child. The main window
    // and the dialogs are passed over, so the child below them still counts as the front one.
    for (windows::Hwnd h : windows::ScreenOrder()) {
        QWidget* w = windows::Widget(h);
        if (std::find(children.begin(), children.end(), w) != children.end()) {
            if (w != children.front()) {
                Front(w);
            }
            return;
        }
    }
}

// Also brings back a tool window that CloseChild has hidden, since those are kept for reuse.
void Instance::ActivateChild(QWidget* window) {
    if (!window || exited_) {
        return;
    }
    Front(window);
    window->show();
    window->raise();
    windows::Activate(windows::HandleOf(window));
}

void Instance::CloseChild(QWidget* window) {
    if (!window || window == main_) {
        return;
    }
    for (const ModelWindow& m : modelWindows_) {
        if (m.widget == window) {
            // A model window is closed through the model, and SyncWindows removes its widget when
            // the notice arrives. That can erase this entry from the list being walked, so the
            // loop must be left at once.
            model_->CloseWindow(m.ref);
            return;
        }
    }
    // A tool window is merely hidden, and the next visible child takes its place in front.
    window->hide();
    order_.erase(std::remove(order_.begin(), order_.end(), window), order_.end());
    std::vector<QWidget*> children = ChildWindows();
    if (!children.empty()) {
        Front(children.front());
        windows::Activate(windows::HandleOf(children.front()));
    }
}

QPoint Instance::FreeCodeWindowPlace() const {
    // A step down and right from the last, as a cascade; the first place that no open code
    // window holds.
    constexpr int kSteps = 10, kStep = 24;
    // The places run from (120, 170) through (144, 194) to (336, 386). A window that the user has
    // moved frees its place; with all ten taken, the first is used again.
    for (int i = 0; i < kSteps; ++i) {
        const QPoint place(120 + i * kStep, 170 + i * kStep);
        const bool taken =
            std::any_of(modelWindows_.begin(), modelWindows_.end(), [&](const ModelWindow& m) {
                return m.ref.kind == WindowKind::Code && m.widget &&
                       m.widget->frameGeometry().topLeft() == place;
            });
        if (!taken) {
            return place;
        }
    }
    return {120, 170};
}

// Brings the widgets into line with the model's list in three steps: remove what was closed,
// create what is new, then put the active window in front. The last step needs the widgets made by
// the second.
void Instance::SyncWindows() {
    const std::vector<WindowRef>& open = model_->Windows();
    // Closed in the model: gone.
    for (auto it = modelWindows_.begin(); it != modelWindows_.end();) {
        // An entry whose widget was destroyed goes too; if the model still has that window open,
        // the next step creates it anew.
        if (std::find(open.begin(), open.end(), it->ref) == open.end() || !it->widget) {
            QWidget* w = it->widget;
            order_.erase(std::remove(order_.begin(), order_.end(), w), order_.end());
            if (w) {
                // Hidden at once but deleted later, because this can run inside an event handler
                // of that very window, which must still exist when the handler returns.
                w->hide();
                w->deleteLater();
            }
            it = modelWindows_.erase(it);
        } else {
            ++it;
        }
    }
    // Opened in the model: shown, the front one last so that it ends first.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        bool known = std::any_of(modelWindows_.begin(), modelWindows_.end(),
                                 [&](const ModelWindow& m) { return m.ref == *it; });
        if (known || !it->component) {
            continue;
        }
        QWidget* w = nullptr;
        if (it->kind == WindowKind::Code) {
            w = new CodeWindow(*this, it->component);
            // The place is sought before the window joins modelWindows_, so its own position is
            // not counted as taken.
            w->move(FreeCodeWindowPlace());
            Register(w, "VBCodeWin");
        } else {
            w = new DesignerWindow(*this, it->component);
            Register(w, "ThunderForm");
        }
        modelWindows_.push_back({*it, w});
        order_.insert(order_.begin(), w);
        w->show();
    }
    // When the model's active window changed: that one first.
    std::optional<WindowRef> front;
    if (!open.empty()) {
        front = open.front();
    }
    // Without this test, each change notice would pull the model's window back over a tool window
    // the user is working in.
    if (front != modelFront_) {
        modelFront_ = front;
        for (const ModelWindow& m : modelWindows_) {
            if (front && m.ref == *front) {
                order_.erase(std::remove(order_.begin(), order_.end(), m.widget.data()),
                             order_.end());
                order_.insert(order_.begin(), m.widget.data());
                m.widget->show();
                m.widget->raise();
                windows::Activate(windows::HandleOf(m.widget));
            }
        }
        // If this raises another notice while Changed is running, it is noted in pending_ and
        // handled in the next round.
        if (front && front->component && model_->ProjectSelection() != front->component) {
            model_->SetProjectSelection(front->component);
        }
    }
}

void Instance::Changed(Change change) {
    if (exited_) {
        return;
    }
    // One bit for each kind of change, so the same kind arriving several times before a round
    // costs one refresh. The number of kinds must not exceed the bits of an unsigned.
    pending_ |= 1u << static_cast<unsigned>(change);
    if (syncing_) {
        return; // the loop below takes it
    }
    syncing_ = true;
    while (pending_ != 0) {
        // Taken and cleared before the work begins: a change made by a refresh in this round sets
        // its bit again and gets a round of its own, where clearing afterwards would lose it.
        unsigned changes = pending_;
        pending_ = 0;
        auto has = [changes](Change c) {
            return (changes & (1u << static_cast<unsigned>(c))) != 0;
        };
        bool project = has(Change::Project) || has(Change::Components);
        // The windows are matched first, so that the refreshes below reach newly opened ones and
        // skip those just closed.
        SyncWindows();
        main_->UpdateCaption();
        if (has(Change::Menus) || has(Change::Project)) {
            main_->RebuildMenus();
        }
        if (project || has(Change::Windows) || has(Change::Selection)) {
            project_->Refresh();
        }
        if (project || has(Change::Windows) || has(Change::Selection) || has(Change::Design)) {
            properties_->Refresh();
        }
        for (const ModelWindow& m : modelWindows_) {
            if (auto* code = dynamic_cast<CodeWindow*>(m.widget.data())) {
                // A save or an added or removed component changes no code window's text.
                if (has(Change::Project) || has(Change::Code) || has(Change::View) ||
                    has(Change::Design)) {
                    code->Refresh();
                }
            } else if (auto* designer = dynamic_cast<DesignerWindow*>(m.widget.data())) {
                // Each designer draws anew only when its own form changed.
                if (project || has(Change::Design)) {
                    designer->Refresh();
                }
                if (has(Change::Selection)) {
                    designer->RefreshSelection();
                }
            }
        }
    }
    // Reset when nothing is pending any more; until then a notice from inside the loop returns
    // early instead of starting a second loop within the first.
    syncing_ = false;
}

} // namespace ide
