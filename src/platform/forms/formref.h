#pragma once

#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>

namespace platform::forms {

// A form's default instance: a reference to it loads it (the language's implicit load), a fresh
// form from its designed state each time it was unloaded. The unloaded form is freed on the
// event loop, never inside its own handler.
template <class T> class FormRef {
public:
    FormRef() : make_([] { return new T(); }) {}
    explicit FormRef(std::function<T*()> make) : make_(std::move(make)) {}
    FormRef(const FormRef&) = delete;
    FormRef& operator=(const FormRef&) = delete;
    ~FormRef() {
        if (form_ && QCoreApplication::instance()) {
            delete form_.data();
        }
    }

    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }
    // The loaded form; loads it when it is not loaded.
    T& Get() {
        if (!IsLoaded()) {
            T* form = make_();
            form_ = form;
            QObject::connect(form, &Form::unloaded, form, &QObject::deleteLater);
            form->Load();
            return *form;
        }
        return *form_;
    }
    // The form when it is loaded, else null; never loads.
    T* IfLoaded() const { return IsLoaded() ? form_.data() : nullptr; }
    bool IsLoaded() const { return form_ && form_->IsLoaded(); }
    // Unloads the form when it is loaded; false when its unload events cancel.
    bool Unload() { return !IsLoaded() || form_->Unload(); }

private:
    std::function<T*()> make_;
    QPointer<T> form_;
};

} // namespace platform::forms
