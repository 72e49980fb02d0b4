// The clone tools' text kernels: form clone, menu splice (menu and control blocks), procedure
// removal, procedure clone and the header templates. Lines they do not rewrite are kept.
#include "clonegen/formengine.h"
#include "clonegen/textkernelsdeletecontrols.h"
#include "clonegen/textkernelsdocheader.h"
#include "clonegen/textkernelsformclone.h"
#include "clonegen/textkernelsmenusplice.h"
#include "clonegen/textkernelsnewproc.h"
#include "clonegen/textkernelsprocclone.h"
#include "fuzzsupport.h"
#include "vbrt/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The form text, a second form's text (the menu source), a caption.
    std::vector<std::string> p = fuzz::Parts({reinterpret_cast<const char*>(data), size}, 3);
    if (fuzz::HasLoneCr(p[0]) || fuzz::HasLoneCr(p[1])) {
        return -1; // the form readers end a line at CR LF or LF only
    }
    // The caption is typed into an input box: one line.
    std::erase_if(p[2], [](char c) { return c == '\r' || c == '\n'; });
    const std::string& form = p[0];
    clonegen::OldCaption(form);
    clonegen::BaseName(p[2]);
    clonegen::WithExtension(p[2], ".frm");
    const clonegen::ClonedForm clone =
        clonegen::CloneFormText(form, p[2], "frmCopy", "frmCopy.FRX");
    // A form without a Caption line of its own gets one.
    const std::size_t added = fuzz::Lines(clone.text).size() - fuzz::Lines(form).size();
    fuzz::Check(added == 0 || added == 1, "clone changed the number of lines");

    // Nothing marked: no procedure goes.
    fuzz::Check(fuzz::Lines(clonegen::RemoveMarkedProcs(form, {})) == fuzz::Lines(form),
                "procedure removal with no marks changed the form");

    // The menu blocks and procedures of the second form, as Paste Menu gathers them.
    const clonegen::MenuBlocks menus = clonegen::CollectControlBlocks(p[1]);
    clonegen::Marks marks;
    for (const std::string& name : menus.names) {
        marks.push_back({name, 0, 0});
    }
    clonegen::GetImpliedControlNames(p[1], marks);
    const std::string procs = clonegen::CollectMarkedControlProcs(p[1], marks);
    std::string out;
    if (clonegen::SpliceMenu(form, menus.text, procs, out) == clonegen::SpliceResult::Done) {
        fuzz::Check(fuzz::KeepsLinesOutside(form, out, 0, 0), "menu splice lost a form line");
        fuzz::Check(fuzz::KeepsLinesOutside(menus.text, out, 0, 0), "menu splice lost a menu line");
    } else {
        fuzz::Check(out.empty(), "refused splice gave text");
    }

    try {
        const clonegen::ProcHead head = clonegen::ParseProcHead(form);
        clonegen::ApplyNameChange(form, head);
    } catch (const vbrt::VbError& e) {
        fuzz::Check(e.number() == 5, "procedure head: unexpected error");
    }
    clonegen::ApplyScope(form, "Private ", "Public ");
    clonegen::FillNewProcTemplate(form, "<author>", p[2], "<date>", "12/27/96");
    clonegen::BuildDocHeader(p[1], form, {"<c>", "<d>", "<a>", "<p>", "<pa>", "<r>"},
                             {"Acme", p[2], "12/27/96"});
    return 0;
}
