#pragma once

#include "platform/forms/control.h"
#include "vbrt/error.h"

#include <functional>
#include <map>
#include <string>

namespace platform::forms {

// A control array: the elements of one name, by index. The form adds the designed elements;
// Load adds an element at run time as an invisible copy of the lowest one. Wire sets the event
// handlers of every element, also of those loaded later.
template <class T> class ControlArray {
public:
    T* Add(T* element) {
        elements_[element->Index()] = element;
        designed_[element->Index()] = true;
        if (wire_) {
            wire_(*element);
        }
        return element;
    }

    T& operator[](int index) const {
        auto it = elements_.find(index);
        if (it == elements_.end()) {
            vbrt::Raise(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
        }
        return *it->second;
    }
    bool Exists(int index) const { return elements_.count(index) != 0; }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? 0 : elements_.rbegin()->first; }

    T& Load(int index) {
        if (Exists(index)) {
            vbrt::Raise(360, "Object already loaded");
        }
        const T& model = (*this)[LBound()];
        auto* element = new T(model.Widget()->parentWidget(), model.Widget()->objectName(), index);
        element->CopyDesign(model);
        element->SetVisible(false);
        elements_[index] = element;
        if (wire_) {
            wire_(*element);
        }
        return *element;
    }

    void Unload(int index) {
        T& element = (*this)[index];
        if (designed_.count(index)) {
            vbrt::Raise(362, "Can't unload controls created at design time");
        }
        elements_.erase(index);
        element.Widget()->hide();
        element.Widget()->deleteLater();
    }

    void Wire(std::function<void(T&)> wire) {
        wire_ = std::move(wire);
        for (auto& [index, element] : elements_) {
            wire_(*element);
        }
    }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    std::map<int, T*> elements_;
    std::map<int, bool> designed_;
    std::function<void(T&)> wire_;
};

} // namespace platform::forms
