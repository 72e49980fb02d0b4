#pragma once

#include <array>
#include <string>

namespace platform {

// Windows-1252 code points for 0x80..0x9F; 0 marks the five unassigned bytes.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// File names: Windows-1252 in the program, UTF-8 on disk. A name on disk that is no valid
// UTF-8 is taken byte for byte; a character 1252 lacks becomes "?".
std::string AnsiToUtf8(const std::string& bytes);
std::string Utf8ToAnsi(const std::string& utf8);

} // namespace platform
