/*
 * Reads and replaces whole save files, and keeps an unreadable one aside before a new file takes
 * its place. A write ends either by clearing its path from a process-wide failure map or in
 * refused(), which records the path there; unsaved() reports from that same map. An unreadable
 * file is handed to DamagedFile::set(), and the write overload that takes that object calls kept()
 * first, which runs keepDamaged() and through it the pruning of older copies.
 */
#include "profile/SaveFile.h"

#include "platform/core/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Notice.h"
#include "platform/os/RegularFile.h"
#include "profile/nrbf/NrbfDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

namespace vd {
namespace {

constexpr float kUnsavedNoticeSeconds = 8.0f;

// The latest failure of each file whose latest save failed.
std::map<std::string, std::string>& failures() {
    static std::map<std::string, std::string> byPath;
    return byPath;
}

std::string damagedPrefix(const std::string& path) { return path + ".damaged-"; }

// "<path>.damaged-20261224-102233.123", with "-2", "-3", ... if that name is taken: names sort
// in the order the copies were made.
std::string freshDamagedName(const std::string& path) {
    const std::string base = damagedPrefix(path) + localTimeText("%Y%m%d-%H%M%S");
    std::string name = base;
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::symlink_status(name, ignored).type() != std::filesystem::file_type::not_found; ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void dropOldestDamagedCopies(const std::string& path) {
    std::vector<std::string> copies = SaveFile::damagedCopies(path);
    // This return also protects the unsigned subtraction below from wrapping round when there are
    // fewer than five copies.
    if (copies.size() <= SaveFile::kKeptDamagedCopies) return;
    // The list is oldest first, so cutting its tail leaves the ones to delete: with 7 copies it
    // shrinks to 2, the two oldest.
    copies.resize(copies.size() - SaveFile::kKeptDamagedCopies);
    for (const std::string& old : copies) {
        std::error_code error;
        if (!std::filesystem::remove(old, error) || error) Log::warning("Could not remove the old damaged copy ", old, ": ", error.message());
    }
}

} // namespace

std::optional<std::string> SaveFile::read(const std::string& path) {
    return readRegularFile(path, nrbf::Document::kMaxStreamBytes);
}

bool SaveFile::write(const std::string& path, std::string_view bytes) {
    std::string error;
    if (AtomicFile::replace(path, bytes, error)) {
        failures().erase(path);
        return true;
    }
    return refused(path, error);
}

bool SaveFile::write(const std::string& path, std::string_view bytes, DamagedFile& replaced) {
    // Once kept() has succeeded it returns true without copying again, so a write that fails
    // afterwards can be retried without making a second copy.
    if (!replaced.kept()) return refused(path, "the unreadable file there could not be kept aside");
    return write(path, bytes);
}

bool SaveFile::refused(const std::string& path, const std::string& why) {
    const std::string message = "Could not save " + path + " (" + why + ")";
    Log::error(message, "; the previous file is kept and the next save tries again");
    // The player is told when a file's saves start failing, again after any save of it succeeded,
    // not at every failed save in between.
    const bool wasSaved = failures().insert_or_assign(path, message).second;
    if (wasSaved)
        Notice::show("Your progress cannot be saved in " + std::filesystem::path(path).parent_path().string(), kUnsavedNoticeSeconds);
    return false;
}

std::optional<std::string> SaveFile::unsaved() {
    if (failures().empty()) return std::nullopt;
    // The map is ordered by path, so with several failing files the one whose path sorts first is
    // reported, not the latest.
    return failures().begin()->second;
}

std::optional<std::string> SaveFile::keepDamaged(const std::string& path, const std::optional<std::string>& bytes,
                                                 const std::string& reason) {
    const std::string kept = freshDamagedName(path);
    std::string error;
    // With the bytes in hand the copy is written from memory and the original is not touched.
    // Without them a rename is used, since it needs no read of the contents.
    if (bytes) {
        if (!AtomicFile::replace(kept, *bytes, error)) {
            Log::error("Could not read ", path, " (", reason, ") nor keep a copy of it (", error, "); it stays as it is");
            return std::nullopt;
        }
    } else if (std::rename(path.c_str(), kept.c_str()) != 0) {
        Log::error("Could not read ", path, " (", reason, ") nor move it to ", kept, ": ", std::strerror(errno), "; it stays as it is");
        return std::nullopt;
    }
    Log::warning("Could not read ", path, " (", reason, "); kept it as ", kept, " and started a new one");
    dropOldestDamagedCopies(path);
    return kept;
}

std::vector<std::string> SaveFile::damagedCopies(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = damagedPrefix(file.filename().string());
    std::vector<std::string> copies;
    std::error_code error;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // If the folder cannot be opened, the error code keeps the constructor from throwing and the
    // loop sees no entries, so the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Names ending in ".tmp" are neither listed nor counted towards the limit, so pruning
        // never removes them.
        if (name.starts_with(prefix) && !name.ends_with(".tmp")) copies.push_back(entry.path().string());
    }
    // Directory order is unspecified; the pruning relies on this sort to find the oldest.
    std::sort(copies.begin(), copies.end());
    return copies;
}

void DamagedFile::set(std::string path, std::optional<std::string> bytes, std::string reason) {
    path_ = std::move(path);
    bytes_ = std::move(bytes);
    reason_ = std::move(reason);
    keptAs_.reset();
    waiting_ = true;
}

bool DamagedFile::kept() {
    if (!waiting_) return true;
    // path_ holds a value here because only set() turns waiting_ on. On failure bytes_ and
    // waiting_ stay as they are, so the next call tries again with the same contents.
    keptAs_ = SaveFile::keepDamaged(*path_, bytes_, reason_);
    if (!keptAs_) return false;
    bytes_.reset();
    waiting_ = false;
    return true;
}

} // namespace vd
