#pragma once

#include "testsupport/temp_root.h"

#include <cstddef>
#include <string>

namespace testsupport {

// A small file system of its own (a tmpfs) mounted on a folder of a test's drive, so that a
// test can fill it up for real. Mounting takes the right to mount (root, as in CI, where even
// that may be refused); when it is refused, mounted() is false and reason() says why, for the
// test to skip with.
class SmallDisk {
public:
    SmallDisk(const TempRoot& disk, const std::string& winFolder, std::size_t bytes = 256 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    // Takes up every free byte with a file "filler" in the mounted folder: from then on every
    // write there fails with "no space left", while names can still be made and changed.
    void fill() const;

private:
    std::string folder_;
    bool mounted_ = false;
    std::string reason_;
};

} // namespace testsupport
