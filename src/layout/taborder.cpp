/*
 * Sets the tab order and tab stops of the selected controls. Marking by hand and automatic
 * ordering fill the same marked list, and SetOrder turns it into tab indexes and empties it;
 * AutoOrder therefore drops hand-made marks first. Controls are sorted by text keys made from
 * their coordinates.
 */
#include "layout/taborder.h"

#include "layout/selwalk.h"
#include "platform/events.h"
#include "vbrt/format.h"
#include "vbrt/modulestate.h"

namespace layout {

namespace {

std::string Part(std::optional<long> value) {
    return value ? vbrt::Format(static_cast<vbrt::Long>(*value), "00000") : std::string();
}

// By rows, Top 120 and Left 2000 give "0012002000"; by columns the same control gives
// "0200000120".
std::string KeyOf(const Visit& visit, bool byRows) {
    const auto top = visit.ReadInt("Top");
    const auto left = visit.ReadInt("Left");
    std::optional<long> t, l;
    if (top) {
        t = *top;
    }
    if (left) {
        l = *left;
    }
    return byRows ? TabKey(t, l) : TabKey(l, t);
}

} // namespace

std::string TabKey(std::optional<long> first, std::optional<long> second) {
    return Part(first) + Part(second);
}

void TabOrderState::ClearMarkedControlsCollection() {
    while (!marked.empty()) {
        marked.erase(marked.begin());
    }
}

void TabOrderState::Mark() {
    for (const Visit& visit : WalkSelection()) {
        marked.push_back(visit.Control());
    }
}

void TabOrderState::SetOrder() {
    // Works from the back: each control given index 0 pushes those written before it up by one, so
    // the first marked ends at 0 and the next at 1. For a control marked twice the first marking
    // is written last, so that place counts.
    while (!marked.empty()) {
        VisitOf(marked.back()).Write("TabIndex", vbrt::Integer{0});
        marked.pop_back();
    }
    marked = {};
}

void TabOrderState::AutoOrder(bool byRows) {
    platform::events::SetMousePointer(11);
    ClearMarkedControlsCollection();
    for (const Visit& visit : WalkSelection()) {
        const std::string key = KeyOf(visit, byRows);
        auto at = marked.end();
        for (auto it = marked.begin(); it != marked.end(); ++it) {
            // Strictly greater, so controls with equal keys keep the order of the selection.
            if (KeyOf(VisitOf(*it), byRows) > key) {
                at = it;
                break;
            }
        }
        marked.insert(at, visit.Control());
    }
    SetOrder();
    platform::events::SetMousePointer(0);
}

void TabOrderState::SetTabStops(bool on) {
    for (const Visit& visit : WalkSelection()) {
        // The result is ignored, so a control that refuses TabStop is passed over.
        visit.Write("TabStop", on);
    }
}

TabOrderState& TabOrder() {
    return vbrt::ModuleState<TabOrderState>();
}

} // namespace layout
