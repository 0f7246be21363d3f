#include "profile/SaveFile.h"

#include "platform/core/Log.h"
#include "platform/os/AtomicFile.h"
#include "profile/nrbf/NrbfDocument.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vd {
namespace {

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

std::runtime_error systemError(const std::string& what) { return std::runtime_error(what + ": " + std::strerror(errno)); }

} // namespace

std::optional<std::string> SaveFile::read(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw systemError("cannot open the file");
    }
    const FileCloser closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw systemError("cannot read the file");
    if (info.st_size > static_cast<off_t>(nrbf::Document::kMaxStreamBytes))
        throw std::runtime_error("the file is " + std::to_string(info.st_size) + " bytes, more than a save file can be");
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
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

bool SaveFile::write(const std::string& path, std::string_view bytes) {
    std::string error;
    if (AtomicFile::replace(path, bytes, error)) return true;
    Log::error("Could not save ", path, " (", error, "); the previous file is kept and the next save tries again");
    return false;
}

void SaveFile::keepDamaged(const std::string& path, const std::string& reason) {
    const std::string kept = damagedPath(path);
    if (std::rename(path.c_str(), kept.c_str()) == 0)
        Log::warning("Could not read ", path, " (", reason, "); kept it as ", kept, " and started a new one");
    else
        Log::error("Could not read ", path, " (", reason, ") nor keep it as ", kept, ": ", std::strerror(errno));
}

} // namespace vd
