/*
 * Converts strings between Windows-1252 and UTF-8 by hand, both ways through kWindows1252High for
 * the bytes 0x80 to 0x9F. A string taken to UTF-8 and back gives the same bytes, because
 * unassigned bytes travel as the control character of the same number.
 */
#include "platform/codepage.h"

namespace platform {

std::string AnsiToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        // Byte 0x80 becomes U+20AC, written below as E2 82 AC; the unassigned 0x81 keeps its value
        // and becomes C2 81. Table values fit in 16 bits, so three bytes are enough.
        char32_t u = c >= 0x80 && c < 0xA0 && kWindows1252High[c - 0x80] != 0
                         ? kWindows1252High[c - 0x80]
                         : c;
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

// Decodes one character per round. A malformed sequence anywhere discards the work so far and
// returns the whole input, so the result is never half converted.
std::string Utf8ToAnsi(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t u = 0;
        size_t n = 0;
        if (c < 0x80) {
            u = c;
            n = 1;
        } else if ((c & 0xE0) == 0xC0) {
            u = c & 0x1F;
            n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            u = c & 0x0F;
            n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            u = c & 0x07;
            n = 4;
        } else {
            return utf8; // no UTF-8: the bytes as they are
        }
        // A sequence cut off by the end, such as a final E2 82, must stop here before the loop
        // reads past the string.
        if (i + n > utf8.size()) {
            return utf8;
        }
        for (size_t k = 1; k < n; ++k) {
            unsigned char t = static_cast<unsigned char>(utf8[i + k]);
            if ((t & 0xC0) != 0x80) {
                return utf8;
            }
            u = (u << 6) | (t & 0x3F);
        }
        // C0 AF, for example, decodes to 0x2F, which fits in one byte.
        if ((n == 2 && u < 0x80) || (n == 3 && u < 0x800) || (n == 4 && u < 0x10000)) {
            return utf8; // overlong
        }
        i += n;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        if (u < 0xA0) { // a C1 control stands only for a byte 1252 leaves unassigned
            // U+0081 goes back to byte 0x81, but U+0080 becomes "?" because byte 0x80 already
            // means the euro sign.
            out.push_back(kWindows1252High[u - 0x80] == 0 ? static_cast<char>(u) : '?');
            continue;
        }
        char byte = '?';
        for (size_t k = 0; k < kWindows1252High.size(); ++k) {
            if (kWindows1252High[k] != 0 && kWindows1252High[k] == u) {
                byte = static_cast<char>(0x80 + k);
            }
        }
        out.push_back(byte);
    }
    return out;
}

} // namespace platform
