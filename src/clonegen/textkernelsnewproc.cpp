/*
 * Fills in the template for a new procedure and sets its scope word. Both functions work by plain
 * text replacement, without reading the code as Basic.
 */
#include "clonegen/textkernelsnewproc.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/stringlib.h"

namespace clonegen {

using namespace kernels;

std::string FillNewProcTemplate(std::string_view templ, std::string_view authorKey,
                                std::string_view userName, std::string_view dateKey,
                                std::string_view date) {
    std::string text;
    for (const std::string& line : Lines(templ)) {
        text += line;
        text += kCrLf;
    }
    // An empty key means there is nothing to fill in, and ReplaceAll is not called with an empty
    // search text.
    if (!authorKey.empty()) {
        text = core::ReplaceAll(text, authorKey, std::string(authorKey) + " " + Trimmed(userName));
    }
    if (!dateKey.empty()) {
        text = core::ReplaceAll(text, dateKey, std::string(dateKey) + " " + std::string(date));
    }
    // Comes last, so that the keys are searched for in the template's own wording.
    return core::ReplaceAll(text, "Procedure", "Sub");
}

std::string ApplyScope(std::string_view text, std::string_view scope, std::string_view other) {
    std::string out(text);
    std::size_t p = InStrText(out, "Sub ");
    if (p == 0) {
        p = InStrText(out, "Function ");
    }
    // p counts from 1. For "Public Sub X()" it is 8, so "Private " goes in at offset 7, and
    // removing "Public " then leaves "Private Sub X()".
    if (p > 0) {
        out.insert(p - 1, scope);
    }
    return core::ReplaceAll(out, other, "");
}

} // namespace clonegen
