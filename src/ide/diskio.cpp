#include "ide/diskio.h"

#include "vbrt/error.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace ide::disk {

namespace {

namespace fs = std::filesystem;

// Windows path to a Linux path: Z: is /, C: the program's root; each component found without
// regard to letter case.
fs::path ToLinux(const std::string& path) {
    std::string p = path;
    fs::path base;
    if (p.size() >= 2 && p[1] == ':') {
        char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        if (drive == 'Z') {
            base = "/";
        } else {
            const char* root = std::getenv("MENDWRIGHT_ROOT");
            base = root ? root : "/";
        }
        p = p.substr(2);
    } else {
        base = fs::current_path();
    }
    fs::path out = base;
    std::string part;
    std::vector<std::string> parts;
    for (char c : p) {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    for (const std::string& name : parts) {
        fs::path exact = out / name;
        if (fs::exists(exact)) {
            out = exact;
            continue;
        }
        bool found = false;
        std::error_code ec;
        if (fs::is_directory(out, ec)) {
            for (const auto& entry : fs::directory_iterator(out, ec)) {
                std::string n = entry.path().filename().string();
                if (n.size() == name.size() &&
                    std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) ==
                               std::tolower(static_cast<unsigned char>(b));
                    })) {
                    out = entry.path();
                    found = true;
                    break;
                }
            }
        }
        if (!found)
            out = exact;
    }
    return out;
}

} // namespace

std::string ReadBytes(const std::string& path) {
    fs::path p = ToLinux(path);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        vbrt::Raise(53, "File not found: " + path);
    std::ifstream in(p, std::ios::binary);
    if (!in)
        vbrt::Raise(75, "Path/File access error: " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(ToLinux(path), ec);
}

void WriteSafely(const std::string& path, const std::string& bytes) {
    fs::path target = ToLinux(path);
    fs::path temp = target;
    temp += ".~tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            vbrt::Raise(75, "Path/File access error: " + path);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            vbrt::Raise(75, "Path/File access error: " + path);
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        vbrt::Raise(75, "Path/File access error: " + path);
    }
}

} // namespace ide::disk
