/*
 * Shows HTML help in one reusable browser window and logs the requests made to it. Show reads the
 * file before it touches the window, so an unreadable file leaves what is on screen as it was. The
 * log and the window pointer share one static object, which the other functions reach through
 * state().
 */
#include "platform/help.h"

#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "vbrt/error.h"

#include <QPointer>
#include <QTextBrowser>

namespace platform::help {
namespace {

struct HelpState {
    std::vector<Request> requests;
    // WA_DeleteOnClose has Qt destroy the window once it is closed; the QPointer then turns null,
    // and openWindow takes that as the cue to build a new one.
    QPointer<QTextBrowser> window;
};

HelpState& state() {
    static HelpState s;
    return s;
}

QTextBrowser* openWindow() {
    HelpState& st = state();
    if (!st.window) {
        st.window = new QTextBrowser;
        st.window->setObjectName(QStringLiteral("HelpWindow"));
        st.window->setAttribute(Qt::WA_DeleteOnClose);
        st.window->setWindowTitle(QStringLiteral("Mendwright Help"));
        st.window->resize(560, 480);
        windows::Register(st.window, "MendwrightHelp");
    }
    return st.window;
}

} // namespace

void Show(const std::string& helpFile, int command, long context) {
    HelpState& st = state();
    Request request{helpFile, command, context, ""};
    if (command == HELP_QUIT) {
        st.requests.push_back(request);
        if (st.window) {
            st.window->close();
        }
        return;
    }
    std::string html;
    try {
        html = fs::ReadFileBytes(helpFile);
    } catch (const vbrt::VbError&) {
        st.requests.push_back(request);
        dialogs::MsgBox("Cannot open the help file " + helpFile + ".", dialogs::vbExclamation,
                        "Mendwright Help");
        return;
    }
    if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP) {
        const std::string id = std::to_string(context);
        // The closing quote keeps context 103 from matching an anchor named 1033. Only lower-case
        // attributes in double quotes are found.
        if (html.find("name=\"" + id + "\"") != std::string::npos ||
            html.find("id=\"" + id + "\"") != std::string::npos) {
            request.topic = id;
        }
    }
    st.requests.push_back(request);

    QTextBrowser* viewer = openWindow();
    viewer->setHtml(toQt(html));
    if (request.topic.empty()) {
        viewer->moveCursor(QTextCursor::Start);
    } else {
        viewer->scrollToAnchor(QString::fromStdString(request.topic));
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

void ShowContents(const std::string& helpFile) {
    Show(helpFile, HELP_CONTENTS);
}

void ShowContext(const std::string& helpFile, long context) {
    Show(helpFile, HELP_CONTEXT, context);
}

const std::vector<Request>& Requests() {
    return state().requests;
}

QTextBrowser* Window() {
    return state().window;
}

void ResetState() {
    // The delete comes first because resetting the QPointer alone would leave the window alive.
    // Deleting a null pointer does nothing.
    delete state().window;
    state() = HelpState{};
}

} // namespace platform::help
