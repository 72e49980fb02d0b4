/*
 * Maps drive C: onto a fresh temporary folder by pointing MENDWRIGHT_ROOT at it, and puts the old
 * value back at the end. The variable belongs to the whole process, so two roots alive at once
 * must end in reverse order. The file helpers find their place on the disk through native().
 */
#include "testsupport/temp_root.h"

#include "platform/fs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace stdfs = std::filesystem;

TempRoot::TempRoot() {
    // mkdtemp fills in the X characters in place, so it needs a writable buffer.
    std::string pattern = (stdfs::temp_directory_path() / "mw-root-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary root");
    }
    top_ = pattern;
    root_ = top_ + "/c";
    if (const char* r = std::getenv("MENDWRIGHT_ROOT")) {
        hadRoot_ = true;
        // Copied, because the pointer from getenv may not survive setenv.
        savedRoot_ = r;
    }
    ::setenv("MENDWRIGHT_ROOT", root_.c_str(), 1);
    // Comes after the variable is set, so that the file layer starts afresh on the new root.
    platform::fs::ResetState();
    platform::fs::WindowsDir(); // seeds C:\WINDOWS and C:\MENDWRIT
}

TempRoot::~TempRoot() {
    platform::fs::ResetState();
    if (hadRoot_) {
        ::setenv("MENDWRIGHT_ROOT", savedRoot_.c_str(), 1);
    } else {
        ::unsetenv("MENDWRIGHT_ROOT");
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    stdfs::remove_all(top_, ec);
}

std::string TempRoot::native(const std::string& winPath) const {
    std::string rest = winPath;
    if (rest.size() >= 2 && rest[1] == ':') {
        rest = rest.substr(2);
    }
    for (char& c : rest) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (rest.empty() || rest[0] != '/') {
        rest = "/" + rest;
    }
    return root_ + rest;
}

void TempRoot::write(const std::string& winPath, const std::string& bytes) const {
    stdfs::path p = native(winPath);
    stdfs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + p.string());
    }
}

std::string TempRoot::read(const std::string& winPath) const {
    std::ifstream in(native(winPath), std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + native(winPath));
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempRoot::exists(const std::string& winPath) const {
    // An error while looking counts as not existing.
    std::error_code ec;
    return stdfs::exists(native(winPath), ec);
}

void TempRoot::copySample() const {
    const stdfs::path sample = stdfs::path(MW_SOURCE_DIR) / "examples" / "sample";
    for (const auto& entry : stdfs::directory_iterator(sample)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        write("C:\\SAMPLE\\" + entry.path().filename().string(), bytes.str());
    }
}

} // namespace testsupport
