/*
 * Spaces, distributes or fills the selected controls along one direction. RunSpacing walks the
 * selection twice: the first walk copies the geometry into sorted records and fills the undo list,
 * then ComputeSpacing changes the records alone, and the second walk writes them back. A record
 * holds no link to its control, so the second walk finds it by the coordinate the control had
 * before. Sums are made in long and stored through Assign, which refuses what a 16-bit field can't
 * hold.
 */
#include "layout/spacing.h"

#include "layout/geometry.h"
#include "layout/selwalk.h"
#include "platform/events.h"

#include <cmath>

namespace layout {

namespace {

// Returns a reference, so the same call serves to read the field and to assign it.
vbrt::Integer& Coord(SpacerData& r, bool vertical) {
    return vertical ? r.Top : r.Left;
}

vbrt::Integer& Size(SpacerData& r, bool vertical) {
    return vertical ? r.Height : r.Width;
}

// Assigns when the value fits the field; a value out of range is a failed step.
bool Assign(vbrt::Integer& field, long value) {
    if (value < -32768 || value > 32767) {
        return false;
    }
    field = static_cast<vbrt::Integer>(value);
    return true;
}

// Rounds down, where the / of C++ rounds toward zero: -7 over 2 gives -4, not -3. The callers pass
// a divisor of at least 1.
long FloorDiv(long a, long b) {
    return static_cast<long>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

} // namespace

void InsertSorted(std::vector<SpacerData>& list, const SpacerData& record, bool vertical) {
    const vbrt::Integer at = vertical ? record.Top : record.Left;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((vertical ? it->Top : it->Left) > at) {
            list.insert(it, record);
            return;
        }
    }
    list.push_back(record);
}

void ComputeSpacing(std::vector<SpacerData>& list, SpaceKind kind, bool vertical, long total) {
    const size_t m = list.size();
    if (m == 0) {
        return;
    }
    // Handled before the check for two records, because a single one can be filled: its span is
    // its own size, so it stays as it is.
    if (kind == SpaceKind::Fill) {
        const long span = static_cast<long>(Coord(list[m - 1], vertical)) +
                          Size(list[m - 1], vertical) - Coord(list[0], vertical);
        const long size = FloorDiv(span, static_cast<long>(m));
        Assign(Size(list[0], vertical), size);
        for (size_t i = 1; i < m; ++i) {
            // Needs the previous record's new coordinate and size, so the loop must run upward.
            // For 100/200, 500/100 and 1000/300 the span is 1200 and the size 400, giving 100, 500
            // and 900.
            Assign(Coord(list[i], vertical),
                   static_cast<long>(Coord(list[i - 1], vertical)) + Size(list[i - 1], vertical));
            Assign(Size(list[i], vertical), size);
        }
        return;
    }
    // Protects list[1] and the division by m - 1 below.
    if (m < 2) {
        return;
    }
    vbrt::Integer gap = 0;
    if (kind == SpaceKind::Space) {
        // The gap between the first two is the model for the rest: 500 - 100 - 200 = 200. It is
        // negative when they overlap.
        if (!Assign(gap, static_cast<long>(Coord(list[1], vertical)) - Coord(list[0], vertical) -
                             Size(list[0], vertical))) {
            return;
        }
    } else {
        const long span = static_cast<long>(Coord(list[m - 1], vertical)) +
                          Size(list[m - 1], vertical) - Coord(list[0], vertical);
        // With a span of 1200 and a total of 600, two gaps get 300 each. Any remainder is dropped,
        // so the last record may end up slightly short of its old place.
        if (!Assign(gap, FloorDiv(span - total, static_cast<long>(m - 1)))) {
            return;
        }
    }
    for (size_t i = 1; i < m; ++i) {
        Assign(Coord(list[i], vertical),
               static_cast<long>(Coord(list[i - 1], vertical)) + Size(list[i - 1], vertical) + gap);
    }
}

void RunSpacing(SpaceKind kind, bool vertical) {
    platform::events::SetMousePointer(11);
    GeometryState& g = Geometry();
    // Must come before the walk, which adds one record per control. An empty selection clears the
    // list too.
    g.ClearUndoCollection();
    const std::string coordName = vertical ? "Top" : "Left";
    const std::string sizeName = vertical ? "Height" : "Width";

    std::vector<SpacerData> list;
    long total = 0;
    for (const Visit& visit : WalkSelection()) {
        SpacerData r;
        if (const auto v = visit.ReadInt("Top")) {
            r.Top = *v;
        }
        if (const auto v = visit.ReadInt(coordName)) {
            // Despite its name this holds Left when the direction is horizontal; it is the key for
            // the second walk.
            r.OrigTop = *v;
        }
        if (const auto v = visit.ReadInt("Left")) {
            r.Left = *v;
        }
        if (const auto v = visit.ReadInt("Height")) {
            r.Height = *v;
        }
        if (const auto v = visit.ReadInt("Width")) {
            r.Width = *v;
        }
        g.RecordUndo(visit);
        // A control whose coordinate can't be read can't be placed: it takes no slot in the row,
        // and its size no part of the span.
        if (visit.ReadInt(coordName)) {
            if (kind == SpaceKind::Distribute) {
                if (const auto v = visit.ReadInt(sizeName)) {
                    total += *v;
                }
            }
            InsertSorted(list, r, vertical);
        }
    }

    ComputeSpacing(list, kind, vertical, total);

    for (const Visit& visit : WalkSelection()) {
        // Read before anything is written to this control, as it must still be the old coordinate
        // to match a record.
        const auto now = visit.ReadInt(coordName);
        if (!now) {
            continue;
        }
        for (SpacerData& r : list) {
            if (r.OrigTop == *now) {
                visit.Write(coordName, Coord(r, vertical));
                if (kind == SpaceKind::Fill) {
                    visit.Write(sizeName, Size(r, vertical));
                }
                break;
            }
        }
    }
    platform::events::SetMousePointer(0);
}

} // namespace layout
