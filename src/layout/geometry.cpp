/*
 * Carries out the align, size, undo and reference commands on the selected controls. Each align or
 * size command empties the undo list, records every visited control and then writes the new
 * values, so undo reaches back one command. AlignedCoordinates() does the alignment arithmetic on
 * plain boxes without touching a control. UndoCollection, RefObj and RefObjSet are shared by the
 * commands through the one state that Geometry() returns.
 */
#include "layout/geometry.h"

#include "core/systemerror.h"
#include "layout/selwalk.h"
#include "vbrt/error.h"
#include "vbrt/modulestate.h"

#include <algorithm>

namespace layout {

namespace {

// Start value for finding the smallest near edge. It lies above any 16-bit coordinate (at most
// 32767), so the first one that can be read replaces it.
constexpr long kNoTarget = 99999;

// Each value is read by itself, so a control that lacks one still supplies the others.
Box ReadBox(const Visit& visit) {
    return Box{visit.ReadInt("Left"), visit.ReadInt("Top"), visit.ReadInt("Width"),
               visit.ReadInt("Height")};
}

std::optional<vbrt::Integer> Coordinate(const Box& box, AlignRule entry) {
    return entry.vertical ? box.Top : box.Left;
}

std::optional<vbrt::Integer> Extent(const Box& box, AlignRule entry) {
    return entry.vertical ? box.Height : box.Width;
}

} // namespace

// Finds one target edge, then works out each box's coordinate from it. For far edges the size is
// taken off again: Lefts 120, 480, 300 with Widths 500, 300, 100 have right edges 620, 780, 400,
// so the target is 780 and the new Lefts are 280, 480, 680.
std::vector<std::optional<long>> AlignedCoordinates(const std::vector<Box>& boxes, AlignRule entry,
                                                    const ReferenceObj* reference) {
    long target = entry.farEdge ? 0 : kNoTarget;
    if (reference) {
        target = entry.vertical ? reference->Top : reference->Left;
        if (entry.farEdge) {
            target += entry.vertical ? reference->Height : reference->Width;
        }
    } else {
        for (const Box& box : boxes) {
            const auto at = Coordinate(box, entry);
            const auto size = Extent(box, entry);
            if (entry.farEdge && at && size) {
                // Added as long, because two 16-bit values can pass the 16-bit limit: 30000 + 5000
                // is 35000.
                target = std::max(target, static_cast<long>(*at) + *size);
            } else if (!entry.farEdge && at) {
                target = std::min(target, static_cast<long>(*at));
            }
        }
    }
    std::vector<std::optional<long>> out;
    for (const Box& box : boxes) {
        if (!entry.farEdge) {
            out.push_back(target);
        } else if (const auto size = Extent(box, entry)) {
            out.push_back(target - *size);
        } else {
            // A far edge can't be met without knowing the size. The empty entry keeps the results
            // in step with the boxes, which DoAlignment() relies on.
            out.push_back(std::nullopt);
        }
    }
    return out;
}

void GeometryState::BuildUndoObject(vbrt::Integer t, vbrt::Integer l, vbrt::Integer h,
                                    vbrt::Integer w) {
    UndoObj record;
    record.OrigTop = t;
    record.OrigLeft = l;
    record.OrigHeight = h;
    record.OrigWidth = w;
    UndoCollection.push_back(record);
}

void GeometryState::ClearUndoCollection() {
    try {
        while (!UndoCollection.empty()) {
            UndoCollection.erase(UndoCollection.begin());
        }
    } catch (const std::exception& e) {
        core::ShowSystemError(e, "ClearUndoCollection");
    }
}

void GeometryState::RecordUndo(const Visit& visit) {
    auto read = [&visit](const char* name) -> std::optional<vbrt::Long> {
        const std::optional<ide::Value> v = visit.Read(name);
        if (!v) {
            return std::nullopt;
        }
        // A value that doesn't convert to a number counts as unreadable, so it costs this one
        // field and not the whole command.
        try {
            return vbrt::CLng(*v);
        } catch (const vbrt::VbError&) {
            return std::nullopt;
        }
    };
    UndoObj record;
    record.OrigTop = read("Top");
    record.OrigLeft = read("Left");
    record.OrigHeight = read("Height");
    record.OrigWidth = read("Width");
    if (!record.OrigTop && !record.OrigLeft && !record.OrigHeight && !record.OrigWidth) {
        return;
    }
    record.Control = visit.Control();
    UndoCollection.push_back(std::move(record));
}

// The records stay in the list afterwards, so a second undo writes the same values again.
void GeometryState::UndoProc() {
    for (const UndoObj& record : UndoCollection) {
        // Records made by BuildUndoObject() name no control, so there is nothing to write to.
        if (!record.Control) {
            continue;
        }
        const Visit visit = VisitOf(record.Control);
        if (record.OrigLeft) {
            visit.Write("Left", *record.OrigLeft);
        }
        if (record.OrigTop) {
            visit.Write("Top", *record.OrigTop);
        }
        if (record.OrigHeight) {
            visit.Write("Height", *record.OrigHeight);
        }
        if (record.OrigWidth) {
            visit.Write("Width", *record.OrigWidth);
        }
    }
}

// MainProp names the property to write. ShiftProp matters just by being empty or not: "Left" alone
// aligns left edges, while "Left" with "Width" aligns right edges. The undo list is emptied before
// the checks, so a call that stops early leaves nothing to undo.
void GeometryState::DoAlignment(const ide::Value& MainProp, const ide::Value& ShiftProp) {
    ClearUndoCollection();
    const std::string main = vbrt::CStr(MainProp);
    const std::string shift = ShiftProp.IsEmpty() ? std::string() : vbrt::CStr(ShiftProp);
    const AlignRule entry{main == "Top", !shift.empty()};
    try {
        FetchSelection();
    } catch (const vbrt::VbError& e) {
        core::ShowSystemError(e.number(), e.description() + "\nSelect ActiveForm To Align",
                              "DoAlignment");
        return;
    }
    if (SelectionCount() < 2) {
        return;
    }
    // Every box is read before the first write, since the target depends on all of them.
    std::vector<Box> boxes;
    for (const Visit& visit : WalkSelection()) {
        RecordUndo(visit);
        boxes.push_back(ReadBox(visit));
    }
    const auto targets = AlignedCoordinates(boxes, entry, RefObjSet ? &RefObj : nullptr);
    const auto visits = WalkSelection();
    // Targets belong to visits by position, so both walks must give the controls in the same
    // order.
    for (size_t i = 0; i < visits.size() && i < targets.size(); ++i) {
        if (targets[i]) {
            visits[i].Write(main, static_cast<vbrt::Long>(*targets[i]));
        }
    }
}

// Bit 1 of SizeFlags asks for widths and bit 2 for heights, so 3 sets both.
void GeometryState::DoSize(vbrt::Integer SizeFlags) {
    ClearUndoCollection();
    const bool widths = SizeFlags & 1;
    const bool heights = SizeFlags & 2;
    // The sizes to give; without a reference the first control is the model, and a size it
    // lacks leaves the others' alone.
    vbrt::Long width = RefObj.Width;
    vbrt::Long height = RefObj.Height;
    bool haveWidth = RefObjSet != 0;
    bool haveHeight = RefObjSet != 0;
    bool first = true;
    for (const Visit& visit : WalkSelection()) {
        RecordUndo(visit);
        // The model is recorded for undo but not resized. With a reference set this branch is
        // skipped and the first control is resized like the rest.
        if (!RefObjSet && first) {
            first = false;
            const auto w = visit.ReadInt("Width");
            const auto h = visit.ReadInt("Height");
            haveWidth = w.has_value();
            haveHeight = h.has_value();
            width = w.value_or(0);
            height = h.value_or(0);
            continue;
        }
        if (widths && haveWidth) {
            visit.Write("Width", width);
        }
        if (heights && haveHeight) {
            visit.Write("Height", height);
        }
    }
}

void GeometryState::SetReference() {
    const auto visits = WalkSelection();
    if (!visits.empty()) {
        const Visit& first = visits.front();
        if (const auto v = first.ReadInt("Left")) {
            RefObj.Left = *v;
        }
        if (const auto v = first.ReadInt("Top")) {
            RefObj.Top = *v;
        }
        if (const auto v = first.ReadInt("Height")) {
            RefObj.Height = *v;
        }
        if (const auto v = first.ReadInt("Width")) {
            RefObj.Width = *v;
        }
    }
    RefObjSet = -1;
}

// Dropping the flag is enough: the old measurements stay in RefObj, but DoAlignment() then passes
// no reference and DoSize() takes its sizes from the first control.
void GeometryState::ClearReference() {
    RefObjSet = 0;
}

GeometryState& Geometry() {
    return vbrt::ModuleState<GeometryState>();
}

} // namespace layout
