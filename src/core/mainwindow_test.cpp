#include "core/mainwindow.h"

#include "core/settings.h"
#include "platform/windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SearchCase {
    const char* name;
    std::vector<std::string> captions;
    std::string design;
    std::string brk;
    std::string expected;
};

const std::string kDesign = "Microsoft Visual Basic [design]";
const std::string kBreak = "Microsoft Visual Basic [break]";

TEST(MainCaptionSearch, PicksTheMainWindowByItsCaption) {
    const std::vector<SearchCase> cases = {
        {"design caption after the project name",
         {"Notepad", "Sample - Microsoft Visual Basic [design]"},
         kDesign,
         kBreak,
         "Sample - Microsoft Visual Basic [design]"},
        {"break caption",
         {"Sample - Microsoft Visual Basic [break]"},
         kDesign,
         kBreak,
         "Sample - Microsoft Visual Basic [break]"},
        {"other letter case",
         {"sample - MICROSOFT visual basic [DESIGN]"},
         kDesign,
         kBreak,
         "sample - MICROSOFT visual basic [DESIGN]"},
        {"setting at the very start does not count",
         {"Microsoft Visual Basic [design]", "Calculator"},
         kDesign,
         kBreak,
         "Microsoft Visual Basic [design]"},
        {"first match wins",
         {"A - Microsoft Visual Basic [design]", "B - Microsoft Visual Basic [break]"},
         kDesign,
         kBreak,
         "A - Microsoft Visual Basic [design]"},
        {"fallback skips empty and office captions",
         {"", "Microsoft Office Shortcut Bar", "MICROSOFT OFFICE tools", "Notepad", "Paint"},
         kDesign,
         kBreak,
         "Notepad"},
        {"empty settings never match",
         {"Notepad", "Sample - Microsoft Visual Basic [design]"},
         "",
         "",
         "Notepad"},
        {"nothing qualifies", {"", "Microsoft Office"}, kDesign, kBreak, ""},
        {"no windows", {}, kDesign, kBreak, ""},
    };
    for (const SearchCase& c : cases) {
        core::MainCaptionSearch search(c.design, c.brk);
        for (const std::string& caption : c.captions) {
            if (search.Offer(caption)) {
                break;
            }
        }
        EXPECT_EQ(search.Result(), c.expected) << c.name;
    }
}

TEST(FindVBMainWindow, WalksTheWindowList) {
    core::Settings().gVBDesignName = kDesign;
    core::Settings().gVBBreakName = kBreak;
    platform::windows::AddForeign("Microsoft Office Shortcut Bar", "MsoCommandBar");
    platform::windows::AddForeign("Microsoft Visual Basic [design] notes", "Notepad");
    platform::windows::AddForeign("Sample - Microsoft Visual Basic [design]",
                                  "wndclass_desked_gsk");
    EXPECT_EQ(core::FindVBMainWindow(), "Sample - Microsoft Visual Basic [design]");
}

} // namespace
