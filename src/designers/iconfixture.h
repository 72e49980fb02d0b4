/*
 * Builds icon and program files as byte strings, appending fields in file order with Put16 and
 * Put32 and patching fixed header offsets with Set32. IconImage makes the picture data that both
 * IconFile and ProgramFile wrap. Offsets are worked out before the data is appended, so a change
 * in the size of one part must be carried into the sums that follow it.
 */
#pragma once

// Icon files and program files with icon resources, built byte by byte for the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace designers::test {

// Writes the low byte first whatever the machine's own byte order, and drops bits above the
// sixteenth.
inline void Put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// Overwrites four bytes in place, so later offsets still hold; the four bytes from at must already
// exist, or the string would grow.
inline void Set32(std::string& s, std::size_t at, std::uint32_t v) {
    std::string b;
    Put32(b, v);
    s.replace(at, 4, b);
}

// A 16 by 16 icon image of 32 bits filled with one colour (as an icon resource holds it).
inline std::string IconImage(std::uint32_t argb) {
    std::string dib;
    Put32(dib, 40);
    Put32(dib, 16);
    // An icon's header gives twice the height, 16 colour rows plus 16 mask rows.
    Put32(dib, 32);
    Put16(dib, 1);
    Put16(dib, 32);
    Put32(dib, 0);
    Put32(dib, 16 * 16 * 4 + 16 * 4);
    for (int i = 0; i < 4; ++i) {
        Put32(dib, 0);
    }
    for (int i = 0; i < 16 * 16; ++i) {
        Put32(dib, argb);
    }
    // The mask has one bit per pixel, each row padded to 4 bytes; zero bits leave the pixels
    // opaque.
    dib += std::string(16 * 4, '\0');
    return dib;
}

inline std::string IconFile(std::uint32_t argb) {
    const std::string image = IconImage(argb);
    std::string ico;
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, 1);
    ico += '\x10';
    ico += '\x10';
    ico += '\0';
    ico += '\0';
    Put16(ico, 1);
    Put16(ico, 32);
    Put32(ico, static_cast<std::uint32_t>(image.size()));
    // The image follows the 6-byte header and one 16-byte entry, hence 22.
    Put32(ico, 22);
    return ico + image;
}

// A 32-bit program file whose resources hold count icons (colours vary by icon).
inline std::string ProgramFile(int count) {
    // Data entries hold addresses from kRva while the bytes lie from kRaw in the file, so a reader
    // must map one to the other.
    constexpr std::uint32_t kRva = 0x1000, kRaw = 0x200;
    // The resource section: root → types 3 and 14 → ids → one language → data entry.
    std::string rs;
    auto dirHeader = [&](std::uint32_t entries) {
        rs += std::string(12, '\0');
        Put16(rs, 0);
        Put16(rs, entries);
    };
    const std::uint32_t n = static_cast<std::uint32_t>(count);
    std::vector<std::string> images, groups;
    for (std::uint32_t i = 0; i < n; ++i) {
        images.push_back(IconImage(0xFF000000u | (i * 0x050301u)));
        std::string g;
        Put16(g, 0);
        Put16(g, 1);
        Put16(g, 1);
        g += '\x10';
        g += '\x10';
        g += '\0';
        g += '\0';
        Put16(g, 1);
        Put16(g, 32);
        Put32(g, static_cast<std::uint32_t>(images.back().size()));
        // A group entry ends in the image's resource id, not a file offset; it must match the i +
        // 1 written in the name directory.
        Put16(g, i + 1);
        groups.push_back(g);
    }
    // Layout: root (2 entries), two name dirs (n entries), 2n language dirs, 2n data entries.
    const std::uint32_t root = 0, typeDirs = 16 + 2 * 8;
    const std::uint32_t nameDirSize = 16 + n * 8;
    const std::uint32_t langDirs = typeDirs + 2 * nameDirSize;
    // For 3 icons the name directories take 40 bytes each from 32, the language directories start
    // at 112, the data entries at 256 and the blobs at 352.
    const std::uint32_t dataEntries = langDirs + 2 * n * 24;
    std::uint32_t dataAt = dataEntries + 2 * n * 16;
    (void)root;
    dirHeader(2);
    Put32(rs, 3);
    // The top bit marks an offset to a further directory; the language entries below leave it
    // clear because they lead to data.
    Put32(rs, 0x80000000u | typeDirs);
    Put32(rs, 14);
    Put32(rs, 0x80000000u | (typeDirs + nameDirSize));
    for (std::uint32_t t = 0; t < 2; ++t) {
        dirHeader(n);
        for (std::uint32_t i = 0; i < n; ++i) {
            Put32(rs, i + 1);
            Put32(rs, 0x80000000u | (langDirs + (t * n + i) * 24));
        }
    }
    for (std::uint32_t k = 0; k < 2 * n; ++k) {
        dirHeader(1);
        Put32(rs, 0x409);
        Put32(rs, dataEntries + k * 16);
    }
    std::string blobs;
    for (std::uint32_t k = 0; k < 2 * n; ++k) {
        const std::string& blob = k < n ? images[k] : groups[k - n];
        // The size of blobs before this blob is added is the blob's own offset.
        Put32(rs, kRva + dataAt + static_cast<std::uint32_t>(blobs.size()));
        Put32(rs, static_cast<std::uint32_t>(blob.size()));
        Put32(rs, 0);
        Put32(rs, 0);
        blobs += blob;
    }
    rs += blobs;

    std::string pe(0x40, '\0');
    pe[0] = 'M';
    pe[1] = 'Z';
    Set32(pe, 0x3C, 0x40);
    pe += std::string("PE\0\0", 4);
    Put16(pe, 0x14C);
    Put16(pe, 1);
    pe += std::string(12, '\0');
    Put16(pe, 224);
    Put16(pe, 0x102);
    std::string optional(224, '\0');
    optional[0] = 0x0B;
    optional[1] = 0x01;
    Set32(optional, 92, 16);
    Set32(optional, 96 + 2 * 8, kRva);
    Set32(optional, 96 + 2 * 8 + 4, static_cast<std::uint32_t>(rs.size()));
    pe += optional;
    std::string section(40, '\0');
    section.replace(0, 5, ".rsrc");
    Set32(section, 8, static_cast<std::uint32_t>(rs.size()));
    Set32(section, 12, kRva);
    Set32(section, 16, static_cast<std::uint32_t>(rs.size()));
    Set32(section, 20, kRaw);
    pe += section;
    // The headers come to 352 bytes; padding to 0x200 puts the section where its raw offset says.
    pe.resize(kRaw, '\0');
    return pe + rs;
}

} // namespace designers::test
