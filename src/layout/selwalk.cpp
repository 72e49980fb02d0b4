/*
 * Reaches the active form through the environment and hands out its selected controls as visits,
 * whose property reads and writes report failure instead of throwing. WalkSelection fetches the
 * selection and wraps each control through MakeVisit, as VisitOf does for a control kept from
 * earlier. RequireForm is the common way in and raises when a link is missing; FetchSelection and
 * InsertIntoForm let that error out, while the others turn it into an empty result.
 */
#include "layout/selwalk.h"

#include "core/mainstate.h"
#include "vbrt/error.h"

namespace layout {

Visit::Visit(std::shared_ptr<ide::Control> control, std::shared_ptr<ide::PropertyCollection> props)
    : control_(std::move(control)), props_(std::move(props)) {}

std::optional<ide::Value> Visit::Read(const std::string& name) const {
    if (!props_) {
        return std::nullopt;
    }
    try {
        return props_->Item(name)->GetValue();
    } catch (const vbrt::VbError&) {
        return std::nullopt;
    }
}

std::optional<vbrt::Integer> Visit::ReadInt(const std::string& name) const {
    const std::optional<ide::Value> v = Read(name);
    if (!v) {
        return std::nullopt;
    }
    // The value may be there and still not convert, for instance plain text or a number beyond 16
    // bits; callers see the same empty result as for a missing property.
    try {
        return vbrt::CInt(*v);
    } catch (const vbrt::VbError&) {
        return std::nullopt;
    }
}

bool Visit::Write(const std::string& name, const ide::Value& value) const {
    if (!props_) {
        return false;
    }
    try {
        props_->Item(name)->SetValue(value);
        return true;
    } catch (const vbrt::VbError&) {
        return false;
    }
}

bool Visit::WriteFont(const std::string& name, const ide::Value& value) const {
    if (!props_) {
        return false;
    }
    try {
        props_->Item("Font")->ObjectProperties()->Item(name)->SetValue(value);
        return true;
    } catch (const vbrt::VbError&) {
        return false;
    }
}

namespace {

// The active form; throws the environment's error when there is none.
std::shared_ptr<ide::Form> RequireForm() {
    // Checked link by link, each with the same error number, so a caller needs one handler for a
    // missing project or form.
    const auto& app = core::modMain().gVBInstance;
    if (!app) {
        vbrt::Raise(91);
    }
    const auto project = app->ActiveProject();
    if (!project) {
        vbrt::Raise(91);
    }
    const auto form = project->ActiveForm();
    if (!form) {
        vbrt::Raise(91);
    }
    return form;
}

} // namespace

std::shared_ptr<ide::ControlCollection> FetchSelection() {
    return RequireForm()->SelectedControls();
}

namespace {

Visit MakeVisit(const std::shared_ptr<ide::Control>& control) {
    std::shared_ptr<ide::PropertyCollection> props;
    try {
        // If this raises, props stays null and the visit is still made: its control can be used,
        // while each read gives nothing and each write false.
        props = control->Properties();
    } catch (const vbrt::VbError&) {
    }
    return Visit(control, props);
}

} // namespace

std::vector<Visit> WalkSelection() {
    std::vector<Visit> visits;
    std::shared_ptr<ide::ControlCollection> selection;
    int count = 0;
    try {
        selection = FetchSelection();
        count = selection ? selection->Count() : 0;
    } catch (const vbrt::VbError&) {
        return visits;
    }
    for (int i = 0; i < count; ++i) {
        // The try is inside the loop so that one unreachable control costs only its own place in
        // the list.
        try {
            if (auto control = selection->Item(i)) {
                visits.push_back(MakeVisit(control));
            }
        } catch (const vbrt::VbError&) {
        }
    }
    return visits;
}

Visit VisitOf(const std::shared_ptr<ide::Control>& control) {
    return MakeVisit(control);
}

int SelectionCount() {
    try {
        const auto selection = FetchSelection();
        return selection ? selection->Count() : 0;
    } catch (const vbrt::VbError&) {
        return 0;
    }
}

Visit FormVisit() {
    std::shared_ptr<ide::PropertyCollection> props;
    try {
        props = RequireForm()->Properties();
    } catch (const vbrt::VbError&) {
    }
    // Control() gives null on this visit, so only the property methods are of use.
    return Visit(nullptr, props);
}

void InsertIntoForm(const std::string& path) {
    RequireForm()->InsertFile(path);
}

} // namespace layout
