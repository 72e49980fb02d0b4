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

// A form of command buttons in rows of five, with a Click procedure for every clickEvery-th.
inline std::string ButtonFormText(const std::string& name, int controls, int clickEvery) {
    std::string s = "VERSION 4.00\r\nBegin VB.Form " + name +
                    " \r\n   Caption         =   \"Generated\"\r\n"
                    "   ClientHeight    =   6000\r\n   ClientWidth     =   8000\r\n";
    for (int c = 0; c < controls; ++c) {
        const std::string n = std::to_string(c);
        s += "   Begin VB.CommandButton cmd" + n + " \r\n      Caption         =   \"Button " + n +
             "\"\r\n      Height          =   375\r\n      Left            =   " +
             std::to_string(120 + (c % 5) * 1500) + "\r\n      TabIndex        =   " + n +
             "\r\n      Top             =   " + std::to_string(120 + (c / 5) * 450) +
             "\r\n      Width           =   1335\r\n   End\r\n";
    }
    s += "End\r\nAttribute VB_Name = \"" + name + "\"\r\nOption Explicit\r\n";
    for (int c = 0; c < controls; c += clickEvery) {
        s += "\r\nPrivate Sub cmd" + std::to_string(c) + "_Click()\r\n    Caption = \"" +
             std::to_string(c) + "\"\r\nEnd Sub\r\n";
    }
    return s;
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
