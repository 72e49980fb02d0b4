#include "core/mainwindow.h"

#include "core/settings.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "vbrt/strings.h"

namespace core {

namespace {

// 1-based position of needle in text without regard to letter case; 0 when absent.
size_t FindText(const std::string& text, const std::string& needle) {
    return vbrt::InStr(text, needle, vbrt::Compare::Text);
}

} // namespace

MainCaptionSearch::MainCaptionSearch(std::string designName, std::string breakName)
    : design_(std::move(designName)), break_(std::move(breakName)) {}

bool MainCaptionSearch::Offer(const std::string& caption) {
    if (fallback_.empty() && FindText(caption, "Microsoft Office") == 0) {
        fallback_ = caption;
        result_ = caption;
    }
    auto matches = [&](const std::string& name) {
        return !name.empty() && FindText(caption, name) > 1;
    };
    if (matches(design_) || matches(break_)) {
        result_ = caption;
        return true;
    }
    return false;
}

std::string FindVBMainWindow() {
    namespace win = platform::windows;
    const SettingsState& s = Settings();
    MainCaptionSearch search(s.gVBDesignName, s.gVBBreakName);
    // The list as it stands when the walk starts; a window that goes away while the walk
    // yields is skipped.
    for (win::Hwnd hwnd : win::ScreenOrder()) {
        if (!win::IsWindow(hwnd)) {
            continue;
        }
        std::string caption = win::GetWindowText(hwnd);
        caption = caption.substr(0, caption.find('\0'));
        if (search.Offer(caption)) {
            break;
        }
        platform::events::DoEvents();
    }
    return search.Result();
}

} // namespace core
