/*
 * Gives the fuzz targets a throwaway drive root, an application that needs no display, and helpers
 * that split, normalise and compare text. Messages from scripted dialogs gather in one list, which
 * the handler set by StartApplication fills and TakeMessages empties. A broken property ends in
 * abort, which the fuzzer reports as a crash. The line comparison is built on Lines, so CR LF and
 * a lone LF count as the same line end.
 */
#include "fuzzsupport.h"

#include "platform/dialogs.h"
#include "platform/launch.h"
#include "platform/printer.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace fuzz {

namespace {
// The list is created on first use and lives as long as the process, so the dialog handler can
// append to it at any time.
std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}
} // namespace

std::string UseTempRoot() {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string dir = std::string(base) + "/mw-fuzz-XXXXXX";
    // mkdtemp overwrites the X characters inside dir, so from here on dir holds the real folder
    // name.
    if (::mkdtemp(dir.data()) == nullptr) {
        std::abort();
    }
    ::setenv("MENDWRIGHT_ROOT", (dir + "/c").c_str(), 1);
    return dir;
}

void StartApplication() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps references to argc and argv, so they are static and outlive this call.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    platform::dialogs::UseScript([](const std::string& message) { Shown().push_back(message); });
    platform::launch::RecordOnly();
    platform::printer::UseRecording();
}

std::vector<std::string> TakeMessages() {
    std::vector<std::string> out;
    out.swap(Shown());
    return out;
}

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

void Check(bool ok, const char* what, const std::vector<std::string>& messages) {
    if (!ok) {
        for (const std::string& m : messages) {
            std::fprintf(stderr, "message: %s\n", m.c_str());
        }
    }
    Check(ok, what);
}

std::vector<std::string> Parts(std::string_view input, std::size_t n) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With n = 2, the input a NUL b NUL c gives "a" and "b NUL c": the last part keeps its NULs.
    while (parts.size() + 1 < n) {
        std::size_t nul = input.find('\0', start);
        if (nul == std::string_view::npos) {
            break;
        }
        parts.emplace_back(input.substr(start, nul - start));
        start = nul + 1;
    }
    parts.emplace_back(input.substr(start));
    parts.resize(n);
    return parts;
}

std::string AsSelection(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += c;
        }
    }
    return out;
}

bool HasLoneCr(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        // The test end > start keeps an empty line from looking at the character before it.
        std::size_t cut = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.emplace_back(text.substr(start, cut - start));
        start = lf == std::string_view::npos ? text.size() : lf + 1;
    }
    return lines;
}

bool KeepsLinesOutside(std::string_view before, std::string_view after, std::size_t first,
                       std::size_t last) {
    std::vector<std::string> a = Lines(before);
    std::vector<std::string> b = Lines(after);
    std::size_t j = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i >= first && i < last) {
            continue;
        }
        // j never moves back, so a line that occurs twice in before must occur twice in after.
        while (j < b.size() && b[j] != a[i]) {
            ++j;
        }
        if (j == b.size()) {
            return false;
        }
        ++j;
    }
    return true;
}

} // namespace fuzz
