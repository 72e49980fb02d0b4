/*
 * Feeds IconsOfBytes with files built in memory by the fixture, so no test here touches the disk.
 * Each fixture image is filled with one colour, which lets a single pixel tell which image was
 * chosen. The samples cover icon files, 32-bit and 16-bit programs and damaged bytes, and the last
 * test checks the box layout arithmetic on its own.
 */
#include "designers/iconfile.h"

#include "testsupport/iconfixture.h"
#include "vbrt/error.h"

#include <gtest/gtest.h>

namespace {

using namespace designers;

TEST(IconFileTest, IconsOfIconAndProgramFiles) {
    const std::vector<QImage> one = IconsOfBytes(test::IconFile(0xFF102030), "A.ICO");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), QSize(32, 32)); // a 16x16 image brought to the system size
    EXPECT_EQ(one[0].pixel(3, 3), 0xFF102030u);

    const std::vector<QImage> icons = IconsOfBytes(test::ProgramFile(3), "A.EXE");
    ASSERT_EQ(icons.size(), 3u);
    // The fixture colours icon i as i times 0x050301, so icon 2 must be 0xFF0A0602; any other
    // value means the icons came out of order.
    EXPECT_EQ(icons[2].pixel(0, 0), 0xFF000000u | (2 * 0x050301u));
    EXPECT_TRUE(IconsOfBytes(test::ProgramFile(0), "NONE.DLL").empty());
}

TEST(IconFileTest, EachIconShowsAtTheSystemSize) {
    constexpr std::uint32_t k16 = 0xFF101010, k32 = 0xFF323232, k48 = 0xFF484848, k256 = 0xFFFFFFFF;
    // The sizes stand in file order and shown is the colour of the image that must win. With 16
    // and 256 the distances from 32 are 16 and 224, so 16 wins although it has to be enlarged.
    const struct {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes;
        std::uint32_t shown;
    } cases[] = {
        {{{256, k256}, {48, k48}, {32, k32}, {16, k16}}, k32},
        {{{16, k16}, {256, k256}}, k16},
        {{{256, k256}, {48, k48}}, k48},
        {{{256, k256}}, k256},
    };
    for (const auto& c : cases) {
        for (const std::string& bytes :
             {test::SizedIconFile(c.sizes), test::NeProgramFile({c.sizes})}) {
            const std::vector<QImage> icons = IconsOfBytes(bytes, "C:\\APP\\ICONS.DLL");
            ASSERT_EQ(icons.size(), 1u);
            EXPECT_EQ(icons[0].size(), QSize(32, 32));
            EXPECT_EQ(icons[0].pixel(16, 16), c.shown) << c.sizes.size();
            // The far corner proves the scaling: a 16x16 image drawn unscaled would leave this
            // pixel unpainted.
            EXPECT_EQ(icons[0].pixel(31, 31), c.shown) << c.sizes.size();
        }
    }
}

TEST(IconFileTest, SixteenBitProgramsShowTheirIcons) {
    const std::vector<QImage> icons = IconsOfBytes(
        test::NeProgramFile({{{32, 0xFF0000FF}}, {{16, 0xFF00FF00}, {32, 0xFFFF0000}}, {}}),
        "C:\\WINDOWS\\PROGMAN.EXE");
    ASSERT_EQ(icons.size(), 2u); // an empty group shows nothing
    EXPECT_EQ(icons[0].pixel(5, 5), 0xFF0000FFu);
    // The second group lists its 16x16 image first, so red here shows that the exact size wins
    // over the order.
    EXPECT_EQ(icons[1].pixel(5, 5), 0xFFFF0000u);
    EXPECT_TRUE(IconsOfBytes(test::NeProgramFile({}), "C:\\WINDOWS\\NONE.DLL").empty());
}

TEST(IconFileTest, FilesThatAreNeitherRaiseNamingTheFile) {
    std::string cut = test::ProgramFile(2);
    // The two group blobs end the file at 20 bytes each, so cutting 300 bytes removes both and the
    // last 260 bytes of the second image.
    cut.resize(cut.size() - 300);
    std::string badOffset = test::ProgramFile(1);
    // Offset 0x3C holds the position of the PE header, here sent far beyond the end of the file.
    test::Set32(badOffset, 0x3C, 0x7FFFFFF0);
    // 16-bit files cut short, or whose resource table points past the end.
    std::string neCut = test::NeProgramFile({{{32, 0xFF0000FF}}});
    neCut.resize(0x90);
    std::string neFar = test::NeProgramFile({{{32, 0xFF0000FF}}});
    neFar[0x40 + 0x24] = '\xF0';
    neFar[0x40 + 0x25] = '\x7F';
    std::string neData = test::NeProgramFile({{{32, 0xFF0000FF}}});
    neData.resize(neData.size() - 1200);
    for (const std::string& bytes :
         {std::string(), std::string("MZ junk"), std::string(5000, '\xFF'), cut, badOffset, neCut,
          neFar, neData}) {
        try {
            IconsOfBytes(bytes, "C:\\BAD.EXE");
            // Reached only when nothing was raised; the byte count tells which sample it was.
            ADD_FAILURE() << bytes.size();
        } catch (const vbrt::VbError& e) {
            EXPECT_NE(std::string(e.what()).find("C:\\BAD.EXE"), std::string::npos);
        }
    }
}

TEST(IconFileTest, BoxPlacesAndWindowHeights) {
    // Boxes stand 510 twips apart both ways from 90, 2640. Box 12 wraps to the first column at
    // 2640 + 510 = 3150, and box 35 is in the third row at 2640 + 1020 = 3660.
    EXPECT_EQ(IconBoxPlace(1).left, 600);
    EXPECT_EQ(IconBoxPlace(11).left, 5700);
    EXPECT_EQ(IconBoxPlace(12).left, 90);
    EXPECT_EQ(IconBoxPlace(12).top, 3150);
    EXPECT_EQ(IconBoxPlace(35).top, 3660);
    // Both sides of each row boundary are checked: the thirteenth icon opens a second row and adds
    // 510 to the height.
    const std::pair<int, double> heights[] = {{1, 3615},  {12, 3615}, {13, 4125},
                                              {24, 4125}, {25, 4635}, {36, 4635}};
    for (const auto& [n, height] : heights) {
        EXPECT_EQ(IconWindowHeight(n), height) << n;
    }
}

} // namespace
