/*
 * Builds menus out of Qt actions: each Menu has one QAction, placed on the form's menu bar or in
 * its parent's drop-down. The drop-down itself is made only when a first child line arrives. From
 * then on onClick is driven by the drop-down opening, no longer by the action being triggered.
 */
#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/text.h"

#include <QMenu>
#include <QMenuBar>

namespace platform::forms {

Menu::Menu(Form* form, const QString& name, const std::string& caption, int index)
    : QObject(form), form_(form), index_(index) {
    // The name must be set before init, which copies it to the action.
    setObjectName(name);
    init(caption);
    form->MenuBar()->addAction(action_);
}

Menu::Menu(Menu* parent, const QString& name, const std::string& caption, int index)
    : QObject(parent), form_(parent->form_), index_(index) {
    setObjectName(name);
    init(caption);
    parent->ensureMenu()->addAction(action_);
}

void Menu::init(const std::string& caption) {
    action_ = new QAction(this);
    action_->setObjectName(objectName());
    action_->setShortcutContext(Qt::WindowShortcut);
    SetCaption(caption);
    QObject::connect(action_, &QAction::triggered, this, [this] {
        // menu_ is tested when the action fires, so a line that gains children later stops
        // reporting here and reports from aboutToShow instead.
        if (onClick && !menu_) {
            onClick();
        }
    });
}

QMenu* Menu::ensureMenu() {
    if (!menu_) {
        // The form is the drop-down's parent, because a QMenu needs a widget for that and Menu is
        // not one.
        menu_ = new QMenu(form_);
        menu_->setObjectName(objectName() + "Menu");
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
        // Emitted just before the menu appears, so a handler can still change its lines.
        QObject::connect(menu_, &QMenu::aboutToShow, this, [this] {
            if (onClick) {
                onClick();
            }
        });
    }
    return menu_;
}

std::string Menu::Name() const {
    return fromQt(objectName());
}

void Menu::SetCaption(const std::string& caption) {
    // The caption is kept as given, so Caption returns "-" although a separator's action has no
    // text.
    caption_ = caption;
    // A separator is drawn as a line only: a style would show its text beside the line.
    action_->setSeparator(caption == "-");
    action_->setText(caption == "-" ? QString() : toQt(caption));
    if (menu_) {
        menu_->setTitle(action_->text());
    }
}

void Menu::SetChecked(bool on) {
    action_->setCheckable(true);
    action_->setChecked(on);
}

} // namespace platform::forms
