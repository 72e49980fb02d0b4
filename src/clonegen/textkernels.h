#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clonegen {

// ---- Form clone --------------------------------------------------------------------------

// The file name of a Windows path up to its first ".".
std::string BaseName(std::string_view path);
// The path with its file extension replaced (ext with its "."); a "." in a folder name is kept.
std::string WithExtension(std::string_view path, std::string_view ext);
// The file name of a Windows path without its extension.
std::string FileTitle(std::string_view path);
// The caption token of the form's own Caption line; "" when it has none.
std::string OldCaption(std::string_view formText);
// The binary companion that the form's description names ("Form1.frx" of "Form1.frx":0000),
// the first one named; "" when it names none.
std::string CompanionReference(std::string_view formText);
// Whether the text is a name the language accepts for a form.
bool IsValidFormName(std::string_view name);

struct ClonedForm {
    std::string text;
    bool hasCompanion = false;
};
// The form text rewritten for its clone: the form's own Begin line, Caption and LinkTopic, the
// name attribute and the description's references to the binary companion, which become
// newCompanion. Control blocks and code stay as they are; the caption's quotes are doubled.
ClonedForm CloneFormText(std::string_view formText, std::string_view caption,
                         std::string_view internalName, std::string_view newCompanion);

// ---- Menu splice -------------------------------------------------------------------------

enum class SpliceResult { Done, HasMenu, NoFormEnd };
// The target with the menu blocks placed before the End line closing its description and the
// procedures appended; out is left empty unless Done.
SpliceResult SpliceMenu(std::string_view target, std::string_view menuBlocks,
                        std::string_view procs, std::string& out);

// ---- Delete controls ---------------------------------------------------------------------

// The form text without the event procedures of the marked controls that its description no
// longer holds; the names of the dropped procedures go to dropped when given.
std::string RemoveMarkedProcs(std::string_view formText,
                              std::vector<std::string>* dropped = nullptr);

// ---- Paste controls ----------------------------------------------------------------------

// A pasted control that the environment gave another name, its name taken on the form.
struct Renamed {
    std::string from, to;
};
// The copied procedures as they join the target form: those of a renamed control under its new
// name, none whose name the target's code (targetText, its form file) already has.
std::string CodeForPaste(std::string_view code, const std::vector<Renamed>& renamed,
                         std::string_view targetText);

// ---- Procedure clone ---------------------------------------------------------------------

struct ProcHead {
    std::string kind; // "Sub" or "Function"
    std::string name;
};
// Kind ("Sub", "Function" or "Property") and name of the first procedure header of a fetched
// text; error 5 when it holds none.
ProcHead ParseProcHead(std::string_view text);
// Carries the kind and name of the (edited) header into the body: End and Exit statements
// follow the kind, the procedure's own name in code follows the name; nothing else changes.
std::string ApplyNameChange(std::string_view text, const ProcHead& old);

// The kind word of headers and of End and Exit statements changed (Sub to Function).
std::string ChangeProcKind(std::string_view text, std::string_view from, std::string_view to);
// Every whole-word occurrence of a name replaced.
std::string ReplaceName(std::string_view text, std::string_view from, std::string_view to);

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
