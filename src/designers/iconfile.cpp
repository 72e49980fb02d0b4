#include "designers/iconfile.h"

#include "platform/fs.h"
#include "vbrt/error.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <map>

namespace designers {

namespace {

constexpr std::uint32_t kIconType = 3, kGroupIconType = 14;
constexpr int kIconSize = 32; // the system icon size, in pixels

[[noreturn]] void NotIcons(const std::string& path) {
    throw vbrt::VbError{481, "Invalid picture: " + path + " holds no readable icons"};
}

// Bounds-checked little-endian reads over the file's bytes.
struct Bytes {
    const std::string& data;
    const std::string& path;
    std::uint32_t u16(std::size_t at) const {
        need(at, 2);
        return static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8;
    }
    std::uint32_t u32(std::size_t at) const {
        need(at, 4);
        return u16(at) | u16(at + 2) << 16;
    }
    void need(std::size_t at, std::size_t count) const {
        if (at > data.size() || count > data.size() - at) {
            NotIcons(path);
        }
    }
};

// One icon image as a one-entry icon file, which Qt's icon reader decodes.
QImage DecodeIcon(const std::string& image, std::uint32_t width, std::uint32_t height,
                  std::uint32_t bitCount) {
    QByteArray ico;
    auto put16 = [&](std::uint32_t v) {
        ico.append(static_cast<char>(v & 0xFF));
        ico.append(static_cast<char>((v >> 8) & 0xFF));
    };
    put16(0);
    put16(1);
    put16(1);
    ico.append(static_cast<char>(width & 0xFF));
    ico.append(static_cast<char>(height & 0xFF));
    ico.append('\0');
    ico.append('\0');
    put16(1);
    put16(bitCount);
    put16(image.size() & 0xFFFF);
    put16((image.size() >> 16) & 0xFFFF);
    put16(22);
    put16(0);
    ico.append(image.data(), static_cast<qsizetype>(image.size()));
    QImage decoded;
    decoded.loadFromData(ico, "ICO");
    return decoded;
}

// One image of an icon group or icon file directory.
struct IconEntry {
    std::uint32_t width = 0, height = 0, bitCount = 0;
    std::uint32_t key = 0; // the image's resource id, or its index in an icon file
};

// A directory entry's width or height byte: 0 stands for 256.
std::uint32_t Side(const std::string& data, std::size_t at) {
    const auto v = static_cast<unsigned char>(data[at]);
    return v == 0 ? 256 : v;
}

// The image that shows the icon at the system icon size: the 32x32 one where the group has it
// (the one with the most colours), else the one nearest in size (the larger of two as near).
const IconEntry* BestEntry(const std::vector<IconEntry>& entries) {
    const IconEntry* best = nullptr;
    auto distance = [](const IconEntry& e) {
        const long dw = static_cast<long>(e.width) - kIconSize;
        const long dh = static_cast<long>(e.height) - kIconSize;
        return (dw < 0 ? -dw : dw) + (dh < 0 ? -dh : dh);
    };
    for (const IconEntry& e : entries) {
        if (!best) {
            best = &e;
            continue;
        }
        const long d = distance(e), bd = distance(*best);
        if (d < bd || (d == bd && e.width * e.height > best->width * best->height) ||
            (d == bd && e.width * e.height == best->width * best->height &&
             e.bitCount > best->bitCount)) {
            best = &e;
        }
    }
    return best;
}

// The image decoded and brought to the system icon size.
QImage SystemSized(const std::string& image, const IconEntry& entry) {
    QImage decoded;
    if (image.starts_with("\x89PNG")) {
        decoded.loadFromData(reinterpret_cast<const uchar*>(image.data()),
                             static_cast<int>(image.size()), "PNG");
    } else {
        decoded = DecodeIcon(image, entry.width, entry.height, entry.bitCount);
    }
    if (decoded.isNull() || decoded.size() == QSize(kIconSize, kIconSize)) {
        return decoded;
    }
    return decoded.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The entries of an icon group (or an icon file's directory, whose entries are 16 bytes and
// hold the image's place instead of its id).
std::vector<IconEntry> GroupEntries(const Bytes& g, bool iconFile) {
    std::vector<IconEntry> entries;
    const std::uint32_t count = g.u16(4);
    const std::size_t step = iconFile ? 16 : 14;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + i * step;
        g.need(at, step);
        IconEntry e;
        e.width = Side(g.data, at);
        e.height = Side(g.data, at + 1);
        e.bitCount = g.u16(at + 6);
        e.key = iconFile ? i : g.u16(at + 12);
        entries.push_back(e);
    }
    return entries;
}

std::vector<QImage> IconFileIcons(const Bytes& b) {
    std::vector<QImage> icons;
    const std::uint32_t count = b.u16(4);
    if (b.u16(0) != 0 || b.u16(2) != 1 || count == 0) {
        NotIcons(b.path);
    }
    // The images of the directory are sizes of the one icon.
    const std::vector<IconEntry> entries = GroupEntries(b, true);
    const IconEntry* best = BestEntry(entries);
    const std::size_t at = 6 + best->key * 16;
    const std::uint32_t size = b.u32(at + 8);
    const std::uint32_t offset = b.u32(at + 12);
    b.need(offset, size);
    QImage image = SystemSized(b.data.substr(offset, size), *best);
    if (image.isNull()) {
        NotIcons(b.path);
    }
    icons.push_back(image);
    return icons;
}

// The icons of a program's groups, each by its best image; images maps an icon resource's id
// to its bytes.
std::vector<QImage> GroupIcons(const std::string& path,
                               const std::vector<std::pair<std::uint32_t, std::string>>& groups,
                               const std::map<std::uint32_t, std::string>& images) {
    std::vector<QImage> icons;
    for (const auto& [name, group] : groups) {
        (void)name;
        const Bytes g{group, path};
        const std::vector<IconEntry> entries = GroupEntries(g, false);
        std::vector<IconEntry> present;
        for (const IconEntry& e : entries) {
            if (images.count(e.key)) {
                present.push_back(e);
            }
        }
        const IconEntry* best = BestEntry(present);
        if (!best) {
            continue;
        }
        QImage image = SystemSized(images.at(best->key), *best);
        if (!image.isNull()) {
            icons.push_back(image);
        }
    }
    return icons;
}

// The icons of a 16-bit program or library: its resource table lists each type with its
// resources, whose places and lengths count in units of the table's alignment.
std::vector<QImage> NeProgramIcons(const Bytes& b, std::size_t ne) {
    const std::uint32_t tableOffset = b.u16(ne + 0x24);
    const std::uint32_t residentNames = b.u16(ne + 0x26);
    if (tableOffset == residentNames) {
        return {}; // no resources
    }
    std::size_t at = ne + tableOffset;
    const std::uint32_t shift = b.u16(at);
    if (shift > 24) {
        NotIcons(b.path);
    }
    at += 2;
    std::map<std::uint32_t, std::string> images;
    std::vector<std::pair<std::uint32_t, std::string>> groups;
    for (;;) {
        const std::uint32_t type = b.u16(at);
        if (type == 0) {
            break;
        }
        const std::uint32_t count = b.u16(at + 2);
        at += 8;
        for (std::uint32_t i = 0; i < count; ++i, at += 12) {
            const std::uint64_t offset = static_cast<std::uint64_t>(b.u16(at)) << shift;
            const std::uint64_t length = static_cast<std::uint64_t>(b.u16(at + 2)) << shift;
            const std::uint32_t id = b.u16(at + 6);
            if (type != (0x8000u | kIconType) && type != (0x8000u | kGroupIconType)) {
                continue;
            }
            // The last resource may end before its last alignment unit does, no sooner.
            const std::uint64_t end = offset + length;
            if (offset > b.data.size() ||
                (end > b.data.size() && end - b.data.size() >= (std::uint64_t{1} << shift))) {
                NotIcons(b.path);
            }
            const std::size_t size =
                static_cast<std::size_t>(std::min<std::uint64_t>(length, b.data.size() - offset));
            std::string data = b.data.substr(static_cast<std::size_t>(offset), size);
            if (type == (0x8000u | kIconType)) {
                images[id & 0x7FFFu] = std::move(data);
            } else {
                groups.emplace_back(id, std::move(data));
            }
        }
    }
    return GroupIcons(b.path, groups, images);
}

// The resource tree of a program file: type → name → language → data entry.
struct ResourceSection {
    std::size_t fileOffset; // where the section's raw data starts in the file
    std::uint32_t rva;      // its address in memory
    std::uint32_t size;
};

std::vector<QImage> ProgramIcons(const Bytes& b) {
    if (b.data.size() < 0x40 || b.data[0] != 'M' || b.data[1] != 'Z') {
        NotIcons(b.path);
    }
    const std::uint32_t pe = b.u32(0x3C);
    if (b.u16(pe) == 0x454E) { // "NE"
        return NeProgramIcons(b, pe);
    }
    if (b.u32(pe) != 0x00004550) {
        NotIcons(b.path);
    }
    const std::uint32_t sections = b.u16(pe + 6);
    const std::uint32_t optionalSize = b.u16(pe + 20);
    const std::size_t optional = pe + 24;
    const std::uint32_t magic = b.u16(optional);
    const std::size_t dirs = optional + (magic == 0x20B ? 112 : 96);
    if (optional + optionalSize < dirs + 3 * 8) {
        return {};
    }
    const std::uint32_t resourceRva = b.u32(dirs + 2 * 8);
    if (resourceRva == 0) {
        return {};
    }
    // The file offset of an address in any section.
    const std::size_t table = optional + optionalSize;
    auto offsetOf = [&](std::uint32_t rva) -> std::size_t {
        for (std::uint32_t s = 0; s < sections; ++s) {
            const std::size_t at = table + s * 40;
            const std::uint32_t va = b.u32(at + 12);
            const std::uint32_t rawSize = b.u32(at + 16);
            const std::uint32_t virtualSize = std::max(b.u32(at + 8), rawSize);
            if (rva >= va && rva - va < virtualSize) {
                return b.u32(at + 20) + (rva - va);
            }
        }
        NotIcons(b.path);
    };
    const std::size_t root = offsetOf(resourceRva);
    // The entries (id, offset) of one directory of the tree.
    auto entries = [&](std::size_t dir) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
        const std::uint32_t count = b.u16(dir + 12) + b.u16(dir + 14);
        if (count > 65535) {
            NotIcons(b.path);
        }
        for (std::uint32_t i = 0; i < count; ++i) {
            list.emplace_back(b.u32(dir + 16 + i * 8), b.u32(dir + 16 + i * 8 + 4));
        }
        return list;
    };
    // The data of the first language of each resource of one type, by id (named ones last).
    auto resourcesOf = [&](std::uint32_t type) {
        std::vector<std::pair<std::uint32_t, std::string>> found;
        for (const auto& [id, offset] : entries(root)) {
            if (id != type || !(offset & 0x80000000u)) {
                continue;
            }
            for (const auto& [name, nameOffset] : entries(root + (offset & 0x7FFFFFFFu))) {
                if (!(nameOffset & 0x80000000u)) {
                    continue;
                }
                const auto languages = entries(root + (nameOffset & 0x7FFFFFFFu));
                if (languages.empty() || (languages[0].second & 0x80000000u)) {
                    continue;
                }
                const std::size_t entry = root + languages[0].second;
                const std::uint32_t size = b.u32(entry + 4);
                const std::size_t at = offsetOf(b.u32(entry));
                b.need(at, size);
                found.emplace_back(name, b.data.substr(at, size));
            }
        }
        return found;
    };
    std::map<std::uint32_t, std::string> images;
    for (auto& [id, data] : resourcesOf(kIconType)) {
        images[id] = std::move(data);
    }
    return GroupIcons(b.path, resourcesOf(kGroupIconType), images);
}

} // namespace

std::vector<QImage> IconsOfBytes(const std::string& bytes, const std::string& path) {
    const Bytes b{bytes, path};
    if (bytes.size() >= 4 && bytes[0] == '\0' && bytes[1] == '\0' && bytes[2] == 1 &&
        bytes[3] == '\0') {
        return IconFileIcons(b);
    }
    return ProgramIcons(b);
}

std::vector<QImage> ReadIcons(const std::string& path) {
    return IconsOfBytes(platform::fs::ReadFileBytes(path), path);
}

BoxPlace IconBoxPlace(int j) {
    return {(j % 12) * 510.0 + 90, 2640.0 + (j / 12) * 510.0};
}

double IconWindowHeight(int n) {
    if (n <= 12) {
        return 3615;
    }
    const int rows = (n + 11) / 12;
    return 3615 + 510.0 * (rows - 1);
}

} // namespace designers
