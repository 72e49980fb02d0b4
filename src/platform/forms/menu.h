#pragma once

#include <QAction>
#include <QKeySequence>
#include <QObject>

#include <functional>
#include <string>

class QMenu;

namespace platform::forms {

class Form;

// A menu control: a line of the form's menu bar or of another menu. Its caption carries its
// access key ("&File"; "&&" shows "&"); the caption "-" makes a separator. A menu that gets lines
// of its own becomes a sub-menu. Click fires when the line is chosen (by the mouse, its access
// key or its shortcut) and, for a menu with lines, when it opens.
class Menu : public QObject {
public:
    Menu(Form* form, const QString& name, const std::string& caption, int index = -1);
    Menu(Menu* parent, const QString& name, const std::string& caption, int index = -1);

    std::string Name() const;
    int Index() const { return index_; }
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetShortcut(const QKeySequence& shortcut) { action_->setShortcut(shortcut); }
    QKeySequence Shortcut() const { return action_->shortcut(); }
    bool Checked() const { return action_->isChecked(); }
    void SetChecked(bool on);
    bool Enabled() const { return action_->isEnabled(); }
    void SetEnabled(bool on) { action_->setEnabled(on); }
    bool Visible() const { return action_->isVisible(); }
    void SetVisible(bool on) { action_->setVisible(on); }
    bool IsSeparator() const { return action_->isSeparator(); }

    QAction* Action() const { return action_; }
    // The drop-down of a menu with lines; null while it has none.
    QMenu* SubMenu() const { return menu_; }

    std::function<void()> onClick;

private:
    void init(const std::string& caption);
    QMenu* ensureMenu();

    Form* form_ = nullptr;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    std::string caption_;
    int index_;
};

} // namespace platform::forms
