/*
 * Holds the tree of a form's controls and keeps it consistent while controls come and go. Attach
 * and Detach set or clear form_ in a whole subtree, and Contains, Detach and Selection go by that
 * pointer. Both also see to the TabIndex values and end in Changed, which raises the revision and
 * then calls onChange. The selection is a list of weak pointers, so it does not keep a detached
 * control alive. Lookups walk the tree anew, so nothing needs to be refreshed after a change.
 */
#include "ide/formdesign.h"

#include "ide/textutil.h"
#include "vbrt/error.h"

#include <algorithm>
#include <functional>

namespace ide {

namespace {

void Walk(const DesignControl& c, std::vector<DesignControl*>& out) {
    for (const auto& child : c.Children()) {
        out.push_back(child.get());
        Walk(*child, out);
    }
}

std::vector<DesignControl*> Subtree(DesignControl& c) {
    std::vector<DesignControl*> out{&c};
    Walk(c, out);
    return out;
}

// A TabIndex that raises VbError when read as a number counts as 0, so one bad value does not stop
// sorting or renumbering.
long TabValue(const DesignControl& c) {
    try {
        return vbrt::CLng(c.Get("TabIndex"));
    } catch (const vbrt::VbError&) {
        return 0;
    }
}

} // namespace

FormDesign::FormDesign(std::shared_ptr<DesignControl> root) : root_(std::move(root)) {
    for (DesignControl* c : Subtree(*root_))
        c->form_ = this;
}

// Others may still hold shared pointers to the controls, so their form_ must not be left pointing
// at a form that is gone.
FormDesign::~FormDesign() {
    for (DesignControl* c : Subtree(*root_)) {
        c->form_ = nullptr;
    }
}

bool FormDesign::IsVersion5() const {
    for (const std::string& line : preamble)
        if (StartsWithNoCase(TrimWhiteStart(line), "VERSION"))
            return line.find("5.") != std::string::npos || line.find("6.") != std::string::npos;
    return false;
}

bool FormDesign::HasBareClassNames(const std::vector<std::string>& preamble) {
    for (const std::string& line : preamble) {
        std::string_view t = TrimWhiteStart(line);
        if (StartsWithNoCase(t, "VERSION")) {
            // "VERSION" has 7 letters. "VERSION 2.00" leaves "2.00" and gives true; "4.00" fails
            // the digit range and "10.0" fails the test for a point in second place.
            std::string_view v = TrimWhiteStart(t.substr(7));
            return !v.empty() && v[0] >= '0' && v[0] <= '3' && (v.size() == 1 || v[1] == '.');
        }
    }
    return false;
}

void FormDesign::Changed() {
    ++revision_;
    if (onChange)
        onChange();
}

std::vector<DesignControl*> FormDesign::AllControls() const {
    std::vector<DesignControl*> out;
    Walk(*root_, out);
    return out;
}

DesignControl* FormDesign::Find(const std::string& name, int index) const {
    for (DesignControl* c : AllControls())
        if (EqualsNoCase(c->Name(), name) && (index < 0 || c->Index() == index))
            return c;
    return nullptr;
}

// Compares addresses while walking from the root and does not read through control; a pointer that
// is not in the tree gives nullptr.
std::shared_ptr<DesignControl> FormDesign::Shared(const DesignControl* control) const {
    if (control == root_.get())
        return root_;
    std::function<std::shared_ptr<DesignControl>(const DesignControl&)> find =
        [&](const DesignControl& at) -> std::shared_ptr<DesignControl> {
        for (const auto& child : at.Children()) {
            if (child.get() == control)
                return child;
            if (auto found = find(*child))
                return found;
        }
        return nullptr;
    };
    return find(*root_);
}

bool FormDesign::Contains(const DesignControl* control) const {
    return control && control->form_ == this;
}

void FormDesign::Attach(DesignControl& parent, std::shared_ptr<DesignControl> control) {
    control->parent_ = &parent;
    for (DesignControl* c : Subtree(*control))
        c->form_ = this;
    // New controls come last in the tab order, in their own order.
    std::vector<DesignControl*> order = TabOrder();
    // The order was taken before the insertion, so the new controls are not counted: with three
    // tab stops 0 to 2, a container and its child get 3 and 4.
    long next = static_cast<long>(order.size());
    for (DesignControl* c : Subtree(*control))
        if (c->HasProperty("TabIndex"))
            c->SetEntryValue("TabIndex", std::to_string(next++));
    // Menus stay the last blocks.
    auto& kids = parent.children_;
    auto at = kids.end();
    if (!control->IsMenu())
        at = std::find_if(kids.begin(), kids.end(), [](const auto& k) { return k->IsMenu(); });
    kids.insert(at, std::move(control));
    Changed();
}

std::shared_ptr<DesignControl> FormDesign::Detach(DesignControl& control) {
    DesignControl* parent = control.parent_;
    if (!parent || control.form_ != this)
        return nullptr;
    std::shared_ptr<DesignControl> taken;
    auto& siblings = parent->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == &control) {
            // Keeps the control alive: the list may hold its last owner, and the steps below still
            // use the reference.
            taken = *it;
            siblings.erase(it);
            break;
        }
    }
    for (DesignControl* c : Subtree(control))
        c->form_ = nullptr;
    control.parent_ = nullptr;
    // Children of the taken control leave the selection too, as form_ was cleared in the whole
    // subtree just before.
    std::erase_if(selection_, [](const std::weak_ptr<DesignControl>& w) {
        auto s = w.lock();
        return !s || s->form_ == nullptr;
    });
    // Close the gap in the tab order.
    std::vector<DesignControl*> order = TabOrder();
    for (size_t i = 0; i < order.size(); ++i)
        if (TabValue(*order[i]) != static_cast<long>(i))
            order[i]->SetEntryValue("TabIndex", std::to_string(i));
    Changed();
    return taken;
}

void FormDesign::CheckName(const DesignControl& control, const std::string& name, int index) const {
    if (!IsIdentifier(name))
        vbrt::Raise(380);
    std::vector<DesignControl*> all = AllControls();
    all.push_back(root_.get());
    for (DesignControl* other : all) {
        if (other == &control || !EqualsNoCase(other->Name(), name))
            continue;
        // The same name is allowed just between elements of one array: cmdRow(0) and cmdRow(1) of
        // one class pass, but the same index twice, or an index of -1 on either side, raises 380.
        bool array = index >= 0 && other->Index() >= 0 && other != root_.get() &&
                     &control != root_.get() && other->ClassName() == control.ClassName() &&
                     other->Index() != index;
        if (!array)
            vbrt::Raise(380);
    }
}

std::string FormDesign::FreeName(const std::string& base) const {
    for (int n = 1;; ++n) {
        std::string name = base + std::to_string(n);
        if (!Find(name) && !EqualsNoCase(root_->Name(), name))
            return name;
    }
}

// One past the highest index in use, so gaps are not filled: elements 0 and 4 give 5, and a name
// not yet used gives 0.
int FormDesign::FreeIndex(const std::string& name) const {
    int next = 0;
    for (DesignControl* c : AllControls())
        if (EqualsNoCase(c->Name(), name))
            next = std::max(next, c->Index() + 1);
    return next;
}

std::vector<DesignControl*> FormDesign::TabOrder() const {
    std::vector<DesignControl*> order;
    for (DesignControl* c : AllControls())
        if (c->HasProperty("TabIndex"))
            order.push_back(c);
    // Stable, so controls with equal TabIndex values stay in file order.
    std::stable_sort(order.begin(), order.end(), [](DesignControl* a, DesignControl* b) {
        return TabValue(*a) < TabValue(*b);
    });
    return order;
}

void FormDesign::SetTabIndex(DesignControl& control, long position) {
    if (!control.HasProperty("TabIndex"))
        vbrt::Raise(438);
    std::vector<DesignControl*> order = TabOrder();
    // Taken out first, so position counts among the others: moving A to 1 in A, B, C gives B, A,
    // C.
    std::erase(order, &control);
    size_t at = std::min(static_cast<size_t>(std::max(position, 0L)), order.size());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), &control);
    // A control without a TabIndex entry gets one even when its value already fits.
    for (size_t i = 0; i < order.size(); ++i)
        if (TabValue(*order[i]) != static_cast<long>(i) || !order[i]->FindEntry("TabIndex"))
            order[i]->SetEntryValue("TabIndex", std::to_string(i));
    Changed();
}

std::vector<DesignControl*> FormDesign::Selection() const {
    std::vector<DesignControl*> out;
    for (const auto& w : selection_)
        if (auto s = w.lock(); s && s->form_ == this)
            out.push_back(s.get());
    return out;
}

void FormDesign::Select(const std::vector<DesignControl*>& controls) {
    selection_.clear();
    for (DesignControl* c : controls)
        AddToSelection(c);
}

void FormDesign::AddToSelection(DesignControl* control) {
    if (!Contains(control) || control == root_.get())
        return;
    for (const auto& w : selection_)
        if (w.lock().get() == control)
            return;
    selection_.push_back(Shared(control));
}

void FormDesign::RemoveFromSelection(DesignControl* control) {
    std::erase_if(selection_,
                  [&](const std::weak_ptr<DesignControl>& w) { return w.lock().get() == control; });
}

void FormDesign::ClearSelection() {
    selection_.clear();
}

} // namespace ide
