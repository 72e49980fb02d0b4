/*
 * Starts programs and shows text files, keeping a list of what was asked for. Both entry points
 * append their request before anything can fail, so a request that ends in error 53 is listed too.
 * The list, the recording switch and the replaceable desktop opener share one state object.
 */
#include "platform/launch.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/textviewer.h"
#include "vbrt/error.h"
#include "vbrt/modulestate.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <utility>

namespace platform::launch {
namespace {

struct LaunchState {
    std::vector<Request> requests;
    bool recordOnly = false;
    std::function<bool(const std::string&)> opener = [](const std::string& linuxPath) {
        // Building the URL from a local path keeps characters such as "#" part of the file name.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(linuxPath.c_str())));
    };
};

LaunchState& state() {
    return vbrt::ModuleState<LaunchState>();
}

} // namespace

void Start(const std::string& program, const std::vector<std::string>& arguments) {
    LaunchState& st = state();
    st.requests.push_back({Request::Program, program, arguments, {}});
    if (st.recordOnly) {
        return;
    }
    QStringList args;
    for (const std::string& a : arguments) {
        args << toQt(a);
    }
    // The arguments travel as a list, so blanks and quotes in them need no escaping.
    if (program.empty() || !QProcess::startDetached(toQt(program), args)) {
        vbrt::Raise(53, "File not found: " + program);
    }
}

void ShowTextFile(const std::string& path) {
    LaunchState& st = state();
    st.requests.push_back({Request::TextFile, {}, {}, path});
    // Comes before the recording check, so a missing file raises the error even when nothing would
    // be opened.
    if (!fs::FileExists(path)) {
        vbrt::Raise(53, "File not found: " + path);
    }
    if (st.recordOnly) {
        return;
    }
    // An empty opener counts as one that refused, and the text window below takes over.
    if (st.opener && st.opener(fs::ToLinux(path))) {
        return;
    }
    auto* viewer = new TextViewer(path, fs::ReadFileBytes(path));
    viewer->show();
    viewer->raise();
}

void UseDesktopOpener(std::function<bool(const std::string& linuxPath)> open) {
    state().opener = std::move(open);
}

const std::vector<Request>& Requests() {
    return state().requests;
}

void RecordOnly(bool on) {
    state().recordOnly = on;
}

} // namespace platform::launch
