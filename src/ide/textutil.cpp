/*
 * Compares and lower-cases text through the vbrt runtime, and splits or joins paths by plain
 * string work, without touching the disk.
 */
#include "ide/textutil.h"

#include "vbrt/strings.h"

namespace ide {

std::string Lower(std::string_view text) {
    return vbrt::LCase(text);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return vbrt::EqualText(a, b);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string BaseName(const std::string& path) {
    size_t p = path.find_last_of("\\/:");
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string FolderOf(const std::string& path) {
    size_t p = path.find_last_of("\\/:");
    return p == std::string::npos ? "" : path.substr(0, p + 1);
}

// The parts are joined with nothing between them, so folderPath must end in its separator, as
// FolderOf returns it: "C:\proj\" and ".\a.frm" give "C:\proj\a.frm". A drive letter or a leading
// backslash makes the name absolute.
std::string ResolveAgainst(const std::string& folderPath, const std::string& file) {
    bool absolute = (file.size() >= 2 && file[1] == ':') || (!file.empty() && file[0] == '\\');
    if (absolute)
        return file;
    std::string rel = file;
    if (rel.rfind(".\\", 0) == 0)
        rel = rel.substr(2);
    return folderPath + rel;
}

} // namespace ide
