#pragma once

#include "ide/component.h"

#include <memory>
#include <string>
#include <vector>

namespace ide {

// The project: its file's lines as read and its components in project order.
class ProjectData {
public:
    std::string path; // full Windows path of the project file; "" while never saved
    bool mak = false; // an older .mak project file listing bare file names

    // One line of the project file; component lines point at their component by its file name
    // as written.
    struct Line {
        std::string raw;           // the line as read
        std::string componentFile; // the file it lists, "" for other lines
    };
    std::vector<Line> lines;
    std::vector<std::shared_ptr<Component>> components;
    bool modified = false;
    bool finalNewline = true;
    // A digest of the project file's bytes as read or last written; 0 while unknown.
    std::size_t onDisk = 0;

    // The Name= value, else the project file's base name, else "Project1".
    std::string Name() const;
    std::shared_ptr<Component> Find(const std::string& name) const; // letter case ignored
};

} // namespace ide
