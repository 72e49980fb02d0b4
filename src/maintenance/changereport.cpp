#include "maintenance/changereport.h"

#include "core/basicline.h"
#include "core/codemarkers.h"
#include "core/stringlib.h"
#include "vbrt/strings.h"

#include <algorithm>

namespace maintenance {

namespace {

using core::ChangeKind;

constexpr ChangeKind kKinds[] = {ChangeKind::Changed, ChangeKind::Added, ChangeKind::Deleted};

// Marker lines are comment lines whose text after the mark begins with the marker's text.
bool IsMarker(const core::BasicLine& l, std::string (*start)(ChangeKind)) {
    return std::any_of(std::begin(kKinds), std::end(kKinds), [&](ChangeKind k) {
        // The comparison starts behind the comment mark and respects letter case, so a header
        // retyped in capitals is not listed.
        const std::string phrase = start(k).substr(1); // without the apostrophe
        return core::IsCommentStartingWith(l, phrase, core::LetterCase::Exact);
    });
}

bool DatePasses(const std::string& header, const ChangeFilter& filter) {
    const size_t on = header.find(core::kMarkerOn);
    if (on == std::string::npos) {
        return false;
    }
    vbrt::Date date;
    // A header whose date is absent or unreadable fails the date filter. Both limits belong to the
    // range.
    if (!vbrt::ParseDate(header.substr(on + core::kMarkerOn.size(), 10), date)) {
        return false;
    }
    return date >= filter.start && date <= filter.end;
}

} // namespace

ChangeFilter MakeChangeFilter(const std::string& programmer, const std::string& startDate,
                              const std::string& endDate) {
    ChangeFilter f;
    f.programmer = std::string(core::TrimBlanks(programmer));
    f.byProgrammer = !f.programmer.empty();
    // Both dates must be readable; with only one of them the date filter is off and every date
    // passes.
    f.byDate = vbrt::ParseDate(startDate, f.start) && vbrt::ParseDate(endDate, f.end);
    return f;
}

bool HeaderPasses(const std::string& header, const ChangeFilter& filter) {
    // The programmer is looked for as a part of the header text, so "Ann" also finds "Anna".
    if (filter.byProgrammer && !core::Contains(header, filter.programmer)) {
        return false;
    }
    return !filter.byDate || DatePasses(header, filter);
}

ChangeScan::ChangeScan(ChangeFilter filter) : filter_(std::move(filter)) {}

void ChangeScan::Line(const std::string& line, std::vector<std::string>& out) {
    // Whether the line before was continued decides how this one is read, so the flag is renewed
    // on every line, even outside blocks.
    const core::BasicLine l = core::ReadBasicLine(line, continued_);
    continued_ = l.continues;
    // Noted outside blocks too, since a block inside a procedure needs the name from a header read
    // earlier.
    if (const auto h = core::ReadProcHeader(l.code)) {
        kind_ = core::ProcKindText(h->kind);
        name_ = h->name;
    }
    if (IsMarker(l, core::ChangeMarkerHeaderStart)) {
        if (HeaderPasses(line, filter_)) {
            out.push_back("*** [" + kind_ + " " + name_ + "] ***");
            out.push_back(line);
            found_ = true;
            // The block stays open until the next end line of any kind. A header that fails the
            // filter meanwhile is copied as content.
            inBlock_ = true;
        } else if (inBlock_) {
            out.push_back(line);
        }
    } else if (IsMarker(l, core::ChangeMarkerEndStart)) {
        if (inBlock_) {
            out.push_back(line);
            out.push_back(" ");
            inBlock_ = false;
        }
    } else if (inBlock_) {
        out.push_back(line);
    }
}

std::vector<std::string> ModuleHeading(const std::string& path) {
    return {"{Module: " + std::string(core::TrimBlanks(path)) + "}", std::string(35, '=')};
}

} // namespace maintenance
