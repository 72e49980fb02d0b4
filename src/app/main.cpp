// The program: the add-in's start-up, then the development environment, which loads the
// add-in through VB.INI.
//   mendwright [PROJECT]                opens the environment (on PROJECT)
//   mendwright --script FILE [PROJECT]  runs a scripted session and prints what it asks for

#include "app/registertools.h"
#include "core/addin.h"
#include "core/guardedapplication.h"
#include "core/startup.h"
#include "ide/driver/driver.h"
#include "platform/dialogs.h"
#include "platform/forms/fonts.h"
#include "vbrt/runtime.h"

#include <QApplication>
#include <QMessageLogContext>
#include <QtMessageHandler>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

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
    platform::forms::UseEraFonts();
    vbrt::ReadSystemDateSettings();
    core::InstallAddIn();
    app::RegisterTools();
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
