#pragma once

// The Orders project (src/testsupport/fixtures/orders): six forms and a module as the
// environments of the era wrote them and people edited them: CR LF and LF line ends,
// Windows-1252 captions, control arrays, names that prefix one another, mixed letter case,
// commented-out procedures, general procedures with "_" in their names, a binary companion,
// custom controls listed only in the project's Object= lines (frmChat, a VB5 form with a
// WithEvents variable), 3-D and common dialog custom controls, a grey form saved on a second
// screen (frmPrint), and a VB3 form without a name attribute (ABOUT.FRM).
#include "core/addin.h"
#include "core/startup.h"
#include "core/toolregistry.h"
#include "ide/ui/instance.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "testsupport/temp_root.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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

// The Orders project copied in, the add-in installed and started, and the environment running
// with the project open and its add-ins connected; false when the project did not open.
inline bool StartWithOrders(const TempRoot& disk, std::optional<ide::Instance>& ide) {
    CopyOrders(disk);
    core::InstallAddIn();
    platform::dialogs::Script().answer(platform::dialogs::vbOK);
    core::Main();
    platform::dialogs::Script().clear();
    platform::events::UseManualClock(0, 0.01);
    ide.emplace();
    ide->Start();
    const bool opened = ide->Open("C:\\ORDERS\\Orders.vbp");
    // The tool bar's Close Windows, which the Clone and Gen window runs, is another tool.
    core::RegisterTool("tbCloseWindows", [](int) {});
    return opened;
}

} // namespace testsupport
