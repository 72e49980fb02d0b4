/*
 * Reads and rewrites the text of a form file so that it can be saved under a new name. OldCaption,
 * CompanionReference and CloneFormText share one walk over the form's description, which hands
 * them each line with its nesting depth and stops at the form's closing End. The remaining
 * functions split paths and check names without reading any file.
 */
#include "clonegen/textkernelsformclone.h"

#include "clonegen/textkernelsshared.h"
#include "core/basicline.h"
#include "core/formdescription.h"
#include "core/stringlib.h"

#include <algorithm>
#include <cctype>

namespace clonegen {

using namespace kernels;

// InStrLast gives the position just after the last backslash, or 0 without one.
// "C:\a\Form1.old.frm" yields "Form1" here, while FileTitle cuts at the last dot and yields
// "Form1.old".
std::string BaseName(std::string_view path) {
    const std::size_t slash = core::InStrLast("\\", path);
    std::string_view name = path.substr(slash);
    return std::string(name.substr(0, name.find('.')));
}

std::string WithExtension(std::string_view path, std::string_view ext) {
    const std::size_t slash = core::InStrLast("\\", path);
    // The search starts after the last backslash and takes the first dot, so "Form1.old.frm" with
    // ".frx" becomes "Form1.frx". Without a dot the extension is simply appended.
    const std::size_t dot = path.find('.', slash);
    return std::string(path.substr(0, dot)) + std::string(ext);
}

std::string FileTitle(std::string_view path) {
    std::string_view name = path.substr(core::InStrLast("\\", path));
    const std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

namespace {

// The lines of the form's own level: inside its description, outside every nested block.
// f(line index, depth, whether it is a Begin line); the End lines of nested blocks are passed
// over, the one closing the form's block is given with depth 0.
template <class F> void ForEachDescriptionLine(const std::vector<std::string>& lines, F f) {
    core::FormDescriptionReader form;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const core::FormLine line = form.Read(lines[i]);
        if (line.part != core::FormPart::Description) {
            if (line.part == core::FormPart::Code) {
                return;
            }
            continue;
        }
        if (line.kind == core::FormLineKind::Begin) {
            f(i, line.depth, true);
        } else if (line.kind == core::FormLineKind::End) {
            if (line.depth == 1) {
                f(i, 0, false);
                return;
            }
        } else {
            // Lines inside nested controls arrive here too, with a greater depth. Callbacks that
            // want only the form's own properties must test for depth 1.
            f(i, line.depth, false);
        }
    }
}

bool IsProperty(std::string_view line, std::string_view name) {
    std::string rest = Trimmed(line);
    return vbrt::UCase(core::GetNextToken(rest, "")) == vbrt::UCase(name) &&
           Trimmed(rest).substr(0, 1) == "=";
}

// The position of a "NAME.frx" reference on a property line, or npos.
std::size_t FrxReference(std::string_view line, std::size_t& length) {
    // For the line Icon = "Form1.frx":0000 the dot is at 13 and the opening quote at 7, so the
    // result is 8 with length 13 + 4 - 8 = 9. Positions found in the upper-case copy are used on
    // the line itself, so UCase must keep the length.
    const std::string upper = vbrt::UCase(line);
    const std::size_t ext = upper.find(".FRX\"");
    if (ext == std::string::npos) {
        return std::string::npos;
    }
    const std::size_t open = upper.rfind('"', ext);
    if (open == std::string::npos) {
        return std::string::npos;
    }
    length = ext + 4 - (open + 1);
    return open + 1;
}

} // namespace

std::string OldCaption(std::string_view formText) {
    const std::vector<std::string> lines = Lines(formText);
    std::string caption;
    bool found = false;
    ForEachDescriptionLine(lines, [&](std::size_t i, int depth, bool) {
        // The depth test keeps a label's or button's caption from being taken for the form's.
        if (!found && depth == 1 && IsProperty(lines[i], "Caption")) {
            std::string rest = lines[i];
            core::GetNextToken(rest, "");
            caption = core::GetNextToken(rest, " _");
            found = true;
        }
    });
    return caption;
}

std::string CompanionReference(std::string_view formText) {
    const std::vector<std::string> lines = Lines(formText);
    std::string name;
    ForEachDescriptionLine(lines, [&](std::size_t i, int, bool begin) {
        std::size_t length = 0;
        // Depth is ignored on purpose of the search: a picture in a nested control names the
        // companion as well as the form's own icon does.
        const std::size_t at = begin ? std::string::npos : FrxReference(lines[i], length);
        if (name.empty() && at != std::string::npos) {
            name = lines[i].substr(at, length);
        }
    });
    return name;
}

bool IsValidFormName(std::string_view name) {
    if (name.empty() || name.size() > 40 ||
        std::isalpha(static_cast<unsigned char>(name[0])) == 0) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

ClonedForm CloneFormText(std::string_view formText, std::string_view caption,
                         std::string_view internalName, std::string_view newCompanion) {
    ClonedForm out;
    std::vector<std::string> lines = Lines(formText);
    const std::string name(internalName);
    const std::string quoted = core::ReplaceAll(std::string(caption), "\"", "\"\"");
    bool captionDone = false;
    std::size_t formLine = std::string::npos;
    std::size_t descriptionEnd = 0;
    ForEachDescriptionLine(lines, [&](std::size_t i, int depth, bool begin) {
        std::string& line = lines[i];
        // The walk ends with the form's closing End, so this is left at the index of that line.
        descriptionEnd = i;
        if (begin) {
            if (depth == 1) {
                // The form's class stays (VB.Form, VB.MDIForm); its name is the new one.
                formLine = i;
                std::string rest = Trimmed(line);
                const std::string keyword = core::GetNextToken(rest, "");
                const std::string cls = core::GetNextToken(rest, ".");
                line = keyword + " " + cls + " " + name;
            }
            return;
        }
        if (depth == 1 && !captionDone && IsProperty(line, "Caption")) {
            captionDone = true;
            line = "   Caption     =  \"" + quoted + "\"";
        } else if (depth == 1 && IsProperty(line, "LinkTopic")) {
            line = "   LinkTopic   =  \"" + name + "\"";
        }
        std::size_t length = 0;
        const std::size_t at = FrxReference(line, length);
        // Only the file name is replaced, so an offset such as :0000 stays behind it. With an
        // empty newCompanion the references stay and hasCompanion remains false.
        if (at != std::string::npos && !newCompanion.empty()) {
            line.replace(at, length, newCompanion);
            out.hasCompanion = true;
        }
    });
    // Without a Begin line for the form there is nothing to rename, and the text goes back
    // unchanged, line ends included.
    if (formLine == std::string::npos) {
        out.text = std::string(formText);
        return out;
    }
    if (!captionDone) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(formLine) + 1,
                     "   Caption     =  \"" + quoted + "\"");
        // The inserted caption moves the closing End down by one line.
        ++descriptionEnd;
    }
    for (std::size_t i = descriptionEnd + 1; i < lines.size(); ++i) {
        // The search for the name attribute stops at the first procedure, so a similar line inside
        // a procedure body is not rewritten.
        if (!ProcHeaderName(lines[i]).empty()) {
            break;
        }
        if (core::VbNameOf(lines[i])) {
            lines[i] = "Attribute VB_Name = \"" + name + "\"";
        }
    }
    for (const std::string& line : lines) {
        out.text += line;
        out.text += kCrLf;
    }
    return out;
}

} // namespace clonegen
