/*
 * Plays a text script against the environment, or runs the environment for a person at the
 * desktop. For a script, RunScript reads and parses the whole text first, then has a Runner start
 * an Instance, work through the commands and shut it down; results go to one stream, faults to the
 * other, and the status is 0 or 2. Commands act on the model directly or send Qt events to widgets
 * found by name. They run from queued calls on an event loop, so a command stuck in a nested loop,
 * such as a modal box, can be answered by the lines after it.
 */
#include "ide/driver/driver.h"

#include "ide/driver/script.h"
#include "ide/ui/instance.h"
#include "ide/ui/textedit.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/forms/control.h"
#include "platform/fs.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "vbrt/error.h"
#include "vbrt/variant.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QHelpEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>

namespace ide {

namespace {

namespace dialogs = platform::dialogs;
namespace windows = platform::windows;

std::string Upper(std::string s) {
    for (char& c : s) {
        // The cast to unsigned char matters: toupper is undefined for the negative values a plain
        // char can give for bytes above 127.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// Compares byte by byte with letter case ignored, as names in a script need not match the case
// used in the project.
bool Same(const std::string& a, const std::string& b) {
    return Upper(a) == Upper(b);
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) {
        return "";
    }
    // Blanks inside the text stay: for "  a b " b is 2 and the last non-blank is at 4, so 3
    // characters, "a b", come back.
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// "Name" or "Name(3)".
void SplitIndex(const std::string& text, std::string& name, int& index) {
    name = text;
    index = -1;
    size_t open = text.find('(');
    if (open != std::string::npos && text.back() == ')') {
        name = text.substr(0, open);
        // For "Name(3)" open is 4 and the size 7, so one character from position 5 is read: index
        // 3. Without the brackets the index stays -1, which the lookups take as "none given".
        index = std::stoi(text.substr(open + 1, text.size() - open - 2));
    }
}

// Owns the Instance and carries out the script on it. Start, RunAll and Finish are to be called
// once each in that order; Finish is also due after a failure, so that the environment still
// exits.
class Runner {
public:
    Runner(std::string base, std::ostream& out, std::ostream& err)
        : base_(std::move(base)), out_(out), err_(err) {}

    void Start(const std::string& project) {
        // Answers are queued in a script that outlives this object, so leftovers are dropped
        // before the first command can add its own.
        dialogs::Script().clear();
        dialogs::UseScript([this](const std::string& message) {
            err_ << "line " << line_ << ": " << message << "\n";
        });
        // Set before the instance starts, so that startup and the opening of the project already
        // run on the manual clock; the advance command moves it later.
        platform::events::UseManualClock(0, 0.01);
        instance_.Start();
        if (!project.empty()) {
            // No command has run yet, so line_ is still 0 if this fails.
            Open(project);
        }
        Yield();
    }

    void Finish() {
        instance_.Exit();
        Yield();
    }

    // Runs the commands one at a time from the event loop, as a person's input comes: each
    // after the events of the one before have run. A command that is still waiting after
    // kPatience turns of the event loop (a box that waits for a click) is waiting for the
    // person, and the next lines run while it waits. Returns the exit status.
    int RunAll(const std::vector<ScriptCommand>& commands, const std::string& scriptPath) {
        // Only the address is kept: the caller's list must stay alive and unchanged until the loop
        // ends, as Tick reads it by index.
        commands_ = &commands;
        scriptPath_ = scriptPath;
        Post();
        loop_.exec();
        return status_;
    }

    // Maps a verb to its action. Words are indexed without a count check, so the parser must have
    // made sure each verb has the ones it needs. May be entered again while an earlier call is
    // still waiting further down the stack.
    void Run(const ScriptCommand& c) {
        // Kept for Fail and the dialog messages; a nested command overwrites it.
        line_ = c.line;
        const std::string& v = c.verb;
        if (v == "open") {
            // Takes the rest of the line rather than the first word, so a path may hold blanks.
            Open(Trim(c.rest));
        } else if (v == "code") {
            Code(c.words[0], c.words.size() > 1 ? c.words[1] : std::string());
        } else if (v == "select") {
            Select(std::stoul(c.words[0]), std::stoul(c.words[1]), std::stoul(c.words[2]),
                   std::stoul(c.words[3]));
        } else if (v == "designer") {
            auto form = Component(c.words[0]);
            if (!form->IsForm()) {
                Fail(c.words[0] + " is no form");
            }
            Model().ShowDesigner(form);
        } else if (v == "pick") {
            Pick(c.words);
        } else if (v == "click") {
            Click(c.words[0], c.words.size() > 1 ? c.words[1] : "left");
        } else if (v == "hover") {
            Hover(c.words[0]);
        } else if (v == "menu") {
            Menu(Trim(c.rest));
        } else if (v == "keys") {
            // Passed on untrimmed, since blanks at either end are keystrokes too.
            platform::keys::SendKeys(c.rest, true);
        } else if (v == "type") {
            Type(c.words[0], c.rest);
        } else if (v == "answer") {
            Answer(Trim(c.rest));
        } else if (v == "advance") {
            platform::events::AdvanceClock(std::stod(c.words[0]));
        } else if (v == "save") {
            instance_.Run(Command::SaveFile);
        } else if (v == "print") {
            Print(c);
        }
    }

    [[noreturn]] void Fail(const std::string& message) { throw ScriptError(line_, message); }

private:
    static constexpr int kPatience = 6000; // turns of the event loop
    static constexpr int kSettle = 3;      // turns between two commands

    // Queues a Tick instead of calling it, so it runs from whichever event loop is turning at the
    // time, a nested one included. With loop_ as the context object, a call still queued is
    // dropped when the loop is destroyed.
    void Post() {
        QMetaObject::invokeMethod(
            &loop_, [this] { Tick(); }, Qt::QueuedConnection);
    }

    // One turn of the script: either counts down a wait or starts the next command. It is
    // re-entered when that command runs an event loop of its own, so members may have changed by
    // the time Run returns.
    void Tick() {
        // One Tick is still queued when Stop is called, and Finish may deliver it. Returning
        // before Post ends the chain.
        if (done_) {
            return;
        }
        // Must come before Run: if the command blocks in a nested loop, this queued call is what
        // lets later lines run and answer it.
        Post(); // the next turn, also while a command yields
        // Commands nest strictly, so the last entry is the innermost one waiting. Only its turns
        // are counted; the ones below it cannot go on before it ends.
        if (!running_.empty()) {
            if (++running_.back().turns < kPatience) {
                return;
            }
        } else if (settle_ > 0) {
            --settle_;
            return;
        }
        // With no lines left, an empty stack is the normal end. Otherwise the innermost command
        // has used up its patience and nothing remains that could answer it.
        if (next_ >= commands_->size()) {
            if (running_.empty()) {
                Stop(0);
            } else {
                Abort(commands_->at(running_.back().index).line,
                      "still waiting for input at the end of the script");
            }
            return;
        }
        // Moved on before the command runs, so that a nested Tick takes the next line and not this
        // one again.
        size_t index = next_++;
        running_.push_back({index, 0});
        const ScriptCommand& c = commands_->at(index);
        std::string failure;
        try {
            try {
                Run(c);
            } catch (const vbrt::VbError& e) {
                // Uses the command's own line, as line_ may by now belong to a command that ran
                // nested inside it.
                throw ScriptError(c.line,
                                  "error " + std::to_string(e.number()) + ": " + e.description());
            }
        } catch (const ScriptError& e) {
            // The fault is kept as text and handled below, because an exception must not travel
            // out through Qt's event dispatch.
            failure = e.what();
        }
        // Whatever ran nested has already taken its own entry off, so the last one is this
        // command's.
        running_.pop_back();
        if (!failure.empty()) {
            if (!running_.empty()) {
                Abort(0, failure);
            }
            err_ << scriptPath_ << ": " << failure << "\n";
            Stop(2);
            return;
        }
        // Three idle turns follow: settle_ goes 3, 2, 1, 0 and the fourth Tick starts the next
        // command, giving queued events time to arrive.
        settle_ = kSettle;
        if (!running_.empty()) {
            // Avoids a second full wait. From 5997 two Ticks count to 5998 and 5999 and return;
            // the third reaches 6000 and runs the next line, unless the waiting command has ended
            // by then.
            running_.back().turns = kPatience - kSettle; // the waiting one may end now
        }
    }

    // Ends the run in the ordinary way: quits loop_, so RunAll returns the status. Only for use
    // when no command is waiting, as a nested loop would not be left by this.
    void Stop(int status) {
        done_ = true;
        status_ = status;
        loop_.quit();
    }

    // A fault while an earlier command still waits below on the stack: nothing can unwind
    // it, so the run ends here.
    [[noreturn]] void Abort(size_t line, const std::string& message) {
        err_ << scriptPath_ << ": " << (line ? "line " + std::to_string(line) + ": " : "")
             << message << "\n";
        // _Exit neither flushes streams nor runs destructors, so both outputs are written out by
        // hand first.
        out_.flush();
        err_.flush();
        std::_Exit(2);
    }

    // A command now on the call stack: its place in the list, and the loop turns counted while it
    // has been the innermost.
    struct Running {
        size_t index;
        int turns;
    };
    const std::vector<ScriptCommand>* commands_ = nullptr;
    std::string scriptPath_;
    QEventLoop loop_;
    std::vector<Running> running_;
    size_t next_ = 0;
    int settle_ = 0;
    int status_ = 0;
    bool done_ = false;

    Environment& Model() { return instance_.Model(); }

    void Yield() {
        // Several rounds, because handling one batch of events may queue more.
        for (int i = 0; i < 3; ++i) {
            platform::events::DoEvents();
        }
    }

    void Open(const std::string& path) {
        std::string windowsPath = ScriptPath(path, base_);
        bool cancelled = false;
        // Cancelling a box on the way is a legitimate outcome for a script, so only a refusal
        // without a cancel counts as a failure.
        if (!instance_.Open(windowsPath, &cancelled) && !cancelled) {
            Fail("cannot open the project " + windowsPath);
        }
    }

    std::shared_ptr<ide::Component> Component(const std::string& name) {
        auto component = Model().FindComponent(name);
        if (!component) {
            Fail("no component " + name);
        }
        return component;
    }

    void Code(const std::string& name, const std::string& procedure) {
        auto component = Component(name);
        // Without a procedure the window keeps the one it last showed.
        std::string shown = Model().View(component).procedure;
        if (!procedure.empty()) {
            if (Same(procedure, "(declarations)")) {
                // Section 0 is refused below as a procedure; this spelling selects it through an
                // empty name.
                shown = "";
            } else if (auto at = component->code.Find(procedure); at && *at != 0) {
                shown = component->code.Sections()[*at].name;
            } else {
                Fail("no procedure " + procedure + " in " + name);
            }
        }
        Model().ShowCode(component, shown);
    }

    // The code window a selection applies to: the active one, else the first in the model's list,
    // so a select still works while a designer has the focus.
    std::shared_ptr<ide::Component> ActiveCode() {
        std::optional<WindowRef> active = Model().ActiveWindow();
        if (active && active->kind == WindowKind::Code) {
            return active->component;
        }
        for (const WindowRef& w : Model().Windows()) {
            if (w.kind == WindowKind::Code) {
                return w.component;
            }
        }
        Fail("no code window is open");
    }

    void Select(size_t line1, size_t col1, size_t line2, size_t col2) {
        auto component = ActiveCode();
        // Positions are worked out on the text as shown in the window. The script counts lines and
        // columns from 1, the model from 0: "select 1 1 1 5" becomes (0, 0) to (0, 4).
        std::string text = Model().ShownText(component);
        Model().SetSelection(component, ToPosition(text, line1 - 1, col1 - 1),
                             ToPosition(text, line2 - 1, col2 - 1));
    }

    std::shared_ptr<ide::Component> ActiveForm() {
        auto form = Model().ActiveForm();
        if (!form || !form->design) {
            Fail("no form is open in the designer");
        }
        return form;
    }

    // Finds a control by "Name" or "Name(3)" in the design, not among the widgets; Widget does
    // that. The form's own name gives the root.
    DesignControl* Control(FormDesign& design, const std::string& text) {
        std::string name;
        int index = -1;
        SplitIndex(text, name, index);
        if (Same(name, design.Root().Name())) {
            return &design.Root();
        }
        DesignControl* control = design.Find(name, index);
        if (!control) {
            Fail("no control " + text + " on " + design.Root().Name());
        }
        return control;
    }

    void Pick(const std::vector<std::string>& names) {
        auto form = ActiveForm();
        std::vector<DesignControl*> controls;
        for (const std::string& n : names) {
            controls.push_back(Control(*form->design, n));
        }
        // Every name has been looked up by now, so one unknown name fails the command and leaves
        // the old selection as it was.
        form->design->Select(controls);
        // Announces the new selection through the model, as the selection itself was set on the
        // design alone.
        Model().Touch(form, Change::Selection);
    }

    // A top-level window by its name: the exact name first, then in any letter case.
    QWidget* Window(const std::string& windowName) {
        for (bool exact : {true, false}) {
            for (windows::Hwnd h : windows::ScreenOrder()) {
                QWidget* w = windows::Widget(h);
                if (!w) {
                    continue;
                }
                std::string n = platform::fromQt(w->objectName());
                if (exact ? n == windowName : Same(n, windowName)) {
                    return w;
                }
            }
        }
        Fail("no window " + windowName);
    }

    QWidget* Widget(const std::string& address) {
        // "Form1.Command1(2)" splits at the first dot into window Form1 and control Command1 with
        // index 2.
        size_t dot = address.find('.');
        std::string windowName = address.substr(0, dot);
        QWidget* window = Window(windowName);
        std::string controlText = address.substr(dot + 1);
        std::string name;
        int index = -1;
        SplitIndex(controlText, name, index);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!Same(platform::fromQt(w->objectName()), name)) {
                continue;
            }
            QVariant i = w->property("Index");
            auto* control = dynamic_cast<platform::forms::Control*>(w);
            // The index comes from a forms control itself, else from the widget's "Index"
            // property, else it is -1. When the address gives none, the first widget of that name
            // is taken whatever its index.
            int at = control ? control->Index() : (i.isValid() ? i.toInt() : -1);
            if (index < 0 || at == index) {
                return w;
            }
        }
        Fail("no control " + controlText + " on " + windowName);
    }

    // Shows the tabs and pages that hide the widget, as a person would first pick its tab.
    static void Reveal(QWidget* widget) {
        for (QWidget *child = widget, *parent = widget->parentWidget(); parent;
             child = parent, parent = parent->parentWidget()) {
            // Going up one parent at a time keeps child as the direct page of the stack, which
            // setCurrentWidget requires.
            if (auto* stack = qobject_cast<QStackedWidget*>(parent)) {
                stack->setCurrentWidget(child);
            }
            if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
                // A tab widget keeps its pages in an inner stack, so child is not a page here; the
                // page is found by asking which one holds the widget.
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->widget(i)->isAncestorOf(widget) || tabs->widget(i) == widget) {
                        tabs->setCurrentIndex(i);
                    }
                }
            }
        }
    }

    // Activates a window as a click in it would: a window of the environment becomes its
    // active one.
    void Bring(QWidget* window) {
        // Child windows are activated through the instance, so that the model's active window
        // follows; other top-level windows go through the window layer.
        std::vector<QWidget*> children = instance_.ChildWindows();
        if (std::find(children.begin(), children.end(), window) != children.end()) {
            instance_.ActivateChild(window);
        } else if (windows::Hwnd h = windows::HandleOf(window)) {
            windows::Activate(h);
        }
    }

    // The widget under the pointer at the control's centre, and that point within it.
    static QWidget* Target(QWidget* w, QPointF& local) {
        QPoint centre(w->width() / 2, w->height() / 2);
        QWidget* target = w;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            // A scroll area receives its mouse events on the viewport, not on the outer widget.
            target = area->viewport();
        } else if (QWidget* child = w->childAt(centre)) {
            target = child;
        }
        // The centre is given in w's coordinates and has to be restated for the widget that gets
        // the event.
        local = target->mapFrom(w, centre);
        return target;
    }

    QWidget* Shown(const std::string& address) {
        QWidget* w = Widget(address);
        Reveal(w);
        // Checked after Reveal, so a control on a tab in the background passes, while one hidden
        // by itself or with its window fails.
        if (!w->isVisible()) {
            Fail(address + " is not shown");
        }
        return w;
    }

    // A press gives the focus as a real one does: to the first widget from the one under the
    // pointer up to its window that takes the focus by a click.
    static void ClickFocus(QWidget* target) {
        for (QWidget* w = target; w; w = w->parentWidget()) {
            // Tested as a mask because StrongFocus and WheelFocus include the ClickFocus bit and
            // take the focus on a click as well.
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                // A widget that already has the focus is left alone, but still ends the search.
                if (!w->hasFocus()) {
                    w->setFocus(Qt::MouseFocusReason);
                }
                return;
            }
            if (w->isWindow()) {
                return;
            }
        }
    }

    // Plays a click in the order of a real one: window activated, focus moved, press, release.
    // Handlers run inside each step and may destroy the target, hence the checks between them.
    void Click(const std::string& address, const std::string& buttonName) {
        QWidget* w = Shown(address);
        if (!w->isEnabled()) {
            Fail(address + " is disabled");
        }
        Bring(w->window());
        // Any word but "right" and "middle" means the left button.
        Qt::MouseButton button = buttonName == "right"    ? Qt::RightButton
                                 : buttonName == "middle" ? Qt::MiddleButton
                                                          : Qt::LeftButton;
        QPointF local;
        QWidget* target = Target(w, local);
        QPointF global = target->mapToGlobal(local);
        // Becomes null when the widget is deleted, which a plain pointer would not show.
        QPointer<QWidget> alive = target;
        ClickFocus(target);
        if (!alive) {
            return; // a LostFocus rule closed the window
        }
        QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (alive) {
            // By Qt's convention the state of held buttons includes the button on a press and no
            // longer does on a release.
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                                Qt::NoModifier);
            // sendEvent returns only once the event is handled. If the click opens a modal box,
            // this call stays here while Tick runs the following lines.
            QApplication::sendEvent(target, &release);
        }
    }

    // The pointer comes to rest over the control's centre, no button held.
    void Hover(const std::string& address) {
        QWidget* w = Shown(address);
        QPointF local;
        QWidget* target = Target(w, local);
        QPointF global = target->mapToGlobal(local);
        QPointer<QWidget> alive = target;
        QEnterEvent enter(local, local, global);
        QApplication::sendEvent(target, &enter);
        if (alive) {
            QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        if (alive) {
            // The tooltip request is sent outright, so the script does not depend on Qt's hover
            // delay.
            QHelpEvent tip(QEvent::ToolTip, local.toPoint(), global.toPoint());
            QApplication::sendEvent(target, &tip);
        }
    }

    // Left, top, width and height in pixels: a window's on the screen, a control's within
    // its window's client area; "hidden" follows when it is not shown.
    std::string Geometry(const std::string& address) {
        // Reads only: unlike Click and Type it does not reveal tabs, so a control on a background
        // page reports, for example, "10 20 75 25 hidden".
        QWidget* w = nullptr;
        QRect r;
        if (address.find('.') == std::string::npos) {
            w = Window(address);
            r = windows::Geometry(windows::HandleOf(w));
        } else {
            w = Widget(address);
            r = QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        }
        std::string text = std::to_string(r.left()) + " " + std::to_string(r.top()) + " " +
                           std::to_string(r.width()) + " " + std::to_string(r.height());
        return w->isVisible() ? text : text + " hidden";
    }

    void Type(const std::string& address, const std::string& text) {
        QWidget* w = Widget(address);
        Reveal(w);
        Bring(w->window());
        // A compound widget may hand its focus to an inner one; the keys must go where the focus
        // ends up.
        QWidget* target = w->focusProxy() ? w->focusProxy() : w;
        target->setFocus(Qt::OtherFocusReason);
        // Escaped first, so the text is typed literally, while the keys verb passes its codes
        // through as written.
        platform::keys::SendKeys(platform::keys::EscapeSendKeys(text), true);
    }

    // Follows a path such as "File/Save" down the menus. Each step but the last must be a submenu
    // and the last must be a line, which is then run.
    void Menu(const std::string& path) {
        std::vector<std::string> captions;
        std::stringstream in(path);
        std::string part;
        while (std::getline(in, part, '/')) {
            captions.push_back(Trim(part));
        }
        std::vector<MenuItem> items = instance_.MenuBar();
        for (size_t i = 0; i < captions.size(); ++i) {
            const MenuItem* found = nullptr;
            for (const MenuItem& item : items) {
                // Matches the caption either as MenuText gives it or exactly as stored, letter
                // case ignored.
                if (!item.separator && (Same(MenuText(item.caption), captions[i]) ||
                                        Same(item.caption, captions[i]))) {
                    found = &item;
                    break;
                }
            }
            if (!found) {
                Fail("no menu " + captions[i]);
            }
            if (i + 1 == captions.size()) {
                if (found->submenu) {
                    Fail(captions[i] + " is a menu, not a line");
                }
                MenuItem line = *found;
                instance_.Run(line);
                return;
            }
            if (!found->submenu) {
                Fail(captions[i] + " is a line, not a menu");
            }
            // found points into items, so the submenu is copied out before items, and with it the
            // source, is replaced.
            std::vector<MenuItem> next = found->items;
            items = std::move(next);
        }
    }

    // Queues the answer for a dialog yet to come, so it belongs before the line that opens the
    // box, or after it while that line waits. The words are tried first: "yes" is a button, never
    // input text.
    void Answer(const std::string& value) {
        static const std::pair<const char*, int> buttons[] = {
            {"OK", dialogs::vbOK},         {"Abort", dialogs::vbAbort}, {"Retry", dialogs::vbRetry},
            {"Ignore", dialogs::vbIgnore}, {"Yes", dialogs::vbYes},     {"No", dialogs::vbNo},
        };
        if (Same(value, "cancel")) {
            dialogs::Script().cancel();
            return;
        }
        for (const auto& [name, answer] : buttons) {
            if (Same(value, name)) {
                dialogs::Script().answer(answer);
                return;
            }
        }
        // A slash, a backslash or a colon in second place marks a file: "C:\a.frm" answers a file
        // dialog, "Form1" an input box.
        bool path = value.find('\\') != std::string::npos || value.find('/') != std::string::npos ||
                    (value.size() > 1 && value[1] == ':');
        if (path) {
            dialogs::Script().file(ScriptPath(value, base_));
        } else {
            dialogs::Script().input(value);
        }
    }

    void Print(const ScriptCommand& c) {
        const std::string& what = c.words[0];
        std::string text;
        if (what == "code") {
            text = Model().CodeText(Component(c.words[1]));
        } else if (what == "file") {
            // Cuts after the word "file" instead of using words[1], so a path with blanks stays
            // whole.
            std::string path = ScriptPath(Trim(c.rest.substr(c.rest.find("file") + 4)), base_);
            try {
                text = platform::fs::ReadFileBytes(path);
            } catch (const vbrt::VbError& e) {
                Fail(path + ": " + e.description());
            }
        } else if (what == "clipboard") {
            text = platform::clipboard::GetText();
        } else if (what == "dialogs") {
            const auto& asked = dialogs::Script().asked();
            // Lists only the dialogs since the last such print: after two were shown, a third one
            // asked later is printed alone.
            for (size_t i = dialogsShown_; i < asked.size(); ++i) {
                text += std::string(dialogs::KindName(asked[i].kind)) + " \"" + asked[i].title +
                        "\" " + std::to_string(asked[i].flags) + ": " + asked[i].text + "\r\n";
            }
            dialogsShown_ = asked.size();
        } else if (what == "windows") {
            windows::Hwnd active = windows::ActiveWindow();
            for (windows::Hwnd h : windows::ScreenOrder()) {
                if (windows::IsVisible(h)) {
                    // The active window is marked with "* ", others with two blanks.
                    text += std::string(h == active ? "* " : "  ") + windows::GetClassName(h) +
                            " \"" + windows::GetWindowText(h) + "\"\r\n";
                }
            }
        } else if (what == "geometry") {
            text = Geometry(c.words[1]);
        } else if (what == "property") {
            auto form = ActiveForm();
            DesignControl* control = Control(*form->design, c.words[1]);
            const std::string& name = c.words[2];
            size_t dot = name.find('.');
            // "Font.Size" asks for the Size item of the font; other names are plain properties.
            if (dot != std::string::npos && Same(name.substr(0, dot), "Font")) {
                text = vbrt::CStr(control->GetFont(name.substr(dot + 1)));
            } else {
                // Asked beforehand so that the message names both control and property.
                if (!control->HasProperty(name)) {
                    Fail(control->Name() + " has no property " + name);
                }
                text = control->DisplayText(name);
            }
        }
        out_ << PrintBlock(text);
        out_.flush();
    }

    std::string base_;
    std::ostream& out_;
    std::ostream& err_;
    Instance instance_;
    size_t line_ = 0;
    size_t dialogsShown_ = 0;
};

} // namespace

std::string ScriptPath(const std::string& path, const std::string& base) {
    // Only the second character is looked at: a drive path is returned untouched.
    if (path.size() > 1 && path[1] == ':') {
        return path;
    }
    std::filesystem::path p(path);
    if (p.is_relative() && !base.empty()) {
        // With base "/home/u/t", "../a.vbp" becomes "/home/u/a.vbp" once normalised, and is then
        // turned into a Windows path. An empty base leaves it relative.
        p = std::filesystem::path(base) / p;
    }
    return platform::fs::ToWindows(p.lexically_normal().string());
}

int RunScript(const std::string& scriptPath, const std::string& projectPath, std::ostream& out,
              std::ostream& err) {
    std::string text;
    std::string base;
    try {
        std::string local = scriptPath.size() > 1 && scriptPath[1] == ':'
                                ? platform::fs::ToLinux(scriptPath)
                                : scriptPath;
        std::ifstream in(local, std::ios::binary);
        if (!in) {
            err << scriptPath << ": cannot read the script\n";
            return 2;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
        // The script's own folder, made absolute, so relative paths in it do not depend on the
        // working directory.
        base = std::filesystem::absolute(local).parent_path().string();
    } catch (const vbrt::VbError& e) {
        err << scriptPath << ": " << e.description() << "\n";
        return 2;
    }
    std::vector<ScriptCommand> commands;
    try {
        // The whole script is parsed before a Runner exists, so a syntax error ends the run before
        // the environment starts.
        commands = ParseScript(text);
    } catch (const ScriptError& e) {
        err << scriptPath << ": " << e.what() << "\n";
        return 2;
    }
    Runner runner(base, out, err);
    int status = 0;
    try {
        // The empty base keeps the project path, given by the caller, from being resolved against
        // the script's folder.
        runner.Start(projectPath.empty() ? "" : ScriptPath(projectPath, std::string()));
        // Faults inside commands are turned into a status by Tick; the handlers below serve Start.
        status = runner.RunAll(commands, scriptPath);
    } catch (const ScriptError& e) {
        err << scriptPath << ": " << e.what() << "\n";
        status = 2;
    } catch (const vbrt::VbError& e) {
        err << scriptPath << ": error " << e.number() << ": " << e.description() << "\n";
        status = 2;
    }
    runner.Finish();
    return status;
}

int RunInteractive(const std::string& projectPath) {
    Instance::Options options;
    // Leaving the environment quits the application's loop, which lets exec below return.
    options.onExit = [] { QCoreApplication::quit(); };
    windows::UseDesktopScreen();
    Instance instance(options);
    instance.Start();
    if (!projectPath.empty()) {
        instance.Open(ScriptPath(projectPath, std::string()));
    }
    return QApplication::exec();
}

} // namespace ide
