/*
 * Opens the path without blocking, checks the type and size of what was opened, and only then
 * allocates and reads. An absent file is an empty result, while other failures are thrown.
 */
#include "platform/os/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

struct FileCloser {
    int fd;
    // Closes the descriptor on each way out after the open, the throws included.
    ~FileCloser() { ::close(fd); }
};

std::runtime_error systemError(const std::string& what) { return std::runtime_error(what + ": " + std::strerror(errno)); }

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe (FIFO)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

} // namespace

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt; // nothing there, or no folder to hold it
        throw systemError("cannot open the file");
    }
    const FileCloser closer{fd};
    struct stat info {};
    // The open descriptor is examined, not the path, so the checks and the read concern the same
    // file even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) throw systemError("cannot read the file");
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(std::string("it is ") + kindOf(info.st_mode) + ", not a regular file");
    // Checked before the buffer is allocated, so the limit also bounds the memory taken.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw std::runtime_error("the file is " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
                                 " it may have");
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    // A read may return less than asked, so it continues at `got`. Bytes added after the size was
    // taken are not read.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw systemError("cannot read the file");
        if (n == 0) break; // shrank while being read: what is there is what counts
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace vd
