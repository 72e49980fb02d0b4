#pragma once

// The Orders project (src/testsupport/fixtures/orders): six forms and a module as the
// environments of the era wrote them and people edited them: CR LF and LF line ends,
// Windows-1252 captions, control arrays, names that prefix one another, mixed letter case,
// commented-out procedures, general procedures with "_" in their names, a binary companion,
// custom controls listed only in the project's Object= lines (frmChat, a VB5 form with a
// WithEvents variable), 3-D and common dialog custom controls, a grey form saved on a second
// screen (frmPrint), and a VB3 form without a name attribute (ABOUT.FRM).
#include "testsupport/temp_root.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// Copies the project into C:\ORDERS.
inline void CopyOrders(const TempRoot& disk) {
    const std::filesystem::path dir =
        std::filesystem::path(MW_SOURCE_DIR) / "src" / "testsupport" / "fixtures" / "orders";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        disk.write("C:\\ORDERS\\" + entry.path().filename().string(),
                   std::string(std::istreambuf_iterator<char>(in), {}));
    }
}

} // namespace testsupport
