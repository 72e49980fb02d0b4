#include "maintenance/deadevents.h"

#include "core/stringlib.h"
#include "maintenance/linetext.h"

#include <string_view>

namespace maintenance {

namespace {

// A whole name of the event list.
bool IsListedEvent(std::string_view event) {
    std::string_view list = kEventList;
    for (;;) {
        const size_t cut = list.find('_');
        if (list.substr(0, cut) == event) {
            return true;
        }
        if (cut == std::string_view::npos) {
            return false;
        }
        list.remove_prefix(cut + 1);
    }
}

} // namespace

bool DeadEventScan::IsDeadHeader(const std::string& line) const {
    if (!Contains(line, "Sub ") || !Contains(line, "_") || Contains(line, "Form_") ||
        names_.empty()) {
        return false;
    }
    // Only a procedure header: nothing but its scope words before "Sub".
    std::string copy = line;
    for (;;) {
        const std::string token = core::GetNextToken(copy, "");
        if (token == "Sub") {
            break;
        }
        if (token != "Private" && token != "Public" && token != "Static") {
            return false;
        }
        if (TrimBlanks(copy).empty()) {
            return false;
        }
    }
    const std::string name = core::GetNextToken(copy, "_");
    const size_t cut = core::InStrLast("_", name);
    if (cut == 0) {
        return false;
    }
    const std::string event = name.substr(cut);
    const std::string control = name.substr(0, cut - 1);
    return IsListedEvent(event) && !Contains(names_, control);
}

bool DeadEventScan::Keep(const std::string& line) {
    if (skipping_) {
        skipping_ = !StartsWith(TrimBlanks(line), "End Sub");
        return false;
    }
    if (StartsWith(TrimBlanks(line), "Begin ")) {
        std::string copy = line;
        core::GetNextToken(copy, "");
        core::GetNextToken(copy, "_.");
        names_ += core::GetNextToken(copy, "_") + "|";
        return true;
    }
    if (IsDeadHeader(line)) {
        skipping_ = true;
        dropped_ = true;
        return false;
    }
    return true;
}

std::string RemoveDeadEvents(const std::string& formText) {
    DeadEventScan scan;
    std::string out;
    size_t at = 0;
    while (at < formText.size()) {
        size_t end = formText.find('\n', at);
        const size_t next = end == std::string::npos ? formText.size() : end + 1;
        if (end == std::string::npos) {
            end = formText.size();
        }
        if (end > at && formText[end - 1] == '\r') {
            --end;
        }
        const std::string line = formText.substr(at, end - at);
        if (scan.Keep(line)) {
            out.append(line).append("\r\n");
        }
        at = next;
    }
    return out;
}

std::string BackupBase(const std::string& formFile) {
    const size_t slash = formFile.rfind('\\');
    const size_t dot = formFile.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return formFile;
    }
    return formFile.substr(0, dot);
}

} // namespace maintenance
