#pragma once
// What both stores do with their files: read one whole, write one atomically, and move an
// unreadable one aside before it is replaced so that progress can still be recovered by hand.
#include <optional>
#include <string>
#include <string_view>

namespace vd {

class SaveFile {
public:
    // The file's bytes; nullopt when there is no file. Throws std::runtime_error when it is there
    // but cannot be read, is not a regular file (a FIFO is refused at once), or is larger than any
    // save file.
    static std::optional<std::string> read(const std::string& path);
    // Replaces the file atomically. A failure is logged naming the path; the old file stays.
    static bool write(const std::string& path, std::string_view bytes);
    // Renames the file to "<path>.damaged" (replacing an older one) and logs why and where.
    static void keepDamaged(const std::string& path, const std::string& reason);
    static std::string damagedPath(const std::string& path) { return path + ".damaged"; }
};

} // namespace vd
