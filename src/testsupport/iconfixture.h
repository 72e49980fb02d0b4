/*
 * Builds icon files, 32-bit programs and 16-bit programs in memory, each returned as a finished
 * byte string. Put16 and Put32 append fields, Set32 patches blocks that already have their size,
 * and IconImage makes the pixel data that the file builders embed. Offsets come from fixed record
 * sizes rather than from the bytes written, so a field added or removed must also change the
 * arithmetic that counts it.
 */
#pragma once

// Icon files and program files with icon resources, built byte by byte for the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace designers::test {

// Low byte first, as these formats store numbers; bits above the low 16 are dropped.
inline void Put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// The string must already reach at + 4, so that its length and the offsets after it stay the same.
inline void Set32(std::string& s, std::size_t at, std::uint32_t v) {
    std::string b;
    Put32(b, v);
    s.replace(at, 4, b);
}

// A square icon image of 32 bits filled with one colour (as an icon resource holds it).
inline std::string IconImage(std::uint32_t argb, std::uint32_t side = 16) {
    // Mask rows hold one bit per pixel and are padded to four bytes: side 16 gives 4 bytes, side
    // 48 gives 79 / 32 * 4 = 8.
    const std::uint32_t maskRow = (side + 31) / 32 * 4;
    std::string dib;
    Put32(dib, 40);
    Put32(dib, side);
    // The header's height counts the colour rows and the mask rows together.
    Put32(dib, side * 2);
    Put16(dib, 1);
    Put16(dib, 32);
    Put32(dib, 0);
    Put32(dib, side * side * 4 + maskRow * side);
    for (int i = 0; i < 4; ++i) {
        Put32(dib, 0);
    }
    for (std::uint32_t i = 0; i < side * side; ++i) {
        Put32(dib, argb);
    }
    // With the mask, an image of side 16 has 40 + 1024 + 64 = 1128 bytes.
    dib += std::string(maskRow * side, '\0');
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
    // Added as a character, because a string literal would end at the zero and add nothing.
    ico += '\0';
    ico += '\0';
    Put16(ico, 1);
    Put16(ico, 32);
    Put32(ico, static_cast<std::uint32_t>(image.size()));
    Put32(ico, 22);
    return ico + image;
}

// A 32-bit program file whose resources hold count icons (colours vary by icon).
inline std::string ProgramFile(int count) {
    constexpr std::uint32_t kRva = 0x1000, kRaw = 0x200;
    // The resource section: root → types 3 and 14 → ids → one language → data entry.
    std::string rs;
    // Writes 16 bytes, with no named entries; the caller must append the given number of 8-byte
    // entries right after it.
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
        // A group entry ends in the 16-bit id of an icon resource where an icon file has a 32-bit
        // offset. The ids start at 1 and must match those in the icon directory below.
        Put16(g, i + 1);
        groups.push_back(g);
    }
    // Layout: root (2 entries), two name dirs (n entries), 2n language dirs, 2n data entries.
    const std::uint32_t root = 0, typeDirs = 16 + 2 * 8;
    // With count 2, a name directory has 32 bytes, langDirs is 32 + 64 = 96, dataEntries is 96 + 4
    // * 24 = 192 and dataAt is 192 + 4 * 16 = 256.
    const std::uint32_t nameDirSize = 16 + n * 8;
    const std::uint32_t langDirs = typeDirs + 2 * nameDirSize;
    const std::uint32_t dataEntries = langDirs + 2 * n * 24;
    std::uint32_t dataAt = dataEntries + 2 * n * 16;
    (void)root;
    dirHeader(2);
    Put32(rs, 3);
    // The high bit marks an offset to another directory; the language entries lack it because they
    // lead to data entries.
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
        // Directory offsets count from the start of the section, but a data entry holds an address
        // in the loaded image, so kRva is added.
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
    // Slot 2 of the data directories is the resource directory; the slots start at byte 96 and
    // take 8 bytes each.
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
    // The headers take 352 bytes and are padded so that the section starts at kRaw, as its header
    // says.
    pe.resize(kRaw, '\0');
    return pe + rs;
}

// An icon file holding one icon in several sizes, each image its own colour.
inline std::string
SizedIconFile(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& sizes) {
    std::string ico;
    Put16(ico, 0);
    Put16(ico, 1);
    Put16(ico, static_cast<std::uint32_t>(sizes.size()));
    std::string images;
    const std::uint32_t start = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
    for (const auto& [side, argb] : sizes) {
        const std::string image = IconImage(argb, side);
        ico += static_cast<char>(side & 0xFF); // 256 is written as 0
        ico += static_cast<char>(side & 0xFF);
        ico += '\0';
        ico += '\0';
        Put16(ico, 1);
        Put16(ico, 32);
        Put32(ico, static_cast<std::uint32_t>(image.size()));
        // Read before the image is appended, so it is this image's own start: sides 16 and 32 give
        // 38 and 38 + 1128 = 1166.
        Put32(ico, start + static_cast<std::uint32_t>(images.size()));
        images += image;
    }
    return ico + images;
}

// A 16-bit program or library whose resources hold the given icon groups: each group's images
// by side and colour. The resource table aligns resources to 16 bytes (shift 4).
inline std::string
NeProgramFile(const std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>>& groups) {
    std::vector<std::string> images, groupData;
    // Runs on across the groups, since type() numbers the icons by their place in images: groups
    // of two and one images get ids 1, 2 and 3.
    std::uint32_t id = 1;
    for (const auto& sizes : groups) {
        std::string g;
        Put16(g, 0);
        Put16(g, 1);
        Put16(g, static_cast<std::uint32_t>(sizes.size()));
        for (const auto& [side, argb] : sizes) {
            images.push_back(IconImage(argb, side));
            g += static_cast<char>(side & 0xFF);
            g += static_cast<char>(side & 0xFF);
            g += '\0';
            g += '\0';
            Put16(g, 1);
            Put16(g, 32);
            Put32(g, static_cast<std::uint32_t>(images.back().size()));
            Put16(g, id++);
        }
        groupData.push_back(g);
    }
    // MZ stub, then the NE header at 0x40 with its resource table at 0x40 + 0x40.
    std::string file(0x40, '\0');
    file[0] = 'M';
    file[1] = 'Z';
    Set32(file, 0x3C, 0x40);
    std::string ne(0x40, '\0');
    ne[0] = 'N';
    ne[1] = 'E';
    ne[2] = 5; // linker version
    const std::uint32_t tableAt = 0x40;
    std::string table;
    Put16(table, 4); // alignment shift
    // Must equal the finished table's length, because data offsets are written while the table
    // still grows. One group with one image gives 52 bytes, so dataAt is 195 / 16 * 16 = 192.
    const std::uint32_t tableSize = 2 + 2 * 8 + 12 * static_cast<std::uint32_t>(images.size()) +
                                    12 * static_cast<std::uint32_t>(groupData.size()) + 2 + 8;
    std::uint32_t dataAt = (0x40 + tableAt + tableSize + 15) / 16 * 16;
    std::string data;
    auto type = [&](std::uint32_t typeId, const std::vector<std::string>& blobs) {
        Put16(table, 0x8000 | typeId);
        Put16(table, static_cast<std::uint32_t>(blobs.size()));
        Put32(table, 0);
        for (std::size_t i = 0; i < blobs.size(); ++i) {
            const std::uint32_t at = dataAt + static_cast<std::uint32_t>(data.size());
            // Offsets and lengths count 16-byte units: a 1128-byte image at 192 is stored as 12
            // and 71, and the next resource starts at 1328.
            Put16(table, at >> 4);
            Put16(table, static_cast<std::uint32_t>((blobs[i].size() + 15) >> 4));
            Put16(table, 0x1C30);
            Put16(table, 0x8000 | static_cast<std::uint32_t>(i + 1));
            Put32(table, 0);
            data += blobs[i];
            data.resize((data.size() + 15) / 16 * 16, '\0');
        }
    };
    type(3, images);
    type(14, groupData);
    Put16(table, 0);
    table += std::string(8, '\0'); // the resident names table: empty
    // Both table offsets in the header count from the NE header, not from the start of the file.
    const std::uint32_t residentAt = tableAt + static_cast<std::uint32_t>(table.size()) - 8;
    ne[0x24] = static_cast<char>(tableAt & 0xFF);
    ne[0x25] = static_cast<char>(tableAt >> 8);
    ne[0x26] = static_cast<char>(residentAt & 0xFF);
    ne[0x27] = static_cast<char>(residentAt >> 8);
    file += ne + table;
    file.resize(dataAt, '\0');
    return file + data;
}

} // namespace designers::test
