/*
 * Gives the program Windows paths, attributes and numbered sequential files on top of a Linux
 * disk. A path goes through Parse, which applies the current drive and folder, and then Resolve,
 * which finds the name on disk in any letter case; Locate joins the two. Failures are thrown as
 * vbrt::VbError with the language's error number and the Windows path. Whole files are replaced by
 * writing a temporary file beside the target and renaming it. Open files, current folders, the Dir
 * listing and the injected faults live in one State, reached through S().
 */
#include "platform/fs.h"

#include "platform/codepage.h"

#include "vbrt/error.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_set>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::fs {

namespace {

namespace stdfs = std::filesystem;

constexpr int kBadFileMode = 54;
constexpr int kTooManyFiles = 67;
constexpr int kDeviceUnavailable = 68;
constexpr int kDifferentDrive = 74;
// The highest number Open accepts. FreeFile looks for a free one from 1 to 255 only.
constexpr int kMaxFileNumber = 511;

// A file opened by number. In Input mode data and pos are used and out stays null; in the writing
// modes out is the stream and data stays empty. FlushOut and Close tell the two apart by out.
struct OpenFile {
    Mode mode = Mode::Input;
    std::string winPath;
    std::string linuxPath;
    std::string data; // Input: the whole file
    // Counted from 0, while Seek speaks to callers in positions from 1. Seek may set it past the
    // end of data, so readers compare before they subtract.
    std::size_t pos = 0;
    std::FILE* out = nullptr;
};

// An injected failure for one kind of operation. A countdown of 3 lets two operations pass and
// fails the third.
struct Fault {
    int countdown = 0; // 0: none; 1: the next one fails
    // 0 stands for the usual error of the operation, chosen by UsualError.
    int error = 0;
    bool lasting = false; // once failing, every later one fails too
};

// The faults array is indexed by the value of Op, so each Op must be below this number.
constexpr std::size_t kOpCount = 8;

struct State {
    char currentDrive = 0; // 0 until first needed
    // One current folder for each drive, as path components. A drive without an entry is at its
    // root.
    std::map<char, std::vector<std::string>> currentDirs;
    std::map<int, OpenFile> files;
    std::vector<std::string> dirPending;
    std::size_t dirNext = 0;
    bool dirActive = false;
    std::array<Fault, kOpCount> faults{};
    std::string failedPath; // the path a fault made fail
    // The root that Seed last prepared. When RootDir gives another one, Seed runs again for it.
    std::string seededRoot;
};

// Built at the first call, so it does not depend on the order in which static objects are set up.
State& S() {
    static State state;
    return state;
}

// ---- errors ----

[[noreturn]] void Fail(int number, const std::string& winPath) {
    throw vbrt::VbError(number, vbrt::ErrorDescription(number) + ": " + winPath);
}

bool IsDirectory(const std::string& linuxPath) {
    struct stat st {};
    return ::stat(linuxPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Works on the text alone: "/a/b" gives "/a", while "/a" and a name without a slash give "/".
std::string ParentOf(const std::string& linuxPath) {
    auto slash = linuxPath.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return "/";
    }
    return linuxPath.substr(0, slash);
}

// Turns a system error into the language's number. ENOENT does not say what is missing, so the
// parent folder is looked at: if it is there the file is missing, otherwise the path is.
int FromErrno(int e, const std::string& linuxPath) {
    switch (e) {
    case ENOENT:
        return IsDirectory(ParentOf(linuxPath)) ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
        return kPathNotFound;
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EIO:
        return kDeviceIO;
    case ENAMETOOLONG:
        return kBadFileName;
    case EMFILE:
    case ENFILE:
        return kTooManyFiles;
    case EEXIST:
        return kAlreadyExists;
    // Any other error, such as a refused permission, is reported as an access error.
    default:
        return kAccess;
    }
}

[[noreturn]] void FailErrno(int e, const std::string& linuxPath, const std::string& winPath) {
    Fail(FromErrno(e, linuxPath), winPath);
}

int UsualError(Op op) {
    switch (op) {
    case Op::Write:
    case Op::Close:
    case Op::Sync:
        return kDeviceIO;
    case Op::ShortWrite:
        return kDiskFull;
    default:
        return kAccess;
    }
}

// True when a fault makes this operation fail; records the path.
bool Faulted(Op op, const std::string& winPath) {
    // A call that passes still counts, so the order and number of the checks in an operation
    // decide which step a test makes fail.
    Fault& f = S().faults[static_cast<std::size_t>(op)];
    if (f.countdown == 0) {
        return false;
    }
    if (f.countdown > 1) {
        --f.countdown;
        return false;
    }
    // A single fault is used up here. A lasting one keeps its countdown at 1, so each later call
    // fails as well.
    if (!f.lasting) {
        f.countdown = 0;
    }
    if (S().failedPath.empty()) {
        S().failedPath = winPath; // where the failure began
    }
    return true;
}

// The number set with the fault wins over the usual one. It is read after Faulted, which clears
// the countdown but leaves the error in place.
int FaultError(Op op) {
    const Fault& f = S().faults[static_cast<std::size_t>(op)];
    return f.error != 0 ? f.error : UsualError(op);
}

// Called just before the real step, so an injected failure leaves that step undone.
void CheckFault(Op op, const std::string& winPath) {
    if (Faulted(op, winPath)) {
        Fail(FaultError(op), winPath);
    }
}

// ---- names ----

bool LessNoCase(const std::string& a, const std::string& b) {
    // Compares letter by letter in lower case, as unsigned bytes so that characters above 127 come
    // after ASCII ones.
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(vbrt::LCaseChar(a[i]));
        unsigned char y = static_cast<unsigned char>(vbrt::LCaseChar(b[i]));
        if (x != y) {
            return x < y;
        }
    }
    // With equal letters the shorter name comes first. Names that differ in letter case alone are
    // then ordered by their bytes, so the sorted order does not depend on the order on disk.
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

bool HasWildcard(const std::string& s) {
    return s.find_first_of("*?") != std::string::npos;
}

// Matches the pattern p..pe against the whole name n..ne. "?" takes exactly one character, and "*"
// is tried against each tail of the name, the empty one included. For "a*c" and "abcc", the rest
// "c" fails on "bcc" and "cc" and matches the last "c".
bool GlobMatch(const char* p, const char* pe, const char* n, const char* ne) {
    while (p != pe) {
        if (*p == '*') {
            ++p;
            if (p == pe) {
                return true;
            }
            for (const char* k = n; k <= ne; ++k) {
                if (GlobMatch(p, pe, k, ne)) {
                    return true;
                }
            }
            return false;
        }
        if (n == ne) {
            return false;
        }
        if (*p != '?' && vbrt::LCaseChar(*p) != vbrt::LCaseChar(*n)) {
            return false;
        }
        ++p;
        ++n;
    }
    return n == ne;
}

// Matches a name against one pattern the Windows way: any letter case, "*.*" is everything
// and "name.*" also matches "name" without an extension.
bool MatchName(std::string pattern, const std::string& name) {
    // An empty pattern counts as everything too, so a path that ends in a backslash lists its
    // whole folder.
    if (pattern.empty() || pattern == "*.*") {
        pattern = "*";
    }
    auto match = [&](const std::string& p) {
        return GlobMatch(p.data(), p.data() + p.size(), name.data(), name.data() + name.size());
    };
    if (match(pattern)) {
        return true;
    }
    // "read.*" does not match "read" as it stands, since the dot is missing. For a name without a
    // dot the ".*" is cut off and "read" is compared again.
    if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos) {
        return match(pattern.substr(0, pattern.size() - 2));
    }
    return false;
}

// ---- drive map ----

struct WinPath {
    // A full path: a drive letter in upper case and components without separators, "." or "..". No
    // components means the root of the drive, which Text gives as "C:\" with its backslash.
    char drive = 'C';
    std::vector<std::string> parts;

    std::string Text() const {
        std::string t{drive, ':', '\\'};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                t += '\\';
            }
            t += parts[i];
        }
        return t;
    }
};

// HOME comes first, then the user database, and "/tmp" when neither gives a folder.
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return "/tmp";
}

// Tidies the text without looking at the disk, so links are not followed. The closing slash goes
// as well, since ToWindows compares roots and paths as text: "/a/./b/" becomes "/a/b".
std::string Normal(const std::string& linuxPath) {
    std::string s = stdfs::path(linuxPath).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') {
        s.pop_back();
    }
    return s;
}

// Copies folders and regular files that are not yet there and leaves existing files as they are.
// Errors are not raised: a file that cannot be copied is passed over, and an error of the iterator
// ends the walk.
void CopyMissingTree(const stdfs::path& from, const stdfs::path& to) {
    std::error_code ec;
    if (!stdfs::is_directory(from, ec)) {
        return;
    }
    for (auto it = stdfs::recursive_directory_iterator(from, ec);
         !ec && it != stdfs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code e2;
        stdfs::path target = to / stdfs::relative(it->path(), from, e2);
        if (e2) {
            continue;
        }
        if (it->is_directory(e2)) {
            stdfs::create_directories(target, e2);
        } else if (it->is_regular_file(e2) && !stdfs::exists(target, e2)) {
            // Through a temporary name, so that another process never sees half a file.
            stdfs::path temp = target;
            // The process id keeps two programs that seed the same root from writing to one
            // temporary file.
            temp += ".~seed" + std::to_string(::getpid());
            if (stdfs::copy_file(it->path(), temp, stdfs::copy_options::overwrite_existing, e2)) {
                stdfs::rename(temp, target, e2);
            }
            // After a successful rename there is nothing left under this name; after a failed one
            // this clears the copy away.
            stdfs::remove(temp, e2);
        }
    }
}

// Creates C:, C:\WINDOWS and C:\MENDWRIT and copies in the data files it lacks, once per root.
void Seed() {
    std::string root = RootDir();
    if (S().seededRoot == root) {
        return;
    }
    // Noted before the work, and the errors below are dropped, so a root that could not be filled
    // is not tried again on each path.
    S().seededRoot = root;
    // A path the program has already set is kept.
    if (vbrt::App().Path.empty()) {
        vbrt::App().Path = "C:\\MENDWRIT";
    }
    std::error_code ec;
    stdfs::create_directories(stdfs::path(root) / "WINDOWS", ec);
    stdfs::create_directories(stdfs::path(root) / "MENDWRIT", ec);
    CopyMissingTree(DataDir(), stdfs::path(root) / "MENDWRIT");
}

// The Linux folder a drive stands for; "" for the Linux root.
std::string DriveBase(char drive, const std::string& winPath) {
    if (drive == 'C') {
        // Resolving any path on C: comes through here, so the folders are in place before the
        // first file on it is looked for.
        Seed();
        std::string root = RootDir();
        // Callers append "/" and a name, so a root of "/" has to become "" to avoid a doubled
        // slash.
        return root == "/" ? "" : root;
    }
    if (drive == 'Z') {
        return "";
    }
    Fail(kPathNotFound, winPath);
}

// Adds the components of rest to the given start. ".." takes one away and at the root does
// nothing; empty ones and "." are dropped. From {A}, "..\B\\C" gives {B, C}.
std::vector<std::string> SplitParts(const std::string& rest, std::vector<std::string> parts) {
    std::size_t i = 0;
    while (i <= rest.size()) {
        std::size_t j = rest.find('\\', i);
        if (j == std::string::npos) {
            j = rest.size();
        }
        std::string comp = rest.substr(i, j - i);
        if (comp == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!comp.empty() && comp != ".") {
            parts.push_back(comp);
        }
        i = j + 1;
    }
    return parts;
}

// Takes the drive and folder from the folder the process was started in, once. Later changes are
// kept in State by ChDir and ChDrive.
void InitCurrent() {
    State& s = S();
    if (s.currentDrive != 0) {
        return;
    }
    // Stays in force when the process folder cannot be read; C: is then at its root.
    s.currentDrive = 'C';
    char buf[4096];
    if (::getcwd(buf, sizeof buf) == nullptr) {
        return;
    }
    std::string w = ToWindows(buf);
    s.currentDrive = w[0];
    // Skips the drive letter, the colon and the backslash that ToWindows puts first.
    s.currentDirs[w[0]] = SplitParts(w.substr(3), {});
}

// Parses a Windows path into drive and components; wildcards only in the last component.
WinPath Parse(const std::string& input, bool wildLast = false) {
    if (input.empty()) {
        Fail(kBadFileName, input);
    }
    std::string p = input;
    for (char& c : p) {
        unsigned char u = static_cast<unsigned char>(c);
        // Control characters and these signs are refused anywhere in the path. Wildcards and a
        // second colon depend on the component and are checked at the end.
        if (u < 32 || c == '<' || c == '>' || c == '"' || c == '|') {
            Fail(kBadFileName, input);
        }
        if (c == '/') {
            c = '\\';
        }
    }
    // A path that starts with two backslashes names a network share, and no drive here stands for
    // one.
    if (p.size() >= 2 && p[0] == '\\' && p[1] == '\\') {
        Fail(kPathNotFound, input);
    }
    InitCurrent();
    WinPath w;
    std::size_t i = 0;
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
        w.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        i = 2;
    } else {
        w.drive = S().currentDrive;
    }
    std::vector<std::string> start;
    // Without a backslash after the drive the path is relative to the current folder of that
    // drive, which need not be the current drive: "Z:a" starts from the folder of Z:, "Z:\a" from
    // its root.
    if (i >= p.size() || p[i] != '\\') {
        start = S().currentDirs[w.drive];
    }
    w.parts = SplitParts(p.substr(i), start);
    for (std::size_t k = 0; k < w.parts.size(); ++k) {
        const std::string& c = w.parts[k];
        bool last = k + 1 == w.parts.size();
        // The drive's colon has been cut off by now, so any colon left is an error. A wildcard
        // passes in the last component, and there only when the caller allows it.
        if (c.find(':') != std::string::npos || (HasWildcard(c) && !(wildLast && last))) {
            Fail(kBadFileName, input);
        }
    }
    return w;
}

// The Linux path: each existing component takes its case on disk (exact match first).
std::string Resolve(const WinPath& w) {
    std::string cur = DriveBase(w.drive, w.Text());
    // Once a component is not found, nothing below it can exist, so the rest is added as given
    // without further searches.
    bool scanning = true;
    for (const std::string& part : w.parts) {
        std::string next = cur + "/" + AnsiToUtf8(part);
        if (scanning) {
            struct stat st {};
            if (::lstat(next.c_str(), &st) == 0) {
                cur = next;
                continue;
            }
            std::optional<std::string> found;
            // A name of plain ASCII (without the "?" of a character that has no code) matches
            // only ASCII names of its length, compared as they are: no conversion of every
            // name of a large folder.
            const bool ascii = std::all_of(part.begin(), part.end(),
                                           [](char c) { return (c & 0x80) == 0 && c != '?'; });
            if (DIR* d = ::opendir(cur.empty() ? "/" : cur.c_str())) {
                while (dirent* e = ::readdir(d)) {
                    const std::string_view raw = e->d_name;
                    if (ascii && (raw.size() != part.size() || !vbrt::EqualText(raw, part))) {
                        continue; // a name with other bytes than ASCII ones is longer or other
                    }
                    std::string name(raw);
                    // When several names differ in letter case alone, the one that sorts first by
                    // bytes is taken. The choice so stays the same whatever order the folder is
                    // read in.
                    if (vbrt::EqualText(ascii ? name : Utf8ToAnsi(name), part) &&
                        (!found || name < *found)) {
                        found = name;
                    }
                }
                ::closedir(d);
            }
            if (found) {
                cur += "/" + *found;
                continue;
            }
            scanning = false;
        }
        cur = next;
    }
    // An empty result means the Linux root itself.
    return cur.empty() ? "/" : cur;
}

// One path in its forms. text goes into error messages and native into system calls. The last part
// of native may not exist, as for a file about to be created.
struct Target {
    WinPath win;
    std::string text;   // Windows form
    std::string native; // resolved
};

Target Locate(const std::string& path, bool wildLast = false) {
    Target t;
    t.win = Parse(path, wildLast);
    t.text = t.win.Text();
    t.native = Resolve(t.win);
    return t;
}

bool StatOf(const std::string& linuxPath, struct stat& st) {
    return ::stat(linuxPath.c_str(), &st) == 0;
}

// The read-only attribute: the owner may not both read and write the file (no owner write
// bit, or no owner read bit). Checked by hand, since the program may run as root, where the
// system would allow the write.
bool IsReadOnly(const struct stat& st) {
    // Mode 0444 counts as read-only, and so does 0200, as both bits must be set. Folders do not
    // count.
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR);
}

// Compares resolved paths, so a file opened in another letter case is still found. The pointer is
// into State's map and is good until that file is closed.
const OpenFile* FindOpen(const std::string& linuxPath) {
    for (const auto& [n, f] : S().files) {
        if (f.linuxPath == linuxPath) {
            return &f;
        }
    }
    return nullptr;
}

// ---- raw file access ----

// The buffer to read a file of that status into: its size and one byte over, to see the end.
std::size_t ReadSize(const struct stat& info) {
    return S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : 65536;
}

// Reads an open file to its end and closes it; errors name winPath.
std::string ReadOpened(int fd, std::size_t size, const std::string& native,
                       const std::string& winPath) {
    std::string data(size, '\0');
    std::size_t length = 0;
    for (;;) {
        // Full, so the buffer is doubled before the next read; a read into no space would return 0
        // and look like the end. ReadSize gives at least 1, so doubling does make it grow.
        if (length == data.size()) {
            data.resize(data.size() * 2);
        }
        ssize_t r = ::read(fd, data.data() + length, data.size() - length);
        if (r < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept first, as close may change errno.
            int e = errno;
            ::close(fd);
            FailErrno(e, native, winPath);
        }
        if (r == 0) {
            break;
        }
        length += static_cast<std::size_t>(r);
    }
    ::close(fd);
    data.resize(length);
    return data;
}

std::string ReadRaw(const Target& t) {
    struct stat st {};
    // Opening a folder for reading succeeds on Linux and fails only at the read, so it is refused
    // here with an access error.
    if (StatOf(t.native, st) && S_ISDIR(st.st_mode)) {
        Fail(kAccess, t.text);
    }
    int fd = ::open(t.native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        FailErrno(errno, t.native, t.text);
    }
    struct stat info {};
    // Without a status the size is unknown and reading starts with a 64 KB buffer.
    return ReadOpened(fd, ::fstat(fd, &info) == 0 ? ReadSize(info) : 65536, t.native, t.text);
}

// Which steps of a write count for fault injection.
struct Checks {
    bool open = true;   // creating the temporary file
    bool writes = true; // writing, short writes, fsync and close
    bool rename = true; // renaming into place
};
constexpr Checks kAllChecks{};

// The language's number for a failed write, flush or close.
int WriteError(int e, const std::string& linuxPath) {
    // A full disk keeps its own number; whatever else went wrong is reported as a device error.
    return FromErrno(e, linuxPath) == kDiskFull ? kDiskFull : kDeviceIO;
}

// Writes every byte; on failure raises naming winPath. A short-write fault stores half the
// bytes before failing, as a disk that fills up midway does.
void WriteAll(int fd, const std::string& bytes, bool checks, const std::string& linuxPath,
              const std::string& winPath) {
    std::size_t end = bytes.size();
    bool shortWrite = checks && Faulted(Op::ShortWrite, winPath);
    if (shortWrite) {
        // Of 10 bytes 5 are written; the error follows after the loop.
        end /= 2;
    }
    std::size_t done = 0;
    while (done < end) {
        ssize_t w = ::write(fd, bytes.data() + done, end - done);
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(WriteError(errno, linuxPath), winPath);
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        done += static_cast<std::size_t>(w);
    }
    if (shortWrite) {
        Fail(FaultError(Op::ShortWrite), winPath);
    }
}

// Flushes a file or folder to disk.
bool SyncPath(const std::string& linuxPath) {
    int fd = ::open(linuxPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The file a write to t replaces (symbolic links followed); raises 75 for a folder or a
// read-only file and 76 when its folder is missing. existed and st tell what is there now.
std::string WriteTarget(const Target& t, bool& existed, struct stat& st) {
    std::string target = t.native;
    struct stat lst {};
    if (::lstat(target.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        // realpath gives null for a link whose file is missing. The target then stays the link
        // itself, and a later rename replaces it.
        if (char* real = ::realpath(target.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    existed = StatOf(target, st);
    if (existed && (S_ISDIR(st.st_mode) || IsReadOnly(st))) {
        Fail(kAccess, t.text);
    }
    // Found here, before any temporary file is made.
    if (!IsDirectory(ParentOf(target))) {
        Fail(kPathNotFound, t.text);
    }
    return target;
}

// A new unique name beside the file, in the pattern mkstemp takes.
std::string TempPattern(const std::string& target, const char* kind) {
    // Keeps the temporary file in the folder of the target, so that the rename stays within one
    // file system. "/a/b.frm" with the kind "." gives "/a/.~b.frm.XXXXXX", and mkstemp replaces
    // the X's.
    std::string dir = ParentOf(target);
    std::string name = target.substr(target.find_last_of('/') + 1);
    return (dir == "/" ? "" : dir) + "/.~" + name + kind + "XXXXXX";
}

// Writes the bytes to a temporary file beside the target, flushed to disk; returns its path
// and sets target to the file it is to replace. On failure nothing is left behind.
std::string WriteTemp(const Target& t, const std::string& bytes, Checks checks, mode_t fallbackMode,
                      std::string& target) {
    // The steps are open, mode, write, flush and close, each with its fault check just before it.
    // The target is not touched here.
    bool existed = false;
    struct stat st {};
    target = WriteTarget(t, existed, st);
    std::string temp = TempPattern(target, ".");
    if (checks.open) {
        CheckFault(Op::Open, t.text);
    }
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Fail(FromErrno(errno, temp), t.text);
    }
    try {
        // mkstemp makes a file that the owner alone can use. An existing target passes on its own
        // mode, and a new file gets fallbackMode.
        mode_t mode = existed ? (st.st_mode & 07777) : fallbackMode;
        if (::fchmod(fd, mode) != 0) {
            Fail(kAccess, t.text);
        }
        if (checks.writes) {
            CheckFault(Op::Write, t.text);
        }
        WriteAll(fd, bytes, checks.writes, temp, t.text);
        if (checks.writes) {
            CheckFault(Op::Sync, t.text);
        }
        // The bytes must be on disk before the rename, or a crash could leave the new name on an
        // incomplete file.
        if (::fsync(fd) != 0) {
            Fail(WriteError(errno, temp), t.text);
        }
        if (checks.writes) {
            CheckFault(Op::Close, t.text);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // Outside the try block, since a descriptor must not be closed a second time when close fails.
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        Fail(WriteError(e, temp), t.text);
    }
    return temp;
}

// Renames the temporary file over the target; on failure the temporary is removed.
void CommitTemp(const Target& t, const std::string& temp, const std::string& target,
                Checks checks) {
    try {
        // The target is still the old file at this point, so a fault leaves it unchanged.
        if (checks.rename) {
            CheckFault(Op::Rename, t.text);
        }
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // Within one folder rename swaps the file in one step: a reader sees either the old file or
    // the new one.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int e = errno;
        ::unlink(temp.c_str());
        FailErrno(e, target, t.text);
    }
    SyncPath(ParentOf(target)); // the rename itself, made durable
}

// Temporary file beside the target, flushed, then renamed over it.
void ReplaceRaw(const Target& t, const std::string& bytes, Checks checks, mode_t fallbackMode) {
    std::string target;
    std::string temp = WriteTemp(t, bytes, checks, fallbackMode, target);
    CommitTemp(t, temp, target, checks);
}

mode_t DefaultMode() {
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder part keeps its closing separator: "C:\A\*.frm" gives "C:\A\" and "*.frm". "C:*.frm"
// gives "C:" and "*.frm", which means the current folder of that drive.
void SplitPattern(const std::string& piece, std::string& dirPart, std::string& namePart) {
    std::size_t cut = piece.find_last_of("\\/");
    if (cut == std::string::npos) {
        if (piece.size() >= 2 && piece[1] == ':') {
            dirPart = piece.substr(0, 2);
            namePart = piece.substr(2);
        } else {
            dirPart = "";
            namePart = piece;
        }
    } else {
        dirPart = piece.substr(0, cut + 1);
        namePart = piece.substr(cut + 1);
    }
}

struct Listing {
    std::string name;
    std::string native;
    int attributes = 0;
};

// Hidden means a name that starts with a dot, as on Linux. The status decides the rest.
int AttributesOf(const std::string& name, const struct stat& st) {
    int a = 0;
    if (S_ISDIR(st.st_mode)) {
        a |= vbDirectory;
    }
    if (!name.empty() && name[0] == '.') {
        a |= vbHidden;
    }
    if (IsReadOnly(st)) {
        a |= vbReadOnly;
    }
    return a;
}

// Lists the files that match one or more patterns separated by ";", sorted without regard to case.
// It returns names in the program's code page together with the Linux path of each, which Kill
// uses.
std::vector<Listing> List(const std::string& pattern, int attributes) {
    std::vector<Listing> out;
    std::unordered_set<std::string> seen; // a file two patterns match is listed once
    if (pattern.empty()) {
        Fail(kBadFileName, pattern);
    }
    std::string firstDir;
    std::size_t i = 0;
    bool first = true;
    while (i <= pattern.size()) {
        std::size_t j = pattern.find(';', i);
        if (j == std::string::npos) {
            j = pattern.size();
        }
        std::string piece = pattern.substr(i, j - i);
        i = j + 1;
        while (!piece.empty() && piece.front() == ' ') {
            piece.erase(0, 1);
        }
        // An empty piece after the first, as in "*.frm;", is skipped. An empty first piece is kept
        // and means everything in the current folder.
        if (piece.empty() && !first) {
            continue;
        }
        std::string dirPart, namePart;
        SplitPattern(piece, dirPart, namePart);
        // A later piece without a folder of its own uses the one of the first: "C:\A\*.frm;*.bas"
        // looks for both in C:\A.
        if (first) {
            firstDir = dirPart;
        } else if (dirPart.empty()) {
            dirPart = firstDir;
        }
        first = false;
        if (namePart.find_first_of(":<>\"|") != std::string::npos) {
            Fail(kBadFileName, pattern);
        }
        std::string dirLinux = Resolve(Parse(dirPart.empty() ? "." : dirPart));
        DIR* d = ::opendir(dirLinux.c_str());
        // A folder that is missing or cannot be opened adds nothing and raises no error, so the
        // result may be empty.
        if (d == nullptr) {
            continue;
        }
        while (dirent* e = ::readdir(d)) {
            std::string onDisk = e->d_name;
            std::string name = Utf8ToAnsi(onDisk);
            if (name == "." || name == ".." || !MatchName(namePart, name)) {
                continue;
            }
            std::string full = (dirLinux == "/" ? "" : dirLinux) + "/" + onDisk;
            // A file or folder the listing names as one needs no status; any other entry (a
            // link) is looked at relative to the open folder, not by its whole path again.
            int a = 0;
            if (e->d_type == DT_REG || e->d_type == DT_DIR) {
                a = (e->d_type == DT_DIR ? vbDirectory : 0) | (name[0] == '.' ? vbHidden : 0);
            } else {
                struct stat st {};
                // This follows the link, so a link to a folder is listed as a folder, and one
                // whose file is missing is left out.
                if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0) {
                    continue;
                }
                a = AttributesOf(name, st);
            }
            // Folders and hidden files have to be asked for in attributes; ordinary files are
            // listed whatever it holds.
            if (((a & vbDirectory) && !(attributes & vbDirectory)) ||
                ((a & vbHidden) && !(attributes & vbHidden))) {
                continue;
            }
            if (seen.insert(full).second) {
                out.push_back({name, full, a});
            }
        }
        ::closedir(d);
    }
    std::sort(out.begin(), out.end(),
              [](const Listing& a, const Listing& b) { return LessNoCase(a.name, b.name); });
    return out;
}

// Finds an open file or raises an error that names its number. The reference is good until the
// file is closed.
OpenFile& Opened(int fileNumber) {
    auto it = S().files.find(fileNumber);
    if (it == S().files.end()) {
        Fail(kBadFileName, "#" + std::to_string(fileNumber));
    }
    return it->second;
}

void FlushOut(OpenFile& f) {
    // Buffered text may fail to reach the disk here just as in Close, so the fault for Close
    // counts for this step too.
    if (f.out != nullptr && Faulted(Op::Close, f.winPath)) {
        Fail(FaultError(Op::Close), f.winPath);
    }
    if (f.out != nullptr && std::fflush(f.out) != 0) {
        Fail(errno == ENOSPC ? kDiskFull : kDeviceIO, f.winPath);
    }
}

} // namespace

// ---- drive map ----

std::string RootDir() {
    // Read from the environment at each call, so a changed value takes effect at the next path and
    // makes Seed prepare the new root.
    if (const char* r = std::getenv("MENDWRIGHT_ROOT"); r != nullptr && *r != '\0') {
        return Normal(r);
    }
    std::string data;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && *x != '\0') {
        data = x;
    } else {
        data = HomeDir() + "/.local/share";
    }
    return Normal(data + "/mendwright/c");
}

// The result may be empty; CopyMissingTree then finds no folder and copies nothing.
std::string DataDir() {
    if (const char* d = std::getenv("MENDWRIGHT_DATA"); d != nullptr && *d != '\0') {
        return d;
    }
#ifdef MW_DATA_DIR
    return MW_DATA_DIR;
#else
    return "";
#endif
}

std::string WindowsDir() {
    // The folder is made, if it can be, before its name is handed out.
    Seed();
    return "C:\\WINDOWS";
}

std::string ProgramDir() {
    Seed();
    return "C:\\MENDWRIT";
}

// Works from the text and the current folder without looking for the file, so the path need not
// exist and keeps the letter case it was given in. The last component may hold wildcards.
std::string FullPath(const std::string& path) {
    return Parse(path, true).Text();
}

std::string ToLinux(const std::string& path) {
    return Locate(path, true).native;
}

std::string ToWindows(const std::string& linuxPath) {
    std::string p = linuxPath;
    if (p.empty() || p[0] != '/') {
        char buf[4096];
        std::string cwd = ::getcwd(buf, sizeof buf) != nullptr ? buf : "/";
        p = cwd + "/" + p;
    }
    p = Normal(p);
    auto under = [&](const std::string& root) -> std::optional<std::string> {
        if (root.empty()) {
            return std::nullopt;
        }
        if (p == root) {
            return std::string();
        }
        // The slash must follow the root, or "/a/cd" would count as lying under the root "/a/c".
        if (p.size() > root.size() && p.compare(0, root.size(), root) == 0 &&
            p[root.size()] == '/') {
            return p.substr(root.size() + 1);
        }
        return std::nullopt;
    };
    std::string root = RootDir();
    std::optional<std::string> rest = under(root);
    if (!rest) {
        // The process folder comes with its links resolved, so a root reached through a link is
        // compared a second time in its real form.
        if (char* real = ::realpath(root.c_str(), nullptr)) {
            rest = under(real);
            std::free(real);
        }
    }
    std::string w;
    if (rest) {
        w = "C:\\" + *rest;
    } else {
        // Whatever lies outside the root is shown on Z:, which stands for the whole Linux disk:
        // "/tmp/a" becomes "Z:\tmp\a".
        w = "Z:" + p;
    }
    std::replace(w.begin(), w.end(), '/', '\\');
    return Utf8ToAnsi(w);
}

// ---- folders and names ----

bool Exists(const std::string& path) {
    try {
        struct stat st {};
        // A path with a bad name or an unknown drive raises an error in ToLinux, which counts as
        // not existing.
        return StatOf(ToLinux(path), st);
    } catch (const vbrt::VbError&) {
        return false;
    }
}

bool FileExists(const std::string& path) {
    try {
        struct stat st {};
        return StatOf(ToLinux(path), st) && !S_ISDIR(st.st_mode);
    } catch (const vbrt::VbError&) {
        return false;
    }
}

bool DirExists(const std::string& path) {
    try {
        return IsDirectory(ToLinux(path));
    } catch (const vbrt::VbError&) {
        return false;
    }
}

int GetAttr(const std::string& path) {
    Target t = Locate(path);
    struct stat st {};
    if (!StatOf(t.native, st)) {
        FailErrno(errno, t.native, t.text);
    }
    // The root of a drive has no last component, so it gets an empty name and cannot count as
    // hidden.
    return AttributesOf(t.win.parts.empty() ? "" : t.win.parts.back(), st);
}

std::size_t FileLen(const std::string& path) {
    Target t = Locate(path);
    struct stat st {};
    if (!StatOf(t.native, st)) {
        FailErrno(errno, t.native, t.text);
    }
    // The size on disk; text still held in the buffer of a file open for writing is not in it.
    return static_cast<std::size_t>(st.st_size);
}

std::vector<std::string> DirList(const std::string& pattern, int attributes) {
    std::vector<std::string> names;
    for (const Listing& l : List(pattern, attributes)) {
        names.push_back(l.name);
    }
    return names;
}

// Takes the whole listing at once, so files made or deleted between two calls do not disturb it.
// There is one listing for the program: a new pattern drops what was left of the one before.
std::string Dir(const std::string& pattern, int attributes) {
    State& s = S();
    s.dirPending = DirList(pattern, attributes);
    s.dirNext = 0;
    s.dirActive = true;
    return Dir();
}

std::string Dir() {
    State& s = S();
    // Also reached after the end: the call that returns "" closes the listing, and the next one
    // raises error 5.
    if (!s.dirActive) {
        vbrt::Raise(5);
    }
    if (s.dirNext >= s.dirPending.size()) {
        s.dirActive = false;
        return "";
    }
    return s.dirPending[s.dirNext++];
}

void Kill(const std::string& pattern) {
    Target t = Locate(pattern, true);
    std::vector<std::pair<std::string, std::string>> victims; // native, windows
    if (HasWildcard(t.win.parts.empty() ? "" : t.win.parts.back())) {
        // The pattern passes no request for hidden files or folders, so those are not deleted by a
        // wildcard.
        for (const Listing& l : List(t.text, vbNormal)) {
            WinPath one = t.win;
            one.parts.back() = l.name;
            victims.emplace_back(l.native, one.Text());
        }
        if (victims.empty()) {
            Fail(kFileNotFound, t.text);
        }
    } else {
        struct stat st {};
        if (!StatOf(t.native, st)) {
            FailErrno(errno, t.native, t.text);
        }
        // Kill deletes files; a folder is an access error.
        if (S_ISDIR(st.st_mode)) {
            Fail(kAccess, t.text);
        }
        victims.emplace_back(t.native, t.text);
    }
    // All files are checked before the first is deleted, so one that is open or read-only stops
    // the call with nothing gone. An error in the second loop leaves the earlier files deleted.
    for (const auto& [native, win] : victims) {
        struct stat vst {};
        if (FindOpen(native) != nullptr || (StatOf(native, vst) && IsReadOnly(vst))) {
            Fail(kAccess, win);
        }
    }
    for (const auto& [native, win] : victims) {
        CheckFault(Op::Delete, win);
        if (::unlink(native.c_str()) != 0) {
            FailErrno(errno, native, win);
        }
    }
}

void FileCopy(const std::string& source, const std::string& target) {
    Target from = Locate(source);
    Target to = Locate(target);
    struct stat st {};
    if (!StatOf(from.native, st)) {
        FailErrno(errno, from.native, from.text);
    }
    if (S_ISDIR(st.st_mode)) {
        Fail(kAccess, from.text);
    }
    // A source open for reading may be copied. One open for writing may not, as part of its text
    // can still be in the buffer.
    if (const OpenFile* f = FindOpen(from.native); f != nullptr && f->mode != Mode::Input) {
        Fail(kAccess, from.text);
    }
    if (FindOpen(to.native) != nullptr) {
        Fail(kAccess, to.text);
    }
    CheckFault(Op::Copy, to.text);
    std::string bytes = ReadRaw(from);
    // Op::Copy stands for making and renaming the file here, so a test that counts Open or Rename
    // does not count a copy. A new target gets the mode of the source; an existing one keeps its
    // own.
    ReplaceRaw(to, bytes, Checks{false, true, false}, st.st_mode & 07777);
}

void Name(const std::string& oldPath, const std::string& newPath) {
    Target from = Locate(oldPath);
    WinPath toWin = Parse(newPath);
    // A drive change is refused, as a rename does not move files between drives.
    if (toWin.drive != from.win.drive) {
        Fail(kDifferentDrive, toWin.Text());
    }
    if (toWin.parts.empty()) {
        Fail(kAccess, toWin.Text());
    }
    struct stat st {};
    // lstat looks at a link itself, so renaming a link does not touch the file it points to.
    if (::lstat(from.native.c_str(), &st) != 0) {
        FailErrno(errno, from.native, from.text);
    }
    WinPath parentWin = toWin;
    parentWin.parts.pop_back();
    std::string parent = Resolve(parentWin);
    if (!IsDirectory(parent)) {
        Fail(kPathNotFound, toWin.Text());
    }
    std::string dest = (parent == "/" ? "" : parent) + "/" + toWin.parts.back();
    std::string existing = Resolve(toWin);
    struct stat tst {};
    // Resolve finds a name in any letter case, so a rename from "a.frm" to "A.frm" finds the old
    // file itself under the new name. Equal device and inode numbers tell this from another file
    // that is in the way.
    bool sameFile = false;
    if (::lstat(existing.c_str(), &tst) == 0) {
        sameFile = tst.st_dev == st.st_dev && tst.st_ino == st.st_ino;
        if (!sameFile) {
            Fail(kAlreadyExists, toWin.Text());
        }
    }
    if (FindOpen(from.native) != nullptr) {
        Fail(kAccess, from.text);
    }
    CheckFault(Op::Rename, from.text);
    // The flag makes the system refuse a target that appeared after the check above. The same file
    // needs a plain rename, since its new name may count as taken.
    int r = sameFile ? ::rename(from.native.c_str(), dest.c_str())
                     : ::renameat2(AT_FDCWD, from.native.c_str(), AT_FDCWD, dest.c_str(),
                                   RENAME_NOREPLACE);
    // EINVAL comes from a file system that does not know the flag; the check above then has to do.
    if (r != 0 && errno == EINVAL && !sameFile) {
        r = ::rename(from.native.c_str(), dest.c_str());
    }
    if (r != 0) {
        int e = errno;
        Fail(e == EEXIST ? kAlreadyExists : (e == EXDEV ? kDifferentDrive : FromErrno(e, dest)),
             toWin.Text());
    }
}

void MkDir(const std::string& path) {
    Target t = Locate(path);
    struct stat st {};
    // Anything already there, file or folder, is an access error.
    if (StatOf(t.native, st)) {
        Fail(kAccess, t.text);
    }
    // One level is made at a time: the parent has to exist.
    if (!IsDirectory(ParentOf(t.native))) {
        Fail(kPathNotFound, t.text);
    }
    if (::mkdir(t.native.c_str(), 0777) != 0) {
        FailErrno(errno, t.native, t.text);
    }
}

void ChDir(const std::string& path) {
    Target t = Locate(path);
    if (!IsDirectory(t.native)) {
        Fail(kPathNotFound, t.text);
    }
    // Changes the folder of the drive named in the path, not the current drive, and leaves the
    // folder of the Linux process alone. After ChDir "Z:\tmp" on C:, the current drive is still
    // C:.
    S().currentDirs[t.win.drive] = t.win.parts;
}

void ChDrive(const std::string& drive) {
    InitCurrent();
    // Only the first letter counts, in either case; an empty string gives 0 and fails the test
    // below.
    char d =
        drive.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    if (d != 'C' && d != 'Z') {
        Fail(kDeviceUnavailable, drive);
    }
    S().currentDrive = d;
}

std::string CurDir(const std::string& drive) {
    InitCurrent();
    WinPath w;
    w.drive = drive.empty() ? S().currentDrive
                            : static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    if (w.drive != 'C' && w.drive != 'Z') {
        Fail(kDeviceUnavailable, drive);
    }
    // For a drive not used before this creates an empty entry, which Text shows as its root.
    w.parts = S().currentDirs[w.drive];
    return w.Text();
}

// ---- whole files ----

std::string ReadFileBytes(const std::string& path) {
    Target t = Locate(path);
    // Counts as an Open, like the opening of a numbered file, though no file number is used.
    CheckFault(Op::Open, t.text);
    return ReadRaw(t);
}

std::string ReadRegularFile(const std::string& path, std::size_t limit) {
    Target t = Locate(path);
    CheckFault(Op::Open, t.text);
    // Opened without waiting (a FIFO would block), then checked before a byte is read.
    int fd = ::open(t.native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        FailErrno(errno, t.native, t.text);
    }
    struct stat st {};
    // Checked on the open descriptor, so the file tested is the file read, even if the name is
    // given to another one meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw vbrt::VbError(kAccess, t.text + " is not a file (a folder, device or pipe)");
    }
    // A file of exactly limit bytes is accepted. The test comes before any memory is set aside for
    // it.
    if (static_cast<std::size_t>(st.st_size) > limit) {
        ::close(fd);
        throw vbrt::VbError(kAccess, t.text + " is too large (" + std::to_string(st.st_size) +
                                         " bytes; at most " + std::to_string(limit) + ")");
    }
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            int e = errno;
            ::close(fd);
            FailErrno(e, t.native, t.text);
        }
        if (r == 0) {
            break;
        }
        data.append(buf, static_cast<std::size_t>(r));
        if (data.size() > limit) { // grew while read
            ::close(fd);
            throw vbrt::VbError(kAccess, t.text + " is too large (at most " +
                                             std::to_string(limit) + " bytes)");
        }
    }
    ::close(fd);
    return data;
}

void ReplaceFileSafely(const std::string& path, const std::string& bytes) {
    Target t = Locate(path);
    // An open file would go on with the old contents after the rename, so it is refused.
    if (FindOpen(t.native) != nullptr) {
        Fail(kAccess, t.text);
    }
    ReplaceRaw(t, bytes, kAllChecks, DefaultMode());
}

namespace {

// One file of a rewrite of several: its new text (or the old file it backs up) waits under
// a temporary name until it is renamed into place; the file it replaces is kept under
// another temporary name until every new file is in place.
struct Pending {
    // The file as the caller named it, used for error messages; target is the path that is
    // renamed.
    Target t;
    std::string target;       // the file replaced (symbolic links followed)
    std::string fresh;        // the new text, "" once renamed into place
    std::string aside;        // the old file, kept; "" when there was none
    bool asideLinked = false; // aside is a second name of the file still at target
    // Tells RollBack whether the new file already stands at target.
    bool placed = false;
};

// A second name for the file beside target: a hard link, else (where the file system has
// none) a rename, so the file is kept without its bytes being written again.
std::string KeepAside(const std::string& target, bool& linked, int& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TempPattern(target, ".old.");
        int fd = ::mkstemp(name.data()); // reserves a unique name
        if (fd < 0) {
            error = errno;
            return {};
        }
        ::close(fd);
        ::unlink(name.c_str());
        // With a link the file stays under its own name as well, so target is not missing for a
        // moment before the new file takes its place.
        if (::link(target.c_str(), name.c_str()) == 0) {
            linked = true;
            return name;
        }
        // EEXIST means that another process took the name after it was freed, and a new name is
        // tried. After any other failure to link, the file is moved away instead.
        if (errno != EEXIST) {
            int r = ::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
            if (r != 0 && errno == EINVAL) {
                r = ::rename(target.c_str(), name.c_str());
            }
            if (r == 0) {
                linked = false;
                return name;
            }
        }
        // The rename may also meet a taken name, which leads to the next attempt; other errors end
        // the search.
        if (errno != EEXIST) {
            error = errno;
            return {};
        }
    }
    error = EEXIST;
    return {};
}

// Undoes what was done for p: the old file goes back under its name, the new one away.
// The kept file is never deleted before it is back in place.
void RollBack(Pending& p) {
    // The new file stands at target. The kept one is renamed over it, or, when there was no old
    // file, the new one is deleted.
    if (p.placed) {
        if (!p.aside.empty()) {
            if (::rename(p.aside.c_str(), p.target.c_str()) == 0) {
                p.aside.clear();
            }
        } else {
            ::unlink(p.target.c_str());
        }
    } else if (!p.aside.empty()) {
        // The new file did not get into place. A linked old file is still at target, so its second
        // name goes; a moved one has to be renamed back.
        if (p.asideLinked ? ::unlink(p.aside.c_str()) == 0
                          : ::rename(p.aside.c_str(), p.target.c_str()) == 0) {
            p.aside.clear();
        }
    }
    if (!p.fresh.empty()) {
        ::unlink(p.fresh.c_str());
        p.fresh.clear();
    }
}

// The temporary file that makes a backup of the file at source: a hard link to it, else a
// copy of its bytes.
std::string BackupTemp(const Target& backup, const std::string& source, std::string& target) {
    bool existed = false;
    struct stat st {};
    target = WriteTarget(backup, existed, st);
    CheckFault(Op::Copy, backup.text);
    std::string name = TempPattern(target, ".");
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        Fail(FromErrno(errno, name), backup.text);
    }
    ::close(fd);
    ::unlink(name.c_str());
    // The link shares its bytes with the old file. This works as a backup because the old file is
    // later replaced by a rename and not written over, so its bytes stay as they were.
    if (::link(source.c_str(), name.c_str()) == 0) {
        return name;
    }
    // Copies of the target with other native paths: the bytes are read from source and written
    // beside the backup, while errors name the backup.
    Target old = backup;
    old.native = source;
    struct stat sst {};
    StatOf(source, sst);
    Target temp = backup;
    temp.native = target;
    return WriteTemp(temp, ReadRaw(old), Checks{false, true, false}, sst.st_mode & 07777, target);
}

// Replaces several files so that a failure can be undone. First every new text and backup is
// written under a temporary name; then each old file is kept aside and the new one renamed into
// place; last the folders are flushed and the kept files deleted. An error in the first two stages
// undoes the steps in reverse and is passed on.
void ReplaceTogether(const std::vector<Replacement>& files) {
    std::vector<Pending> pending;
    auto undo = [&] {
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            RollBack(*it);
        }
    };
    auto add = [&](Pending p) {
        for (const Pending& other : pending) {
            // Two entries for one file would overwrite each other. This entry is not yet in
            // pending, so undo would miss its temporary file and it is deleted here.
            if (other.target == p.target) {
                ::unlink(p.fresh.c_str());
                Fail(kAccess, p.t.text); // one file twice
            }
        }
        pending.push_back(std::move(p));
    };
    try {
        for (const Replacement& r : files) {
            Pending p;
            p.t = Locate(r.path);
            if (FindOpen(p.t.native) != nullptr) {
                Fail(kAccess, p.t.text);
            }
            p.fresh = WriteTemp(p.t, r.bytes, kAllChecks, DefaultMode(), p.target);
            // Copied out, since p is moved into pending on the next line.
            const std::string old = p.target;
            add(std::move(p));
            struct stat st {};
            // A backup is made when there is an old regular file to keep; a new file has none.
            if (!r.backup.empty() && StatOf(old, st) && S_ISREG(st.st_mode)) {
                Pending b;
                b.t = Locate(r.backup);
                if (FindOpen(b.t.native) != nullptr) {
                    Fail(kAccess, b.t.text);
                }
                b.fresh = BackupTemp(b.t, old, b.target);
                add(std::move(b));
            }
        }
        // Until here no target has changed, so a full disk or a bad path in any of the files is
        // met before the first rename.
        for (Pending& p : pending) {
            struct stat st {};
            if (StatOf(p.target, st)) {
                // An existing file counts two Rename steps, one for keeping it aside and one for
                // placing the new text, and a new file counts one. With one existing file, failing
                // the second Rename stops after the old file was kept.
                CheckFault(Op::Rename, p.t.text);
                int error = 0;
                p.aside = KeepAside(p.target, p.asideLinked, error);
                if (p.aside.empty()) {
                    FailErrno(error, p.target, p.t.text);
                }
            }
            CheckFault(Op::Rename, p.t.text);
            if (::rename(p.fresh.c_str(), p.target.c_str()) != 0) {
                FailErrno(errno, p.target, p.t.text);
            }
            // Cleared so that RollBack does not look for a temporary file that has become the
            // target.
            p.fresh.clear();
            p.placed = true;
        }
    } catch (...) {
        undo();
        throw;
    }
    std::vector<std::string> folders;
    for (const Pending& p : pending) {
        std::string folder = ParentOf(p.target);
        // Each folder is flushed once, however many files in it were replaced.
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
            SyncPath(folder);
        }
    }
    // The kept files go last, once the renames are flushed; after this there is no way back.
    for (const Pending& p : pending) {
        if (!p.aside.empty()) {
            ::unlink(p.aside.c_str());
        }
    }
}

} // namespace

void ReplaceFilesSafely(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<Replacement> all;
    for (const auto& [path, bytes] : files) {
        // An empty backup path means that no backup is made.
        all.push_back({path, bytes, ""});
    }
    ReplaceTogether(all);
}

void ReplaceFilesWithBackups(const std::vector<Replacement>& files) {
    ReplaceTogether(files);
}

// ---- folders read file by file ----

Folder::Folder(const std::string& path) {
    Target t = Locate(path);
    path_ = t.text;
    // The open descriptor holds on to the folder itself, so ReadFile goes on reading from it even
    // if it is renamed.
    fd_ = ::open(t.native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        Fail(errno == ENOENT || errno == ENOTDIR ? kPathNotFound : kAccess, path_);
    }
}

Folder::~Folder() {
    ::close(fd_);
}

std::string Folder::ReadFile(const std::string& name) const {
    // path_ ends in a backslash when it is the root of a drive, where no second one is added.
    const std::string win = path_ + (path_.back() == '\\' ? "" : "\\") + name;
    // The name must be a plain one, so a read cannot step into another folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("\\/:<>\"|") != std::string::npos) {
        Fail(kBadFileName, win);
    }
    CheckFault(Op::Open, win);
    // Opened without waiting (a FIFO would block), then checked before a byte is read.
    constexpr int kFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    std::string onDisk = AnsiToUtf8(name);
    // The exact name is tried first, which needs no listing. The search in any letter case starts
    // when there is no such file.
    int fd = ::openat(fd_, onDisk.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
        auto lookUp = [&]() -> const std::string* {
            const std::string* found = nullptr;
            for (const std::string& n : names_) {
                // The same choice as in Resolve: of several names that fit, the first by bytes.
                if (vbrt::EqualText(Utf8ToAnsi(n), name) && (found == nullptr || n < *found)) {
                    found = &n;
                }
            }
            return found;
        };
        // names_ keeps the listing between calls, so many reads in one folder do not list it each
        // time. A name not found in it leads to a fresh listing.
        const std::string* found = listed_ ? lookUp() : nullptr;
        if (found == nullptr) { // the names once more: the folder may have changed
            names_.clear();
            // closedir closes the descriptor it was given, so it gets a copy and fd_ stays open.
            // The copy shares its reading position with fd_, so the listing is rewound to the
            // start.
            if (DIR* d = ::fdopendir(::dup(fd_))) {
                ::rewinddir(d);
                while (dirent* e = ::readdir(d)) {
                    names_.emplace_back(e->d_name);
                }
                ::closedir(d);
            }
            listed_ = true;
            found = lookUp();
        }
        if (found == nullptr) {
            Fail(kFileNotFound, win);
        }
        onDisk = *found;
        fd = ::openat(fd_, onDisk.c_str(), kFlags);
    }
    if (fd < 0) {
        Fail(errno == ENOENT ? kFileNotFound : FromErrno(errno, onDisk), win);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(kAccess, win);
    }
    // ReadOpened closes fd on success and on failure.
    return ReadOpened(fd, ReadSize(st), onDisk, win);
}

// ---- sequential files ----

int FreeFile() {
    // Gives the lowest free number but does not reserve it: a second call before Open returns the
    // same one.
    for (int n = 1; n <= 255; ++n) {
        if (S().files.count(n) == 0) {
            return n;
        }
    }
    Fail(kTooManyFiles, "#");
}

void Open(const std::string& path, Mode mode, int fileNumber) {
    if (fileNumber < 1 || fileNumber > kMaxFileNumber) {
        Fail(kBadFileName, "#" + std::to_string(fileNumber));
    }
    if (S().files.count(fileNumber) != 0) {
        Fail(kAlreadyOpen, "#" + std::to_string(fileNumber));
    }
    Target t = Locate(path);
    // Several numbers may read one file at the same time. As soon as one of them writes, a second
    // opening is refused.
    if (const OpenFile* other = FindOpen(t.native);
        other != nullptr && (mode != Mode::Input || other->mode != Mode::Input)) {
        Fail(kAlreadyOpen, t.text);
    }
    struct stat st {};
    // A read-only file may still be opened for Input.
    if (StatOf(t.native, st) && (S_ISDIR(st.st_mode) || (mode != Mode::Input && IsReadOnly(st)))) {
        Fail(kAccess, t.text);
    }
    CheckFault(Op::Open, t.text);
    OpenFile f;
    f.mode = mode;
    f.winPath = t.text;
    f.linuxPath = t.native;
    if (mode == Mode::Input) {
        // The whole file is read now, so later changes on disk are not seen through this number.
        f.data = ReadRaw(t);
    } else {
        // Output empties the file at once and writes to it directly, without a temporary file;
        // Append adds at its end. The "e" closes the stream in programs started from this one.
        f.out = std::fopen(t.native.c_str(), mode == Mode::Output ? "wbe" : "abe");
        if (f.out == nullptr) {
            FailErrno(errno, t.native, t.text);
        }
    }
    // Entered last, so a failed opening leaves the number free.
    S().files.emplace(fileNumber, std::move(f));
}

std::string LineInput(int fileNumber) {
    OpenFile& f = Opened(fileNumber);
    if (f.mode != Mode::Input) {
        Fail(kBadFileMode, f.winPath);
    }
    if (f.pos >= f.data.size()) {
        Fail(kPastEnd, f.winPath);
    }
    std::size_t end = f.data.find_first_of("\r\n", f.pos);
    if (end == std::string::npos) {
        end = f.data.size();
    }
    std::string line = f.data.substr(f.pos, end - f.pos);
    // CR LF is passed over as one break; a CR or LF alone also ends a line. In "a\r\nb" the line
    // is "a", and the next one starts at 3.
    if (end < f.data.size() && f.data[end] == '\r' && end + 1 < f.data.size() &&
        f.data[end + 1] == '\n') {
        f.pos = end + 2;
    } else {
        f.pos = std::min(end + 1, f.data.size());
    }
    return line;
}

std::string Input(std::size_t count, int fileNumber) {
    OpenFile& f = Opened(fileNumber);
    if (f.mode != Mode::Input) {
        Fail(kBadFileMode, f.winPath);
    }
    // Too few characters left is an error, not a shorter result. pos is compared first, because
    // after a Seek past the end the subtraction would wrap round.
    if (f.pos > f.data.size() || count > f.data.size() - f.pos) {
        Fail(kPastEnd, f.winPath);
    }
    std::string s = f.data.substr(f.pos, count);
    f.pos += count;
    return s;
}

void Print(int fileNumber, const std::string& text, bool newLine) {
    OpenFile& f = Opened(fileNumber);
    if (f.mode == Mode::Input) {
        Fail(kBadFileMode, f.winPath);
    }
    CheckFault(Op::Write, f.winPath);
    std::string bytes = newLine ? text + "\r\n" : text;
    // Half of the bytes go into the stream before the error, as WriteAll does for whole files.
    if (Faulted(Op::ShortWrite, f.winPath)) {
        std::fwrite(bytes.data(), 1, bytes.size() / 2, f.out);
        Fail(FaultError(Op::ShortWrite), f.winPath);
    }
    // fwrite fills a buffer, so a full disk may show up only at a later Print, FlushOut or Close.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.out) != bytes.size()) {
        Fail(errno == ENOSPC ? kDiskFull : kDeviceIO, f.winPath);
    }
}

bool Eof(int fileNumber) {
    OpenFile& f = Opened(fileNumber);
    // A file open for writing is at its end by definition.
    return f.mode != Mode::Input || f.pos >= f.data.size();
}

std::size_t Lof(int fileNumber) {
    OpenFile& f = Opened(fileNumber);
    if (f.mode == Mode::Input) {
        return f.data.size();
    }
    // Text still in the buffer is written out first, or the size from the system would be too
    // small.
    FlushOut(f);
    struct stat st {};
    if (::fstat(::fileno(f.out), &st) != 0) {
        Fail(kDeviceIO, f.winPath);
    }
    return static_cast<std::size_t>(st.st_size);
}

std::size_t Seek(int fileNumber) {
    OpenFile& f = Opened(fileNumber);
    if (f.mode == Mode::Input) {
        // Positions start at 1: a file just opened for Input gives 1.
        return f.pos + 1;
    }
    long at = std::ftell(f.out);
    return at < 0 ? 1 : static_cast<std::size_t>(at) + 1;
}

void Seek(int fileNumber, std::size_t position) {
    OpenFile& f = Opened(fileNumber);
    if (position < 1) {
        vbrt::Raise(63);
    }
    if (f.mode == Mode::Input) {
        // A position past the end is accepted here; Eof then gives True and the next read raises
        // the error.
        f.pos = position - 1;
        return;
    }
    FlushOut(f);
    if (std::fseek(f.out, static_cast<long>(position - 1), SEEK_SET) != 0) {
        Fail(kDeviceIO, f.winPath);
    }
}

void Close(int fileNumber) {
    auto it = S().files.find(fileNumber);
    if (it == S().files.end()) {
        // Closing a number that is not open does nothing.
        return;
    }
    // The entry is removed before the stream is closed, so the number is free again even when
    // closing raises an error.
    OpenFile f = std::move(it->second);
    S().files.erase(it);
    if (f.out == nullptr) {
        return;
    }
    // Asked before fclose but raised after it, so the stream is closed even when a test makes
    // Close fail.
    bool faulted = Faulted(Op::Close, f.winPath);
    if (std::fclose(f.out) != 0) {
        Fail(errno == ENOSPC ? kDiskFull : kDeviceIO, f.winPath);
    }
    if (faulted) {
        Fail(FaultError(Op::Close), f.winPath);
    }
}

void Close() {
    // Every file is closed even if some fail, and the first error is raised at the end. The loop
    // ends because Close takes the entry out of the map before it can throw.
    std::optional<vbrt::VbError> first;
    while (!S().files.empty()) {
        try {
            Close(S().files.begin()->first);
        } catch (const vbrt::VbError& e) {
            if (!first) {
                first = e;
            }
        }
    }
    if (first) {
        throw *first;
    }
}

// ---- test support ----

void FailNth(Op op, int nth, int errorNumber) {
    // nth counts from now: 1 fails the next operation of this kind and 3 the third. 0 or less sets
    // no fault, and an errorNumber of 0 gives the usual error.
    S().faults[static_cast<std::size_t>(op)] = Fault{std::max(nth, 0), errorNumber, false};
}

void FailFrom(Op op, int nth, int errorNumber) {
    S().faults[static_cast<std::size_t>(op)] = Fault{std::max(nth, 0), errorNumber, true};
}

void ClearFaults() {
    S().faults = {};
    // Faulted records a path only while this is empty, so it has to be cleared for the next
    // failure to be noted.
    S().failedPath.clear();
}

std::string FailedPath() {
    return S().failedPath;
}

void ResetState() {
    // The streams are closed by hand because State does not close them; errors are ignored here.
    // The fresh State also forgets the current folders, the faults and the seeded root.
    for (auto& [n, f] : S().files) {
        if (f.out != nullptr) {
            std::fclose(f.out);
        }
    }
    S() = State{};
}

} // namespace platform::fs
