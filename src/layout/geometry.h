#pragma once

#include "ide/value.h"
#include "vbrt/integer.h"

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

struct UndoObj {
    vbrt::Integer OrigTop = 0;
    vbrt::Integer OrigLeft = 0;
    vbrt::Integer OrigWidth = 0;
    vbrt::Integer OrigHeight = 0;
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
    // Records the visited control's geometry; a control whose geometry can't be read gets none.
    void RecordUndo(const Visit& visit);
    void UndoProc();
    void DoAlignment(const ide::Value& MainProp, const ide::Value& ShiftProp);
    void DoSize(vbrt::Integer SizeFlags);
    // The first selected control becomes the reference (values that can't be read stay).
    void SetReference();
    void ClearReference();
};

GeometryState& Geometry();

} // namespace layout
