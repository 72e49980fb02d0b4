#pragma once

// The settings file mendwrit.ini in the Windows directory and the values read from it.

#include "vbrt/integer.h"

#include <functional>
#include <string>

namespace core {

// Length of the user's name and the company name (fixed-length strings).
constexpr std::size_t kNameLength = 30;

struct SettingsState {
    // Section Configuration.
    vbrt::Integer gToolbarLeft = 0;
    vbrt::Integer gToolbarTop = 0;
    vbrt::Integer gTabSize = 0;
    std::string gUserName = std::string(kNameLength, ' ');
    std::string gCompanyName = std::string(kNameLength, ' ');

    // Section LanguageSendkeys.
    std::string gVBDesignName;
    std::string gVBBreakName;
    std::string gKeyFileSave;
    std::string gKeyFileRemove;
    std::string gKeyFilePrint;
    std::string gKeyViewProject;
    std::string gKeyViewToolbox;
    std::string gKeyCopy;
    std::string gKeyCut;
    std::string gKeyPaste;
    std::string gKeyEditFind;
    std::string gKeyViewCode;
    std::string gKeyViewForm;
    std::string gKeyLastProcedure;
    std::string gKeyCloseWindows;

    // Section DocumentationKeyWords.
    std::string gDocCopyright;
    std::string gDocParameters;
    std::string gDocReturns;
    std::string gDocName;
    std::string gDocPurpose;
    std::string gDocAuthor;
    std::string gDocDateCreated;

    // The Windows directory, without a trailing "\".
    std::string gWinDir;

    // Shows a message box (text, flags, title; "" is the program's title). The add-in core
    // connects it to the dialogs; unconnected, messages go nowhere.
    std::function<void(const std::string& text, int flags, const std::string& title)> showMessage;
    // Yields to the message queue once; connected by the add-in core.
    std::function<void()> yield;
};

SettingsState& Settings();

// The value padded with blanks or cut to the fixed name length.
std::string FixedName(const std::string& value);
// The account's full name (first field of its comment), else its login name.
std::string AccountUserName();

// gWinDir & "\mendwrit.ini".
std::string SettingsFile();

// Sets gWinDir.
void GetWindowsDir();
// The value of a key of the settings file, "" when the key or the file is missing.
std::string ReadIniValue(const std::string& section, const std::string& key);
// Copies the template beside the program over the settings file (a settings file it
// replaces is kept as mendwrit.bak); shows its message either way; true on success.
bool InstallIniFile();
// With key "Left", rewrites the Left and Top lines of the settings file to the two values.
void UpdateIniFile(const std::string& section, const std::string& key, const std::string& left,
                   const std::string& top);

// Reading at connection, in the order the connection needs them:
// Left, Top and TabSize (error 6 for a number outside the 16-bit range);
void ReadConfiguration();
// UserName and CompanyName (an empty UserName gives the account's name);
void LoadUserNames();
// the keystroke and caption strings, then the documentation keywords.
void ReadKeystrokesAndKeywords();
// All three.
void ReadAllSettings();

} // namespace core
