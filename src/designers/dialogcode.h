#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace designers {

// The dialog types of the Common Dialog designer; 0 is none chosen yet.
enum DialogType { kNoDialog = 0, kOpenFile = 1, kSaveAs, kColor, kFont, kPrinter, kHelp };

// The flag items (NAME = &H...) offered for a dialog type, in list order.
const std::vector<std::string>& DialogFlagItems(int type);
// The ten filters the designer offers.
const std::vector<std::string>& DialogFilters();

// The item's text from its first "&" on ("" when it has none).
std::string FlagItemConstant(const std::string& item);
// The value of the hexadecimal constant that the constant part starts with.
std::int32_t FlagItemValue(const std::string& item);
// The constant parts of the items joined by " Or ".
std::string FlagsText(const std::vector<std::string>& selected);
// The sum of the items' values.
std::int32_t FlagsValue(const std::vector<std::string>& selected);

// The statements that set up and show CommonDialog1; caption and filter go in untrimmed; no
// line too long to load.
std::string DialogCode(int type, const std::string& caption, const std::string& filter,
                       const std::string& flagsText);

} // namespace designers
