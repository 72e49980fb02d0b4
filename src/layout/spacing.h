#pragma once

#include "vbrt/integer.h"

#include <vector>

namespace layout {

struct SpacerData {
    vbrt::Integer Height = 0;
    vbrt::Integer Top = 0;
    vbrt::Integer Left = 0;
    vbrt::Integer Width = 0;
    vbrt::Integer OrigTop = 0;
    vbrt::Integer OrigHeight = 0;
    vbrt::Integer OrigWidth = 0;
    vbrt::Integer OrigLeft = 0;
};

enum class SpaceKind { Space, Distribute, Fill };

// Inserts the record before the first one whose coordinate is greater, else at the end, so
// equal coordinates keep the order of insertion.
void InsertSorted(std::vector<SpacerData>& list, const SpacerData& record, bool vertical);

// Computes the new coordinates (and for Fill the sizes) of the sorted records. total is the
// sum of the sizes (Distribute only). A value that leaves the 16-bit range stays as it was.
void ComputeSpacing(std::vector<SpacerData>& list, SpaceKind kind, bool vertical, long total);

// The command: reads the selected controls, records the undo list, computes and writes back.
void RunSpacing(SpaceKind kind, bool vertical);

} // namespace layout
