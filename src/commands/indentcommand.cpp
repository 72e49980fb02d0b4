#include "commands/codetext.h"

#include "commands/indent.h"
#include "commands/roundtrip.h"
#include "core/settings.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <optional>

namespace commands {

namespace {

// Sends keys followed by the copy keys and reads what they copied ("" for nothing).
std::string CopyAfter(const std::string& keys) {
    platform::clipboard::Clear();
    SendToEnvironment(keys + core::Settings().gKeyCopy);
    return ClipboardTextOrEmpty();
}

// The whole lines that hold the copied selection, selected in the environment, and where the
// selection stood in them; nullopt when the environment did not give them back as asked.
struct Lines {
    std::string text;
    IndentSpan span;
};

std::optional<Lines> SelectWholeLines(const std::string& selection) {
    // What the first line holds before the selection: Left goes to its start, Shift+Home
    // selects back to the line's start.
    const std::string before = CopyAfter("{LEFT}+{HOME}");
    // From the line's start down over the selection's line breaks, and to the end of its last
    // line unless it ends with its line break.
    const auto breaks = std::count(selection.begin(), selection.end(), '\n');
    std::string keys = "{HOME}";
    if (breaks > 0) {
        keys += "+{DOWN " + std::to_string(breaks) + "}";
    }
    if (selection.back() != '\n') {
        keys += "+{END}";
    }
    std::string whole = CopyAfter(keys);
    if (!whole.starts_with(before + selection)) {
        return std::nullopt;
    }
    const std::string after = whole.substr(before.size() + selection.size());
    if (after.find_first_of("\r\n") != std::string::npos) {
        return std::nullopt;
    }
    return Lines{std::move(whole), SpanAround(before, after)};
}

} // namespace

bool StartIndent() {
    CopyOptions options;
    // Copies only if the active project can be refreshed.
    options.guarded = true;
    return StartCopy(options);
}

void IndentClipboardCode() {
    const std::optional<std::string> text = CopiedTextOrSay(
        "No text selected to indent!", platform::dialogs::vbExclamation, "Nothing Selected");
    if (!text) {
        return;
    }
    std::optional<Lines> lines;
    try {
        lines = SelectWholeLines(*text);
    } catch (...) {
        return; // the code window stays as it was
    }
    if (lines) {
        PasteBack(IndentCode(lines->text, core::Settings().gTabSize, lines->span));
    }
}

} // namespace commands
