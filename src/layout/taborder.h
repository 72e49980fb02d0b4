#pragma once

#include "ide/extensibility.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layout {

// A control's sort key: its first coordinate formatted "00000", then the second the same way
// (a coordinate that can't be read adds nothing).
std::string TabKey(std::optional<long> first, std::optional<long> second);

// The tab-order commands and the list of controls marked by hand, in marking order.
struct TabOrderState {
    std::vector<std::shared_ptr<ide::Control>> marked;

    void ClearMarkedControlsCollection();
    // Appends the selected controls to the marked list (doubles included).
    void Mark();
    // Gives the marked controls the first tab indexes in marking order; empties the list.
    void SetOrder();
    // Orders the selected controls by rows (Top, then Left) or by columns (Left, then Top).
    void AutoOrder(bool byRows);
    void SetTabStops(bool on);
};

TabOrderState& TabOrder();

} // namespace layout
