// The program: the add-in's start-up, then the development environment, which loads the
// add-in through VB.INI.
//   mendwright [PROJECT]                opens the environment (on PROJECT)
//   mendwright --script FILE [PROJECT]  runs a scripted session and prints what it asks for

#include "core/addin.h"
#include "core/guardedapplication.h"
#include "core/startup.h"
#include "ide/driver/driver.h"
#include "platform/dialogs.h"
#include "vbrt/runtime.h"

#ifdef MW_COMMANDS_TOOLS
#include "commands/registertools.h"
#endif
#ifdef MW_MAINTENANCE_TOOLS
#include "maintenance/registertools.h"
#endif
#ifdef MW_CLONEGEN_TOOLS
#include "clonegen/registertools.h"
#endif
#ifdef MW_LAYOUT_TOOLS
#include "layout/registertools.h"
#endif
#ifdef MW_DESIGNERS_TOOLS
#include "designers/registertools.h"
#endif
#ifdef MW_EDITOR_TOOLS
#include "editor/registertools.h"
#endif
#ifdef MW_XBASE_TOOLS
#include "xbase/registertools.h"
#endif

#include <QApplication>
#include <QMessageLogContext>
#include <QtMessageHandler>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// Each folder of tools above the add-in core enters its tools in the core's tool registry
// (a RegisterTools function in its registertools.h; the build defines MW_<FOLDER>_TOOLS for
// each folder that has one).
void RegisterTools() {
#ifdef MW_COMMANDS_TOOLS
    commands::RegisterTools();
#endif
#ifdef MW_MAINTENANCE_TOOLS
    maintenance::RegisterTools();
#endif
#ifdef MW_CLONEGEN_TOOLS
    clonegen::RegisterTools();
#endif
#ifdef MW_LAYOUT_TOOLS
    layout::RegisterTools();
#endif
#ifdef MW_DESIGNERS_TOOLS
    designers::RegisterTools();
#endif
#ifdef MW_EDITOR_TOOLS
    editor::RegisterTools();
#endif
#ifdef MW_XBASE_TOOLS
    xbase::RegisterTools();
#endif
}

// A scripted session runs offscreen, whose platform notes each window operation it lacks
// (raise, size hints); those notes say nothing about the session and are left out.
QtMessageHandler gDefaultHandler = nullptr;

void ScriptMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith("This plugin does not support")) {
        return;
    }
    gDefaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    const bool script = argc >= 3 && std::strcmp(argv[1], "--script") == 0;
    if (script) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        gDefaultHandler = qInstallMessageHandler(ScriptMessages);
    }
    core::GuardedApplication app(argc, argv);
    vbrt::ReadSystemDateSettings();
    core::InstallAddIn();
    RegisterTools();
    if (script) {
        // Start-up messages come before the script can answer them: they are only noted.
        platform::dialogs::UseScript(
            [](const std::string& message) { std::cerr << "start-up: " << message << "\n"; });
    }
    core::Main();

    if (script) {
        return ide::RunScript(argv[2], argc >= 4 ? argv[3] : "", std::cout, std::cerr);
    }
    return ide::RunInteractive(argc >= 2 ? argv[1] : "");
}
