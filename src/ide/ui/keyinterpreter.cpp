/*
 * Turns single key presses into menu moves, commands or keys for the active window. With no menu
 * open, Press asks the dialog first, then tries the system menu, the access keys of the menu bar
 * and the shortcuts, and hands what is left to the window; an open menu takes each key itself.
 * While a menu is open, top_ holds a copy of its items and path_ the indices that lead to the
 * level shown, and Pick either goes one level deeper or closes everything and runs the line.
 */
#include "ide/ui/keyinterpreter.h"

#include <Qt>

namespace ide {

namespace {

// Printable codes are used as they are, so a letter works even when text is 0: Qt::Key_S is 0x53
// and gives 'S'. For other codes text decides.
char KeyChar(const Key& key) {
    if (key.code >= 0x20 && key.code < 0x7f) {
        return static_cast<char>(key.code);
    }
    return key.text;
}

// The typed text is left out: menu shortcuts carry none, so a key that has text would never equal
// them.
bool SameKey(const Key& a, const Key& b) {
    return a.code == b.code && a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
}

int Step(const std::vector<MenuItem>& items, int from, int delta) {
    int n = static_cast<int>(items.size());
    for (int i = 1; i <= n; ++i) {
        // The second modulo keeps the index from going negative: with n = 3, from = 0 and delta =
        // -1 it gives (-1 + 3) % 3 = 2. Starting from -1 with delta 1 tries item 0 first.
        int at = ((from + delta * i) % n + n) % n;
        if (!items[at].separator) {
            return at;
        }
    }
    // With no items or only separators the start comes back, so an empty menu opened from -1 has
    // highlight -1, which Return ignores.
    return from;
}

} // namespace

void KeyInterpreter::CloseMenu() {
    open_ = false;
    system_ = false;
    top_.clear();
    path_.clear();
    highlight_ = 0;
}

std::vector<MenuItem> KeyInterpreter::Current() const {
    const std::vector<MenuItem>* items = &top_;
    for (int i : path_) {
        items = &(*items)[i].items;
    }
    return *items;
}

void KeyInterpreter::Pick(const MenuItem& entry, int index) {
    if (entry.submenu) {
        path_.push_back(index);
        highlight_ = Step(entry.items, -1, 1);
        return;
    }
    // The entry may lie in top_, which CloseMenu clears, so it is copied first. Closing before Run
    // lets the host find no menu open.
    MenuItem line = entry;
    CloseMenu();
    host_.Run(line);
}

bool KeyInterpreter::RunShortcut(const std::vector<MenuItem>& entries, const Key& key) {
    for (const MenuItem& e : entries) {
        if (e.submenu) {
            if (RunShortcut(e.items, key)) {
                // Code 0 means no shortcut and must not match a key that has code 0 too.
                return true;
            }
        } else if (!e.separator && e.shortcut.code != 0 && SameKey(e.shortcut, key)) {
            host_.Run(e);
            return true;
        }
    }
    return false;
}

void KeyInterpreter::Press(const Key& key) {
    if (!open_ && host_.DialogKey(key)) {
        return;
    }
    if (open_) {
        std::vector<MenuItem> items = Current();
        if (key.code == Qt::Key_Escape) {
            // A bar menu's first level has one index in path_, the system menu's has none; Escape
            // closes the menu there. Deeper down it goes up one level and highlights the sub-menu
            // just left.
            if (path_.empty() || (path_.size() == 1 && !system_)) {
                CloseMenu();
            } else {
                highlight_ = path_.back();
                path_.pop_back();
            }
            return;
        }
        if (key.code == Qt::Key_Up || key.code == Qt::Key_Down) {
            if (!items.empty()) {
                highlight_ = Step(items, highlight_, key.code == Qt::Key_Down ? 1 : -1);
            }
            return;
        }
        if ((key.code == Qt::Key_Left || key.code == Qt::Key_Right) && path_.size() == 1 &&
            !system_) {
            int at = Step(top_, path_[0], key.code == Qt::Key_Right ? 1 : -1);
            path_[0] = at;
            highlight_ = Step(top_[at].items, -1, 1);
            return;
        }
        if (key.code == Qt::Key_Return || key.code == Qt::Key_Enter) {
            if (highlight_ >= 0 && highlight_ < static_cast<int>(items.size())) {
                Pick(items[highlight_], highlight_);
            }
            return;
        }
        int at = FindByAccessKey(items, KeyChar(key));
        if (at >= 0) {
            Pick(items[at], at);
        }
        return;
    }
    if (key.alt && !key.ctrl && key.code == Qt::Key_Minus) {
        std::vector<MenuItem> menu = host_.SystemMenu();
        if (menu.empty()) {
            return;
        }
        open_ = true;
        system_ = true;
        top_ = std::move(menu);
        highlight_ = Step(top_, -1, 1);
        return;
    }
    // An Alt key that opens no menu is not lost: it goes on to the shortcuts and then to the
    // window.
    if (key.alt && !key.ctrl) {
        std::vector<MenuItem> bar = host_.MenuBar();
        int at = FindByAccessKey(bar, KeyChar(key));
        if (at >= 0) {
            open_ = true;
            top_ = std::move(bar);
            Pick(top_[at], at);
            return;
        }
    }
    if (RunShortcut(host_.MenuBar(), key)) {
        return;
    }
    host_.WindowKey(key);
}

} // namespace ide
