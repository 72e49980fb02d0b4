#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace platform::forms {

// How a control looks: the one drawing that the runtime's controls and the environment's form
// designer share, so that a form is designed as it will show. Each function draws into rect of
// the painter; captions keep their access keys as written ("&Open" underlines the O, "&&"
// shows "&").
struct Look {
    QRect rect;
    QString caption;
    QFont font;
    QColor fore;
    QColor back;
    // What the style shades the control's edges from: the colour behind it, or its back colour
    // once it has one of its own. Invalid: back.
    QColor window;
    bool opaque = true;  // BackStyle 1: the back colour fills the control
    bool border = false; // BorderStyle 1
    int alignment = 0;   // 0 left, 1 right, 2 centre
    int value = 0;       // a check box's 0, 1 or 2 (greyed); an option button's 0 or 1
    bool enabled = true;
    bool wrap = true;   // a label's text wraps within its width
    int scrollBars = 0; // 0 none, 1 horizontal, 2 vertical, 3 both
};

// The 3-D command button: a raised bevel with the caption centred.
void DrawButton(QPainter& painter, const Look& look);
void DrawCheckBox(QPainter& painter, const Look& look);
void DrawOptionButton(QPainter& painter, const Look& look);
// A frame: an etched line around it, its caption standing on the top line at the left. The line
// runs through the middle of the caption's height, so a control placed below the caption stands
// inside the frame.
void DrawFrame(QPainter& painter, const Look& look);
// Where a frame's top line runs, from the frame's top: half the height of its caption's font.
int FrameLineOffset(const QFont& font);
// A label: its caption at its alignment from the top, wrapped unless look.wrap is false.
void DrawLabel(QPainter& painter, const Look& look);
// A text box: a sunken field (look.border) or a plain one with its text from the top-left.
void DrawTextBox(QPainter& painter, const Look& look);
// A list box: a sunken field with the caption as its first line.
void DrawListBox(QPainter& painter, const Look& look);
// A combo box showing the caption as its text.
void DrawComboBox(QPainter& painter, const Look& look);
// A scroll bar along the longer side of rect.
void DrawScrollBar(QPainter& painter, const Look& look);
// A picture box: its back colour within a single line (look.border).
void DrawPictureBox(QPainter& painter, const Look& look);
// A raised panel with the caption centred (a 3-D panel, a custom control).
void DrawPanel(QPainter& painter, const Look& look);
// A control that shows nothing at run time, as its picture on a button face with its whole name
// (the caption) at name, by default IconNameRect: centred under the face.
void DrawIconControl(QPainter& painter, const Look& look, const QPixmap& picture,
                     const QRect& name);
QRect IconNameRect(const Look& look);

} // namespace platform::forms
