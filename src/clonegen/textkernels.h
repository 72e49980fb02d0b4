#pragma once

#include <string>
#include <string_view>

namespace clonegen {

// ---- Form clone --------------------------------------------------------------------------

// The file name of a Windows path up to its first ".".
std::string BaseName(std::string_view path);
// The path with its file extension replaced (ext with its "."); a "." in a folder name is kept.
std::string WithExtension(std::string_view path, std::string_view ext);
// The caption token of the first line holding "Caption " (letter case ignored); "" when none.
std::string OldCaption(std::string_view formText);

struct ClonedForm {
    std::string text;
    bool hasCompanion = false;
};
// The form text rewritten for its clone: caption, form line, name attribute, link topic and
// references to the binary companion.
ClonedForm CloneFormText(std::string_view formText, std::string_view caption,
                         std::string_view internalName, std::string_view oldBase,
                         std::string_view newBase);

// ---- Menu splice -------------------------------------------------------------------------

enum class SpliceResult { Done, HasMenu, NoFormEnd };
// The target with the menu blocks placed before the End line closing its description and the
// procedures appended; out is left empty unless Done.
SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out);

// ---- Delete controls ---------------------------------------------------------------------

// The form text without the event procedures of the marked controls.
std::string RemoveMarkedProcs(std::string_view formText);

// ---- Procedure clone ---------------------------------------------------------------------

struct ProcHead {
    std::string kind; // "Sub" or "Function"
    std::string name;
};
// Kind and name of a fetched procedure; error 5 when the text has no "(".
ProcHead ParseProcHead(std::string_view text);
// Carries the kind and name of line 1 into the later lines.
std::string ApplyNameChange(std::string_view text, const ProcHead& old);

// ---- New procedure -----------------------------------------------------------------------

std::string FillNewProcTemplate(std::string_view templ, std::string_view authorKey,
                                std::string_view userName, std::string_view dateKey,
                                std::string_view date);
// Puts scope ("Private " or "Public ") before the kind word and removes the other scope.
std::string ApplyScope(std::string_view text, std::string_view scope, std::string_view other);

// ---- Documentation header ----------------------------------------------------------------

struct DocKeywords {
    std::string copyright, dateCreated, author, purpose, parameters, returns;
};
struct DocValues {
    std::string company, user, date;
};
std::string BuildDocHeader(std::string_view source, std::string_view templ, const DocKeywords& keys,
                           const DocValues& values);

} // namespace clonegen
