/*
 * Finds text in Basic source files and reports each hit with its procedure and its line number
 * there. SearchFiles reads one file at a time and gives its bytes to a FileSearch. Its Next scans
 * the whole buffer with FindFolded, and Track then walks the lines passed over, so that count and
 * procedure are right at the hit. IsFinderHit narrows the hits to definitions or assignments.
 * Matching compares bytes through one case table, built on first use.
 */
#include "editor/codesearch.h"

#include "core/basicline.h"
#include "core/projectline.h"
#include "core/stringlib.h"
#include "editor/sourcefiles.h"
#include "editor/sourcelines.h"
#include "vbrt/strings.h"

#include <array>
#include <cstring>
#include <exception>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace editor {

namespace {

// The runtime's upper case of every byte, and whether a byte's case partners differ from it
// only in bit 0x20 (so that a scan may compare bytes with that bit set).
struct FoldTable {
    // Two bytes are equal for the search when their entries here are equal.
    std::array<unsigned char, 256> upper{};
    // For k it is true, as 0x4B and 0x6B differ only in that bit. For 0x8A it is false: its
    // partner 0x9A gives 0xBA with the bit set, against 0xAA.
    std::array<bool, 256> bit20{};
    FoldTable() {
        for (int b = 0; b < 256; ++b) {
            upper[b] = static_cast<unsigned char>(vbrt::UCaseChar(static_cast<char>(b)));
        }
        // Needs the complete upper table, hence a second loop.
        for (int b = 0; b < 256; ++b) {
            bit20[b] = true;
            for (int x = 0; x < 256; ++x) {
                if (upper[x] == upper[b] && (x | 0x20) != (b | 0x20)) {
                    bit20[b] = false;
                }
            }
        }
    }
};

const FoldTable& Fold() {
    static const FoldTable table;
    return table;
}

bool HasText(std::string_view s, std::string_view part) {
    return FindFolded(s, part) != std::string_view::npos;
}

bool IsSourceName(const std::string& s) {
    return HasText(s, ".frm") || HasText(s, ".bas") || HasText(s, ".prg");
}

// Takes the line by value, because GetNextToken cuts what it reads off the string.
bool IsAssignment(std::string copy, const std::string& findText) {
    while (!vbrt::Trim(copy).empty()) {
        const size_t before = copy.size();
        const std::string token = core::GetNextToken(copy, "._");
        // Nothing was read and nothing was cut off, so another round would be the same; without
        // this return the loop would not end.
        if (token.empty() && copy.size() == before) {
            return false;
        }
        // The token is looked for in findText, not the reverse. With total as the search text,
        // subtotal = 1 is no assignment to it, although the line contains the text.
        if (token.empty() || !HasText(findText, token)) {
            continue;
        }
        // The name is the last thing on the line, as in x = total, so it is read and not assigned.
        if (vbrt::Trim(copy).empty()) {
            return false;
        }
        // The token is used up even when it is not an equals sign; the loop goes on behind it.
        if (core::GetNextToken(copy, "=") == "=") {
            return true;
        }
    }
    return false;
}

} // namespace

size_t FindFolded(std::string_view text, std::string_view find, size_t from) {
    const size_t m = find.size();
    const size_t n = text.size();
    // The first test guards the second: with from beyond n, the unsigned n - from would wrap to a
    // huge value.
    if (from > n || m > n - from) {
        return std::string_view::npos;
    }
    // An empty text is found where the search starts. It must leave here, as the code below reads
    // p[0] and p[m - 1].
    if (m == 0) {
        return from;
    }
    const FoldTable& f = Fold();
    const auto* h = reinterpret_cast<const unsigned char*>(text.data());
    const auto* p = reinterpret_cast<const unsigned char*>(find.data());
    auto matchesAt = [&](size_t i) {
        for (size_t k = 0; k < m; ++k) {
            if (f.upper[h[i + k]] != f.upper[p[k]]) {
                return false;
            }
        }
        return true;
    };
    const size_t last = m - 1;
    size_t i = from;
#if defined(__SSE2__)
    // Candidates where the first and the last byte of find match with bit 0x20 set, 16 at a
    // time; each is then compared in full.
    if (f.bit20[p[0]] && f.bit20[p[last]]) {
        const __m128i bit = _mm_set1_epi8(0x20);
        const __m128i first = _mm_set1_epi8(static_cast<char>(p[0] | 0x20));
        const __m128i lastByte = _mm_set1_epi8(static_cast<char>(p[last] | 0x20));
        // A block tests the 16 starts i to i + 15 and reads up to i + last + 15, which must lie
        // inside the text. With 60 bytes and a find of 12, blocks start at 0, 16 and 32, and the
        // loop below takes over at 48.
        for (; i + last + 16 <= n; i += 16) {
            const __m128i a =
                _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i)), bit);
            const __m128i b =
                _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + last)), bit);
            unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, lastByte))));
            // The lowest set bit is the leftmost candidate, so the first full match is the
            // earliest one. Setting the bit also makes @ and ` look alike, which matchesAt sorts
            // out.
            while (mask != 0) {
                const size_t at = i + static_cast<size_t>(__builtin_ctz(mask));
                if (matchesAt(at)) {
                    return at;
                }
                mask &= mask - 1;
            }
        }
    }
#endif
    // Handles the starts left over by the blocks, or all of them when no block was run.
    const unsigned char up = f.upper[p[0]];
    for (; i + m <= n; ++i) {
        if (f.upper[h[i]] == up && matchesAt(i)) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::vector<std::string> ProjectSourceFiles(const std::string& projectText) {
    std::vector<std::string> names;
    SourceLines in(projectText);
    while (!in.Eof()) {
        const core::ProjectLine line = core::ReadProjectLine(in.Read());
        if (core::IsCodeComponent(line.entry) && !line.file.empty()) {
            names.push_back(line.file);
        }
    }
    return names;
}

std::vector<std::string> DirectorySourceFiles(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& name : names) {
        if (IsSourceName(name)) {
            out.push_back(name);
        }
    }
    return out;
}

std::optional<std::string> FinderProcedure(const std::string& line) {
    if (!core::ReadProcHeader(core::ReadBasicLine(line).code)) {
        return std::nullopt;
    }
    // Without a bracket, as in Sub Main, find gives npos and the whole line is kept. Indentation
    // and words such as Private stay in the result.
    return line.substr(0, line.find('('));
}

bool IsFinderHit(const std::string& line, const std::string& findText, FindType type) {
    if (!HasText(line, findText)) {
        return false;
    }
    switch (type) {
    case FindType::ShowDefinitions:
        // The blank after each word keeps Subtotal from counting as Sub. The word may stand
        // anywhere in the line.
        for (std::string_view w : {"Function ", "Sub ", "Dim ", "Global ", "Const "}) {
            if (HasText(line, w)) {
                return true;
            }
        }
        return false;
    case FindType::ShowAssignments:
        return IsAssignment(line, findText);
    case FindType::AllInstances:
        break;
    }
    return true;
}

FileSearch::FileSearch(std::string bytes) : bytes_(std::move(bytes)) {}

namespace {

// The first CR or LF at or after i; the text's size when there is none.
size_t LineEnd(std::string_view b, size_t i) {
    const size_t n = b.size();
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data() + i));
        const unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        if (mask != 0) {
            return i + static_cast<size_t>(__builtin_ctz(mask));
        }
    }
#endif
    while (i < n && b[i] != '\r' && b[i] != '\n') {
        ++i;
    }
    return i;
}

// The start of the line after the line end at e (CR LF, lone CR or LF).
size_t NextLine(std::string_view b, size_t e) {
    if (e >= b.size()) {
        return b.size();
    }
    // CR LF counts as one line end, so it does not add an empty line to the count.
    return b[e] == '\r' && e + 1 < b.size() && b[e + 1] == '\n' ? e + 2 : e + 1;
}

} // namespace

// Expects at to be at or after tracked_. Since it goes on from there, each line is counted once,
// however many hits the file has.
FinderHit FileSearch::Track(size_t at, size_t& end) {
    const std::string_view b(bytes_);
    // The lines from tracked_ to the one holding at, each looked at for a header.
    size_t start = tracked_;
    for (;;) {
        end = LineEnd(b, start);
        size_t t = start;
        while (t < end && (b[t] == ' ' || b[t] == '\t')) {
            ++t;
        }
        // Counted before the header test, so that a header can set its own line to 1 and the line
        // after it becomes 2.
        ++lineNumber_;
        // Every header begins with one of Sub, Function, Property, Public, Private, Friend, Static.
        if (t < end && std::strchr("SFPsfp", b[t]) != nullptr) {
            if (std::optional<std::string> proc =
                    FinderProcedure(std::string(b.substr(start, end - start)))) {
                procedure_ = std::move(*proc);
                lineNumber_ = 1;
            }
        }
        // Equality matters for an empty search text, which matches an empty line right at its end.
        if (end >= at) {
            break;
        }
        start = NextLine(b, end);
    }
    tracked_ = NextLine(b, end);
    return FinderHit{procedure_, lineNumber_, std::string(b.substr(start, end - start))};
}

std::optional<FinderHit> FileSearch::Next(const std::string& findText, FindType type) {
    // The scan runs over the whole buffer, line ends included, so such a text could otherwise
    // match across two lines.
    if (findText.find_first_of("\r\n") != std::string::npos) {
        return std::nullopt; // no line holds a line end
    }
    const std::string_view b(bytes_);
    while (next_ < b.size()) {
        const size_t at = FindFolded(b, findText, next_);
        if (at == std::string_view::npos) {
            // Makes later calls return at once.
            next_ = b.size();
            break;
        }
        size_t end = 0;
        FinderHit hit = Track(at, end);
        // Goes on at the next line, so a line with the text in it twice is one hit.
        next_ = tracked_;
        // The scan has already proved an AllInstances hit; the other kinds still test the line,
        // and a line they refuse has been counted by Track all the same.
        if (type == FindType::AllInstances || IsFinderHit(hit.line, findText, type)) {
            return hit;
        }
    }
    return std::nullopt;
}

bool SearchFiles(SourceFiles& files, const std::string& text, const SearchSteps& steps) {
    for (size_t i = 0; i < files.size(); ++i) {
        std::string bytes;
        try {
            bytes = files.Read(i);
        } catch (const std::exception&) {
            steps.unreadable(i);
            continue;
        }
        FileSearch search(std::move(bytes));
        while (const std::optional<FinderHit> hit = search.Next(text, steps.kind())) {
            // Leaves at once, so the files after this one are not read.
            if (!steps.hit(i, *hit)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace editor
