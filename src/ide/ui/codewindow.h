#pragma once

#include "ide/ui/menumodel.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QComboBox;

namespace ide {

class Component;
class Instance;
class CodeWindow;

// The text of a code window: the section shown, with its caret and selection.
class CodeEditor : public QAbstractScrollArea {
public:
    explicit CodeEditor(CodeWindow& window);
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    size_t PositionAt(const QPoint& point) const;
    CodeWindow& window_;
};

// A component's code window: the Object and Proc lists at the top and one procedure, or the
// declarations, at a time.
class CodeWindow : public QWidget {
public:
    CodeWindow(Instance& instance, std::shared_ptr<Component> component);

    std::shared_ptr<Component> Module() const { return component_.lock(); }
    Instance& Owner() const { return instance_; }
    void Refresh();
    CodeEditor* Editor() const { return editor_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ObjectChosen(int index);
    void ProcChosen(int index);

    Instance& instance_;
    std::weak_ptr<Component> component_;
    QComboBox* objects_;
    QComboBox* procs_;
    CodeEditor* editor_;
    std::vector<size_t> procSections_; // the sections behind the Proc list's entries
    bool refreshing_ = false;
};

// A Qt key event as the environment's keys see it.
Key KeyOf(const QKeyEvent& event);

} // namespace ide
