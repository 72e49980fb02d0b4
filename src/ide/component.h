#pragma once

#include "ide/code.h"
#include "ide/codehistory.h"
#include "ide/formdesign.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ide {

enum class ComponentKind { Form, Module, Class };

// A form, module or class of the project.
class Component {
public:
    ComponentKind kind = ComponentKind::Module;
    std::string name; // as its VB_Name attribute gives it
    std::string path; // full Windows path of its file; "" while never saved

    // Modules and classes: the lines ahead of the code (VERSION 1.0 CLASS, BEGIN ... END,
    // Attribute lines), as read.
    std::vector<std::string> header;
    Code code;
    CodeHistory history;                // Undo and Redo of the code window's changes
    std::unique_ptr<FormDesign> design; // forms only

    bool modified = false;   // changed since read or saved
    bool incomplete = false; // not read completely: never written
    bool binary = false;     // saved in the binary format (incomplete too)
    // Each file read or written for it (full path, letter case as read): a digest of the bytes
    // it then held, to tell whether another program changed it since.
    std::map<std::string, std::size_t> onDisk;
    bool finalNewline = true; // the file ended with a line end

    bool IsForm() const { return kind == ComponentKind::Form; }
    // "(General)" and the procedure, or the control/"Form" and the event.
    ProcedureOwner OwnerOf(const std::string& procedure) const;
};

} // namespace ide
