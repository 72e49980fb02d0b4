#include "platform/launch.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "vbrt/error.h"
#include "vbrt/modulestate.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace platform::launch {
namespace {

struct LaunchState {
    std::vector<Request> requests;
    bool recordOnly = false;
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
    if (program.empty() || !QProcess::startDetached(toQt(program), args)) {
        vbrt::Raise(53, "File not found: " + program);
    }
}

void ShowTextFile(const std::string& path) {
    LaunchState& st = state();
    st.requests.push_back({Request::TextFile, {}, {}, path});
    if (!fs::FileExists(path)) {
        vbrt::Raise(53, "File not found: " + path);
    }
    if (st.recordOnly) {
        return;
    }
    const QUrl url = QUrl::fromLocalFile(QFile::decodeName(fs::ToLinux(path).c_str()));
    if (!QDesktopServices::openUrl(url)) {
        vbrt::Raise(53, "No program shows " + path);
    }
}

const std::vector<Request>& Requests() {
    return state().requests;
}

void RecordOnly(bool on) {
    state().recordOnly = on;
}

} // namespace platform::launch
