#pragma once

#include "platform/forms/combobox.h"

namespace platform::forms {

// The drive list: the drives of the drive map ("c:", "z:"), as a drop-down list. Drive is the
// chosen one; setting it to a text that begins with a drive letter chooses that drive (error 68
// for one that is not mapped). Change fires when the drive changes.
class DriveListBox : public ComboBox {
public:
    DriveListBox(QWidget* container, const QString& name, int index = -1);

    std::string Drive() const { return Text(); }
    void SetDrive(const std::string& drive);
    // Re-reads the drives.
    void Refresh();

    // The drive letters that are mapped, lower case ("c:", "z:").
    static std::vector<std::string> Drives();
};

} // namespace platform::forms
