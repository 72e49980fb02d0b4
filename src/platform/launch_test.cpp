#include "platform/launch.h"

#include "testsupport/temp_root.h"
#include "testsupport/vberror.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace launch = platform::launch;

namespace {

using testsupport::ErrorOf;

} // namespace

TEST(Launch, ProgramsGetTheirArgumentsAsTheyStand) {
    launch::Start("gedit", {"C:\\A B\\x.txt", "; rm -rf ~", "$(id)"});
    ASSERT_EQ(launch::Requests().size(), 1u);
    EXPECT_EQ(launch::Requests()[0].kind, launch::Request::Program);
    EXPECT_EQ(launch::Requests()[0].program, "gedit");
    EXPECT_EQ(launch::Requests()[0].arguments,
              (std::vector<std::string>{"C:\\A B\\x.txt", "; rm -rf ~", "$(id)"}));

    launch::RecordOnly(false);
    EXPECT_EQ(ErrorOf([] { launch::Start("no-such-program-mendwright"); }), 53);
    EXPECT_EQ(ErrorOf([] { launch::Start(""); }), 53);
}

TEST(Launch, ATextFileGoesToTheViewerOnlyWhenItExists) {
    testsupport::TempRoot disk;
    disk.write("C:\\MENDWRIT\\ChgdCode.Txt", "report\r\n");
    launch::ShowTextFile("C:\\MENDWRIT\\ChgdCode.Txt");
    EXPECT_EQ(ErrorOf([] { launch::ShowTextFile("C:\\MENDWRIT\\None.Txt"); }), 53);
    ASSERT_EQ(launch::Requests().size(), 2u);
    EXPECT_EQ(launch::Requests()[0].kind, launch::Request::TextFile);
    EXPECT_EQ(launch::Requests()[0].file, "C:\\MENDWRIT\\ChgdCode.Txt");
}
