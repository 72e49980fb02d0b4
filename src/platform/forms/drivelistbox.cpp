/*
 * Fills a drop-down list with the drive letters that exist and keeps one of them chosen. The rows
 * are lower-case texts such as "c:", and lookups go by that text rather than by a stored index.
 * Signals are blocked while the list is filled, so onChange reports later choices by the user or
 * by code, not rebuilding.
 */
#include "platform/forms/drivelistbox.h"

#include "platform/fs.h"
#include "vbrt/error.h"

#include <cctype>

namespace platform::forms {

DriveListBox::DriveListBox(QWidget* container, const QString& name, int index)
    : ComboBox(container, name, index, vbComboDropdownList) {
    Refresh();
    // The current drive is chosen at the start.
    std::string current = fs::CurDir();
    if (!current.empty()) {
        QSignalBlocker block(this);
        int found = findText(QString(QChar(std::tolower(current[0]))) + ":", Qt::MatchFixedString);
        // A current drive that is not in the list falls back to the first row.
        setCurrentIndex(found < 0 ? 0 : found);
    }
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (onChange) {
            onChange();
        }
    });
}

std::vector<std::string> DriveListBox::Drives() {
    std::vector<std::string> drives;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::string root = std::string(1, letter) + ":\\";
        try {
            if (fs::DirExists(root)) {
                // A letter counts if its root folder exists; an error raised for one letter skips
                // it and the search goes on.
                drives.push_back(std::string(1, letter) + ":");
            }
        } catch (const vbrt::VbError&) {
            // not mapped
        }
    }
    return drives;
}

void DriveListBox::Refresh() {
    QSignalBlocker block(this);
    // Must be read before clear, which loses it. If that drive has gone, the index becomes -1 and
    // nothing is chosen.
    std::string chosen = Text();
    clear();
    for (const std::string& drive : Drives()) {
        addItem(QString::fromStdString(drive));
    }
    int found = findText(QString::fromStdString(chosen), Qt::MatchFixedString);
    setCurrentIndex(found);
}

void DriveListBox::SetDrive(const std::string& drive) {
    if (drive.empty() || !std::isalpha(static_cast<unsigned char>(drive[0]))) {
        vbrt::Raise(68, "Device unavailable");
    }
    // Only the first letter matters: "C:\Docs" chooses "c:".
    QString wanted = QString(QChar(std::tolower(static_cast<unsigned char>(drive[0])))) + ":";
    int found = findText(wanted, Qt::MatchFixedString);
    if (found < 0) {
        vbrt::Raise(68, "Device unavailable");
    }
    setCurrentIndex(found);
}

} // namespace platform::forms
