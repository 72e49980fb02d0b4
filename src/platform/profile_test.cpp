/*
 * Drives the profile calls against files placed on the fixture's disk, then compares the text they
 * return and the exact bytes left behind. The files are written under their full C:\WINDOWS paths
 * but mostly addressed by bare names, often in another letter case, so the path lookup is
 * exercised along the way. Reading, writing, refused writes, very large input and the directory
 * calls follow in turn.
 */
#include "platform/profile.h"

#include "platform/fs.h"
#include "testsupport/temp_root.h"

#include <gtest/gtest.h>

namespace profile = platform::profile;
using testsupport::TempRootTest;

using ProfileTest = TempRootTest;

TEST_F(ProfileTest, ReadsByTheWindowsRules) {
    // One file mixes CR LF, LF and lone CR as line ends, puts a key ahead of any section, and
    // repeats [Config] as [CONFIG]. Left stands in both, so 2000 must win over dup, while Later is
    // found only in the repeat.
    disk.write("C:\\WINDOWS\\test.ini", "top=before any section\r\n"
                                        "[Config]\r\n"
                                        "  Left = 2000  \r\n"
                                        "left=second\r\n"
                                        "Quoted=\"  spaced  \"\r\n"
                                        "Single='x'\r\n"
                                        "Half=\"x\r\n"
                                        "Empty=\r\n"
                                        "Eq=a=b\n"
                                        "NoEquals\r"
                                        "Cr=only\r"
                                        "[ other ]\r\n"
                                        "Left=other\r\n"
                                        "[CONFIG]\r\n"
                                        "Later=dup\r\n"
                                        "Left=dup\r\n"
                                        "Last=no line end");
    struct Case {
        const char *section, *key, *def;
        std::size_t size;
        const char* expected;
    } cases[] = {
        {"config", "LEFT", "d", 255, "2000"}, // any case, blanks trimmed, first wins
        {"Config", "Quoted", "d", 255, "  spaced  "},
        {"Config", "Single", "d", 255, "x"},
        {"Config", "Half", "d", 255, "\"x"},
        {"Config", "Empty", "d", 255, ""},
        {"Config", "Eq", "d", 255, "a=b"},
        {"Config", "Cr", "d", 255, "only"},
        {"Config", "NoEquals", "d", 255, "d"},
        {"Config", "top", "d", 255, "d"},
        {"Other", "left", "d", 255, "other"},
        {"config", "Later", "d", 255, "dup"}, // a repeated section is searched as well
        {"config", "Last", "d", 255, "no line end"},
        {"Config", "Left", "d", 3, "20"}, // cut to the size less one
        {"Config", "Left", "d", 1, ""},
        {"Missing", "Left", "default", 255, "default"},
        {"Config", "Missing", "default", 4, "def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile::GetPrivateProfileString(c.section, c.key, c.def, c.size, "TEST.INI"),
                  c.expected)
            << c.section << "/" << c.key << "/" << c.size;
    }
    EXPECT_EQ(profile::GetPrivateProfileString("Config", "Left", "d", 255, "C:\\nowhere\\x.ini"),
              "d");

    // The buffer form fills at most size - 1 characters and a zero, leaving the rest.
    std::string buffer(8, ' ');
    // The four characters of 2000 come first, the zero takes index 4, and the last three of the
    // eight blanks stay.
    EXPECT_EQ(profile::GetPrivateProfileString("Config", "Left", "", buffer, "test.ini"), 4u);
    EXPECT_EQ(buffer, std::string("2000\0   ", 8));
    // Three places hold two characters and the zero; the result counts what was copied, 2, not the
    // value's full length of 4.
    buffer = std::string(3, ' ');
    EXPECT_EQ(profile::GetPrivateProfileString("Config", "Left", "", buffer, "test.ini"), 2u);
    EXPECT_EQ(buffer, std::string("20\0", 3));
}

TEST_F(ProfileTest, WritesInPlaceAndKeepsEveryOtherByte) {
    // Each case gives the whole file before and after, so a stray change to any other line fails
    // it. A new key goes ahead of the blank line that ends its section, added lines end in CR LF
    // even in an LF file, and an unfinished last line is ended first.
    struct Case {
        const char* what;
        std::string before;
        const char *section, *key, *value;
        std::string after;
    } cases[] = {
        {"new file", "", "Add-Ins32", "MW32.Connector", "1", "[Add-Ins32]\r\nMW32.Connector=1\r\n"},
        {"replace first", "[s]\r\n  KEY = old  \n;c\r\nkey=2\r\n", "S", "Key", "new",
         "[s]\r\nKey=new\r\n;c\r\nkey=2\r\n"},
        {"end of its section", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "A", "z", "3",
         "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
        {"empty section", "[a]\n[b]\n", "a", "k", "", "[a]\nk=\r\n[b]\n"},
        {"no final line end", "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        {"new section", "[a]\rx=1", "b", "y", "2", "[a]\rx=1\r\n[b]\r\ny=2\r\n"},
        {"first of repeated sections", "[a]\r\n[b]\r\n[A]\r\nk=1\r\n", "a", "k", "2",
         "[a]\r\n[b]\r\n[A]\r\nk=2\r\n"},
        {"binary junk kept", std::string("\0\xff[x\r\n[a]\r\nk=1\r\n\x01", 17), "a", "k", "2",
         std::string("\0\xff[x\r\n[a]\r\nk=2\r\n\x01", 17)},
    };
    // The cases share w.ini, so the one with an empty before must stay first: it needs the file to
    // be absent, and each case leaves one behind.
    for (const auto& c : cases) {
        if (c.before.empty()) {
            EXPECT_FALSE(disk.exists("C:\\WINDOWS\\w.ini"));
        } else {
            disk.write("C:\\WINDOWS\\w.ini", c.before);
        }
        EXPECT_TRUE(profile::WritePrivateProfileString(c.section, c.key, c.value, "w.ini"))
            << c.what;
        EXPECT_EQ(disk.read("C:\\WINDOWS\\w.ini"), c.after) << c.what;
        // With ? as the default, an empty stored value can be told from a missing key, which the
        // k= case depends on.
        EXPECT_EQ(profile::GetPrivateProfileString(c.section, c.key, "?", 255, "W.INI"), c.value)
            << c.what;
    }
}

TEST_F(ProfileTest, RefusesWritesThatWouldBreakTheFile) {
    const std::string before = "[a]\r\nk=1\r\n";
    disk.write("C:\\WINDOWS\\w.ini", before);
    // Written out, each of these would read back as something else: k=x with value 1 would become
    // key k with value x=1, and a key [x] would look like a section line.
    struct Case {
        const char *section, *key, *value;
    } cases[] = {
        {"a", "k", "1\r\n[evil]"}, {"a", "k\nx", "1"}, {"a]", "k", "1"}, {"a", "k=x", "1"},
        {"a", "[x]", "1"},         {"", "k", "1"},     {"a", "", "1"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(profile::WritePrivateProfileString(c.section, c.key, c.value, "w.ini"))
            << c.section << "/" << c.key;
    }
    EXPECT_FALSE(profile::WritePrivateProfileString("a", "k", "1", "C:\\No\\Such\\w.ini"));
    // The arguments here are valid, so the false result comes from the failed rename alone. The
    // byte check after it covers the refused writes above as well.
    platform::fs::FailNth(platform::fs::Op::Rename, 1);
    EXPECT_FALSE(profile::WritePrivateProfileString("a", "k", "2", "w.ini"));
    EXPECT_EQ(disk.read("C:\\WINDOWS\\w.ini"), before);
}

TEST_F(ProfileTest, SurvivesHugeLinesAndBinaryJunk) {
    // The value is 1,048,576 characters long; a size of 300 must return its first 299.
    std::string huge(1 << 20, 'x');
    disk.write("C:\\WINDOWS\\big.ini", "[a]\r\nk=" + huge + "\r\n" + std::string("\0\0=\0", 4));
    // EXPECT_TRUE with == keeps a failure from printing a megabyte of text.
    EXPECT_TRUE(profile::GetPrivateProfileString("a", "k", "", 300, "big.ini") ==
                huge.substr(0, 299));
    // The last line is four bytes of junk without a line end, so the write must add CR LF before
    // j=1 and keep the zero bytes.
    EXPECT_TRUE(profile::WritePrivateProfileString("a", "j", "1", "big.ini"));
    EXPECT_TRUE(disk.read("C:\\WINDOWS\\big.ini") ==
                "[a]\r\nk=" + huge + "\r\n" + std::string("\0\0=\0", 4) + "\r\nj=1\r\n");
}

TEST_F(ProfileTest, WindowsDirectory) {
    std::string buffer(144, ' ');
    std::size_t n = profile::GetWindowsDirectory(buffer);
    // Taking n + 1 characters brings the zero into the comparison: 10 for the path and one more,
    // which also proves that n is 10.
    EXPECT_EQ(buffer.substr(0, n + 1), std::string("C:\\WINDOWS\0", 11));
    std::string small(5, ' ');
    // Five places are too few, so the result is the size needed, 10 + 1, and the blanks stay.
    EXPECT_EQ(profile::GetWindowsDirectory(small), 11u);
    EXPECT_EQ(small, "     ");
    EXPECT_EQ(profile::ProfilePath("VB.INI"), "C:\\WINDOWS\\VB.INI");
    EXPECT_EQ(profile::ProfilePath("Z:\\etc\\x.ini"), "Z:\\etc\\x.ini");
}
