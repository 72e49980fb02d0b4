/*
 * Reads the add-in list from VB.INI, creates the entries marked "1" through the class registry,
 * and holds the connected objects until they are disconnected. ListedAddIns feeds ConnectListed,
 * which fills connected_, and DisconnectAll empties it in reverse order. A VbError from one add-in
 * does not keep the others from being connected or disconnected.
 */
#include "ide/ui/addinhost.h"

#include "ide/textutil.h"
#include "platform/fs.h"
#include "platform/profile.h"
#include "vbrt/error.h"

namespace ide {

namespace {} // namespace

std::string AddInSection() {
#ifdef MW16
    return "Add-Ins16";
#else
    return "Add-Ins32";
#endif
}

std::vector<std::pair<std::string, std::string>> ListedAddIns() {
    const std::string file = "VB.INI";
    std::string bytes;
    try {
        bytes = platform::fs::ReadFileBytes(platform::profile::ProfilePath(file));
    } catch (const vbrt::VbError&) {
        return {}; // no settings file: no add-ins
    }
    // The key names of the section; their values as the profile routines read them.
    std::vector<std::string> keys;
    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        std::string line =
            bytes.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        start = lf == std::string::npos ? bytes.size() : lf + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::string t = std::string(TrimWhite(line));
        if (!t.empty() && t[0] == '[') {
            size_t close = t.find(']');
            // For "[Add-Ins32]" close is 10, so substr(1, 9) takes the name between the brackets.
            // A header without "]" ends the current section.
            inSection =
                close != std::string::npos &&
                EqualsNoCase(std::string(TrimWhite(t.substr(1, close - 1))), AddInSection());
            continue;
        }
        size_t eq = t.find('=');
        // t[0] is read only once "=" was found, so t cannot be empty there.
        if (!inSection || eq == std::string::npos || t[0] == ';') {
            continue;
        }
        std::string key = std::string(TrimWhite(t.substr(0, eq)));
        // Starting from key.empty() drops a line such as "=1". Of keys that differ only in letter
        // case, the first spelling is kept.
        bool seen = key.empty();
        for (const std::string& k : keys) {
            seen = seen || EqualsNoCase(k, key);
        }
        if (!seen) {
            keys.push_back(key);
        }
    }
    std::vector<std::pair<std::string, std::string>> listed;
    for (const std::string& key : keys) {
        listed.emplace_back(
            key, platform::profile::GetPrivateProfileString(AddInSection(), key, "", 256, file));
    }
    return listed;
}

AddInHost::AddInHost(std::shared_ptr<Application> application)
    : application_(std::move(application)) {}

std::vector<std::string> AddInHost::ConnectListed(const ClassRegistry& classes) {
    std::vector<std::string> messages;
    for (const auto& [progId, value] : ListedAddIns()) {
        if (value != "1") {
            continue;
        }
        try {
            std::shared_ptr<AddInObject> object = classes.Create(progId);
            object->ConnectAddIn(application_);
            // Reached only after ConnectAddIn has returned, so an add-in that failed to connect
            // never gets a DisconnectAddIn.
            connected_.emplace_back(progId, object);
        } catch (const vbrt::VbError& e) {
            messages.push_back("The add-in \"" + progId +
                               "\" could not be loaded: " + e.description());
        }
    }
    return messages;
}

void AddInHost::DisconnectAll(std::int16_t mode) {
    // The list is moved out before the calls, so connected_ is already empty while the add-ins
    // run: a nested DisconnectAll finds nothing to do.
    auto connected = std::move(connected_);
    connected_.clear();
    for (auto it = connected.rbegin(); it != connected.rend(); ++it) {
        // DisconnectAddIn takes its mode by reference; a new copy for each add-in keeps a change
        // made by one from reaching the next.
        std::int16_t m = mode;
        try {
            it->second->DisconnectAddIn(m);
        } catch (const vbrt::VbError&) {
        }
    }
}

std::vector<std::string> AddInHost::Connected() const {
    std::vector<std::string> ids;
    for (const auto& c : connected_) {
        ids.push_back(c.first);
    }
    return ids;
}

} // namespace ide
