// Feeds arbitrary bytes as a profile file to the readers and the writer.
#include "core/settings.h"
#include "platform/fs.h"
#include "platform/profile.h"
#include "vbrt/error.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace profile = platform::profile;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dir = std::string(base) + "/mw-fuzz-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr) {
        std::abort();
    }
    ::setenv("MENDWRIGHT_ROOT", (dir + "/c").c_str(), 1);
    ::setenv("MENDWRIGHT_DATA", dir.c_str(), 1); // nothing to seed
    core::GetWindowsDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::fs::ReplaceFileSafely("C:\\WINDOWS\\fuzz.ini", bytes);

    // Names come from the input too, so that present sections and keys are hit.
    std::string section = "Configuration";
    std::string key = "Left";
    if (std::size_t open = bytes.find('['); open != std::string::npos) {
        section = bytes.substr(open + 1, bytes.find(']', open) - open - 1);
    }
    if (std::size_t eq = bytes.rfind('='); eq != std::string::npos && eq > 0) {
        std::size_t start = bytes.find_last_of("\r\n", eq - 1);
        key = bytes.substr(start == std::string::npos ? 0 : start + 1,
                           eq - (start == std::string::npos ? 0 : start + 1));
    }
    for (std::size_t n : {0u, 1u, 2u, 255u}) {
        std::string value = profile::GetPrivateProfileString(section, key, "dflt", n, "fuzz.ini");
        if (n > 0 && value.size() >= n) {
            std::abort();
        }
    }
    std::string buffer(16, ' ');
    profile::GetPrivateProfileString(section, key, "", buffer, "FUZZ.INI");

    if (profile::WritePrivateProfileString(section, key, "v=1", "fuzz.ini") &&
        profile::GetPrivateProfileString(section, key, "", 255, "fuzz.ini") != "v=1") {
        std::abort();
    }

    // The settings store over the same bytes: reading every setting and the position rewrite.
    platform::fs::ReplaceFileSafely(core::SettingsFile(), bytes);
    try {
        core::ReadAllSettings();
    } catch (const vbrt::VbError& e) {
        if (e.number() != 6) {
            std::abort();
        }
    }
    core::UpdateIniFile("Configuration", "Left", "00001", "00002");
    return 0;
}
