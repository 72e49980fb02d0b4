/*
 * Turns a keystroke string into strokes and feeds them one at a time to the active window.
 * SendKeys parses the whole string, appends the strokes to a shared queue, then drains it at once
 * or leaves that to a zero-delay timer. The active window is looked up again for each stroke,
 * since an earlier one may have opened or closed a window. A registered interpreter takes
 * precedence over Qt key events. The queue, interpreters and timer flag share one static object
 * without a lock, so calls belong on the GUI thread.
 */
#include "platform/keys.h"

#include "platform/events.h"
#include "platform/text.h"
#include "vbrt/error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cctype>
#include <deque>
#include <map>
#include <string_view>

namespace platform::keys {
namespace {

struct KeysState {
    std::map<windows::Hwnd, Interpreter> interpreters;
    std::deque<Stroke> queue;
    // True from the posting of the timer until it fires, so several SendKeys calls in between
    // share one flush.
    bool flushPosted = false;
};

KeysState& state() {
    static KeysState s;
    return s;
}

struct NamedKey {
    std::string_view name;
    int key;
};

constexpr NamedKey kNamed[] = {
    {"BACKSPACE", Qt::Key_Backspace},
    {"BS", Qt::Key_Backspace},
    {"BKSP", Qt::Key_Backspace},
    {"BREAK", Qt::Key_Pause},
    {"CAPSLOCK", Qt::Key_CapsLock},
    {"DELETE", Qt::Key_Delete},
    {"DEL", Qt::Key_Delete},
    {"DOWN", Qt::Key_Down},
    {"END", Qt::Key_End},
    {"ENTER", Qt::Key_Return},
    {"ESC", Qt::Key_Escape},
    {"ESCAPE", Qt::Key_Escape},
    {"HELP", Qt::Key_Help},
    {"HOME", Qt::Key_Home},
    {"INSERT", Qt::Key_Insert},
    {"INS", Qt::Key_Insert},
    {"LEFT", Qt::Key_Left},
    {"NUMLOCK", Qt::Key_NumLock},
    {"PGDN", Qt::Key_PageDown},
    {"PGUP", Qt::Key_PageUp},
    {"PRTSC", Qt::Key_Print},
    {"RIGHT", Qt::Key_Right},
    {"SCROLLLOCK", Qt::Key_ScrollLock},
    {"TAB", Qt::Key_Tab},
    {"UP", Qt::Key_Up},
};

// Square brackets get braced by EscapeSendKeys, although the parser also accepts them bare as
// ordinary characters.
constexpr std::string_view kSpecial = "+^%~(){}[]";

[[noreturn]] void syntaxError() {
    vbrt::Raise(5);
}

// Upper-cases its own copy of the name, so "{enter}" and "{ENTER}" are the same key. Function keys
// are computed: "F12" gives n = 12 and Qt::Key_F1 + 11. An unknown name, and F0 or F17 as well,
// returns 0, which braced turns into a syntax error.
int namedKey(std::string name) {
    for (char& c : name) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (const NamedKey& k : kNamed) {
        if (k.name == name) {
            return k.key;
        }
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) {
                return 0;
            }
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 16) {
            return Qt::Key_F1 + n - 1;
        }
    }
    return 0;
}

// The Qt key of a typed character: its upper-case code point.
int charKey(char c) {
    const QString s = toQt(std::string(1, c));
    // Qt numbers letter keys by their capitals, so "a" and "A" share one key code; the case as
    // typed survives in Stroke::text.
    return static_cast<int>(s.at(0).toUpper().unicode());
}

struct Mods {
    bool shift = false, ctrl = false, alt = false;
};

// A recursive descent parser: sequence reads items, item reads modifiers and a key, and an opening
// parenthesis leads back into sequence. The string is held by reference and must outlive the
// parser. Since run moves the result out, a parser is good for one run.
class Parser {
public:
    explicit Parser(const std::string& keys) : s_(keys) {}

    std::vector<Stroke> run() {
        sequence(Mods{}, false);
        return std::move(out_);
    }

private:
    // Keys up to the end (or up to the ")" closing a group), each with the group's modifiers.
    void sequence(Mods group, bool inGroup) {
        while (pos_ < s_.size()) {
            if (s_[pos_] == ')') {
                if (!inGroup) {
                    syntaxError();
                }
                ++pos_;
                return;
            }
            item(group);
        }
        // The text ended inside an open group, as in "+(ab".
        if (inGroup) {
            syntaxError();
        }
    }

    // One key or group, with any modifiers written before it.
    void item(Mods mods) {
        while (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '^' || s_[pos_] == '%')) {
            const char m = s_[pos_++];
            (m == '+' ? mods.shift : m == '^' ? mods.ctrl : mods.alt) = true;
        }
        if (pos_ >= s_.size() || s_[pos_] == ')') {
            syntaxError(); // a modifier with no key after it
        }
        const char c = s_[pos_++];
        switch (c) {
        case '(':
            // The group inherits a copy of the modifiers gathered so far. In "^(a+b)c", a gets
            // Control, b gets Control and Shift, and c gets neither.
            sequence(mods, true);
            return;
        case '~':
            add(Qt::Key_Return, "", mods, 1);
            return;
        case '{':
            braced(mods);
            return;
        case '}':
            // Never returns, so control does not fall through into the default case.
            syntaxError();
        default:
            add(charKey(c), std::string(1, c), mods, 1);
        }
    }

    // After "{": a named key or one character, then an optional blank and repeat count.
    void braced(Mods mods) {
        if (pos_ >= s_.size()) {
            syntaxError();
        }
        const size_t start = pos_++; // the first character may be "}" itself
        // The search starts after the first character, so "{}}" ends at its second closing brace
        // and the body is "}".
        const size_t close = s_.find('}', pos_);
        if (close == std::string::npos) {
            syntaxError();
        }
        std::string body = s_.substr(start, close - start);
        pos_ = close + 1;

        int count = 1;
        // Starting at index 1 allows a blank to be the key itself: a body of two blanks and a 3
        // means three spaces. For "LEFT 3" the blank is at 4, leaving "LEFT" and a count of 3.
        const size_t blank = body.find(' ', 1);
        if (blank != std::string::npos) {
            const std::string digits = body.substr(blank + 1);
            // Five digits limit the count to 99999, which keeps the sum below within an int. A
            // count of 0 passes and adds no strokes.
            if (digits.empty() || digits.size() > 5) {
                syntaxError();
            }
            count = 0;
            for (char d : digits) {
                if (!std::isdigit(static_cast<unsigned char>(d))) {
                    syntaxError();
                }
                count = count * 10 + (d - '0');
            }
            body.resize(blank);
        }
        if (body.size() == 1) {
            add(charKey(body[0]), body, mods, count);
            return;
        }
        const int key = namedKey(body);
        if (key == 0) {
            syntaxError();
        }
        add(key, "", mods, count);
    }

    void add(int key, const std::string& text, Mods mods, int count) {
        for (int i = 0; i < count; ++i) {
            out_.push_back(Stroke{key, mods.shift, mods.ctrl, mods.alt, text});
        }
    }

    const std::string& s_;
    size_t pos_ = 0;
    std::vector<Stroke> out_;
};

// The widget that takes the keys of a window of the program: an open popup menu first.
// The window gets the keyboard (Qt's shortcuts go by its active window).
QWidget* keyTarget(QWidget* window) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    if (QApplication::activeWindow() != window->window()) {
        QApplication::setActiveWindow(window->window());
    }
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

void deliverToWidget(QWidget* window, const Stroke& stroke) {
    int key = stroke.key;
    // Qt reports Shift+Tab as Key_Backtab, so widgets expect that code for moving backwards. The
    // changed key also no longer matches the Tab case below and carries no text.
    if (key == Qt::Key_Tab && stroke.shift) {
        key = Qt::Key_Backtab;
    }
    QString text;
    // With Control or Alt held the text stays empty, so "^c" arrives as a shortcut and not as a
    // typed letter.
    if (!stroke.ctrl && !stroke.alt) {
        if (!stroke.text.empty()) {
            text = toQt(stroke.text);
            if (stroke.shift) {
                // The stroke keeps the character as written, so the "a" of "+a" becomes "A" only
                // here.
                text = text.toUpper();
            }
        } else if (key == Qt::Key_Return) {
            text = QStringLiteral("\r");
        } else if (key == Qt::Key_Tab) {
            text = QStringLiteral("\t");
        } else if (key == Qt::Key_Backspace) {
            text = QStringLiteral("\b");
        } else if (key == Qt::Key_Escape) {
            text = QString(QChar(0x1b));
        }
    }
    QPointer<QWidget> target = keyTarget(window);
    // sendEvent handles the event before it returns and does not take ownership, so the event can
    // live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, stroke.modifiers(), text);
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus or closed the target.
    target = keyTarget(window);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key, stroke.modifiers(), text);
        QApplication::sendEvent(target, &release);
    }
}

// One stroke to whatever window is active when its turn comes.
void deliver(const Stroke& stroke) {
    KeysState& st = state();
    const windows::Hwnd active = windows::ActiveWindow();
    if (active == 0) {
        return;
    }
    if (!windows::IsWindow(active)) {
        // Drops the interpreter of a window that is gone along with the stroke, so a later window
        // given the same handle cannot inherit it.
        st.interpreters.erase(active);
        return;
    }
    auto it = st.interpreters.find(active);
    if (it != st.interpreters.end()) {
        // SetInterpreter with an empty function erases the map entry, which would destroy the
        // callable in the middle of its call without this copy.
        Interpreter interpreter = it->second; // may unregister itself while running
        interpreter(stroke);
        return;
    }
    if (QWidget* widget = windows::Widget(active)) {
        deliverToWidget(widget, stroke);
    }
}

void flush() {
    KeysState& st = state();
    // Strokes that a handler queues during delivery are taken by this same loop. Each is popped
    // before it is delivered, so a nested flush, from a handler that calls SendKeys with wait,
    // goes on with the next stroke and does not repeat the current one.
    while (!st.queue.empty()) {
        Stroke stroke = std::move(st.queue.front());
        st.queue.pop_front();
        deliver(stroke);
    }
}

void postFlush() {
    KeysState& st = state();
    if (st.flushPosted) {
        return;
    }
    st.flushPosted = true;
    QTimer::singleShot(0, qApp, [] {
        // Cleared before flushing, so that a SendKeys call made during delivery can post a new
        // timer. If this flush has already emptied the queue by then, that timer finds nothing to
        // do.
        state().flushPosted = false;
        flush();
    });
}

} // namespace

Qt::KeyboardModifiers Stroke::modifiers() const {
    Qt::KeyboardModifiers m;
    if (shift) {
        m |= Qt::ShiftModifier;
    }
    if (ctrl) {
        m |= Qt::ControlModifier;
    }
    if (alt) {
        m |= Qt::AltModifier;
    }
    return m;
}

std::vector<Stroke> Parse(const std::string& keys) {
    return Parser(keys).run();
}

// Puts braces around each special character so that Parse reads it literally: "50%" becomes
// "50{%}", and "}" becomes "{}}".
std::string EscapeSendKeys(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (kSpecial.find(c) != std::string_view::npos) {
            out += '{';
            out += c;
            out += '}';
        } else {
            out += c;
        }
    }
    return out;
}

void SendKeys(const std::string& keys, bool wait) {
    std::vector<Stroke> strokes = Parse(keys); // a syntax error sends nothing
    KeysState& st = state();
    for (Stroke& s : strokes) {
        st.queue.push_back(std::move(s));
    }
    if (wait) {
        // Also delivers strokes left by earlier calls that did not wait, ahead of the new ones,
        // which keeps the order of sending.
        flush();
        events::DoEvents();
    } else if (!st.queue.empty()) {
        postFlush();
    }
}

void SetInterpreter(windows::Hwnd hwnd, Interpreter interpreter) {
    if (interpreter) {
        state().interpreters[hwnd] = std::move(interpreter);
    } else {
        state().interpreters.erase(hwnd);
    }
}

// A stroke being delivered has already left the queue and is not counted.
size_t Pending() {
    return state().queue.size();
}

} // namespace platform::keys
