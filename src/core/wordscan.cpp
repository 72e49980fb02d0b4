/*
 * Takes the next word off the front of a text, the three functions differing only in their
 * character set and in where an error goes. Guarded runs the scan for all of them and returns ""
 * on failure, so a caller cannot tell an error from a text without words by the result alone.
 */
#include "core/wordscan.h"

#include "core/stringlib.h"
#include "vbrt/error.h"

#include <new>

namespace core {
namespace {

const CharSet& CodeWordChars() {
    static const CharSet set = [] {
        CharSet s;
        for (int c = 0; c < 256; ++c) {
            // Plain ranges, so the locale has no say and accented letters end a word.
            s[static_cast<std::size_t>(c)] =
                (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        }
        for (char c : std::string_view("_!'\".")) {
            s[static_cast<unsigned char>(c)] = true;
        }
        return s;
    }();
    return set;
}

const CharSet& NonBlanks() {
    // Everything but the blank, so line ends belong to the word as tabs do.
    static const CharSet set = ~CharSet().set(' ');
    return set;
}

// Runs the scan; a failure goes to report (number, description) and gives "".
template <class Report>
std::string Guarded(std::string& text, const CharSet& chars, Report report) {
    try {
        return TakeToken(text, chars);
    } catch (const vbrt::VbError& e) {
        report(e.number(), e.description());
    } catch (const std::bad_alloc&) {
        report(7, vbrt::ErrorDescription(7));
    }
    return {};
}

void CriticalBox(int, const std::string& description) {
    // With no message hook installed the error passes silently.
    if (StringLib().criticalMessage) {
        StringLib().criticalMessage(description, "Mendwright Error");
    }
}

} // namespace

std::string GetNextCodeWord(std::string& text) {
    return Guarded(text, CodeWordChars(), CriticalBox);
}

std::string GetNextVBWord(std::string& text) {
    return Guarded(text, CodeWordChars(), [](int number, const std::string& description) {
        if (StringLib().systemError) {
            StringLib().systemError(number, description, "GetNextVBWord");
        }
    });
}

std::string GetNextSpaceWord(std::string& text) {
    return Guarded(text, NonBlanks(), CriticalBox);
}

} // namespace core
