#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// The default position: the centre of the control.
constexpr double kCentre = -1.0e9;

// Drives a form as a user would. Controls are found by their names (Qt object names) and, in a
// control array, by index; positions are in twips within the control (default: its centre);
// buttons are the language's (1 left, 2 right, 4 middle) and so is the shift state (1 Shift,
// 2 Ctrl, 4 Alt).

// The control of that name (and index, in a control array) anywhere on the window; null when
// there is none.
QWidget* Find(QWidget* window, const QString& name, int index = -1);
template <class T> T* FindAs(QWidget* window, const QString& name, int index = -1) {
    return dynamic_cast<T*>(Find(window, name, index));
}

// Press and release of the left button; a double click is two of them, the second a double.
void Click(QWidget* control, double x = kCentre, double y = kCentre);
void DblClick(QWidget* control, double x = kCentre, double y = kCentre);
void MouseDown(QWidget* control, int button, int shift = 0, double x = kCentre, double y = kCentre);
// A move with the given buttons held (0: none).
void MouseMove(QWidget* control, int button = 0, int shift = 0, double x = kCentre,
               double y = kCentre);
void MouseUp(QWidget* control, int button, int shift = 0, double x = kCentre, double y = kCentre);

// Activates the control's window and gives the control the focus (LostFocus of the control that
// had it, then GotFocus).
void Focus(QWidget* control);
// Types the text (8-bit bytes) into the control, one key press per character.
void Type(QWidget* control, const std::string& text);
// Presses and releases one key with modifiers, on the focused widget of the control's window
// (the control, after Focus); a key of a menu's access key or a shortcut works as a user's.
void Key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Closes the window by its close box.
void CloseBox(QWidget* window);
// Frees at once what was left to the event loop to free (unloaded forms); only at the test's top
// level, never inside a handler.
void FreeUnloaded();

// Works a window from inside its wait: call it, then what shows the window (modally, or with
// a wait of its own); once loaded() returns the window and it shows, work gets it. A window
// that never shows is a failure.
template <class T> void WorkWhenShown(T* (*loaded)(), std::function<void(T&)> work) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, loaded, work, tries] {
        T* window = loaded();
        const bool shown = window && window->isVisible();
        if (shown || ++*tries == 10000) {
            timer->stop();
            timer->deleteLater();
            ASSERT_TRUE(shown) << "the window never showed";
            work(*window);
        }
    });
    timer->start(0);
}

} // namespace testsupport
