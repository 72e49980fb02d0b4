/*
 * Mounts a size-limited tmpfs on a folder for as long as the object lives. A refused mount is
 * recorded in reason_ and leaves mounted_ false, so the destructor detaches only what the
 * constructor mounted.
 */
#include "testsupport/smalldisk.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

SmallDisk::SmallDisk(const TempRoot& disk, const std::string& winFolder, std::size_t bytes)
    : folder_(disk.native(winFolder)) {
    std::error_code ec;
    // An error here is not reported by itself: without the folder the mount below fails and sets
    // reason_.
    std::filesystem::create_directories(folder_, ec);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        reason_ = std::string("no small tmpfs can be mounted here (") + std::strerror(errno) +
                  "); the full disk is shown by fault injection instead";
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

void SmallDisk::fill() const {
    const std::string path = folder_ + "/filler";
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    std::vector<char> block(65536, 'f');
    for (std::size_t size = block.size(); size > 0;) {
        if (::write(fd, block.data(), size) < 0) {
            // An interrupted write is retried at the same size. Any other failure halves it, from
            // 65536 down to 1 and then 0, so the last gap smaller than a block is filled too.
            if (errno != EINTR) {
                size /= 2;
            }
        }
    }
    ::fsync(fd);
    ::close(fd);
}

} // namespace testsupport
