/*
 * Merges menu blocks and their procedures into a form's text in one pass up to the form's closing
 * End. The result is built in a local string and handed to out only at the end, so the early
 * returns leave out empty.
 */
#include "clonegen/textkernelsmenusplice.h"

#include "clonegen/textkernelsshared.h"
#include "core/formdescription.h"

namespace clonegen {

using namespace kernels;

SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out,
                        std::vector<std::string>* skipped) {
    // The inputs must not be views into out, which is cleared before they are read.
    out.clear();
    const std::vector<std::string> lines = Lines(target);
    std::string text;
    core::FormDescriptionReader form;
    std::size_t i = 0;
    bool held = false;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const core::FormLine block = form.Read(line);
        if (block.kind == core::FormLineKind::Begin && IsMenuClass(block.cls)) {
            return SpliceResult::HasMenu;
        }
        if (block.kind == core::FormLineKind::End && block.depth == 1) {
            held = true;
            break;
        }
        text += line;
        text += kCrLf;
    }
    if (!held) {
        return SpliceResult::NoFormEnd;
    }
    // The collected texts end in CR LF already.
    if (!Trimmed(menuBlocks).empty()) {
        text += menuBlocks;
    }
    // The first loop stopped without copying the closing End, so this one starts with it, just
    // after the menu.
    for (; i < lines.size(); ++i) {
        text += lines[i];
        text += kCrLf;
    }
    text += ProceduresToAdd(procs, text, skipped);
    out = std::move(text);
    return SpliceResult::Done;
}

} // namespace clonegen
