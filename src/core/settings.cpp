#include "core/settings.h"

#include "platform/fs.h"
#include "platform/profile.h"
#include "vbrt/error.h"
#include "vbrt/modulestate.h"
#include "vbrt/runtime.h"
#include "vbrt/strings.h"

#include <algorithm>
#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace core {

namespace {

namespace fs = platform::fs;

const char kConfiguration[] = "Configuration";
const char kLanguage[] = "LanguageSendkeys";
const char kKeywords[] = "DocumentationKeyWords";

void Show(const std::string& text, int flags, const std::string& title) {
    // Calling an empty std::function throws, hence the test.
    if (Settings().showMessage) {
        Settings().showMessage(text, flags, title);
    }
}

// Without a zero byte, find gives npos and substr returns the whole buffer.
std::string BeforeZero(const std::string& buffer) {
    return buffer.substr(0, buffer.find('\0'));
}

std::string TemplateFile() {
    // The fallback lets an install find its template even before the program's directory has been
    // set.
    std::string dir = vbrt::App().Path.empty() ? fs::ProgramDir() : vbrt::App().Path;
    return dir + "\\MendWrit.ini";
}

// The key of a settings line: the text before "=", without surrounding blanks, upper case.
std::string LineKey(const std::string& line) {
    // For example "  left = 1" gives "LEFT", while "; Left=3" gives "; LEFT" and "[Left=9]" gives
    // "[LEFT", so comments and section lines never match a plain key.
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
        return "";
    }
    std::string k = line.substr(0, eq);
    std::size_t from = k.find_first_not_of(" \t");
    if (from == std::string::npos) {
        return "";
    }
    return vbrt::UCase(k.substr(from, k.find_last_not_of(" \t") - from + 1));
}

// Val takes the leading number and gives 0 for empty text; CInt rounds halves to the even
// neighbour (2.5 to 2, 3.5 to 4) and raises error 6 beyond 16 bits.
vbrt::Integer ReadNumber(const char* key) {
    return vbrt::CInt(vbrt::Val(ReadIniValue(kConfiguration, key)));
}

// A stored position in the 16-bit range: a file written on a wider screen (Left=40000) gives
// the nearest value that fits rather than an overflow.
vbrt::Integer ReadPosition(const char* key) {
    const double value = vbrt::Val(ReadIniValue(kConfiguration, key));
    return vbrt::CInt(std::clamp(value, -32768.0, 32767.0));
}

} // namespace

SettingsState& Settings() {
    return vbrt::ModuleState<SettingsState>();
}

std::string FixedName(const std::string& value) {
    // "Ann Smith" has 9 characters and gets 21 blanks; a longer value loses its tail.
    std::string s = value.substr(0, std::min(value.size(), kNameLength));
    s.resize(kNameLength, ' ');
    return s;
}

std::string AccountUserName() {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr) {
        // Copied into a string because getpwuid's result lives in storage that a later call may
        // overwrite. "Ann Smith,Room 1" gives "Ann Smith"; without a comma the whole field counts.
        std::string full = pw->pw_gecos != nullptr ? pw->pw_gecos : "";
        full = vbrt::Trim(full.substr(0, full.find(',')));
        if (!full.empty()) {
            return full;
        }
        if (pw->pw_name != nullptr && *pw->pw_name != '\0') {
            return pw->pw_name;
        }
    }
    // Reached only when the account has no entry, or an entry with neither a full name nor a login
    // name.
    for (const char* var : {"LOGNAME", "USER"}) {
        if (const char* v = std::getenv(var); v != nullptr && *v != '\0') {
            return v;
        }
    }
    return "";
}

// Before GetWindowsDir has run, gWinDir is empty and the path would lack its directory.
std::string SettingsFile() {
    return Settings().gWinDir + "\\mendwrit.ini";
}

void GetWindowsDir() {
    std::string buffer(144, ' ');
    platform::profile::GetWindowsDirectory(buffer);
    Settings().gWinDir = BeforeZero(buffer);
}

std::string ReadIniValue(const std::string& section, const std::string& key) {
    // The blanks are room for the call to write into; what stands before the zero byte is the
    // value.
    std::string buffer(255, ' ');
    platform::profile::GetPrivateProfileString(section, key, "", buffer, SettingsFile());
    return BeforeZero(buffer);
}

bool InstallIniFile() {
    const std::string target = SettingsFile();
    try {
        // Nothing is touched unless the template can be read.
        std::string bytes = fs::ReadFileBytes(TemplateFile());
        // The replaced file is kept as mendwrit.bak, together with the write.
        fs::ReplaceFilesWithBackups(
            {{target, bytes,
              fs::FileExists(target) ? Settings().gWinDir + "\\mendwrit.bak" : std::string()}});
    } catch (const vbrt::VbError& e) {
        // The error's description names the file that failed.
        Show(
            "Mendwright can't write it's INI file to your\nWindows Directory.  Please clear up the "
            "\nproblem and reexecute Mendwright.\n" +
                std::string(e.description()),
            16, "Mendwright Initialization Error");
        return false;
    }
    Show("Mendwright has successfully written it's INI\nfile and registered itself with Visual "
         "Basic.  \nMendwright will now load automatically when\nyou execute Visual Basic.",
         64, "Mendwright Initialized");
    return true;
}

void UpdateIniFile(const std::string& /*section*/, const std::string& key, const std::string& left,
                   const std::string& top) {
    if (Settings().yield) {
        Settings().yield();
    }
    std::string text;
    try {
        text = fs::ReadFileBytes(SettingsFile());
    } catch (const vbrt::VbError&) {
        Show("cant open mendwrit.ini", 0, "");
        return;
    }
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        std::size_t next;
        if (stop == std::string::npos) {
            stop = text.size();
            next = stop;
        } else {
            next = (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n')
                       ? stop + 2
                       : stop + 1;
        }
        std::string line = text.substr(pos, stop - pos);
        pos = next;
        if (key == "Left") {
            std::string lineKey = LineKey(line);
            if (lineKey == "LEFT") {
                line = "Left=" + left;
            } else if (lineKey == "TOP") {
                line = "Top=" + top;
            }
        }
        out += line;
        out += "\r\n";
    }
    try {
        fs::ReplaceFileSafely(SettingsFile(), out);
    } catch (const vbrt::VbError& e) {
        // The new text goes through a temporary file beside the settings file; what failed is
        // the settings file's rewrite.
        Show("cant open mendwrit.ini\n" + std::string(e.description()), 0, "");
    }
}

void ReadConfiguration() {
    SettingsState& s = Settings();
    s.gToolbarLeft = ReadPosition("Left");
    s.gToolbarTop = ReadPosition("Top");
    // Unlike the two positions this number is not clamped, so 32768 raises error 6, after the
    // positions have already been stored.
    s.gTabSize = ReadNumber("TabSize");
}

void LoadUserNames() {
    SettingsState& s = Settings();
    std::string user = ReadIniValue(kConfiguration, "UserName");
    // A value of blanks counts as missing too. The company name has no such fallback and becomes
    // 30 blanks.
    if (vbrt::Trim(user).empty()) {
        user = AccountUserName();
    }
    s.gUserName = FixedName(user);
    s.gCompanyName = FixedName(ReadIniValue(kConfiguration, "CompanyName"));
}

void ReadKeystrokesAndKeywords() {
    SettingsState& s = Settings();
    struct Entry {
        const char* section;
        const char* key;
        std::string* value;
    } const entries[] = {
        {kLanguage, "VBDesignName", &s.gVBDesignName},
        {kLanguage, "VBBreakName", &s.gVBBreakName},
        {kLanguage, "FileSave", &s.gKeyFileSave},
        {kLanguage, "FileRemove", &s.gKeyFileRemove},
        {kLanguage, "FilePrint", &s.gKeyFilePrint},
        {kLanguage, "ViewProject", &s.gKeyViewProject},
        {kLanguage, "ViewToolbox", &s.gKeyViewToolbox},
        {kLanguage, "CopyToClipboard", &s.gKeyCopy},
        {kLanguage, "CutToClipboard", &s.gKeyCut},
        {kLanguage, "PasteFromClipboard", &s.gKeyPaste},
        {kLanguage, "EditFind", &s.gKeyEditFind},
        {kLanguage, "ViewCode", &s.gKeyViewCode},
        {kLanguage, "ViewForm", &s.gKeyViewForm},
        {kLanguage, "LastProcedure", &s.gKeyLastProcedure},
        {kLanguage, "CloseWindows", &s.gKeyCloseWindows},
        {kKeywords, "Copyright", &s.gDocCopyright},
        {kKeywords, "Parameters", &s.gDocParameters},
        {kKeywords, "Returns", &s.gDocReturns},
        {kKeywords, "Name", &s.gDocName},
        {kKeywords, "Purpose", &s.gDocPurpose},
        {kKeywords, "Author", &s.gDocAuthor},
        {kKeywords, "DateCreated", &s.gDocDateCreated},
    };
    // The pointers lead into the shared state, so a missing key overwrites an earlier value with
    // "". A new string setting needs a field and a row here.
    for (const Entry& e : entries) {
        *e.value = ReadIniValue(e.section, e.key);
    }
}

void ReadAllSettings() {
    // An overflow raised here leaves the names and strings unread.
    ReadConfiguration();
    LoadUserNames();
    ReadKeystrokesAndKeywords();
}

} // namespace core
