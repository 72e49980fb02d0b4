#pragma once

#include "ide/extensibility.h"

namespace core {

// The command objects bound to the lines of the "Mendwright" sub-menu; each performs its
// line's command. Windows of later tools are reached through the tool registry by name.

class MsgBoxObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class InputBoxObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class CommonDialogObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class CodeFinderObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class RefreshProjectObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class EditorObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class IconClipperObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class SelectHelpTopicObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class DisplayToolbarObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

class IntVersionObj : public ide::ClickHandler {
public:
    void AfterClick() override;
};

} // namespace core
