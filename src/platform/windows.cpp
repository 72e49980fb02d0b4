/*
 * Keeps a model of the windows on screen: one front-to-back list that mixes registered Qt widgets
 * with foreign windows that exist only as records. Calls such as SetWindowPos and Activate change
 * the list first and then carry the change over to the widget, while a Watcher feeds activation,
 * showing and hiding that start in Qt back into it. An Internal guard mutes the Watcher during the
 * module's own Qt calls, so a change is not handled twice. Topmost entries stay ahead of the
 * others, and handle 0 stands for no window. Everything shares the single State behind S().
 */
#include "platform/windows.h"

#include "platform/text.h"
#include "vbrt/error.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform::windows {
namespace {

// For a registered widget, caption, geometry and visibility are read from the widget itself when
// asked for. The QPointer turns null when the widget is destroyed, so it has to be tested before
// use.
struct Entry {
    Hwnd hwnd = 0;
    QPointer<QWidget> widget; // null for a foreign window
    bool foreign = false;
    std::string className;
    std::string caption; // foreign windows
    QRect geometry;      // foreign windows
    bool visible = true; // foreign windows
    bool topmost = false;
};

// Follows the registered widgets: activation, showing, hiding.
class Watcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override;
};

struct State {
    std::vector<Entry> order; // screen order: the topmost band first
    // Grows by 4 per window (0x1000, 0x1004, ...). ResetState leaves it alone, so a handle from
    // before a reset does not come to mean a newer window.
    Hwnd nextHandle = 0x1000;
    Hwnd active = 0;
    ScreenInfo screen;
    Watcher* watcher = nullptr;
    int internal = 0; // >0 while this module moves Qt windows itself
};

State& S() {
    static State state;
    return state;
}

// A count, not a flag, so guards can nest: the Watcher stays muted until the outermost one is
// gone.
struct Internal {
    Internal() { ++S().internal; }
    ~Internal() { --S().internal; }
};

std::vector<Entry>::iterator Find(Hwnd hwnd) {
    auto& order = S().order;
    return std::find_if(order.begin(), order.end(), [&](const Entry& e) { return e.hwnd == hwnd; });
}

// The pointer leads into the vector. Taking, inserting or adding an entry makes it stale, so
// callers must call Get again after changing the order.
Entry* Get(Hwnd hwnd) {
    auto it = Find(hwnd);
    return it == S().order.end() ? nullptr : &*it;
}

// Takes the window's entry out of the order; nullopt when it is not there.
std::optional<Entry> Take(Hwnd hwnd) {
    auto& order = S().order;
    auto it = Find(hwnd);
    if (it == order.end()) {
        return std::nullopt;
    }
    Entry entry = std::move(*it);
    order.erase(it);
    return entry;
}

// Moves the window to the front of its band.
void ToFront(Hwnd hwnd) {
    std::optional<Entry> entry = Take(hwnd);
    if (!entry) {
        return;
    }
    auto& order = S().order;
    auto pos = order.begin();
    if (!entry->topmost) {
        // The first entry that is not topmost marks the start of the normal band: with topmost T
        // and normal a, b, moving b gives T, b, a. If every entry is topmost, this is the end of
        // the list.
        pos = std::find_if(order.begin(), order.end(), [](const Entry& e) { return !e.topmost; });
    }
    order.insert(pos, std::move(*entry));
}

// Puts the window just behind another one, in that window's band.
void Behind(Hwnd hwnd, Hwnd after) {
    // Taking the window out would otherwise also remove the entry it is to be placed behind.
    if (hwnd == after) {
        return;
    }
    std::optional<Entry> entry = Take(hwnd);
    if (!entry) {
        return;
    }
    // Looked up after Take, whose erase would invalidate an earlier iterator. "after" must be in
    // the list; SetWindowPos checks that before calling. Taking over its topmost flag keeps the
    // two bands unbroken.
    auto target = Find(after);
    entry->topmost = target->topmost;
    S().order.insert(target + 1, std::move(*entry));
}

void ToBottom(Hwnd hwnd) {
    std::optional<Entry> entry = Take(hwnd);
    if (!entry) {
        return;
    }
    // The back of the list belongs to the normal band, so a topmost window loses that rank here.
    entry->topmost = false;
    S().order.push_back(std::move(*entry));
}

bool Visible(const Entry& e) {
    return e.foreign ? e.visible : (e.widget && e.widget->isVisible());
}

// The active window went away: the front visible window takes over.
void PassActivation(Hwnd leaving) {
    if (S().active != leaving) {
        return;
    }
    S().active = 0;
    for (const Entry& e : S().order) {
        // The leaving window may still be listed and marked visible, so it is skipped by handle.
        // If no other window is visible, the active handle stays 0.
        if (e.hwnd != leaving && Visible(e)) {
            S().active = e.hwnd;
            break;
        }
    }
}

void ApplyTopmost(QWidget* widget, bool topmost) {
    if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost) {
        return;
    }
    Internal guard;
    // Qt hides a visible widget when a window flag changes, so its state is read beforehand and it
    // is shown again afterwards. The guard keeps that hide and show from changing the order or the
    // activation.
    bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (shown) {
        widget->show();
    }
}

// Changes the flag and the widget, not the position; callers move the entry themselves to keep the
// bands in order.
void SetTopmost(Entry& e, bool topmost) {
    e.topmost = topmost;
    if (e.widget) {
        ApplyTopmost(e.widget, topmost);
    }
}

bool Watcher::eventFilter(QObject* object, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(object);
    Hwnd hwnd = widget ? HandleOf(widget) : 0;
    if (hwnd != 0 && S().internal == 0) {
        switch (event->type()) {
        case QEvent::WindowActivate: {
            // A window of another program keeps the activation that this module gave it.
            Entry* active = Get(S().active);
            if (!active || !active->foreign) {
                ToFront(hwnd);
                S().active = hwnd;
            }
            break;
        }
        case QEvent::Show:
            ToFront(hwnd);
            break;
        case QEvent::Hide:
            PassActivation(hwnd);
            break;
        default:
            break;
        }
    }
    // The event is only observed, so the widget still receives it.
    return false;
}

// Raises a Qt window; the offscreen platform has no stacking to change.
void RaiseWidget(QWidget* widget) {
    if (QGuiApplication::platformName() != "offscreen") {
        widget->raise();
    }
}

} // namespace

Hwnd Register(QWidget* widget, const std::string& className) {
    // Registering a widget again keeps its handle and place and changes just the class name. The
    // widget must not be null.
    if (Hwnd existing = HandleOf(widget)) {
        Get(existing)->className = className;
        return existing;
    }
    State& s = S();
    if (!s.watcher) {
        s.watcher = new Watcher;
    }
    Entry e;
    e.hwnd = s.nextHandle;
    s.nextHandle += 4;
    e.widget = widget;
    e.className = className;
    e.topmost = widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    Hwnd hwnd = e.hwnd;
    s.order.push_back(std::move(e));
    ToFront(hwnd);
    widget->installEventFilter(s.watcher);
    // The handle is captured because the QPointer is already cleared when destroyed is emitted, so
    // HandleOf could no longer find the entry.
    QObject::connect(widget, &QObject::destroyed, s.watcher, [hwnd] { Remove(hwnd); });
    return hwnd;
}

Hwnd AddForeign(const std::string& caption, const std::string& className, const QRect& geometry,
                bool visible) {
    State& s = S();
    Entry e;
    e.hwnd = s.nextHandle;
    s.nextHandle += 4;
    e.foreign = true;
    e.caption = caption;
    e.className = className;
    e.geometry = geometry;
    e.visible = visible;
    Hwnd hwnd = e.hwnd;
    s.order.push_back(std::move(e));
    ToFront(hwnd);
    return hwnd;
}

void Remove(Hwnd hwnd) {
    auto it = Find(hwnd);
    if (it == S().order.end()) {
        return;
    }
    // Unhooks a widget that is still alive; the widget itself is not deleted.
    if (it->widget) {
        it->widget->removeEventFilter(S().watcher);
        QObject::disconnect(it->widget, &QObject::destroyed, S().watcher, nullptr);
    }
    PassActivation(hwnd);
    S().order.erase(Find(hwnd));
}

bool IsWindow(Hwnd hwnd) {
    return Get(hwnd) != nullptr;
}

QWidget* Widget(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    return e ? e->widget.data() : nullptr;
}

Hwnd HandleOf(const QWidget* widget) {
    // Without this test, null would match an entry whose widget has been destroyed.
    if (!widget) {
        return 0;
    }
    for (const Entry& e : S().order) {
        if (!e.foreign && e.widget == widget) {
            return e.hwnd;
        }
    }
    return 0;
}

void SetCaption(Hwnd hwnd, const std::string& caption) {
    if (Entry* e = Get(hwnd)) {
        if (e->foreign) {
            e->caption = caption;
        } else if (e->widget) {
            e->widget->setWindowTitle(toQt(caption));
        }
    }
}

std::vector<Hwnd> ScreenOrder() {
    std::vector<Hwnd> out;
    for (const Entry& e : S().order) {
        out.push_back(e.hwnd);
    }
    return out;
}

Hwnd GetWindow(Hwnd hwnd, int command) {
    auto& order = S().order;
    auto it = Find(hwnd);
    if (it == order.end() || order.empty()) {
        return 0;
    }
    switch (command) {
    case GW_HWNDFIRST:
        return order.front().hwnd;
    case GW_HWNDLAST:
        return order.back().hwnd;
    case GW_HWNDNEXT:
        // Neighbours are taken from the list as it stands, hidden windows included, and 0 marks
        // either end.
        return it + 1 == order.end() ? 0 : (it + 1)->hwnd;
    case GW_HWNDPREV:
        return it == order.begin() ? 0 : (it - 1)->hwnd;
    default:
        return 0;
    }
}

std::string GetWindowText(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    if (!e) {
        return {};
    }
    if (e->foreign) {
        return e->caption;
    }
    return e->widget ? fromQt(e->widget->windowTitle()) : std::string();
}

int GetWindowTextLength(Hwnd hwnd) {
    return static_cast<int>(GetWindowText(hwnd).size());
}

std::string GetClassName(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    return e ? e->className : std::string();
}

bool IsVisible(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    return e && Visible(*e);
}

bool IsTopmost(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    return e && e->topmost;
}

bool AnyTopmost() {
    const auto& order = S().order;
    return std::any_of(order.begin(), order.end(),
                       [](const Entry& e) { return e.topmost && !e.foreign && Visible(e); });
}

QRect Geometry(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    if (!e) {
        return {};
    }
    if (e->foreign) {
        return e->geometry;
    }
    return e->widget ? e->widget->frameGeometry() : QRect();
}

bool SetWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy, unsigned flags) {
    Entry* e = Get(hwnd);
    if (!e) {
        return false;
    }
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOPMOST) {
            SetTopmost(*e, true);
            // ToFront picks the band by the flag, so the flag must be set before the move.
            ToFront(hwnd);
        } else if (insertAfter == HWND_NOTOPMOST) {
            SetTopmost(*Get(hwnd), false);
            ToFront(hwnd);
        } else if (insertAfter == HWND_BOTTOM) {
            ToBottom(hwnd);
            SetTopmost(*Get(hwnd), false);
        } else if (insertAfter == HWND_TOP) {
            ToFront(hwnd);
        } else if (Entry* after = Get(insertAfter)) {
            // Copied before Behind reorders the vector, which makes "after" stale. A handle that
            // is not listed leaves the order unchanged.
            bool topmost = after->topmost;
            Behind(hwnd, insertAfter);
            SetTopmost(*Get(hwnd), topmost);
        }
        e = Get(hwnd);
    }
    QRect rect = Geometry(hwnd);
    if (!(flags & SWP_NOMOVE)) {
        rect.moveTo(x, y);
    }
    if (!(flags & SWP_NOSIZE)) {
        rect.setSize(QSize(cx, cy));
    }
    if (e->foreign) {
        e->geometry = rect;
        if (flags & SWP_SHOWWINDOW) {
            e->visible = true;
        }
        if (flags & SWP_HIDEWINDOW) {
            e->visible = false;
            PassActivation(hwnd);
        }
    } else if (QWidget* w = e->widget) {
        Internal guard;
        // The rectangle is the frame's; the widget's own geometry is the client area inside it.
        const QRect frame = w->frameGeometry(), client = w->geometry();
        // Shifts each edge by the present frame margin. With margins of 5 left, right and below
        // and 30 above, a requested frame of 200 x 200 at (100, 100) gives a client area of 190 x
        // 165 at (105, 130).
        const QRect inside =
            rect.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                          client.right() - frame.right(), client.bottom() - frame.bottom());
        if (inside != client) {
            w->setGeometry(inside);
        }
        if (flags & SWP_SHOWWINDOW) {
            w->show();
        }
        if (flags & SWP_HIDEWINDOW) {
            w->hide();
            // The guard mutes the Watcher's own handling of Hide, so activation is passed on here.
            PassActivation(hwnd);
        }
        if (!(flags & SWP_NOZORDER)) {
            RaiseWidget(w);
        }
    }
    // Activate moves the window to the front of its band, so a place behind another window lasts
    // only when SWP_NOACTIVATE is given.
    if (!(flags & SWP_NOACTIVATE) && !(flags & SWP_HIDEWINDOW)) {
        Activate(hwnd);
    }
    return true;
}

Hwnd ActiveWindow() {
    return S().active;
}

void Activate(Hwnd hwnd) {
    Entry* e = Get(hwnd);
    if (!e) {
        return;
    }
    ToFront(hwnd);
    // Set even when a foreign window is active, which is how a widget gets the activation back
    // from one. For foreign or hidden windows this record is all that changes.
    S().active = hwnd;
    e = Get(hwnd);
    if (e->widget && e->widget->isVisible()) {
        Internal guard;
        RaiseWidget(e->widget);
        e->widget->activateWindow();
    }
}

Hwnd SetFocus(Hwnd hwnd) {
    Hwnd previous = S().active;
    Activate(hwnd);
    return previous;
}

void AppActivate(const std::string& title) {
    // Every caption starts with an empty title, so it would match any window.
    if (title.empty()) {
        vbrt::Raise(5);
    }
    QString wanted = toQt(title);
    Hwnd prefix = 0;
    for (const Entry& e : S().order) {
        QString caption = toQt(GetWindowText(e.hwnd));
        if (caption.compare(wanted, Qt::CaseInsensitive) == 0) {
            Activate(e.hwnd);
            // Must leave at once, since Activate has reordered the list being walked. A full match
            // wins over an earlier prefix match: "Note" picks the window "Note" even when
            // "Notepad" is in front of it.
            return;
        }
        if (prefix == 0 && caption.startsWith(wanted, Qt::CaseInsensitive)) {
            prefix = e.hwnd;
        }
    }
    if (prefix == 0) {
        vbrt::Raise(5);
    }
    Activate(prefix);
}

const ScreenInfo& Screen() {
    return S().screen;
}

void SetScreen(const ScreenInfo& screen) {
    S().screen = screen;
}

void UseDesktopScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    ScreenInfo info;
    info.widthPixels = screen->geometry().width();
    info.heightPixels = screen->geometry().height();
    double dpiX = screen->logicalDotsPerInchX();
    double dpiY = screen->logicalDotsPerInchY();
    // An inch has 1440 twips, so 96 dpi gives 15 and 120 dpi gives 12, rounded to the nearest
    // whole number. The lower limit of 1 keeps very high densities from giving 0.
    info.twipsPerPixelX = dpiX > 0 ? std::max(1, static_cast<int>(1440.0 / dpiX + 0.5)) : 15;
    info.twipsPerPixelY = dpiY > 0 ? std::max(1, static_cast<int>(1440.0 / dpiY + 0.5)) : 15;
    S().screen = info;
}

void ResetState() {
    // Handles are collected first because Remove erases from the list being walked. Widgets that
    // are still alive stay registered under their handles.
    std::vector<Hwnd> gone;
    for (const Entry& e : S().order) {
        if (e.foreign || !e.widget) {
            gone.push_back(e.hwnd);
        }
    }
    for (Hwnd hwnd : gone) {
        Remove(hwnd);
    }
    S().screen = ScreenInfo{};
}

} // namespace platform::windows
