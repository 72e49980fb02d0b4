/*
 * Picks out help topics from three kinds of text file and turns them into list items.
 * ContextFileKindOf chooses the reading rule from the path, ReadContextItems applies it line by
 * line and passes items to a callback, and TopicNumber later takes the number back out of such an
 * item.
 */
#include "designers/contextids.h"

#include "core/stringlib.h"
#include "vbrt/strings.h"
#include "vbrt/variant.h"

namespace designers {

namespace {

// The name token with its underscores as blanks, ", " and the number token; a line without
// both gives no item.
void AddNamedItem(std::string& line, const std::function<void(const std::string&)>& add) {
    std::string name = core::ReplaceAll(core::GetNextToken(line, "_"), "_", " ");
    const std::string number = core::GetNextToken(line, "");
    if (!vbrt::Trim(name).empty() && !vbrt::Trim(number).empty()) {
        add(name + ", " + number);
    }
}

} // namespace

ContextFileKind ContextFileKindOf(const std::string& path) {
    const std::string lower = vbrt::LCase(path);
    if (lower.find(".hh") != std::string::npos) {
        return ContextFileKind::NumberedNames;
    }
    if (lower.find(".bas") != std::string::npos) {
        return ContextFileKind::Module;
    }
    if (lower.find(".rtf") != std::string::npos) {
        return ContextFileKind::TopicFile;
    }
    return ContextFileKind::Unknown;
}

void ReadContextItems(ContextFileKind kind, const ContextLineReader& reader,
                      const std::function<void(const std::string&)>& add) {
    while (!reader.eof()) {
        std::string line = reader.lineInput();
        switch (kind) {
        case ContextFileKind::NumberedNames:
            // In "#define IDH_FILE_OPEN 100" this takes off "#define", leaving the name and number
            // for AddNamedItem.
            core::GetNextToken(line, "#");
            AddNamedItem(line, add);
            break;
        case ContextFileKind::Module:
            // Two words go first, as "Global" and "Const" in "Global Const HELP_MAIN = 12".
            core::GetNextToken(line, "");
            core::GetNextToken(line, "");
            AddNamedItem(line, add);
            break;
        case ContextFileKind::TopicFile: {
            if (vbrt::UCase(vbrt::Left(line, 11)) != "${\\FOOTNOTE") {
                break;
            }
            // The marker fills 11 characters and a blank the 12th, so the title starts at the
            // 13th.
            std::string title = vbrt::Mid(line, 13);
            const std::size_t brace = title.find('}');
            if (brace != std::string::npos) {
                title.resize(brace);
            }
            // The number is looked for on the line after the title, which is used up either way.
            // If the title stands on the last line, this read raises before the title is added.
            const std::string next = reader.lineInput();
            if (vbrt::UCase(vbrt::Left(next, 18)) == "+{\\FOOTNOTE INDEX:") {
                add(title + ", " + vbrt::Mid(next, 19, 5));
            } else {
                add(title);
            }
            break;
        }
        case ContextFileKind::Unknown:
            return;
        }
    }
}

vbrt::Integer TopicNumber(const std::string& item) {
    const std::size_t comma = vbrt::InStr(item, ",");
    // InStr counts from 1: in "IDH FILE OPEN, 100" the comma is at 14 and the number starts at 16.
    return vbrt::CInt(vbrt::Variant(vbrt::Mid(item, comma + 2, 5)));
}

} // namespace designers
