/*
 * Converts between Windows-1252 bytes and QString one character at a time. Outside 0x80 to 0x9F a
 * byte and its code point are the same number; inside that range both directions use one table,
 * where 0 marks an unassigned byte.
 */
#include "platform/text.h"

#include "platform/codepage.h"

namespace platform {

QString toQt(const std::string& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // Read as unsigned, since a signed char would turn bytes from 0x80 up negative and miss the
    // range test.
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0 && kWindows1252High[c - 0x80] != 0) {
            out.append(QChar(kWindows1252High[c - 0x80]));
        } else {
            out.append(QChar(static_cast<char16_t>(c)));
        }
    }
    return out;
}

std::string fromQt(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0xA0) {
            // A C1 control survives only where 1252 leaves its byte unassigned.
            out.push_back(kWindows1252High[u - 0x80] == 0 ? static_cast<char>(u) : '?');
        } else {
            // A character the table lacks stays ?; one stored as a surrogate pair gives two.
            char byte = '?';
            for (size_t i = 0; i < kWindows1252High.size(); ++i) {
                if (kWindows1252High[i] == u) {
                    byte = static_cast<char>(0x80 + i);
                    break;
                }
            }
            out.push_back(byte);
        }
    }
    return out;
}

} // namespace platform
