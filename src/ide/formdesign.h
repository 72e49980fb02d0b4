#pragma once

#include "ide/designcontrol.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ide {

// A form's description as the designer holds it: the lines ahead of it (VERSION, Object), the
// form with its nested controls and menus, the Attribute lines after it, and the companion
// .frx bytes.
class FormDesign {
public:
    explicit FormDesign(std::shared_ptr<DesignControl> root);
    FormDesign(const FormDesign&) = delete;
    FormDesign& operator=(const FormDesign&) = delete;
    ~FormDesign();

    DesignControl& Root() const { return *root_; }
    std::shared_ptr<DesignControl> RootPtr() const { return root_; }

    // Every control below the form, depth first in file order.
    std::vector<DesignControl*> AllControls() const;
    // By name (letter case ignored) and, for an array element, index; nullptr when none.
    DesignControl* Find(const std::string& name, int index = -1) const;
    std::shared_ptr<DesignControl> Shared(const DesignControl* control) const;
    bool Contains(const DesignControl* control) const;

    // Adds a control under parent (the form or a container); the control's form is set.
    void Attach(DesignControl& parent, std::shared_ptr<DesignControl> control);
    // Takes a control (with its children) out of the form; it is no longer selected.
    std::shared_ptr<DesignControl> Detach(DesignControl& control);

    // Checks the name: an identifier, not used by another control (elements of one array
    // share theirs). Throws 380 otherwise.
    void CheckName(const DesignControl& control, const std::string& name, int index) const;
    // A name of the form base + number that no control uses.
    std::string FreeName(const std::string& base) const;
    // The next unused index of a control array.
    int FreeIndex(const std::string& name) const;

    // The tab order: the controls that have a TabIndex, by it.
    std::vector<DesignControl*> TabOrder() const;
    // Puts the control at position (clamped) and renumbers the others from 0.
    void SetTabIndex(DesignControl& control, long position);

    // The ordered selection of the designer.
    std::vector<DesignControl*> Selection() const;
    void Select(const std::vector<DesignControl*>& controls);
    void AddToSelection(DesignControl* control); // at the end; no double entries
    void RemoveFromSelection(DesignControl* control);
    void ClearSelection();

    // The file's VERSION line says 5.00 (new groups are written in that version's style).
    bool IsVersion5() const;
    // An older file (VERSION below 4): classes without their library, "Begin Form Form1".
    bool HasBareClassNames() const { return HasBareClassNames(preamble); }
    static bool HasBareClassNames(const std::vector<std::string>& preamble);

    // Lines kept for writing the file back.
    std::vector<std::string> preamble;   // the lines ahead of the form's Begin line
    std::vector<std::string> attributes; // the Attribute lines after its End line
    std::string frxFileName;             // as the references name it ("Form1.frx"), "" none
    std::string frx;                     // the companion's bytes as read

    // Called after every change of the description (a property, a control added or removed).
    std::function<void()> onChange;
    void Changed();
    // Counts the changes, so that a window showing the description sees whether it is stale.
    unsigned long Revision() const { return revision_; }

private:
    std::shared_ptr<DesignControl> root_;
    std::vector<std::weak_ptr<DesignControl>> selection_;
    unsigned long revision_ = 0;
};

} // namespace ide
