#pragma once
// What both stores do with their files: read one whole, write one atomically, and keep an
// unreadable one aside before it is replaced so that progress can still be recovered by hand.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

class DamagedFile;

class SaveFile {
public:
    // The file's bytes; nullopt when there is no file. Throws std::runtime_error when it is there
    // but cannot be read, is not a regular file (a FIFO is refused at once), or is larger than any
    // save file.
    static std::optional<std::string> read(const std::string& path);
    // Replaces the file atomically. A failure is logged naming the path; the old file stays.
    static bool write(const std::string& path, std::string_view bytes);
    // The same, once the damaged file that it replaces has been kept aside; refused until then.
    static bool write(const std::string& path, std::string_view bytes, DamagedFile& replaced);
    // A save that must not be made now: logged like a failed write. Returns false.
    static bool refused(const std::string& path, const std::string& why);
    // Why progress is not on the disk: the failure of a file whose latest save failed, or nothing
    // once every file's latest save succeeded. A file's first failure after a success (or since
    // the start) also shows the player a notice.
    static std::optional<std::string> unsaved();

    // Keeps an unreadable file under a name of its own, "<path>.damaged-<date>-<time>", and the
    // five newest such copies at most. A file whose `bytes` could be read is copied, so that it
    // stays in place until its replacement is written; anything else (a FIFO, a folder, a file
    // that cannot be opened) is renamed. Returns the kept copy's path, or nothing when it could
    // not be kept (logged): the file must then not be replaced.
    static std::optional<std::string> keepDamaged(const std::string& path, const std::optional<std::string>& bytes,
                                                  const std::string& reason);
    // The kept copies of `path`, oldest first.
    static std::vector<std::string> damagedCopies(const std::string& path);
    static constexpr std::size_t kKeptDamagedCopies = 5;
};

// An unreadable save file that must be kept aside before the store writes over it. When keeping
// it fails (a full disk), every save tries again first and is refused until it succeeds, so the
// damaged file is never lost to a save.
class DamagedFile {
public:
    void set(std::string path, std::optional<std::string> bytes, std::string reason);
    // Whether nothing waits to be kept any more; tries to keep the waiting file first.
    bool kept();

    // The unreadable file that was set, if any, why it could not be read, and where its copy is
    // (nothing until it could be kept).
    const std::optional<std::string>& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    const std::optional<std::string>& keptAs() const { return keptAs_; }

private:
    std::optional<std::string> path_;
    std::optional<std::string> bytes_;
    std::string reason_;
    std::optional<std::string> keptAs_;
    bool waiting_ = false;
};

} // namespace vd
