/*
 * Builds a tab control on QTabWidget, with one plain widget as the page of each tab. Changes of
 * tab, by the user or through SetTab, arrive at one handler that gives onClick the tab that was
 * left. Mouse events on the tab bar are caught by an event filter and reported in the control's
 * own coordinates. SetTabs must create the tabs before the methods that take an index can use
 * them.
 */
#include "platform/forms/sstab.h"

#include "platform/text.h"
#include "vbrt/error.h"

#include <QStackedWidget>
#include <QTabBar>

namespace platform::forms {
namespace {

// The tabs share the control's width equally, as the language's tab control draws them.
class EvenTabBar : public QTabBar {
public:
    explicit EvenTabBar(QWidget* owner) : owner_(owner) {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
        setExpanding(true);
    }

protected:
    QSize tabSizeHint(int index) const override {
        QSize hint = QTabBar::tabSizeHint(index);
        if (count() > 0) {
            // A control 155 wide with three tabs gives 51 each; the lower limit keeps a very
            // narrow control from giving 0.
            hint.setWidth(std::max(1, owner_->width() / count()));
        }
        return hint;
    }

private:
    QWidget* owner_;
};

} // namespace

SSTab::SSTab(QWidget* container, const QString& name, int index)
    : ControlOf<QTabWidget>(container, name, index) {
    // Qt requires the bar to be replaced before the first tab is added.
    setTabBar(new EvenTabBar(this));
    tabBar()->setMouseTracking(true);
    // The filter already reports these events, so they must not travel on to the control and be
    // reported twice.
    tabBar()->setAttribute(Qt::WA_NoMousePropagation);
    tabBar()->installEventFilter(this);
    if (auto* stack = findChild<QStackedWidget*>()) {
        stack->setMouseTracking(true);
    }
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        // previous_ is updated before the call, so a handler that switches tabs itself finds it
        // right. A negative value means no tab was current yet, and no Click is raised.
        int previous = previous_;
        previous_ = tab;
        if (previous >= 0 && onClick) {
            onClick(previous);
        }
    });
}

bool SSTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tabBar()) {
        Mouse kind = Mouse::Move;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            kind = Mouse::Down;
            break;
        case QEvent::MouseButtonRelease:
            kind = Mouse::Up;
            break;
        case QEvent::MouseMove:
            break;
        default:
            return ControlOf<QTabWidget>::eventFilter(watched, event);
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        QPointF at = tabBar()->mapTo(this, mouse->position().toPoint());
        QMouseEvent mapped(mouse->type(), at, mouse->globalPosition(), mouse->button(),
                           mouse->buttons(), mouse->modifiers());
        MouseEvent(mapped, kind);
    }
    // The event still goes on to the bar, which needs it to switch tabs.
    return ControlOf<QTabWidget>::eventFilter(watched, event);
}

void SSTab::SetTabs(int tabs) {
    while (count() < tabs) {
        auto* page = new QWidget;
        page->setObjectName(objectName() + "Tab" + QString::number(count()));
        page->setMouseTracking(true); // moves over a page are the tab control's
        addTab(page, "Tab " + QString::number(count()));
    }
    // At least one tab stays: SetTabs(0) on three tabs leaves one.
    while (count() > tabs && count() > 1) {
        QWidget* page = widget(count() - 1);
        removeTab(count() - 1);
        // removeTab only detaches the page; deleting it also deletes its child widgets.
        delete page;
    }
    if (previous_ < 0 && count() > 0) {
        previous_ = currentIndex();
    }
}

void SSTab::SetTab(int tab) {
    if (tab < 0 || tab >= count()) {
        vbrt::Raise(380);
    }
    // Choosing the tab that is already current raises no Click.
    setCurrentIndex(tab);
}

std::string SSTab::TabCaption(int tab) const {
    // A tab out of range gives an empty caption here instead of an error.
    return fromQt(tabText(tab));
}

void SSTab::SetTabCaption(int tab, const std::string& caption) {
    if (tab < 0 || tab >= count()) {
        vbrt::Raise(380);
    }
    setTabText(tab, toQt(caption));
}

QWidget* SSTab::Page(int tab) const {
    if (tab < 0 || tab >= count()) {
        vbrt::Raise(380);
    }
    return widget(tab);
}

} // namespace platform::forms
