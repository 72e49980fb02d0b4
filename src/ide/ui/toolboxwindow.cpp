/*
 * Fills a small window with a two-column grid of checkable icon buttons, one for each name in a
 * fixed table, and passes a close request on to the owning Instance. The same name serves as
 * object name, text, tooltip and key for ToolPicture.
 */
#include "ide/ui/toolboxwindow.h"

#include "ide/ui/instance.h"
#include "ide/ui/toolpictures.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QIcon>
#include <QToolButton>

namespace ide {

ToolboxWindow::ToolboxWindow(Instance& instance) : instance_(instance) {
    setObjectName("Toolbox");
    setWindowTitle("Toolbox");
    setGeometry(0, 160, 80, 420);
    setAttribute(Qt::WA_AlwaysShowToolTips); // tips on hover while a designer is the active window
    static const char* const kTools[] = {
        "Pointer",  "PictureBox",   "Label",      "TextBox",     "Frame",      "CommandButton",
        "CheckBox", "OptionButton", "ComboBox",   "ListBox",     "HScrollBar", "VScrollBar",
        "Timer",    "DriveListBox", "DirListBox", "FileListBox", "Shape",      "Line",
        "Image",    "Data",         "OLE",
    };
    auto* layout = new QGridLayout(this);
    layout->setSpacing(1);
    auto* group = new QButtonGroup(this);
    int i = 0;
    for (const char* tool : kTools) {
        auto* button = new QToolButton(this);
        button->setObjectName(tool);
        button->setText(tool);
        button->setIcon(QIcon(ToolPicture(tool)));
        button->setIconSize(QSize(20, 20));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setToolTip(tool);
        button->setCheckable(true);
        // The first entry, Pointer, starts checked; the group is exclusive by default, so checking
        // another button releases it.
        button->setChecked(i == 0);
        group->addButton(button);
        // Rows fill left to right: i = 5, CommandButton, lands in row 2, column 1.
        layout->addWidget(button, i / 2, i % 2);
        ++i;
    }
}

void ToolboxWindow::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the widget open as far as Qt is concerned; CloseChild decides
    // what happens to it.
    event->ignore();
    instance_.CloseChild(this);
}

} // namespace ide
