#pragma once

// Windows paths and files over Linux.
//
// Drive C: is the program's root ($MENDWRIGHT_ROOT, by default mendwright/c under
// $XDG_DATA_HOME or ~/.local/share); it holds WINDOWS\ (the Windows directory) and
// MENDWRIT\ (the program's own directory, seeded from the build's data files on first use).
// Drive Z: is the Linux root "/". Every path component is looked up without regard to
// letter case; an exact match wins, and a new file keeps the case it is given.
//
// Failures throw vbrt::VbError with the language's error numbers; the description names
// the Windows path concerned.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform::fs {

// Error numbers of the language raised here.
constexpr int kBadFileName = 52;   // bad file name or number
constexpr int kFileNotFound = 53;  // file not found
constexpr int kAlreadyOpen = 55;   // file already open
constexpr int kDeviceIO = 57;      // device I/O error
constexpr int kAlreadyExists = 58; // file already exists
constexpr int kDiskFull = 61;      // disk full
constexpr int kPastEnd = 62;       // input past end of file
constexpr int kAccess = 75;        // path/file access error
constexpr int kPathNotFound = 76;  // path not found

// File attributes (GetAttr, Dir).
constexpr int vbNormal = 0;
constexpr int vbReadOnly = 1;
constexpr int vbHidden = 2;
constexpr int vbSystem = 4;
constexpr int vbDirectory = 16;

// ---- Drive map -------------------------------------------------------------------------

// Linux folder of drive C: (not created).
std::string RootDir();
// Folder of the build's data files: $MENDWRIGHT_DATA, else the source tree's data/.
std::string DataDir();
// "C:\WINDOWS" and "C:\MENDWRIT" (the program's directory), both created and seeded.
std::string WindowsDir();
std::string ProgramDir();

// The absolute Windows form of a path ("..\a" from C:\X\Y gives "C:\X\a"), case as given.
std::string FullPath(const std::string& path);
// The Linux path of a Windows path: existing components take their case on disk, the
// rest stay as given. Raises 76 for a drive that is not mapped, 52 for a bad name.
std::string ToLinux(const std::string& path);
// The Windows path of a Linux path (relative paths start at the process's directory).
std::string ToWindows(const std::string& linuxPath);

// ---- Folders and names -----------------------------------------------------------------

bool Exists(const std::string& path); // file or folder
bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
int GetAttr(const std::string& path);
std::size_t FileLen(const std::string& path);

// Dir: the first name matching the pattern (folder part plus a name with * and ?;
// "*.frm;*.bas" lists several), "" when none. Dir() gives the next match of the last
// pattern. Normal files are always listed (read-only ones too), folders only with
// vbDirectory, hidden entries (names starting with ".") only with vbHidden; "." and ".."
// are never listed. Names come in case-insensitive order.
std::string Dir(const std::string& pattern, int attributes = vbNormal);
std::string Dir();
// Every match at once, in the same order.
std::vector<std::string> DirList(const std::string& pattern, int attributes = vbNormal);

void Kill(const std::string& pattern); // deletes the matching files; none gives 53
void FileCopy(const std::string& source, const std::string& target);
void Name(const std::string& oldPath, const std::string& newPath); // 58 when target exists
void MkDir(const std::string& path);
void ChDir(const std::string& path);
void ChDrive(const std::string& drive);
std::string CurDir(const std::string& drive = "");

// ---- Whole files -----------------------------------------------------------------------

std::string ReadFileBytes(const std::string& path);
// Reads a regular file of at most limit bytes; a folder, device, FIFO or bigger file raises 75
// naming it, without waiting on it or reading it whole.
std::string ReadRegularFile(const std::string& path, std::size_t limit);
// Writes the bytes to a temporary file in the same folder, flushes it to disk (fsync), renames
// it over the target and flushes the folder; on any failure the target is untouched and the
// temporary removed.
void ReplaceFileSafely(const std::string& path, const std::string& bytes);

// One file of a rewrite of several: its path, its new bytes and, when backup is not "", the
// file that is to hold its old bytes afterwards (kept as it was when path did not exist).
struct Replacement {
    std::string path;
    std::string bytes;
    std::string backup;
};
// Replaces several files together (a form and its companion, with their backups): every new
// text goes to a flushed temporary file beside its target first; then each old file is kept
// under a temporary name in its folder and the new one renamed into place; once all are in
// place the old ones are dropped (or become the backups, by rename). On any failure the steps
// are undone by rename, never by writing bytes again: every target and backup keeps its old
// bytes (a file that did not exist stays absent) and no temporary file is left.
void ReplaceFilesWithBackups(const std::vector<Replacement>& files);
void ReplaceFilesSafely(const std::vector<std::pair<std::string, std::string>>& files);
inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    ReplaceFileSafely(path, bytes);
}

// ---- Folders read file by file ---------------------------------------------------------

// A folder looked up once: its files are opened relative to it, so reading many files of one
// folder costs no lookup of the folder's path per file. Raises 76 when the path names no
// folder, 75 when it cannot be read.
class Folder {
public:
    explicit Folder(const std::string& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The folder's full Windows path.
    const std::string& Path() const { return path_; }
    // The bytes of the regular file of that name in the folder (any letter case; an exact
    // match wins), as ReadFileBytes reads them; what is no regular file raises 75 unread.
    std::string ReadFile(const std::string& name) const;

private:
    std::string path_;
    int fd_ = -1;
    mutable std::vector<std::string> names_; // on disk, read at the first inexact name
    mutable bool listed_ = false;
};

// ---- Sequential files by number --------------------------------------------------------

enum class Mode { Input, Output, Append };

int FreeFile();
void Open(const std::string& path, Mode mode, int fileNumber);
// Reads up to the next CR LF, lone LF or lone CR; the line end is not returned.
std::string LineInput(int fileNumber);
// Reads count bytes (Input$); fewer remaining gives 62.
std::string Input(std::size_t count, int fileNumber);
// Writes the text and, unless told otherwise, CR LF.
void Print(int fileNumber, const std::string& text, bool newLine = true);
bool Eof(int fileNumber);
std::size_t Lof(int fileNumber);
std::size_t Seek(int fileNumber); // 1-based position of the next byte
void Seek(int fileNumber, std::size_t position);
void Close(int fileNumber);
void Close(); // every open file

// ---- Test support ----------------------------------------------------------------------

// The steps that faults can make fail: opening (or creating) a file, writing its bytes,
// renaming, copying (a file copy, or the copy a backup is made of), deleting, closing or
// flushing a written file, syncing it to disk, and a short write (part of the bytes stored,
// then the failure, as when a disk fills up midway).
enum class Op { Open, Write, Rename, Copy, Delete, Close, Sync, ShortWrite };

// The nth operation of that kind from now on (1 = the next one) fails with the given error
// number (0: the operation's usual one: 57 for a write, close or sync, 61 for a short write,
// else 75). FailNth fails that one operation; FailFrom fails it and every later one of its
// kind, for good, until ClearFaults (a full disk stays full: FailFrom(Op::Write, 1,
// kDiskFull)).
void FailNth(Op op, int nth, int errorNumber = 0);
void FailFrom(Op op, int nth, int errorNumber = 0);
void ClearFaults();
// The path of the first operation that a fault made fail; "" while none did (since
// ClearFaults).
std::string FailedPath();
// Closes every file and forgets current folders, the Dir listing, faults and seeding.
void ResetState();

} // namespace platform::fs
