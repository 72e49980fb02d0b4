#pragma once

#include "ide/extensibility.h"
#include "vbrt/integer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layout {

// One visit of the selection walk: a selected control and its property collection, taken
// once. Every step may fail; a failed step reports false and changes nothing.
class Visit {
public:
    Visit(std::shared_ptr<ide::Control> control, std::shared_ptr<ide::PropertyCollection> props);

    std::optional<ide::Value> Read(const std::string& name) const;
    // A geometry value as a 16-bit signed integer.
    std::optional<vbrt::Integer> ReadInt(const std::string& name) const;
    bool Write(const std::string& name, const ide::Value& value) const;
    // Writes one property of the control's Font ("Bold", "Size", "Name").
    bool WriteFont(const std::string& name, const ide::Value& value) const;

    const std::shared_ptr<ide::Control>& Control() const { return control_; }

private:
    std::shared_ptr<ide::Control> control_;
    std::shared_ptr<ide::PropertyCollection> props_;
};

// The active form's selection; throws the environment's error when no form is open.
std::shared_ptr<ide::ControlCollection> FetchSelection();
// The selected controls in the environment's order, fetched afresh; empty when no form is open
// or nothing is selected. A control that can't be reached is left out.
std::vector<Visit> WalkSelection();
// The visit of a control held from an earlier walk.
Visit VisitOf(const std::shared_ptr<ide::Control>& control);
// The number of selected controls; 0 when it can't be read.
int SelectionCount();

// The form being designed, visited like a control.
Visit FormVisit();

// Inserts the code of a text file into the active form's code module; a failure raises its error.
void InsertIntoForm(const std::string& path);

} // namespace layout
