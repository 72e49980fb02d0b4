#pragma once
// Shared pieces of the fuzz targets: a private drive C:, the offscreen application, checks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Points MENDWRIGHT_ROOT at a fresh folder (in memory where possible); returns the folder.
std::string UseTempRoot();
// An offscreen application for readers that build images or windows; dialogs are answered
// by script (the message is recorded) and no program is started.
void StartApplication();
// Messages shown by scripted dialogs since the last call.
std::vector<std::string> TakeMessages();

// Ends the run as a crash when a property does not hold.
void Check(bool ok, const char* what);
// The same, showing the reader's messages first.
void Check(bool ok, const char* what, const std::vector<std::string>& messages);

// The input as text, and split at NUL bytes into at most n parts (missing parts are empty).
inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
std::vector<std::string> Parts(std::string_view input, std::size_t n);

// Code as the environment's code window hands a selection over: every line end a CR LF
// (a lone CR becomes one too).
std::string AsSelection(std::string_view text);
// Whether the text holds a CR that is not part of a CR LF.
bool HasLoneCr(std::string_view text);

// The lines of a text split at CR LF or a lone LF (no line ends kept).
std::vector<std::string> Lines(std::string_view text);
// Whether every line of before that lies outside [first, last) of its lines (0-based) is
// found in order in after: a kernel that changes a span loses nothing around it.
bool KeepsLinesOutside(std::string_view before, std::string_view after, std::size_t first,
                       std::size_t last);

} // namespace fuzz
