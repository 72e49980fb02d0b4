/*
 * Builds the menu bar from the instance's menu items and hands each chosen line back to
 * Instance::Run. Rebuild clears the bar and fills it from the current items, while RebuildMenus
 * only posts that work to the event loop, so several requests in a row share one rebuild. Closing
 * the window is likewise passed on, as the Exit command.
 */
#include "ide/ui/mainwindow.h"

#include "ide/ui/instance.h"
#include "platform/text.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace ide {

namespace {

// Qt packs the modifiers into the bits above the key code, so Ctrl+S becomes Qt::Key_S | Qt::CTRL
// in one int. Code 0 gives an empty sequence, which sets no shortcut.
QKeySequence Sequence(const Key& key) {
    if (key.code == 0) {
        return {};
    }
    int combined = key.code;
    if (key.shift) {
        combined |= Qt::SHIFT;
    }
    if (key.ctrl) {
        combined |= Qt::CTRL;
    }
    if (key.alt) {
        combined |= Qt::ALT;
    }
    return QKeySequence(combined);
}

void Fill(Instance& instance, QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.submenu) {
            // Recurses to any depth. A sub-menu without items is still added, as Add-Ins is while
            // it has no lines.
            Fill(instance, menu->addMenu(platform::toQt(item.caption)), item.items);
        } else {
            QAction* action = menu->addAction(platform::toQt(item.caption));
            action->setShortcut(Sequence(item.shortcut));
            // The item is captured by copy because the action can fire long after the loop's
            // reference is gone; the instance is held by reference and must outlive the menu.
            QObject::connect(action, &QAction::triggered, menu,
                             [&instance, item] { instance.Run(item); });
        }
    }
}

} // namespace

MainWindow::MainWindow(Instance& instance) : instance_(instance) {
    setObjectName("MainWindow");
    // Below the add-in tool bar's default place (0,0, with its caption), which is topmost:
    // the menu bar stays in reach.
    setGeometry(0, 72, 1024, 60);
    UpdateCaption(instance_.Model().ProjectName());
    Rebuild();
}

void MainWindow::UpdateCaption(const std::string& projectName) {
    setWindowTitle(platform::toQt(projectName + " - Microsoft Visual Basic [design]"));
}

void MainWindow::RebuildMenus() {
    // A line's click may change the menus: rebuild after it has returned.
    if (rebuildPosted_) {
        return;
    }
    rebuildPosted_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so a request that arrives during it is posted again and not
        // lost.
        rebuildPosted_ = false;
        Rebuild();
    });
}

void MainWindow::Rebuild() {
    QMenuBar* bar = menuBar();
    bar->clear();
    for (const MenuItem& top : instance_.MenuBar()) {
        if (top.submenu) {
            Fill(instance_, bar->addMenu(platform::toQt(top.caption)), top.items);
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the window by itself; what happens next is up to
    // the Exit command.
    event->ignore();
    instance_.Run(Command::Exit);
}

} // namespace ide
