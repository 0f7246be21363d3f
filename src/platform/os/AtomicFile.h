#pragma once
// Replaces a file so that a crash, a kill or a full disk at any moment leaves either the old
// content or the new one, never a mix: the bytes go to a temporary file beside the target, which
// is flushed to the disk and renamed over it, and the folder is flushed so the rename lasts.
//   AtomicFile file(path); file.write(bytes) && file.commit();
// A file that is never committed leaves the target alone and removes its temporary file.
#include <string>
#include <string_view>

namespace vd {

class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool write(std::string_view bytes);
    // Flushes, renames over the target, flushes the folder. False (and error()) when a step up to
    // the rename fails; once the rename has happened it is true, and a folder that cannot be
    // flushed is a warning in the log.
    bool commit();
    // What went wrong, naming the file and the system's reason.
    const std::string& error() const { return error_; }

    // The whole content at once; on failure `error` says why and the old file is intact.
    static bool replace(const std::string& path, std::string_view bytes, std::string& error);
    // Where the bytes wait until the rename: the target's name with ".tmp", in the same folder.
    static std::string temporaryPath(const std::string& path) { return path + ".tmp"; }

    // How the folder is flushed after the rename: true when it was, else false and why. Tests put
    // in a failing one; nullptr restores the system's.
    using FolderSync = bool (*)(const std::string& folder, std::string& why);
    static void setFolderSync(FolderSync sync);

private:
    bool fail(const std::string& what, const std::string& file);
    void discard();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
    std::string error_;
};

} // namespace vd
