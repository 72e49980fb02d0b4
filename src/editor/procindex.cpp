/*
 * Splits a source file into sections, one for the declarations and one for each procedure, and
 * puts an edited section back. BuildProcIndex scans the lines once and stores entries of the form
 * name|position, with positions counted from 1. SectionExtent turns an entry into a byte range,
 * which LoadSection reads as text and SpliceSection replaces. An index fits only the bytes it was
 * built from, so it must be built again after a splice. HeaderName decides what a header is for
 * both the index and the extents, which keeps them in step.
 */
#include "editor/procindex.h"

#include "core/basicline.h"
#include "core/formdescription.h"
#include "editor/sourcelines.h"
#include "vbrt/error.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace editor {

namespace {

bool Has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

std::string Pos7(size_t pos) {
    char buf[32];
    // Pads to at least seven digits: 42 gives "0000042". Longer numbers are written in full, and
    // EntryPos reads them just as well.
    std::snprintf(buf, sizeof buf, "%07zu", pos);
    return buf;
}

// Reads the form's description from the start, through the End that closes its form block.
void ReadFormBlock(SourceLines& in) {
    core::FormDescriptionReader form;
    // Leaves the reader on the first line after the form block, where BuildProcIndex starts the
    // declarations.
    while (form.Part() != core::FormPart::Code) {
        form.Read(in.Read());
    }
}

// Letters (Windows-1252 ones too), digits and "_".
bool IsNameChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
        return true;
    }
    // A byte above ASCII counts as a letter when changing its case alters it. The sharp s (DF) has
    // no capital in Windows-1252 and is named separately.
    return static_cast<unsigned char>(c) >= 0x80 &&
           (vbrt::UCaseChar(c) != c || vbrt::LCaseChar(c) != c || c == '\xDF');
}

// The words of an xBase line's code: names in upper case, each other character on its own;
// reading stops at a comment ("*" at the start, "//" or "&&"). Blanks and tabs only separate.
class Words {
public:
    explicit Words(std::string_view line) : line_(line) {}

    // The next word, "" at the end of the code.
    std::string Next() {
        while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t')) {
            ++at_;
        }
        const std::string_view rest = line_.substr(std::min(at_, line_.size()));
        // A "*" opens a comment only as the first word; later in the line it is returned as a word
        // of its own.
        if (rest.empty() || rest.starts_with("//") || rest.starts_with("&&") ||
            (first_ && rest.starts_with("*"))) {
            // Moves to the end, so that further calls return "" too.
            at_ = line_.size();
            return "";
        }
        first_ = false;
        const size_t from = at_;
        if (IsNameChar(line_[at_])) {
            while (at_ < line_.size() && IsNameChar(line_[at_])) {
                ++at_;
            }
        } else {
            ++at_;
        }
        return vbrt::UCase(line_.substr(from, at_ - from));
    }

private:
    std::string_view line_;
    size_t at_ = 0;
    bool first_ = true;
};

// An xBase keyword written in full or cut to four letters or more.
bool IsXBaseKeyword(const std::string& word, std::string_view keyword) {
    // For PROCEDURE this takes "PROC" and "PROCED" but not "PRO", which is too short, or
    // "PROCEDURES", which is too long.
    return word.size() >= 4 && word.size() <= keyword.size() && keyword.starts_with(word);
}

bool IsXBaseProcedureWord(const std::string& word) {
    return IsXBaseKeyword(word, "PROCEDURE") || IsXBaseKeyword(word, "FUNCTION") ||
           word == "METHOD";
}

// The name of the procedure a header line declares, as written in the line.
std::string NameAsWritten(std::string_view line, const std::string& upperName) {
    const std::string upper = vbrt::UCase(line);
    for (size_t p = upper.find(upperName); p != std::string::npos;
         p = upper.find(upperName, p + 1)) {
        const size_t after = p + upperName.size();
        if ((p == 0 || !IsNameChar(upper[p - 1])) &&
            (after >= upper.size() || !IsNameChar(upper[after]))) {
            return std::string(line.substr(p, upperName.size()));
        }
    }
    return upperName;
}

} // namespace

SourceLanguage LanguageOf(const std::string& path) {
    return vbrt::UCase(path).ends_with(".PRG") ? SourceLanguage::XBase : SourceLanguage::Basic;
}

std::optional<std::string> HeaderName(std::string_view line, SourceLanguage language) {
    if (language == SourceLanguage::Basic) {
        // A Sub or Function header as the language reads it (property procedures are not
        // listed).
        const std::optional<core::ProcHeader> header =
            core::ReadProcHeader(core::ReadBasicLine(line).code);
        if (!header ||
            (header->kind != core::ProcKind::Sub && header->kind != core::ProcKind::Function)) {
            return std::nullopt;
        }
        return std::string(header->name);
    }
    // [Static | Init | Exit] Procedure | Function | Proc | Func | Method name
    Words words(line);
    std::string word = words.Next();
    if (word == "STATIC" || word == "INIT" || word == "EXIT") {
        word = words.Next();
    }
    if (!IsXBaseProcedureWord(word)) {
        return std::nullopt;
    }
    const std::string name = words.Next();
    const std::string next = words.Next();
    // Keeps out statements that only begin like a header: in "func = 3" the name would be "=", and
    // in "proc x := 1" the word after the name is ":".
    if (name.empty() || !IsNameChar(name[0]) || (name[0] >= '0' && name[0] <= '9') || next == "=" ||
        next == ":") {
        return std::nullopt;
    }
    return NameAsWritten(line, name);
}

bool IsHeaderLine(std::string_view line, SourceLanguage language) {
    return HeaderName(line, language).has_value();
}

bool IsEndLine(std::string_view line, SourceLanguage language) {
    if (language != SourceLanguage::Basic) {
        return false; // xBase procedures end where the next one begins
    }
    const std::string_view code = core::ReadBasicLine(line).code;
    // The end of a property procedure does not count, just as HeaderName does not list its header.
    return core::IsProcEnd(code, core::ProcKind::Sub) ||
           core::IsProcEnd(code, core::ProcKind::Function);
}

std::string EntryName(const std::string& entry) {
    // Without a "|" find gives npos, and the whole entry is the name.
    return entry.substr(0, entry.find('|'));
}

size_t EntryPos(const std::string& entry) {
    const size_t bar = entry.find('|');
    size_t pos = 0;
    // "Load|0000042" gives 42, and an entry without a "|" gives 0. The test against npos is needed
    // because npos + 1 wraps to 0 and the name would be read as digits. Only digits may follow the
    // bar.
    for (size_t i = bar + 1; bar != std::string::npos && i < entry.size(); ++i) {
        pos = pos * 10 + static_cast<size_t>(entry[i] - '0');
    }
    return pos;
}

ProcIndex BuildProcIndex(const std::string& path, std::string_view bytes) {
    ProcIndex index;
    index.language = LanguageOf(path);
    SourceLines in(bytes);
    const std::string upperPath = vbrt::UCase(path);
    const auto kind = [&](std::initializer_list<std::string_view> kinds) {
        for (std::string_view k : kinds) {
            if (Has(upperPath, k)) {
                return true;
            }
        }
        return false;
    };
    if (kind({".BAS", ".PRG", ".CLS"})) {
        index.entries.push_back(std::string(kDeclarations) + "|" + Pos7(1));
    } else if (kind({".FRM"})) {
        ReadFormBlock(in);
        index.formBlock = true;
        index.entries.push_back(std::string(kDeclarations) + "|" + Pos7(in.Pos()));
    }
    // Every header line begins a section, so the index and the section extents read the lines
    // alike.
    while (!in.Eof()) {
        // Taken before Read, which moves on to the next line.
        const size_t start = in.Pos();
        const std::string line = in.Read();
        if (const std::optional<std::string> name = HeaderName(line, index.language)) {
            index.entries.push_back(*name + "|" + Pos7(start));
        }
    }
    // Happens only for a path of another kind with no header line, since both branches above add a
    // declarations entry.
    if (index.entries.empty()) {
        throw vbrt::VbError{9, "Subscript out of range"};
    }
    return index;
}

// Gives a 0-based range whose end is exclusive. A section runs through its end line or up to the
// next header, whichever comes first; blank lines and comments between an end line and the next
// header belong to no section. A k past the last entry throws from at().
Extent SectionExtent(std::string_view bytes, const ProcIndex& index, size_t k) {
    const std::string& entry = index.entries.at(k);
    Extent extent;
    const size_t pos = EntryPos(entry);
    // Changes the 1-based position to an offset, limited to the size in case the bytes are shorter
    // than the index expects.
    extent.begin = pos == 0 ? 0 : std::min(pos - 1, bytes.size());
    extent.end = extent.begin;
    SourceLines in(bytes);
    in.Seek(extent.begin + 1);
    if (in.Eof()) {
        return extent;
    }
    const std::string first = in.Read();
    // The file has no declarations when its first line is already a header. The range stays empty,
    // so that the procedure is not claimed twice.
    if (EntryName(entry) == kDeclarations && IsHeaderLine(first, index.language)) {
        return extent;
    }
    // Pos() now names the line after the one read, so one less is the offset just past that line.
    extent.end = in.Pos() - 1;
    while (!in.Eof()) {
        const std::string line = in.Read();
        // Leaves before the end is moved, so the header stays with its own section.
        if (IsHeaderLine(line, index.language)) {
            break;
        }
        extent.end = in.Pos() - 1;
        if (IsEndLine(line, index.language)) {
            break;
        }
    }
    return extent;
}

Section LoadSection(std::string_view bytes, const ProcIndex& index, size_t k) {
    Section section;
    const Extent extent = SectionExtent(bytes, index, k);
    // Cut only at the end, so that offsets stay the same as in bytes and Seek can use them.
    SourceLines in(bytes.substr(0, extent.end));
    in.Seek(extent.begin + 1);
    std::string text;
    while (!in.Eof()) {
        // Every line gets CR LF here, whatever ended it in the file, so the text can differ from
        // the bytes it came from.
        text.append(in.Read()).append("\r\n");
        if (text.size() >= kSectionTooLarge) {
            section.tooLarge = true;
            // Returns with the text still empty; callers must look at tooLarge before they use it.
            return section;
        }
    }
    section.warning = text.size() >= kSectionWarning;
    section.text = std::move(text);
    return section;
}

std::string SpliceSection(std::string_view bytes, const ProcIndex& index, size_t k,
                          const std::string& text) {
    const Extent extent = SectionExtent(bytes, index, k);
    std::string out(bytes.substr(0, extent.begin));
    const Section loaded = LoadSection(bytes, index, k);
    // Unedited text puts the original bytes back, so line ends that LoadSection changed are not
    // written to the file. The tooLarge test matters because such a section loads as empty and
    // would otherwise equal an empty text.
    if (!loaded.tooLarge && text == loaded.text) {
        out.append(bytes.substr(extent.begin, extent.end - extent.begin));
    } else if (!text.empty()) {
        out.append(text);
        // Adds a missing line end, so that the bytes after the section start on a line of their
        // own.
        if (text.back() != '\n' && text.back() != '\r') {
            out.append("\r\n");
        }
    }
    out.append(bytes.substr(extent.end));
    return out;
}

std::string BackupPath(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // Looks for the first dot after the last slash, so dots in folder names do not count:
    // "C:\SRC.1\MY.OLD.BAS" gives "C:\SRC.1\MY.BAK".
    const size_t dot = path.find('.', nameStart);
    if (dot == std::string::npos) {
        return "";
    }
    return path.substr(0, dot) + ".BAK";
}

} // namespace editor
