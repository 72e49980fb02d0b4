#pragma once

// The Setup window's text boxes apart from the window: their labels, design texts, limits
// and keys, and the writing of their values into the settings file.

#include <array>
#include <string>
#include <vector>

namespace core {

struct SetupBoxLayout {
    const char* name;
    std::vector<const char*> labels; // the labels beside the box, left to right
    const char* designText;
    int maxLength; // 0: no limit
    const char* key;
    bool keystroke; // a keystroke box: upper case once it loses the focus
};

// The boxes of the frame "Change Only For Non English Version of VB", in the order their
// keys are written (section LanguageSendkeys).
const std::array<SetupBoxLayout, 12>& LanguageBoxTable();
// The tab length box (section Configuration).
const SetupBoxLayout& TabSizeBox();
// The user's name and the company name (section Configuration).
const std::array<SetupBoxLayout, 2>& UserBoxTable();

struct SetupEntry {
    std::string key;
    std::string text;
};

// Writes each entry's trimmed text under its key into the section of the settings file, in
// order and in one rewrite of the file, nothing validated (an empty text writes an empty
// value). False, with the file as it was, when any of them cannot be written.
bool WriteSetupEntries(const std::string& section, const std::vector<SetupEntry>& entries);

// The selection a box takes on getting the focus: from 0, as many characters as its
// trimmed text has.
std::size_t FocusSelectionLength(const std::string& text);

} // namespace core
