#pragma once

#include "platform/forms/twipsplace.h"
#include "platform/windows.h"

#include <QIcon>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <string>

class QKeySequence;
class QMenuBar;

namespace platform::forms {

class Control;

// Unload modes as QueryUnload receives them.
constexpr int vbFormControlMenu = 0; // the close box
constexpr int vbFormCode = 1;        // Unload in code

// Before the program ends: asks every loaded form whether it may end (Form_QueryEndSession),
// the front one first; false as soon as one refuses, after telling those that had agreed
// (Form_EndSessionCancelled). The caller then ends the program, unloading what is left.
bool QueryEndSession();

// Window states.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

// Border styles.
constexpr int vbBSNone = 0;
constexpr int vbFixedSingle = 1;
constexpr int vbSizable = 2;
constexpr int vbFixedDialog = 3;

// A form: a top-level window of class "ThunderForm" in platform::windows, with its geometry in
// twips and the language's events. A subclass builds its controls in its constructor (the
// designed state) and overrides the Form_ events it handles.
//
// Load fires Form_Load; the first Show fires Form_Resize, then Form_Activate. Unload asks
// Form_QueryUnload and Form_Unload (either can cancel), then hides the window and takes it off
// the window list at once; the widget itself is freed later by its owner (FormRef frees it on the
// event loop), so a handler may unload its own form.
class Form : public QWidget, public TwipsPlace {
    Q_OBJECT

public:
    explicit Form(const QString& name);
    ~Form() override;

    windows::Hwnd hWnd() const { return hwnd_; }
    std::string Name() const;
    // The area below the menu bar that holds the controls.
    QWidget* ClientArea() const { return client_; }
    QMenuBar* MenuBar();

    void Load();
    bool IsLoaded() const { return loaded_; }
    // Shows the form (loading it first); a shown form comes forward. Modal (1) returns when the
    // form goes away: unloaded, hidden, or destroyed.
    void Show(int modal = 0);
    void Hide();
    // Unload in code (vbFormCode) or by the close box (vbFormControlMenu); false when cancelled.
    bool Unload(int mode = vbFormCode);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool IsModal() const { return modal_; }

    double ScaleWidth() const;
    double ScaleHeight() const;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool on);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool on);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool on);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool on);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    QIcon Icon() const { return windowIcon(); }
    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }
    int WindowState() const;
    void SetWindowState(int state);
    long BackColor() const { return backColor_; }
    void SetBackColor(long color);

    // The control that has the focus, or null.
    Control* ActiveControl() const;

    // F1 shows this topic of the application's help file when the focused control and its
    // containers have none; with none at all, the help file's contents.
    int HelpContextID = 0;
    void ShowHelpForFocus();

    // Used by the controls: the form's key preview; false when the key is swallowed.
    bool PreviewKeyDown(int& keyCode, int shift);
    bool PreviewKeyPress(int& keyAscii);
    void PreviewKeyUp(int& keyCode, int shift);
    // True when a menu line of the form that can be chosen has this shortcut.
    bool HasMenuShortcut(const QKeySequence& keys) const;
    // Used by the client area: mouse events over the form's background.
    void BackgroundMouse(QMouseEvent* event, int kind);

signals:
    // The form was unloaded (its window is gone); it can be loaded again.
    void unloaded();
    // The form was hidden or unloaded.
    void wentAway();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Resize() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode) {
        (void)cancel;
        (void)unloadMode;
    }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    // The program is about to end (QueryEndSession): cancel to keep it running. A form that
    // agreed is unloaded later as the program ends, unless the end is called off.
    virtual void Form_QueryEndSession(int& cancel) { (void)cancel; }
    virtual void Form_EndSessionCancelled() {}
    virtual void Form_KeyDown(int& keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }
    virtual void Form_KeyUp(int& keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_MouseDown(int button, int shift, double x, double y);
    virtual void Form_MouseMove(int button, int shift, double x, double y);
    virtual void Form_MouseUp(int button, int shift, double x, double y);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend bool QueryEndSession();
    void applyFlags();
    void applyGeometry();
    void ApplyTwips() override { applyGeometry(); }
    void layoutClient();
    void fireActivate();
    void fireResize();
    bool fixedBorder() const;

    windows::Hwnd hwnd_ = 0;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QSize lastResize_;
    bool loaded_ = false;
    bool visible_ = false;
    bool unloading_ = false;
    bool modal_ = false;
    bool shownOnce_ = false;
    bool placing_ = false;
    int borderStyle_ = vbSizable;
    bool controlBox_ = true;
    bool minButton_ = true;
    bool maxButton_ = true;
    bool showInTaskbar_ = true;
    bool minimizedEntry_ = false; // a task-bar entry only while minimized
    bool keyPreview_ = false;
    long backColor_ = 0x8000000FL;
};

} // namespace platform::forms
