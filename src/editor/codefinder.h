/*
 * Declares the form that drives a text search and shows its current hit. A search runs between the
 * events of the form: the state constants tell whether it goes on, stands at a hit or is to end,
 * and SearchState() and Searching() let a caller watch it from outside. The labels and the code
 * box carry the hit, so a watcher reads them while the state is kWaitingAtHit.
 */
#pragma once

#include "platform/forms/form.h"

#include <string>
#include <vector>

namespace platform::forms {
// Forward declarations are enough for the pointers below; code that calls into a control includes
// that control's own header.
class CommonDialog;
class Image;
class Label;
class Menu;
class OptionButton;
class SSCommand;
class TextBox;
} // namespace platform::forms

namespace editor {

// The search states of a running search.
constexpr int kWaitingAtHit = 1;
constexpr int kGoOn = 2;
constexpr int kClosing = 3;
constexpr int kStopped = 5;

// Finds a text in the source files of a project or a directory, one hit at a time.
class frmCodeFinder : public platform::forms::Form {
public:
    frmCodeFinder();

    platform::forms::Label* lblSearchPath;
    platform::forms::Label* lblFile;
    platform::forms::Label* lblProcedure;
    platform::forms::Label* lblLineNumber;
    platform::forms::TextBox* txtCode;
    platform::forms::OptionButton* rbAllInstances;
    platform::forms::OptionButton* rbShowDefinitions;
    platform::forms::OptionButton* rbShowAssignments;
    platform::forms::SSCommand* pbSelectProject;
    platform::forms::SSCommand* pbSelectDirectory;
    platform::forms::SSCommand* pbFind;
    platform::forms::SSCommand* pbStopSearch;
    platform::forms::SSCommand* pbFindNext;
    platform::forms::SSCommand* pbClose;
    platform::forms::SSCommand* SSCommand3;
    platform::forms::Image* Image1;
    platform::forms::CommonDialog* CMDialog1;

    platform::forms::Menu* MenuLine(const std::string& name) const;
    int SearchState() const { return state_; }
    bool Searching() const { return searching_; }

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void BuildMenus();
    void Find(bool yieldFirst);
    void FindNext();
    void Stop();
    void SelectProject(const std::string& filter);
    void SelectDirectory();
    void SearchCode();

    int state_ = kGoOn;
    bool searching_ = false;
    std::vector<std::string> files_;
    std::vector<platform::forms::Menu*> menus_;
};

frmCodeFinder& CodeFinder();
// Gives null when the form is not loaded, for example after its Close button was clicked.
frmCodeFinder* LoadedCodeFinder();

} // namespace editor
