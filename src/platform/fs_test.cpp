/*
 * Checks the Windows path and file layer against real files in a temporary root, comparing what
 * its calls return or raise with what is then on disk. The tests prepare files through the
 * fixture's disk object, call the library with differently cased Windows paths, and look at the
 * result through disk or Entries. ErrorOf turns a raised error into a number, so one table can
 * hold many failing calls. The failure tests arm a fault, run a write, read FailedPath and only
 * then call ClearFaults, because clearing also forgets that path. Faults, open file numbers,
 * current folders and the Dir listing are state shared by the whole library, so the order of calls
 * inside a test matters.
 */
#include "platform/fs.h"

#include "testsupport/smalldisk.h"
#include "testsupport/temp_root.h"
#include "vbrt/error.h"
#include "vbrt/runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = platform::fs;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testsupport::TempRootTest;

namespace {

// Runs f and returns the error number it raised (0 for none); checks the message names
// the path when one is given.
int ErrorOf(const std::function<void()>& f, const std::string& path = "") {
    // Only VbError is caught; another exception type escapes and fails the test. The path is
    // compared only when something was raised, so a call that succeeds gives 0 whatever path was
    // passed.
    try {
        f();
    } catch (const vbrt::VbError& e) {
        if (!path.empty()) {
            // The match is a case-sensitive substring, so callers pass the path as the failing
            // call spelled it ("MAIN.FRM", not the name on disk). EXPECT does not stop the
            // function, so the number is still returned after a mismatch.
            EXPECT_THAT(e.description(), HasSubstr(path));
        }
        return e.number();
    }
    return 0;
}

// Lists the real names in a Linux folder without going through DirList, so hidden entries and
// leftover temporaries show up too. Directory order is unspecified, hence the sort; it goes by
// byte value, which puts "Sub" before "keep.txt".
std::vector<std::string> Entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

using FsTest = TempRootTest;

TEST_F(FsTest, MapsDrivesAndLooksUpComponentsInAnyCase) {
    // Two files differing only in case can exist side by side here, which is what makes the
    // exact-match rule observable.
    disk.write("C:\\Proj\\Sub\\Form1.frm", "x");
    disk.write("C:\\Proj\\both.txt", "lower");
    disk.write("C:\\Proj\\BOTH.TXT", "upper");
    const std::string r = disk.root();
    struct Case {
        std::string win, native;
    } cases[] = {
        {"C:\\PROJ\\SUB\\FORM1.FRM", r + "/Proj/Sub/Form1.frm"},
        {"c:/proj/sub/form1.frm", r + "/Proj/Sub/Form1.frm"},
        {"C:\\Proj\\both.txt", r + "/Proj/both.txt"}, // exact match wins
        {"C:\\Proj\\BOTH.TXT", r + "/Proj/BOTH.TXT"},
        {"C:\\proj\\New\\Name.Txt", r + "/Proj/New/Name.Txt"}, // the rest keeps its case
        {"C:\\Proj\\Sub\\..\\.\\both.txt", r + "/Proj/both.txt"},
        {"C:\\", r},
        {"Z:\\usr\\BIN", "/usr/bin"},
        {"Z:\\", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fs::ToLinux(c.win), c.native) << c.win;
    }
    // The longest mapping wins in this direction: a path under the root of C: becomes a C: path,
    // and what lies outside it falls back to Z:.
    EXPECT_EQ(fs::ToWindows(r + "/Proj/Sub"), "C:\\Proj\\Sub");
    EXPECT_EQ(fs::ToWindows(r), "C:\\");
    EXPECT_EQ(fs::ToWindows("/usr/bin"), "Z:\\usr\\bin");

    // The folder is found as Proj although it is spelled "proj", so no second folder appears,
    // while the new file takes its case from the call.
    fs::ReplaceFileSafely("c:\\proj\\NewFile.Bas", "y");
    EXPECT_EQ(disk.read("C:\\Proj\\NewFile.Bas"), "y");
}

TEST_F(FsTest, Windows1252NamesAreUtf8OnDiskAndFoldTheirLetters) {
    // Names in calls are Windows-1252 bytes, those on disk UTF-8: \xf3 in a call stands for U+00F3
    // and folds to U+00D3 here. Literals are split after such an escape because a following letter
    // like d or a would be read as another hex digit.
    disk.write("C:\\Proj\\M\u00d3DULO1.BAS", "module"); // UTF-8 on disk
    disk.write("C:\\Proj\\\u0152UVRE.TXT", "oeuvre");
    // The byte \xe9 followed by "t" is not valid UTF-8, so this name is matched byte for byte as
    // Windows-1252, where \xc9 and \xe9 are the two cases of one letter.
    disk.write("C:\\Proj\\\xe9t\xe9.txt", "latin"); // bytes that are no UTF-8
    const std::string r = disk.root();
    struct Case {
        std::string win, native;
    } cases[] = {
        {"C:\\PROJ\\M\xf3"
         "dulo1.bas",
         r + "/Proj/M\u00d3DULO1.BAS"},
        {"C:\\Proj\\\x9cuvre.txt", r + "/Proj/\u0152UVRE.TXT"},
        {"C:\\Proj\\\xc9T\xc9.TXT", r + "/Proj/\xe9t\xe9.txt"},
        {"C:\\Proj\\\xd1"
         "and\xfa.frm",
         r + "/Proj/\u00d1and\u00fa.frm"}, // a new name
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fs::ToLinux(c.win), c.native) << c.win;
    }
    EXPECT_EQ(fs::ReadFileBytes("C:\\PROJ\\m\xf3"
                                "dulo1.BAS"),
              "module");
    EXPECT_EQ(fs::ToWindows(r + "/Proj/M\u00d3DULO1.BAS"), "C:\\Proj\\M\xd3"
                                                           "DULO1.BAS");
    // A listing turns names back into Windows-1252, including those that were never UTF-8. The
    // expected order is M, then \x8c, then \xe9.
    EXPECT_THAT(fs::DirList("C:\\Proj\\*.*"), ElementsAre("M\xd3"
                                                          "DULO1.BAS",
                                                          "\x8cUVRE.TXT", "\xe9t\xe9.txt"));
    fs::ReplaceFileSafely("C:\\Proj\\\xd1"
                          "and\xfa.frm",
                          "new");
    EXPECT_EQ(disk.read("C:\\Proj\\\u00d1and\u00fa.frm"), "new");
}

TEST_F(FsTest, RelativePathsFollowTheCurrentFolderOfEachDrive) {
    disk.write("C:\\Proj\\Sub\\a.bas", "a");
    fs::ChDrive("C");
    fs::ChDir("c:\\proj\\sub");
    // The current folder keeps the case given to ChDir, not the Proj\Sub found on disk, and
    // FullPath builds on that spelling.
    EXPECT_EQ(fs::CurDir(), "C:\\proj\\sub");
    EXPECT_EQ(fs::FullPath("..\\x.frm"), "C:\\proj\\x.frm");
    // A leading backslash without a drive means the root of the current drive, not the current
    // folder.
    EXPECT_EQ(fs::FullPath("\\top.txt"), "C:\\top.txt");
    EXPECT_EQ(fs::ReadFileBytes("A.BAS"), "a");
    fs::ChDir("Z:\\usr");
    EXPECT_EQ(fs::CurDir(), "C:\\proj\\sub"); // ChDir does not change the drive
    // Z: remembers its own folder even while C: is the current drive; after ChDrive, relative
    // names start from there.
    EXPECT_EQ(fs::CurDir("Z"), "Z:\\usr");
    fs::ChDrive("z:");
    EXPECT_EQ(fs::FullPath("bin"), "Z:\\usr\\bin");
    // The path exists but is a file, which counts as a missing folder (76).
    EXPECT_EQ(ErrorOf([] { fs::ChDir("C:\\Proj\\Sub\\a.bas"); }), fs::kPathNotFound);
}

TEST_F(FsTest, SeedsTheProgramFolderFromTheDataFiles) {
    EXPECT_EQ(fs::WindowsDir(), "C:\\WINDOWS");
    EXPECT_EQ(fs::ProgramDir(), "C:\\MENDWRIT");
    EXPECT_EQ(vbrt::App().Path, "C:\\MENDWRIT");
    EXPECT_TRUE(fs::DirExists("C:\\WINDOWS"));
    std::string data = fs::DataDir() + "/MendWrit.ini";
    ASSERT_TRUE(std::filesystem::exists(data)) << data;
    // The data file lies outside drive C:, so ToWindows is needed to read it through the same
    // function. The copy is looked up in capitals, although its name on disk is MendWrit.ini.
    EXPECT_EQ(fs::ReadFileBytes("C:\\MENDWRIT\\MENDWRIT.INI"),
              fs::ReadFileBytes(fs::ToWindows(data)));

    // A file already there is kept on the next first use.
    disk.write("C:\\MENDWRIT\\MendWrit.ini", "mine");
    // ResetState forgets that seeding was done, so the next ProgramDir takes the first-use path
    // again. Without it the unchanged file would prove nothing.
    fs::ResetState();
    fs::ProgramDir();
    EXPECT_EQ(disk.read("C:\\MENDWRIT\\MendWrit.ini"), "mine");
}

TEST_F(FsTest, RaisesTheLanguagesErrorsNamingThePath) {
    disk.write("C:\\Proj\\a.txt", "a");
    disk.write("C:\\Proj\\b.txt", "b");
    disk.write("C:\\Proj\\one.txt", "1\r\n");
    // In each row, path is text the message must contain; an empty one means that only the number
    // is checked.
    struct Case {
        const char* what;
        std::function<void()> f;
        int number;
        std::string path;
    } cases[] = {
        {"unmapped drive", [] { fs::ReadFileBytes("Q:\\x.txt"); }, 76, "Q:\\x.txt"},
        {"file as folder", [] { fs::ReadFileBytes("C:\\Proj\\a.txt\\x"); }, 76,
         "C:\\Proj\\a.txt\\x"},
        {"missing folder", [] { fs::Open("C:\\Nope\\x.txt", fs::Mode::Output, 1); }, 76,
         "C:\\Nope"},
        {"missing file", [] { fs::Open("C:\\Proj\\zz.txt", fs::Mode::Input, 1); }, 53, "zz.txt"},
        {"bad name", [] { fs::ReadFileBytes("C:\\Proj\\a|b"); }, 52, ""},
        {"wildcard in a folder", [] { fs::ReadFileBytes("C:\\P*\\a.txt"); }, 52, ""},
        {"empty name", [] { fs::Open("", fs::Mode::Input, 1); }, 52, ""},
        {"folder as file", [] { fs::ReadFileBytes("C:\\Proj"); }, 75, "C:\\Proj"},
        {"rename onto a file", [] { fs::Name("C:\\Proj\\a.txt", "c:\\proj\\B.TXT"); }, 58, "B.TXT"},
        {"rename missing", [] { fs::Name("C:\\Proj\\zz", "C:\\Proj\\yy"); }, 53, "zz"},
        {"rename across drives", [] { fs::Name("C:\\Proj\\a.txt", "Z:\\tmp\\a.txt"); }, 74, ""},
        {"kill nothing", [] { fs::Kill("C:\\Proj\\*.frm"); }, 53, "*.frm"},
        {"kill a folder", [] { fs::Kill("C:\\Proj"); }, 75, ""},
        {"copy missing", [] { fs::FileCopy("C:\\Proj\\zz", "C:\\Proj\\yy"); }, 53, "zz"},
        {"mkdir existing", [] { fs::MkDir("C:\\PROJ"); }, 75, "C:\\PROJ"},
        {"mkdir deep", [] { fs::MkDir("C:\\A\\B"); }, 76, ""},
        {"number in use",
         [] {
             // The first Open must succeed for the row to mean anything: the error has to come
             // from reusing number 3 for a different file.
             fs::Open("C:\\Proj\\a.txt", fs::Mode::Input, 3);
             fs::Open("C:\\Proj\\b.txt", fs::Mode::Input, 3);
         },
         55, ""},
        {"written file opened again",
         [] {
             // A file open for writing cannot be opened a second time, even under another number
             // and spelled in another case.
             fs::Open("C:\\Proj\\a.txt", fs::Mode::Append, 1);
             fs::Open("C:\\Proj\\A.TXT", fs::Mode::Input, 2);
         },
         55, ""},
        {"bad number", [] { fs::LineInput(9); }, 52, ""},
        {"past end",
         [] {
             // The file is "1\r\n", so the first LineInput consumes all three bytes, line end
             // included, and the second finds nothing left.
             fs::Open("C:\\Proj\\one.txt", fs::Mode::Input, 1);
             fs::LineInput(1);
             fs::LineInput(1);
         },
         62, "one.txt"},
        {"read past end",
         [] {
             // Four bytes are asked of a three-byte file; the call raises an error instead of
             // returning the three.
             fs::Open("C:\\Proj\\one.txt", fs::Mode::Input, 1);
             fs::Input(4, 1);
         },
         62, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.f, c.path), c.number) << c.what;
        // Several rows leave files open, and numbers 1 and 3 are used again by other rows. Without
        // closing here, a later row would get 55 for the wrong reason.
        fs::Close();
    }
    // The refused rename, the Append open without a Print and the other failures must not have
    // changed a byte.
    EXPECT_EQ(disk.read("C:\\Proj\\a.txt"), "a");
    EXPECT_EQ(disk.read("C:\\Proj\\b.txt"), "b");
}

TEST_F(FsTest, NoAccessGivesPathFileAccessError) {
    // The kernel lets root past permission bits, so the calls below would succeed instead of
    // raising 75.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads everything";
    }
    disk.write("C:\\Locked\\a.txt", "a");
    ::chmod(disk.native("C:\\Locked\\a.txt").c_str(), 0);
    ::chmod(disk.native("C:\\Locked").c_str(), 0500);
    // Mode 0500 still lets the folder be searched, so the lookup finds a.txt and it is the file's
    // own mode 0 that refuses the read.
    EXPECT_EQ(ErrorOf([] { fs::ReadFileBytes("C:\\Locked\\a.txt"); }, "a.txt"), fs::kAccess);
    // The replacement starts with a new file in the same folder, which 0500 forbids. The chmod
    // that follows restores write access, without which entries in the folder could not be
    // deleted.
    EXPECT_EQ(ErrorOf([] { fs::ReplaceFileSafely("C:\\Locked\\b.txt", "b"); }), fs::kAccess);
    ::chmod(disk.native("C:\\Locked").c_str(), 0700);
}

TEST_F(FsTest, AFileWithoutWriteBitsIsReadOnlyEvenForRoot) {
    disk.write("C:\\P\\Main.frm", "keep");
    disk.write("C:\\P\\copy.frm", "old");
    // Both files become read-only: Main.frm is the target of the replace, kill and open calls,
    // copy.frm that of the copy. Root could write to them at kernel level, so the refusal has to
    // come from a look at the mode bits.
    for (const char* f : {"Main.frm", "copy.frm"}) {
        ::chmod(disk.native(std::string("C:\\P\\") + f).c_str(), 0444);
    }
    disk.write("C:\\P\\new.txt", "n");
    EXPECT_EQ(ErrorOf([] { fs::ReplaceFileSafely("c:\\p\\MAIN.FRM", "x"); }, "MAIN.FRM"),
              fs::kAccess);
    EXPECT_EQ(ErrorOf([] { fs::Kill("C:\\P\\Main.frm"); }, "Main.frm"), fs::kAccess);
    EXPECT_EQ(ErrorOf([] { fs::Kill("C:\\P\\*.frm"); }, ".frm"), fs::kAccess);
    EXPECT_EQ(ErrorOf([] { fs::FileCopy("C:\\P\\new.txt", "C:\\P\\copy.frm"); }, "copy.frm"),
              fs::kAccess);
    EXPECT_EQ(ErrorOf([] { fs::Open("C:\\P\\Main.frm", fs::Mode::Output, 1); }, "Main.frm"),
              fs::kAccess);
    EXPECT_EQ(ErrorOf([] { fs::Open("C:\\P\\Main.frm", fs::Mode::Append, 1); }, "Main.frm"),
              fs::kAccess);
    EXPECT_EQ(disk.read("C:\\P\\Main.frm"), "keep");
    EXPECT_EQ(disk.read("C:\\P\\copy.frm"), "old");
    EXPECT_EQ(fs::GetAttr("C:\\P\\Main.frm") & fs::vbReadOnly, fs::vbReadOnly);
    // Reading is allowed, and one write bit is enough to write.
    EXPECT_EQ(fs::ReadFileBytes("C:\\P\\Main.frm"), "keep");
    ::chmod(disk.native("C:\\P\\Main.frm").c_str(), 0644);
    fs::ReplaceFileSafely("C:\\P\\Main.frm", "new");
    EXPECT_EQ(disk.read("C:\\P\\Main.frm"), "new");
    EXPECT_EQ(fs::GetAttr("C:\\P\\Main.frm") & fs::vbReadOnly, 0);

    // What counts is the owner's bits: others' write bits do not make a file writable.
    const std::pair<mode_t, bool> modes[] = {{0444, true},  {0464, true},  {0244, true},
                                             {0466, true},  {0644, false}, {0600, false},
                                             {0666, false}, {0604, false}};
    // The modes expected to be writable all have owner digit 6. 0464 stays read-only in spite of
    // the group's write bit, and so does 0244, where the owner may write but not read.
    for (const auto& [mode, readOnly] : modes) {
        disk.write("C:\\P\\mode.frm", "keep");
        ::chmod(disk.native("C:\\P\\mode.frm").c_str(), mode);
        EXPECT_EQ(fs::GetAttr("C:\\P\\mode.frm") & fs::vbReadOnly, readOnly ? fs::vbReadOnly : 0)
            << std::oct << mode;
        // GetAttr and the writing calls must agree on each mode: where the read-only flag is set
        // the replacement raises 75, otherwise ErrorOf gives 0 and the bytes change.
        EXPECT_EQ(ErrorOf([] { fs::ReplaceFileSafely("C:\\P\\mode.frm", "x"); }),
                  readOnly ? fs::kAccess : 0)
            << std::oct << mode;
        EXPECT_EQ(disk.read("C:\\P\\mode.frm"), readOnly ? "keep" : "x") << std::oct << mode;
    }
}

TEST_F(FsTest, DirListsPatternsInAnyCaseWithAttributes) {
    for (const char* f : {"b.BAS", "a.frm", "Main.Frm", "notes.txt", "README", ".hidden.frm"}) {
        disk.write(std::string("C:\\P\\") + f, "");
    }
    // This folder's name matches *.frm, so it shows that folders are left out unless vbDirectory
    // is passed.
    std::filesystem::create_directories(disk.native("C:\\P\\Forms.frm"));
    // Matches of both patterns are merged into one sorted list, not listed pattern by pattern:
    // b.BAS stands between the two forms.
    EXPECT_THAT(fs::DirList("C:\\P\\*.frm;*.bas"), ElementsAre("a.frm", "b.BAS", "Main.Frm"));
    EXPECT_THAT(fs::DirList("C:\\P\\*.frm;A.*"), ElementsAre("a.frm", "Main.Frm")); // once each
    // A link is listed as what it points at; one that points nowhere is not listed.
    std::filesystem::create_symlink(disk.native("C:\\P\\a.frm"), disk.native("C:\\P\\link.frm"));
    std::filesystem::create_symlink(disk.native("C:\\P\\gone.frm"), disk.native("C:\\P\\dead.frm"));
    EXPECT_THAT(fs::DirList("C:\\P\\*.frm"), ElementsAre("a.frm", "link.frm", "Main.Frm"));
    std::filesystem::remove(disk.native("C:\\P\\link.frm"));
    std::filesystem::remove(disk.native("C:\\P\\dead.frm"));
    EXPECT_THAT(fs::DirList("c:\\p\\*.FRM", fs::vbDirectory),
                ElementsAre("a.frm", "Forms.frm", "Main.Frm"));
    EXPECT_THAT(fs::DirList("C:\\P\\*.frm", fs::vbHidden),
                ElementsAre(".hidden.frm", "a.frm", "Main.Frm"));
    // A ".*" at the end also matches a name without an extension.
    EXPECT_THAT(fs::DirList("C:\\P\\readme.*"), ElementsAre("README"));
    EXPECT_THAT(fs::DirList("C:\\P\\?.*"), ElementsAre("a.frm", "b.BAS"));
    // A pattern without wildcards still returns the name as spelled on disk.
    EXPECT_THAT(fs::DirList("C:\\P\\MAIN.FRM"), ElementsAre("Main.Frm"));
    // A missing folder gives an empty list, not error 76.
    EXPECT_THAT(fs::DirList("C:\\Missing\\*.*"), ElementsAre());
    // A bare folder path means everything in it: of the seven entries, the hidden file and the
    // folder Forms.frm are left out, which leaves five.
    EXPECT_EQ(fs::DirList("C:\\P\\").size(), 5u);
    EXPECT_EQ(fs::DirList("C:\\*.*", fs::vbDirectory),
              (std::vector<std::string>{"MENDWRIT", "P", "WINDOWS"}));

    EXPECT_EQ(fs::Dir("C:\\P\\*.bas;*.txt"), "b.BAS");
    EXPECT_EQ(fs::Dir(), "notes.txt");
    // The first call past the last match returns "" and ends the listing; one more call then
    // raises 5. A loop over Dir() therefore has to stop at the first "".
    EXPECT_EQ(fs::Dir(), "");
    EXPECT_EQ(ErrorOf([] { fs::Dir(); }), 5);
    EXPECT_EQ(fs::GetAttr("C:\\P\\forms.frm"), fs::vbDirectory);
    EXPECT_EQ(fs::GetAttr("C:\\P\\.hidden.frm"), fs::vbHidden);
}

TEST_F(FsTest, KillCopyNameAndMkDir) {
    disk.write("C:\\P\\a.tmp", "1");
    disk.write("C:\\P\\B.TMP", "2");
    disk.write("C:\\P\\keep.txt", "keep");
    fs::Kill("c:\\p\\*.TMP");
    EXPECT_THAT(Entries(disk.native("C:\\P")), ElementsAre("keep.txt"));

    fs::FileCopy("C:\\P\\KEEP.TXT", "C:\\P\\Copy.txt");
    EXPECT_EQ(disk.read("C:\\P\\Copy.txt"), "keep");
    disk.write("C:\\P\\Copy.txt", "old");
    // Copying over an existing file keeps that file's case on disk, so the result is still
    // Copy.txt.
    fs::FileCopy("C:\\P\\keep.txt", "C:\\P\\copy.TXT"); // over an existing file
    EXPECT_EQ(disk.read("C:\\P\\Copy.txt"), "keep");

    // Source and target resolve to the same file here, so the check that raises 58 for an existing
    // target must not count the file itself.
    fs::Name("C:\\P\\copy.txt", "C:\\P\\COPY.TXT"); // a change of case is no clash
    fs::MkDir("C:\\P\\Sub");
    fs::Name("C:\\P\\COPY.TXT", "C:\\p\\sub\\Moved.txt");
    EXPECT_THAT(Entries(disk.native("C:\\P")), ElementsAre("Sub", "keep.txt"));
    EXPECT_EQ(disk.read("C:\\P\\Sub\\Moved.txt"), "keep");

    fs::Kill("C:\\P\\Sub\\moved.txt");
    EXPECT_FALSE(fs::Exists("C:\\P\\Sub\\Moved.txt"));
    EXPECT_TRUE(fs::DirExists("c:\\p\\SUB"));
    EXPECT_FALSE(fs::FileExists("C:\\P\\Sub"));
    EXPECT_TRUE(fs::FileExists("C:\\P\\KEEP.txt"));
    EXPECT_EQ(fs::FileLen("C:\\P\\keep.txt"), 4u);

    fs::Open("C:\\P\\keep.txt", fs::Mode::Input, 1);
    // A file held open by number is refused with 75, even when it is open only for reading.
    EXPECT_EQ(ErrorOf([] { fs::Kill("C:\\P\\keep.txt"); }), fs::kAccess); // open files stay
}

TEST_F(FsTest, SequentialFilesReadAnyLineEndAndWriteCrLf) {
    disk.write("C:\\in.txt", "one\r\ntwo\nthree\rfour\r\n\r\nlast");
    int n = fs::FreeFile();
    EXPECT_EQ(n, 1);
    fs::Open("C:\\IN.TXT", fs::Mode::Input, n);
    // FreeFile reports a free number without taking it; only Open does, which is why the answer
    // moves from 1 to 2 here.
    EXPECT_EQ(fs::FreeFile(), 2);
    // The lines take 5 + 4 + 6 + 6 + 2 bytes and "last" takes 4, together 27; Lof counts line ends
    // as stored.
    EXPECT_EQ(fs::Lof(n), 27u);
    std::vector<std::string> lines;
    while (!fs::Eof(n)) {
        lines.push_back(fs::LineInput(n));
    }
    // CR LF counts as one line end, so only the real blank line gives "", and the last line is
    // returned although no line end follows it.
    EXPECT_THAT(lines, ElementsAre("one", "two", "three", "four", "", "last"));
    // Positions count from 1: "one\r\n" fills 1 to 5, so 6 is the "t" of "two", and reading three
    // bytes leaves the position at 9.
    fs::Seek(n, 6);
    EXPECT_EQ(fs::Seek(n), 6u);
    EXPECT_EQ(fs::Input(3, n), "two");
    EXPECT_EQ(fs::Seek(n), 9u);
    fs::Close(n);
    fs::Close(n); // closing a closed number is allowed

    fs::Open("C:\\out.txt", fs::Mode::Output, 1);
    fs::Print(1, "a");
    fs::Print(1, "b", false);
    // "a\r\n" and "b" make 4 bytes, and Lof has to include text just printed even though the file
    // is still open. The next byte goes to position 5.
    EXPECT_EQ(fs::Lof(1), 4u);
    EXPECT_EQ(fs::Seek(1), 5u);
    fs::Close(1);
    // Append continues right after the unfinished "b", so the file gets the line "bc" and not a
    // new one.
    fs::Open("C:\\OUT.txt", fs::Mode::Append, 1);
    fs::Print(1, "c");
    fs::Close();
    EXPECT_EQ(disk.read("C:\\out.txt"), "a\r\nbc\r\n");

    disk.write("C:\\empty.txt", "");
    fs::Open("C:\\empty.txt", fs::Mode::Input, 4);
    EXPECT_TRUE(fs::Eof(4));
}

// Every step of a write that a fault can make fail, with the error it gives by default.
const std::pair<fs::Op, int> kWriteSteps[] = {
    {fs::Op::Open, fs::kAccess},         {fs::Op::Write, fs::kDeviceIO},
    {fs::Op::ShortWrite, fs::kDiskFull}, {fs::Op::Sync, fs::kDeviceIO},
    {fs::Op::Close, fs::kDeviceIO},      {fs::Op::Rename, fs::kAccess},
};

TEST_F(FsTest, ReplaceFileSafelyLeavesTheOriginalOnEveryFailure) {
    disk.write("C:\\P\\doc.frm", "original");
    ::chmod(disk.native("C:\\P\\doc.frm").c_str(), 0640);
    for (const auto& [op, usual] : kWriteSteps) {
        SCOPED_TRACE(static_cast<int>(op));
        fs::FailFrom(op, 1);
        for (int attempt = 0; attempt < 2; ++attempt) { // the fault lasts
            // The call spells the name in capitals, and both the message and FailedPath repeat
            // that spelling: a failure on the temporary file is reported under the target's name.
            int number = ErrorOf([] { fs::ReplaceFileSafely("C:\\P\\DOC.FRM", "new"); }, "DOC.FRM");
            EXPECT_EQ(number, usual);
            EXPECT_EQ(fs::FailedPath(), "C:\\P\\DOC.FRM");
            EXPECT_EQ(disk.read("C:\\P\\doc.frm"), "original");
            EXPECT_THAT(Entries(disk.native("C:\\P")), ElementsAre("doc.frm")); // no temporary
        }
        fs::ClearFaults();
    }
    fs::ReplaceFileSafely("C:\\P\\DOC.FRM", "new");
    EXPECT_EQ(disk.read("C:\\P\\doc.frm"), "new");
    struct stat st {};
    ::stat(disk.native("C:\\P\\doc.frm").c_str(), &st);
    // The bytes arrive in a new file renamed over the old one, so 0640 survives only if the mode
    // is carried over to the new file.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_THAT(Entries(disk.native("C:\\P")), ElementsAre("doc.frm"));
}

TEST_F(FsTest, FilesReplacedTogetherAllKeepTheirOldBytesOnAnyLastingFailure) {
    auto prepare = [this] {
        // The folder is rebuilt from nothing, so leftovers of one round cannot hide or cause a
        // failure in the next.
        std::filesystem::remove_all(disk.native("C:\\P"));
        disk.write("C:\\P\\Main.frm", "old form");
        disk.write("C:\\P\\Main.frx", "old pictures");
        disk.write("C:\\P\\Main.bk$", "older form");
    };
    // A new module first, then a form with its companion, both kept as backups (the form's
    // replacing an older backup).
    auto replace = [] {
        // The three entries cover the different undo cases: a new file that must vanish again, a
        // target whose existing backup must come back, and a target whose backup did not exist
        // before.
        fs::ReplaceFilesWithBackups({{"C:\\P\\New.bas", "new module", ""},
                                     {"C:\\P\\MAIN.FRM", "new form", "C:\\P\\Main.bk$"},
                                     {"C:\\P\\MAIN.FRX", "new pictures", "C:\\P\\MAIN.BX$"}});
    };
    const std::vector<std::string> before = {"Main.bk$", "Main.frm", "Main.frx"};
    std::vector<std::pair<fs::Op, int>> steps(std::begin(kWriteSteps), std::end(kWriteSteps));
    steps.emplace_back(fs::Op::Copy, fs::kAccess); // a backup's second name
    int failures = 0;
    for (const auto& [op, usual] : steps) {
        // The failure point moves one operation further each round, so the undo is tried from each
        // step in turn. Once nth exceeds the number of such operations the call succeeds, number
        // is 0 and the loop ends.
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::to_string(static_cast<int>(op)) + " from " + std::to_string(nth));
            prepare();
            fs::FailFrom(op, nth);
            int number = ErrorOf(replace);
            // This has to be read before ClearFaults, which resets it to "".
            std::string failed = fs::FailedPath();
            fs::ClearFaults();
            if (number == 0) {
                // Success at nth 1 would mean that this kind of operation is never used, and the
                // whole row would test nothing.
                EXPECT_GT(nth, 1);
                break;
            }
            ++failures;
            EXPECT_EQ(number, usual);
            EXPECT_FALSE(failed.empty());
            EXPECT_EQ(disk.read("C:\\P\\Main.frm"), "old form");
            EXPECT_EQ(disk.read("C:\\P\\Main.frx"), "old pictures");
            EXPECT_EQ(disk.read("C:\\P\\Main.bk$"), "older form");
            EXPECT_EQ(Entries(disk.native("C:\\P")), before); // no work file, no new backup
        }
    }
    // Seven kinds of step failing once each would give only 7; asking for 16 makes sure that later
    // files and the undoing of finished ones were reached as well.
    EXPECT_GE(failures, 16);

    // A full disk: the second text cannot be written, so nothing changes.
    prepare();
    // Write 1 is the text of New.bas and write 2 that of MAIN.FRM, so a finished temporary already
    // exists when the error comes and has to be removed.
    fs::FailFrom(fs::Op::Write, 2, fs::kDiskFull);
    EXPECT_EQ(ErrorOf(replace, "MAIN.FRM"), fs::kDiskFull);
    fs::ClearFaults();
    EXPECT_EQ(Entries(disk.native("C:\\P")), before);

    // A read-only companion or backup is refused before anything is written.
    for (const char* locked : {"C:\\P\\Main.frx", "C:\\P\\Main.bk$"}) {
        prepare();
        ::chmod(disk.native(locked).c_str(), 0444);
        EXPECT_EQ(ErrorOf(replace), fs::kAccess) << locked;
        EXPECT_EQ(Entries(disk.native("C:\\P")), before);
    }

    prepare();
    replace();
    EXPECT_EQ(disk.read("C:\\P\\New.bas"), "new module");
    EXPECT_EQ(disk.read("C:\\P\\Main.frm"), "new form");
    EXPECT_EQ(disk.read("C:\\P\\Main.frx"), "new pictures");
    EXPECT_EQ(disk.read("C:\\P\\Main.bk$"), "old form");
    EXPECT_EQ(disk.read("C:\\P\\MAIN.BX$"), "old pictures");
    // Files that existed keep their case on disk although the call used capitals; only the newly
    // created MAIN.BX$ takes the case of the call. It sorts first because "A" comes before "a" in
    // byte order.
    EXPECT_THAT(Entries(disk.native("C:\\P")),
                ElementsAre("MAIN.BX$", "Main.bk$", "Main.frm", "Main.frx", "New.bas"));
    // Files named twice (in another case) are refused.
    EXPECT_EQ(ErrorOf([] {
                  // Both names resolve to one file, so there would be two new texts for a single
                  // target; the call raises 75 and writes neither.
                  fs::ReplaceFilesSafely({{"C:\\P\\Main.frm", "a"}, {"C:\\P\\MAIN.FRM", "b"}});
              }),
              fs::kAccess);
    EXPECT_EQ(disk.read("C:\\P\\Main.frm"), "new form");
}

TEST_F(FsTest, AFullDiskLeavesEveryFileAsItWas) {
    testsupport::SmallDisk small(disk, "C:\\DISK");
    // Without the small disk there is nothing that can really fill up, so the test is skipped with
    // the reason given.
    if (!small.mounted()) {
        GTEST_SKIP() << small.reason();
    }
    const std::string form = "VERSION 4.00\r\nBegin VB.Form Main\r\nEnd\r\n";
    const std::string pictures(3000, '\x7f');
    disk.write("C:\\DISK\\P\\Main.frm", form);
    disk.write("C:\\DISK\\P\\Main.frx", pictures);
    // The originals must be written before the disk is filled; after this even the single byte "z"
    // below finds no room.
    small.fill();
    EXPECT_EQ(
        ErrorOf(
            [] {
                fs::ReplaceFilesWithBackups(
                    {{"C:\\DISK\\P\\Main.frm", std::string(5000, 'x'), "C:\\DISK\\P\\Main.bk$"},
                     {"C:\\DISK\\P\\Main.frx", std::string(9000, 'y'), ""}});
            },
            "Main.frm"),
        fs::kDiskFull);
    EXPECT_EQ(ErrorOf([] { fs::ReplaceFileSafely("C:\\DISK\\P\\Main.frx", "z"); }, "Main.frx"),
              fs::kDiskFull);
    EXPECT_EQ(disk.read("C:\\DISK\\P\\Main.frm"), form);
    EXPECT_EQ(disk.read("C:\\DISK\\P\\Main.frx"), pictures);
    EXPECT_THAT(Entries(disk.native("C:\\DISK\\P")), ElementsAre("Main.frm", "Main.frx"));
    // With the filler gone there is room again, and the same kind of replacement succeeds, its
    // backup holding the original form.
    std::filesystem::remove(disk.native("C:\\DISK\\filler"));
    fs::ReplaceFilesWithBackups({{"C:\\DISK\\P\\Main.frm", "new", "C:\\DISK\\P\\Main.bk$"}});
    EXPECT_EQ(disk.read("C:\\DISK\\P\\Main.bk$"), form);
}

TEST_F(FsTest, ReadRegularFileRefusesWhatIsNoFileWithoutWaiting) {
    disk.write("C:\\P\\ok.bas", "Sub Main()\r\nEnd Sub\r\n");
    disk.write("C:\\P\\big.bas", std::string(2000, 'x'));
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(disk.native("C:\\P\\pipe.bas").c_str(), 0644), 0);
    // The link leads to a device that never reaches its end; reading until end of file would not
    // return.
    std::filesystem::create_symlink("/dev/zero", disk.native("C:\\P\\zero.bas"));
    std::filesystem::create_directory(disk.native("C:\\P\\dir.bas"));
    EXPECT_EQ(fs::ReadRegularFile("C:\\P\\OK.BAS", 1000), "Sub Main()\r\nEnd Sub\r\n");
    // big.bas is an ordinary file but its 2000 bytes exceed the limit of 1000, so it raises the
    // same 75 as the other three.
    for (const char* name : {"PIPE.BAS", "ZERO.BAS", "DIR.BAS", "BIG.BAS"}) {
        std::string path = std::string("C:\\P\\") + name;
        EXPECT_EQ(ErrorOf([&] { fs::ReadRegularFile(path, 1000); }, path), fs::kAccess) << name;
    }
}

TEST_F(FsTest, AFolderLookedUpOnceReadsItsFilesInAnyCase) {
    disk.write("C:\\Proj\\Sub Dir\\Form1.frm", "form");
    disk.write("C:\\Proj\\Sub Dir\\both.bas", "lower");
    disk.write("C:\\Proj\\Sub Dir\\BOTH.BAS", "upper");
    disk.write("C:\\Proj\\Sub Dir\\M\u00d3DULO1.BAS", "module");
    ASSERT_EQ(::mkfifo(disk.native("C:\\Proj\\Sub Dir\\pipe.bas").c_str(), 0644), 0);
    std::filesystem::create_directory(disk.native("C:\\Proj\\Sub Dir\\dir.bas"));
    const fs::Folder folder("c:\\proj\\SUB DIR\\");
    // The trailing backslash is dropped, while the case stays as the caller typed it.
    EXPECT_EQ(folder.Path(), "C:\\proj\\SUB DIR");
    EXPECT_EQ(folder.ReadFile("FORM1.FRM"), "form");
    EXPECT_EQ(folder.ReadFile("both.bas"), "lower"); // an exact match wins
    EXPECT_EQ(folder.ReadFile("BOTH.BAS"), "upper");
    // Neither file is spelled like this, so sorted order decides: BOTH.BAS comes before both.bas
    // because capitals have lower byte values.
    EXPECT_EQ(folder.ReadFile("Both.Bas"), "upper"); // else the first name in order
    EXPECT_EQ(folder.ReadFile("m\xf3"
                              "dulo1.bas"),
              "module");
    // ReadFile takes a single name inside the folder: ".." and a name containing a backslash are
    // bad names (52), not paths to follow.
    const struct {
        const char* name;
        int error;
    } refused[] = {
        {"none.frm", fs::kFileNotFound}, {"PIPE.BAS", fs::kAccess},      {"dir.bas", fs::kAccess},
        {"..", fs::kBadFileName},        {"x\\y.bas", fs::kBadFileName},
    };
    for (const auto& c : refused) {
        const std::string path = std::string("C:\\proj\\SUB DIR\\") + c.name;
        EXPECT_EQ(ErrorOf([&] { folder.ReadFile(c.name); }, path), c.error) << c.name;
    }
    // A file written after the first inexact lookup is found in any case too.
    disk.write("C:\\Proj\\Sub Dir\\Later.frm", "later");
    // The earlier inexact lookups already filled the folder's list of names, so a name missing
    // from that list must make it be read again before 53 is raised.
    EXPECT_EQ(folder.ReadFile("LATER.FRM"), "later");
    // The folder itself was opened in the constructor, so the next Open to be counted is that of
    // the file.
    fs::FailNth(fs::Op::Open, 1);
    EXPECT_EQ(ErrorOf([&] { folder.ReadFile("Form1.frm"); }), fs::kAccess);
    EXPECT_EQ(fs::FailedPath(), "C:\\proj\\SUB DIR\\Form1.frm");

    EXPECT_EQ(ErrorOf([] { fs::Folder("C:\\Proj\\None"); }, "C:\\Proj\\None"), fs::kPathNotFound);
    // A path that names a file is refused just like a missing one.
    EXPECT_EQ(ErrorOf([] { fs::Folder("C:\\Proj\\Sub Dir\\Form1.frm"); }), fs::kPathNotFound);
}

TEST_F(FsTest, FaultInjectionFailsTheNthOperationOfItsKind) {
    disk.write("C:\\a.txt", "a");
    fs::FailNth(fs::Op::Write, 2, fs::kDiskFull);
    fs::Open("C:\\out.txt", fs::Mode::Output, 1);
    // Opening for output does not count as a write, so this is write 1 and the next Print is write
    // 2, the one that fails.
    fs::Print(1, "first");
    EXPECT_EQ(ErrorOf([] { fs::Print(1, "second"); }), fs::kDiskFull);
    fs::Print(1, "third");
    fs::Close(1);
    // The failed Print stored nothing, and the file stayed usable: "third" follows "first"
    // directly.
    EXPECT_EQ(disk.read("C:\\out.txt"), "first\r\nthird\r\n");

    fs::FailNth(fs::Op::Copy, 1);
    EXPECT_EQ(ErrorOf([] { fs::FileCopy("C:\\a.txt", "C:\\b.txt"); }), fs::kAccess);
    EXPECT_FALSE(disk.exists("C:\\b.txt"));
    fs::FailNth(fs::Op::Delete, 1);
    EXPECT_EQ(ErrorOf([] { fs::Kill("C:\\a.txt"); }), fs::kAccess);
    fs::FailNth(fs::Op::Rename, 1);
    EXPECT_EQ(ErrorOf([] { fs::Name("C:\\a.txt", "C:\\c.txt"); }), fs::kAccess);
    // An explicit number replaces the usual 75 of a failed open.
    fs::FailNth(fs::Op::Open, 1, fs::kFileNotFound);
    EXPECT_EQ(ErrorOf([] { fs::ReadFileBytes("C:\\a.txt"); }), fs::kFileNotFound);
    EXPECT_EQ(disk.read("C:\\a.txt"), "a");
    // This fault is armed but never met; if ClearFaults left it in place, the read below would
    // fail.
    fs::FailNth(fs::Op::Open, 1);
    fs::ClearFaults();
    EXPECT_EQ(fs::ReadFileBytes("C:\\a.txt"), "a");
}

TEST_F(FsTest, ALastingFaultFailsEveryLaterOperationOfItsKind) {
    disk.write("C:\\a.txt", "a");
    fs::FailFrom(fs::Op::Write, 2, fs::kDiskFull);
    fs::Open("C:\\out.txt", fs::Mode::Output, 1);
    fs::Print(1, "first");
    EXPECT_EQ(ErrorOf([] { fs::Print(1, "second"); }), fs::kDiskFull);
    EXPECT_EQ(ErrorOf([] { fs::Print(1, "third"); }), fs::kDiskFull);
    // The count is shared by the whole library: Print, ReplaceFileSafely and FileCopy all meet the
    // same lasting write fault, and the last two leave their targets as they were.
    EXPECT_EQ(ErrorOf([] { fs::ReplaceFileSafely("C:\\a.txt", "b"); }, "a.txt"), fs::kDiskFull);
    EXPECT_EQ(ErrorOf([] { fs::FileCopy("C:\\a.txt", "C:\\b.txt"); }, "b.txt"), fs::kDiskFull);
    fs::Close(1);
    EXPECT_EQ(disk.read("C:\\out.txt"), "first\r\n");
    EXPECT_EQ(disk.read("C:\\a.txt"), "a");
    EXPECT_FALSE(disk.exists("C:\\b.txt"));
    fs::ClearFaults();
    fs::FileCopy("C:\\a.txt", "C:\\b.txt");
    EXPECT_EQ(disk.read("C:\\b.txt"), "a");

    // Closing or flushing a written file fails too; a short write stores part of the line.
    fs::FailFrom(fs::Op::Close, 1);
    fs::Open("C:\\out.txt", fs::Mode::Output, 1);
    fs::Print(1, "line");
    // Lof has to flush the printed text to know the length, and a flush counts as a Close
    // operation.
    EXPECT_EQ(ErrorOf([] { fs::Lof(1); }, "out.txt"), fs::kDeviceIO);
    // Close raises the error but still frees the number. The next line shows this by opening the
    // same file as number 1 without getting 55.
    EXPECT_EQ(ErrorOf([] { fs::Close(1); }, "out.txt"), fs::kDeviceIO);
    EXPECT_EQ(ErrorOf([] { fs::Open("C:\\out.txt", fs::Mode::Input, 1); }), 0); // closed
    fs::Close(1);
    fs::ClearFaults();
    // The count of 2 lets "whole" through. "half" with its CR LF is 6 bytes, of which 3 are
    // stored, so "hal" stands directly before "next".
    fs::FailNth(fs::Op::ShortWrite, 2);
    fs::Open("C:\\out.txt", fs::Mode::Output, 1);
    fs::Print(1, "whole");
    EXPECT_EQ(ErrorOf([] { fs::Print(1, "half"); }), fs::kDiskFull);
    fs::Print(1, "next");
    fs::Close(1);
    EXPECT_EQ(disk.read("C:\\out.txt"), "whole\r\nhalnext\r\n");
}
