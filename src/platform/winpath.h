#pragma once

#include <QDir>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

// Windows paths for the windows that show files (file dialogs, help).
namespace platform::winpath {

// Drive C: is the program's root, Z: the Linux root.
inline std::string CRoot() {
    const char* root = std::getenv("MENDWRIGHT_ROOT");
    return root && *root ? root : QDir::homePath().toStdString() + "/.local/share/mendwright/c";
}

inline std::string ToLinux(const std::string& windowsPath) {
    std::string p = windowsPath;
    std::replace(p.begin(), p.end(), '\\', '/');
    if (p.size() >= 2 && p[1] == ':') {
        const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
        p = (drive == 'C' ? CRoot() : std::string()) + p.substr(2);
    }
    return p.empty() ? "/" : p;
}

inline std::string ToWindows(const std::string& linuxPath) {
    const std::string root = CRoot();
    std::string p = linuxPath.compare(0, root.size(), root) == 0
                        ? "C:" + linuxPath.substr(root.size())
                        : "Z:" + linuxPath;
    std::replace(p.begin(), p.end(), '/', '\\');
    return p.size() == 2 ? p + "\\" : p;
}

} // namespace platform::winpath
