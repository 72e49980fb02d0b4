/*
 * Holds the rules for reading access keys from captions and builds the default menus. AccessKey
 * and MenuText interpret the "&" marks, and FindByAccessKey relies on the former to match a typed
 * letter against a list of entries. The menus are put together by small helpers and returned by
 * value, so a caller may change its list without affecting later calls.
 */
#include "ide/ui/menumodel.h"

#include <Qt>

#include <cctype>

namespace ide {

char AccessKey(const std::string& caption) {
    // Stopping one short of the end means caption[i + 1] exists; writing it as i + 1 < size also
    // holds for an empty caption, where size - 1 would wrap around.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') {
            continue;
        }
        // Steps over both characters, or the second "&" would be taken for a mark. In "Save &&
        // &quit" the pair at 5 and 6 is skipped and the mark at 8 gives 'Q'.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The cast matters for non-ASCII bytes: toupper is undefined for negative values other
        // than EOF.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
    }
    return 0;
}

std::string MenuText(const std::string& caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Drops the mark and keeps what follows, so "&&" leaves one "&". A "&" at the very end is
        // kept as it is.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

int FindByAccessKey(const std::vector<MenuItem>& entries, char key) {
    char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    // Marked access keys are tried over the whole list first, so they beat a first letter further
    // up: with "Paste" and "&Print", 'p' gives 1. The test for 0 is needed because AccessKey
    // returns 0 for an unmarked caption, which a key without a character would otherwise match.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].separator && wanted != 0 && AccessKey(entries[i].caption) == wanted) {
            return static_cast<int>(i);
        }
    }
    // As menus do, a line without an access key answers to its first letter.
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& c = entries[i].caption;
        // A caption with a mark is left out here: "P&roject" answers to R and not to P.
        if (!entries[i].separator && wanted != 0 && AccessKey(c) == 0 && !c.empty() &&
            std::toupper(static_cast<unsigned char>(c[0])) == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

MenuItem Line(std::string caption, Command command, Key shortcut = {}) {
    MenuItem e;
    e.caption = std::move(caption);
    e.command = command;
    e.shortcut = shortcut;
    return e;
}

MenuItem Separator() {
    MenuItem e;
    e.separator = true;
    return e;
}

// submenu is set even when items is empty, which is how Add-Ins remains a menu before it has
// lines.
MenuItem Menu(std::string caption, std::vector<MenuItem> items, Command command = Command::None) {
    MenuItem e;
    e.caption = std::move(caption);
    e.command = command;
    e.submenu = true;
    e.items = std::move(items);
    return e;
}

Key Ctrl(int code) {
    Key k;
    k.code = code;
    k.ctrl = true;
    return k;
}

Key Plain(int code, bool shift = false) {
    Key k;
    k.code = code;
    k.shift = shift;
    return k;
}

} // namespace

// The access letters differ within each menu. A repeated one would leave the later line out of
// reach by letter, since FindByAccessKey returns the first match. Tests also address entries by
// position, with separators counted.
std::vector<MenuItem> DefaultMenuBar() {
    return {
        Menu("&File", {Line("&New Project", Command::NewProject),
                       Line("&Open Project...", Command::OpenProject), Separator(),
                       Line("&Save File", Command::SaveFile, Ctrl(Qt::Key_S)),
                       Line("&Remove File", Command::RemoveFile), Separator(),
                       Line("&Print...", Command::Print, Ctrl(Qt::Key_P)), Separator(),
                       Line("E&xit", Command::Exit)}),
        Menu("&Edit", {Line("&Undo", Command::Undo, Ctrl(Qt::Key_Z)),
                       Line("&Redo", Command::Redo, Ctrl(Qt::Key_Y)), Separator(),
                       Line("Cu&t", Command::Cut, Ctrl(Qt::Key_X)),
                       Line("&Copy", Command::Copy, Ctrl(Qt::Key_C)),
                       Line("&Paste", Command::Paste, Ctrl(Qt::Key_V)), Separator(),
                       Line("&Find...", Command::Find, Ctrl(Qt::Key_F))}),
        Menu("&View", {Line("&Code", Command::ViewCode, Plain(Qt::Key_F7)),
                       Line("&Form", Command::ViewForm, Plain(Qt::Key_F7, true)), Separator(),
                       Line("P&roject", Command::ViewProject, Ctrl(Qt::Key_R)),
                       Line("Propert&ies", Command::ViewProperties, Plain(Qt::Key_F4)),
                       Line("Toolbo&x", Command::ViewToolbox)}),
        Menu("&Add-Ins", {}, Command::AddIns),
    };
}

std::vector<MenuItem> DefaultSystemMenu() {
    return {Line("&Close", Command::CloseWindow)};
}

} // namespace ide
