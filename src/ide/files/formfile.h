#pragma once

#include "ide/component.h"

#include <memory>
#include <string>
#include <vector>

namespace ide {

// Reads a form file (bytes, CR LF or LF lines). fileName names the file in messages; each
// message is "<fileName>(<line>): <text>". The component comes back with as much as could be
// read; incomplete is set when anything was wrong. The .frx bytes are not read here.
// librariesListed: the project names the libraries of custom controls (its Object= lines, as
// older versions list them for every form), or the form is read without a project; custom
// controls are then taken as they stand where the form itself has no Object line.
std::unique_ptr<Component> ReadFormFile(const std::string& bytes, const std::string& fileName,
                                        std::vector<std::string>& messages,
                                        bool librariesListed = false);
// The form file's bytes, CR LF lines; blocks written anew take the file's own style of class
// names ("Begin CommandButton" in the oldest files).
std::string WriteFormFile(const Component& form);

// One control block (with its nested blocks) as a form file writes it, at the given depth.
std::string WriteControlBlock(const DesignControl& control, int depth);
// Reads control blocks as WriteControlBlock writes them; error 380 when the text is no block.
std::vector<std::shared_ptr<DesignControl>> ReadControlBlocks(const std::string& text,
                                                              bool customAllowed);

} // namespace ide
