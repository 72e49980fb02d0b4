#pragma once

#include "platform/forms/control.h"

#include <QTabWidget>

namespace platform::forms {

// The tab control: tabs with captions, each a page that holds its own controls. Click fires with
// the previous tab whenever the current tab changes, by the user or by code.
class SSTab : public ControlOf<QTabWidget> {
public:
    SSTab(QWidget* container, const QString& name, int index = -1);

    int Tabs() const { return count(); }
    void SetTabs(int tabs);
    int Tab() const { return currentIndex(); }
    void SetTab(int tab);
    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, const std::string& caption);
    // The page of a tab: the container of the controls shown on it.
    QWidget* Page(int tab) const;

    std::function<void(int previousTab)> onClick;

protected:
    // The mouse over the tab captions is the tab control's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int previous_ = -1;
};

} // namespace platform::forms
