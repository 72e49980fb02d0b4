#pragma once

#include "ide/extensibility.h"
#include "ide/value.h"
#include "vbrt/integer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace layout {

class Visit;

struct ReferenceObj {
    vbrt::Integer Left = 0;
    vbrt::Integer Top = 0;
    vbrt::Integer Height = 0;
    vbrt::Integer Width = 0;
};

// A control's geometry before the last geometry command, as far as it could be read (32-bit, so
// that a place beyond the 16-bit range comes back too), and the control it belongs to, so that
// undo restores each control by itself.
struct UndoObj {
    std::optional<vbrt::Long> OrigTop;
    std::optional<vbrt::Long> OrigLeft;
    std::optional<vbrt::Long> OrigWidth;
    std::optional<vbrt::Long> OrigHeight;
    std::shared_ptr<ide::Control> Control;
};

// The geometry of one selected control as far as it could be read.
struct Box {
    std::optional<vbrt::Integer> Left, Top, Width, Height;
};

// The edge that aligning moves to: the near edges (Left, Top) or the far ones
// (Left + Width, Top + Height).
struct AlignRule {
    bool vertical; // Top (and Height) rather than Left (and Width)
    bool farEdge;
};

// The new coordinate of each box (nullopt: left alone). The target is the reference's edge
// when there is one, else the smallest near edge or the greatest far edge of the boxes.
std::vector<std::optional<long>> AlignedCoordinates(const std::vector<Box>& boxes, AlignRule entry,
                                                    const ReferenceObj* reference);

// The state of the geometry commands; it outlives the window that shows them.
struct GeometryState {
    std::vector<UndoObj> UndoCollection;
    ReferenceObj RefObj;
    vbrt::Integer RefObjSet = 0;

    void BuildUndoObject(vbrt::Integer t, vbrt::Integer l, vbrt::Integer h, vbrt::Integer w);
    void ClearUndoCollection();
    // Records the visited control with the geometry values that can be read; a control with
    // none of them gets no record.
    void RecordUndo(const Visit& visit);
    // Gives each recorded control back the values recorded for it, whatever is selected now.
    void UndoProc();
    void DoAlignment(const ide::Value& MainProp, const ide::Value& ShiftProp);
    void DoSize(vbrt::Integer SizeFlags);
    // The first selected control becomes the reference (values that can't be read stay).
    void SetReference();
    void ClearReference();
};

GeometryState& Geometry();

} // namespace layout
