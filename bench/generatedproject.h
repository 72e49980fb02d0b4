#pragma once

// Generated projects on drive C: for the environment's benchmarks.

#include "platform/fs.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

// Drive C: is a folder of that name in the system's temporary folder (set once a program).
inline void UseBenchRoot(const char* name) {
    static const std::string root = [name] {
        auto dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(dir);
        setenv("MENDWRIGHT_ROOT", dir.c_str(), 1);
        return dir.string();
    }();
}

// Writes forms frmGen0 ... into folder (a Windows path on drive C:) with formText(name) as
// each file's text, and a project naming them; returns the project's path.
template <class FormText>
std::string WriteProject(const std::string& folder, int forms, FormText formText) {
    std::string vbp;
    if (!platform::fs::DirExists(folder)) {
        platform::fs::MkDir(folder);
    }
    for (int f = 0; f < forms; ++f) {
        const std::string name = "frmGen" + std::to_string(f);
        platform::fs::WriteFileBytes(folder + "\\" + name + ".frm", formText(name));
        vbp += "Form=" + name + ".frm\r\n";
    }
    vbp += "Name=\"Bench\"\r\n";
    platform::fs::WriteFileBytes(folder + "\\Bench.vbp", vbp);
    return folder + "\\Bench.vbp";
}

} // namespace bench
