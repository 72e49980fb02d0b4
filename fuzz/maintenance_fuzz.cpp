// The maintenance kernels (error traps, change markers, comment deletion, the dead-event
// rewrite) on arbitrary code: what they do not change is kept, in order.
#include "fuzzsupport.h"
#include "maintenance/changemarkers.h"
#include "maintenance/deadevents.h"
#include "maintenance/errortrap.h"
#include "vbrt/date.h"

namespace {

// The span [0, 0) exempts nothing, so each line of part has to turn up in whole, in order.
bool IsSubsequence(std::string_view part, std::string_view whole) {
    return fuzz::KeepsLinesOutside(part, whole, 0, 0);
}

// Blank lines and lines whose first visible character is an apostrophe are not code. A Rem line
// counts as code here.
bool StartsCode(const std::string& line) {
    const std::size_t a = line.find_first_not_of(" \t");
    return a != std::string::npos && line[a] != '\'';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::Bytes(data, size);
    const std::string text = fuzz::AsSelection(file);
    maintenance::ProcKindAndName(text);
    const std::string trapped = maintenance::AddLocalErrorTrap(text);
    maintenance::RemoveLocalErrorTrap(text);
    maintenance::RemoveLocalErrorTrap(trapped);

    const vbrt::Date date{};
    fuzz::Check(IsSubsequence(text, maintenance::ChangedBlock(text, "Ann", date)),
                "changed block lost a line");
    maintenance::DeletedBlock(text, "Ann", date);
    maintenance::AddedBlock("Ann", date);

    std::string code;
    for (const std::string& line : fuzz::Lines(text)) {
        if (line.find('\'') == std::string::npos) {
            code += line + "\n";
        }
    }
    fuzz::Check(IsSubsequence(code, maintenance::RemoveChangeMarkers(text)),
                "marker removal lost a code line");
    for (auto scope : {maintenance::CommentScope::All, maintenance::CommentScope::Mendwright}) {
        std::string kept;
        for (const std::string& line : fuzz::Lines(text)) {
            if (StartsCode(line)) {
                kept += line + "\n";
            }
        }
        fuzz::Check(IsSubsequence(kept, maintenance::DeleteComments(text, scope)),
                    "comment deletion lost a code line");
    }

    // The dead-event rewrite reads the form file itself and only drops lines.
    if (!fuzz::HasLoneCr(file)) {
        fuzz::Check(IsSubsequence(maintenance::RemoveDeadEvents(file).text, file),
                    "dead-event rewrite changed a line");
    }
    return 0;
}
