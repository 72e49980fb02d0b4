#include "designers/iconfile.h"

#include "platform/fs.h"
#include "vbrt/error.h"

#include <QByteArray>

#include <cstdint>
#include <map>

namespace designers {

namespace {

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

std::vector<QImage> IconFileIcons(const Bytes& b) {
    std::vector<QImage> icons;
    const std::uint32_t count = b.u16(4);
    if (b.u16(0) != 0 || b.u16(2) != 1 || count == 0) {
        NotIcons(b.path);
    }
    // Each entry of the directory is one icon image; the first entry is the icon.
    const std::uint32_t size = b.u32(6 + 8);
    const std::uint32_t offset = b.u32(6 + 12);
    b.need(offset, size);
    QImage image = DecodeIcon(b.data.substr(offset, size), static_cast<unsigned char>(b.data[6]),
                              static_cast<unsigned char>(b.data[7]), b.u16(6 + 6));
    if (image.isNull()) {
        NotIcons(b.path);
    }
    icons.push_back(image);
    return icons;
}

// The resource tree of a program file: type → name → language → data entry.
struct ResourceSection {
    std::size_t fileOffset; // where the section's raw data starts in the file
    std::uint32_t rva;      // its address in memory
    std::uint32_t size;
};

constexpr std::uint32_t kIconType = 3, kGroupIconType = 14;

std::vector<QImage> ProgramIcons(const Bytes& b) {
    if (b.data.size() < 0x40 || b.data[0] != 'M' || b.data[1] != 'Z') {
        NotIcons(b.path);
    }
    const std::uint32_t pe = b.u32(0x3C);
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
    std::vector<QImage> icons;
    for (const auto& [name, group] : resourcesOf(kGroupIconType)) {
        (void)name;
        const std::string copy = group;
        const Bytes g{copy, b.path};
        const std::uint32_t count = g.u16(4);
        if (count == 0) {
            continue;
        }
        // The first image of the group stands for the icon.
        const std::uint32_t id = g.u16(6 + 12);
        const auto it = images.find(id);
        if (it == images.end()) {
            continue;
        }
        QImage image = DecodeIcon(it->second, static_cast<unsigned char>(copy[6]),
                                  static_cast<unsigned char>(copy[7]), g.u16(6 + 6));
        if (!image.isNull()) {
            icons.push_back(image);
        }
    }
    return icons;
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
