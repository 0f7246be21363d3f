/*
 * Writes go to a descriptor on a temporary file, and commit() turns that file into the target by
 * flushing, closing and renaming it, in that order. An open descriptor marks the object as usable:
 * after a failure or a commit it is -1, and further writes and commits return false. The first
 * failure is the one reported.
 */
#include "platform/os/AtomicFile.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace vd {
namespace {

std::string folderOf(const std::string& path) {
    // A bare name such as "save.dat" has no parent path, so the current folder is flushed.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool syncFolder(const std::string& folder, std::string& error) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    const bool synced = ::fsync(dir) == 0;
    if (!synced) error = std::string("cannot flush it: ") + std::strerror(errno);
    ::close(dir);
    return synced;
}

AtomicFile::FolderSync& folderSync() {
    static AtomicFile::FolderSync sync = syncFolder;
    return sync;
}

} // namespace

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)), temporary_(temporaryPath(path_)) {
    // A temporary file left by an earlier, interrupted save is simply overwritten.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) fail("cannot create", temporary_);
}

AtomicFile::~AtomicFile() {
    if (!committed_) discard();
}

bool AtomicFile::fail(const std::string& what, const std::string& file) {
    // The reason is read before discard(), whose close and unlink may change errno. A later
    // failure does not replace the first message.
    if (error_.empty()) error_ = what + " " + file + ": " + std::strerror(errno);
    discard();
    return false;
}

void AtomicFile::discard() {
    // The temporary file is removed here only while its descriptor is open, so a failed open
    // deletes nothing.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temporary_.c_str());
    }
}

bool AtomicFile::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    // write() may take fewer bytes than asked, so the loop goes on with the rest; a signal before
    // any byte was taken just means trying again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message.
            if (written == 0) errno = ENOSPC;
            return fail("cannot write", temporary_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFile::commit() {
    if (fd_ < 0) return false;
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd_) != 0) return fail("cannot flush", temporary_);
    const int fd = fd_;
    // Cleared before closing so that discard() cannot close the descriptor twice. From here on the
    // failure branches unlink the temporary file themselves.
    fd_ = -1;
    if (::close(fd) != 0) {
        ::unlink(temporary_.c_str());
        return fail("cannot close", temporary_);
    }
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
        // Kept aside because unlink may overwrite the reason the rename failed.
        const int reason = errno;
        ::unlink(temporary_.c_str());
        errno = reason;
        return fail("cannot replace", path_);
    }
    committed_ = true;
    // The rename is only durable once the folder's entry is on the disk too. Some file systems
    // refuse to open or flush a folder; the new file is in place all the same, so the save has
    // succeeded, if less surely.
    const std::string folder = folderOf(path_);
    if (std::string why; !folderSync()(folder, why))
        Log::warning("Saved ", path_, " but could not flush the folder ", folder, " (", why,
                     "): the save may not survive a power cut");
    return true;
}

void AtomicFile::setFolderSync(FolderSync sync) { folderSync() = sync ? sync : syncFolder; }

bool AtomicFile::replace(const std::string& path, std::string_view bytes, std::string& error) {
    AtomicFile file(path);
    const bool ok = file.write(bytes) && file.commit();
    // On success this empties the caller's `error`.
    error = file.error();
    return ok;
}

} // namespace vd
