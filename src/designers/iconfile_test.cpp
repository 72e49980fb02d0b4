#include "designers/iconfile.h"

#include "designers/iconfixture.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace {

using namespace designers;

TEST(IconFileTest, IconsOfIconAndProgramFiles) {
    const std::vector<QImage> one = IconsOfBytes(test::IconFile(0xFF102030), "A.ICO");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), QSize(16, 16));
    EXPECT_EQ(one[0].pixel(3, 3), 0xFF102030u);

    const std::vector<QImage> icons = IconsOfBytes(test::ProgramFile(3), "A.EXE");
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[2].pixel(0, 0), 0xFF000000u | (2 * 0x050301u));
    EXPECT_TRUE(IconsOfBytes(test::ProgramFile(0), "NONE.DLL").empty());
}

TEST(IconFileTest, FilesThatAreNeitherRaiseNamingTheFile) {
    std::string cut = test::ProgramFile(2);
    cut.resize(cut.size() - 300);
    std::string badOffset = test::ProgramFile(1);
    test::Set32(badOffset, 0x3C, 0x7FFFFFF0);
    for (const std::string& bytes :
         {std::string(), std::string("MZ junk"), std::string(5000, '\xFF'), cut, badOffset}) {
        try {
            IconsOfBytes(bytes, "C:\\BAD.EXE");
            ADD_FAILURE() << bytes.size();
        } catch (const vbrt::VbError& e) {
            EXPECT_NE(std::string(e.what()).find("C:\\BAD.EXE"), std::string::npos);
        }
    }
}

TEST(IconFileTest, BoxPlacesAndWindowHeights) {
    EXPECT_EQ(IconBoxPlace(1).left, 600);
    EXPECT_EQ(IconBoxPlace(11).left, 5700);
    EXPECT_EQ(IconBoxPlace(12).left, 90);
    EXPECT_EQ(IconBoxPlace(12).top, 3150);
    EXPECT_EQ(IconBoxPlace(35).top, 3660);
    const std::pair<int, double> heights[] = {{1, 3615},  {12, 3615}, {13, 4125},
                                              {24, 4125}, {25, 4635}, {36, 4635}};
    for (const auto& [n, height] : heights) {
        EXPECT_EQ(IconWindowHeight(n), height) << n;
    }
}

} // namespace
